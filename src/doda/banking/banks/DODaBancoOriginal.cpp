#include "DODaBancoOriginal.h"

#include "DODaBancoApoio.h"
#include "DODaBancoIndustrialBrasilTabelas.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

TDODaBancoOriginal::TDODaBancoOriginal(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Nome = QStringLiteral("ORIGINAL");
    Numero = 212;
    Digito = 7;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
}

QString TDODaBancoOriginal::TextoLocalPagamento()
{
    return u"Pagavel em qualquer banco até o vencimento."_s;
}

QString TDODaBancoOriginal::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.FormulaDigito = TDODaCalcDigFormula::frModulo10;
    CalcDigito.MultiplicadorInicial = 2;
    CalcDigito.MultiplicadorFinal = 1;
    CalcDigito.Documento = Cedente().Agencia() + titulo.Carteira()
                           + doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
    CalcDigito.Calcular();
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoOriginal::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return industrial::DescricaoTipo(tipo);
}

TDODaTipoOcorrencia TDODaBancoOriginal::CodigoParaTipoOcorrencia(int codigo)
{
    return industrial::CodigoParaTipo(codigo);
}

QString TDODaBancoOriginal::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    return industrial::DescricaoMotivo(tipo, motivo);
}

QString TDODaBancoOriginal::CodigoBarras44(const TDODaTitulo& titulo)
{
    qint64 numero = 0;
    if (!StrIsInteger(titulo.NossoNumero(), &numero) || numero == 0)
        throw platform::Exception(u"Banco "_s + Nome + u":: Nosso Número não Informado"_s);
    const TDODaCedente& c = Cedente();
    const QString campoLivre = c.Agencia() + titulo.Carteira() + c.Operacao + titulo.NossoNumero()
                               + CalcularDigitoNossoNumero(const_cast<TDODaTitulo&>(titulo));
    // A part of another width would shift the free field: no such barcode.
    if (campoLivre.size() != 25 || OnlyNumber(campoLivre) != campoLivre)
        throw EDODaBoleto(u"O layout do banco 212 - ORIGINAL não monta o campo livre do código de barras (25 dígitos)"_s);
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campoLivre;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoOriginal::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + titulo.Carteira() + u'/'
           + doda::PadLeft(titulo.NossoNumero(), 10, u'0') + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoOriginal::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

QString TDODaBancoOriginal::MontarCodigoEmpresa() const
{
    const TDODaCedente& c = Cedente();
    return u"090"_s + doda::PadLeft(c.Agencia(), 4, u'0') + doda::PadLeft(c.AgenciaDigito, 1, u'0')
           + doda::PadLeft(c.Operacao, 7, u'0');
}

void TDODaBancoOriginal::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 46, MontarCodigoEmpresa(), u"Código da empresa"_s)
        .Alfa(47, 76, Cedente().Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, u"BANCO ORIGINAL"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoOriginal::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    QString codigoMulta = titulo.MultaValorFixo ? u"1"_s : u"0"_s;
    qint64 multa = 0;
    if (titulo.PercentualMulta > 0) {
        codigoMulta = u"2"_s;
        multa = RoundToEven(titulo.PercentualMulta * 100);
    }
    const QString emissao = c.ResponEmissao == TDODaResponEmissao::tbBancoEmite
                                    || c.ResponEmissao == TDODaResponEmissao::tbBancoReemite
                                ? u"1"_s
                                : u"D"_s;
    static const struct {
        const char *especie, *codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"CH", "03"}, {"LC", "04"}, {"RC", "05"}, {"AP", "08"}, {"DS", "12"}};
    QString especie = u"99"_s;
    for (const auto& e : especies)
        if (titulo.EspecieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);
    qint64 diasProtesto = titulo.DiasDeProtesto();
    if (diasProtesto == 0 && titulo.DataProtesto().isValid())
        diasProtesto = std::abs(titulo.Vencimento().daysTo(titulo.DataProtesto()));

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Alfa(18, 37, MontarCodigoEmpresa(), u"Código da empresa"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 72, titulo.NossoNumero(), u"Nosso número"_s)
        .Fixo(73, 73, CalcularDigitoNossoNumero(titulo))
        .Brancos(74, 86)
        .Brancos(87, 89)
        .Fixo(90, 90, codigoMulta)
        .Num(91, 103, multa, u"Multa"_s)
        .Fixo(104, 105, multa > 0 ? u"01"_s : u"00"_s)
        .Brancos(106, 107)
        .Fixo(108, 108, emissao)
        .Fixo(109, 110, u"01"_s)
        .Alfa(111, 120, titulo.SeuNumero, u"Seu número"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"212"_s)
        .Zeros(143, 146)
        .Zeros(147, 147)
        .Fixo(148, 149, especie)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 158, diasProtesto > 0 ? u"00"_s : u"10"_s)
        .Zeros(159, 160)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Zeros(193, 205)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, s.Pessoa == TDODaPessoa::pFisica ? u"01"_s : u"02"_s)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 264, TiraAcentos(s.NomeSacado), u"Nome do sacado"_s)
        .Brancos(265, 274)
        .Alfa(275, 314, TiraAcentos(s.Logradouro) + u' ' + s.Numero + u' ' + s.Complemento, u"Endereço do sacado"_s)
        .Alfa(315, 326, TiraAcentos(s.Bairro), u"Bairro do sacado"_s)
        .Num(327, 334, OnlyNumber(s.CEP), u"CEP do sacado"_s)
        .Alfa(335, 349, TiraAcentos(s.Cidade), u"Cidade do sacado"_s)
        .Alfa(350, 351, TiraAcentos(s.UF), u"UF do sacado"_s)
        .Brancos(352, 381)
        .Brancos(382, 391)
        .Num(392, 393, diasProtesto, u"Dias de protesto"_s)
        .Fixo(394, 394, u"0"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
    GerarRegistroInformativo(titulo, linhas);
}

void TDODaBancoOriginal::GerarRegistroInformativo(const TDODaTitulo& titulo, QStringList& linhas)
{
    if (titulo.Informativo.isEmpty())
        return;
    TDODaRegistroCNAB r = Registro(u"Informativo CNAB 400"_s, 400);
    r.Fixo(1, 2, u"20"_s);
    for (int i = 0; i < 5; ++i)
        r.Alfa(3 + 69 * i, 71 + 69 * i, TiraAcentos(titulo.Informativo.value(i)), u"Informativo %1"_s.arg(i + 1));
    r.Brancos(348, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoOriginal::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoOriginal::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);
    const TDODaLinhaCNAB primeiro(linhas.at(1), 1);
    const QString documento = primeiro.Alfa(4, 17).trimmed();
    // The file's beneficiary is taken only when asked for; otherwise its document must be ours.
    ValidarCedenteRetorno(QString(), QString(), documento, false);
    boleto.DataArquivo = DataDe(h, 95, 100);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = h.Alfa(47, 76).trimmed();
        cedente.SetCNPJCPF(documento);
        cedente.Operacao = primeiro.Alfa(26, 37).trimmed();
        cedente.TipoInscricao = primeiro.Num(2, 3) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    }
    boleto.LimparListadeBoletos();

    static const struct {
        int codigo;
        const char* especie;
    } especies[] = {{1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "Outros"}};

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        if (!linhas.at(i).startsWith(u'1'))
            continue;
        const TDODaLinhaCNAB l(linhas.at(i), i);
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        switch (NumeroEstrito(l.Alfa(108, 108))) {
        case 1: titulo.CaracTitulo = TDODaCaracTitulo::tcSimples; break;
        case 2: titulo.CaracTitulo = TDODaCaracTitulo::tcVinculada; break;
        case 3: titulo.CaracTitulo = TDODaCaracTitulo::tcCaucionada; break;
        case 4: titulo.CaracTitulo = TDODaCaracTitulo::tcDescontada; break;
        default: break;
        }
        titulo.SeuNumero = l.Alfa(117, 126);
        titulo.NumeroDocumento = l.Alfa(38, 62);
        titulo.SetCarteira(l.Alfa(83, 85));
        const T tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
        titulo.OcorrenciaOriginal().Tipo = tipo;
        if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada
            || tipo == T::toRetornoRegistroRecusado) {
            for (int coluna = 378; coluna <= 382; coluna += 2) {
                const QString motivo = l.Alfa(coluna, coluna + 1);
                if (motivo != u"00"_s)
                    AdicionarMotivo(titulo, motivo, DescricaoMotivoRejeicaoCNAB240(tipo, motivo));
            }
        }
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        const int especie = l.Num(174, 175);
        for (const auto& e : especies)
            if (e.codigo == especie)
                titulo.EspecieDoc = QLatin1String(e.especie);
        if (l.Num(147, 152) != 0)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.SetNossoNumero(l.Alfa(63, 62 + TamanhoMaximoNossoNum));
        if (l.Num(386, 391) != 0)
            titulo.DataCredito = DataDe(l, 386, 391);
    }
}

} // namespace doda
