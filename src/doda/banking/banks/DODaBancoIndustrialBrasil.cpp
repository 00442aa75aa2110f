#include "DODaBancoIndustrialBrasil.h"

#include "DODaBancoApoio.h"
#include "DODaBancoIndustrialBrasilTabelas.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

TDODaBancoIndustrialBrasil::TDODaBancoIndustrialBrasil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 604;
    Digito = 1;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    Nome = QStringLiteral("BCO INDUSTRIAL");
}

QString TDODaBancoIndustrialBrasil::TextoLocalPagamento()
{
    return u"Pagavel em qualquer banco até o vencimento."_s;
}

QString TDODaBancoIndustrialBrasil::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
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

QString TDODaBancoIndustrialBrasil::CodigoCarteiraCampoLivre(const TDODaTitulo& titulo)
{
    const QString c = titulo.Carteira();
    if (c == u"D"_s || c == u"4"_s)
        return u"110"_s;
    if (c == u"6"_s)
        return u"121"_s;
    return c;
}

QString TDODaBancoIndustrialBrasil::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(c.Agencia(), 4, u'0') + doda::PadLeft(CodigoCarteiraCampoLivre(titulo), 3, u'0')
           + doda::PadLeft(c.Operacao, 7, u'0') + doda::PadLeft(titulo.NossoNumero(), 10, u'0')
           + CalcularDigitoNossoNumero(const_cast<TDODaTitulo&>(titulo));
}

QString TDODaBancoIndustrialBrasil::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return industrial::DescricaoTipo(tipo);
}

TDODaTipoOcorrencia TDODaBancoIndustrialBrasil::CodigoParaTipoOcorrencia(int codigo)
{
    return industrial::CodigoParaTipo(codigo);
}

QString TDODaBancoIndustrialBrasil::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    return industrial::DescricaoMotivo(tipo, motivo);
}

QString TDODaBancoIndustrialBrasil::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    if (titulo.Carteira() != u"121"_s && titulo.Carteira() != u"110"_s)
        throw platform::Exception(u"Carteira Inválida.\r\nUtilize \"121 ou 110\""_s);
    const TDODaCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + titulo.Carteira() + u'/'
           + doda::PadLeft(titulo.NossoNumero(), 10, u'0') + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoIndustrialBrasil::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

void TDODaBancoIndustrialBrasil::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 46, c.CodigoCedente, u"Código do cedente"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, Nome, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoIndustrialBrasil::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();

    QString inscricao;
    QString documento;
    if (!a.CNPJCPF.isEmpty()) {
        inscricao = a.Pessoa == TDODaPessoa::pFisica ? u"03"_s : u"04"_s;
        documento = OnlyAlphaNum(a.CNPJCPF);
    } else {
        inscricao = c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s;
        documento = OnlyAlphaNum(c.CNPJCPF());
    }
    // The fine: an amount in cents when fixed, else the percentage with two decimals.
    QString codigoMulta = u"0"_s;
    qint64 multa = 0;
    if (titulo.MultaValorFixo)
        codigoMulta = u"1"_s;
    else if (titulo.PercentualMulta > 0)
        codigoMulta = u"2"_s;
    if (codigoMulta != u"0"_s)
        multa = RoundToEven(titulo.PercentualMulta * 100);
    const int carteira = StrToIntDef(titulo.Carteira().trimmed(), 0);
    QString codigoCarteira = u"0"_s;
    if (carteira == 4 || carteira == 110)
        codigoCarteira = u"4"_s;
    else if (carteira == 6 || carteira == 121)
        codigoCarteira = u"6"_s;
    QString instrucao = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: instrucao = u"02"_s; break;
    case T::toRemessaConcederAbatimento: instrucao = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: instrucao = u"05"_s; break;
    case T::toRemessaAlterarVencimento: instrucao = u"06"_s; break;
    case T::toRemessaProtestar: instrucao = u"09"_s; break;
    case T::toRemessaNaoProtestar: instrucao = u"10"_s; break;
    case T::toRemessaSustarProtesto: instrucao = u"18"_s; break;
    case T::toRemessaAlterarValorTitulo: instrucao = u"47"_s; break;
    default: break;
    }
    static const struct {
        const char *especie, *codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"}, {"RC", "05"},
                    {"AS", "08"}, {"DS", "12"}, {"CC", "31"},  {"OUT", "99"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : especies)
        if (titulo.EspecieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);
    qint64 diasProtesto = titulo.DiasDeProtesto();
    if (diasProtesto == 0 && titulo.DataProtesto().isValid())
        diasProtesto = std::abs(titulo.Vencimento().daysTo(titulo.DataProtesto()));

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, inscricao)
        .Num(4, 17, documento, u"CNPJ/CPF"_s)
        .Alfa(18, 37, c.CodigoCedente, u"Código do cedente"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 72, titulo.NossoNumero(), u"Nosso número"_s)
        .Fixo(73, 73, CalcularDigitoNossoNumero(titulo))
        .Brancos(74, 86)
        .Brancos(87, 89)
        .Fixo(90, 90, codigoMulta)
        .Num(91, 103, multa, u"Multa"_s)
        .Fixo(104, 105, multa > 0 ? u"01"_s : u"00"_s)
        .Brancos(106, 107)
        .Fixo(108, 108, codigoCarteira)
        .Fixo(109, 110, instrucao)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(140, 142, Numero, u"Banco"_s)
        .Zeros(143, 146)
        .Zeros(147, 147)
        .Alfa(148, 149, especie, u"Espécie"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 158, diasProtesto > 0 ? u"00"_s : u"10"_s)
        .Zeros(159, 160)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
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
        .AlfaDireita(352, 381, a.NomeAvalista, u"Sacador/avalista"_s)
        .Brancos(382, 385)
        .Brancos(386, 391)
        .Num(392, 393, diasProtesto, u"Dias de protesto"_s)
        .Fixo(394, 394, u"0"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));

    if (!a.CNPJCPF.isEmpty())
        GerarRegistroSacadorAvalista(titulo, linhas);
    if (titulo.ListaDadosNFe().Count() > 0)
        GerarRegistroNotasFiscais(titulo, linhas);
}

void TDODaBancoIndustrialBrasil::GerarRegistroSacadorAvalista(const TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaSacadoAvalista& a = titulo.Sacado().SacadoAvalista();
    TDODaRegistroCNAB r = Registro(u"Sacador/avalista CNAB 400"_s, 400);
    r.Fixo(1, 1, u"5"_s)
        .Brancos(2, 121)
        .Fixo(122, 123, a.Pessoa == TDODaPessoa::pFisica ? u"03"_s : u"04"_s)
        .Num(124, 137, OnlyAlphaNum(a.CNPJCPF), u"CNPJ/CPF do sacador/avalista"_s)
        .Alfa(138, 177, TiraAcentos(a.Logradouro) + u' ' + a.Numero + u' ' + a.Complemento,
              u"Endereço do sacador/avalista"_s)
        .Alfa(178, 189, TiraAcentos(a.Bairro), u"Bairro do sacador/avalista"_s)
        .Num(190, 197, OnlyNumber(a.CEP), u"CEP do sacador/avalista"_s)
        .Alfa(198, 212, TiraAcentos(a.Cidade), u"Cidade do sacador/avalista"_s)
        .Alfa(213, 214, TiraAcentos(a.UF), u"UF do sacador/avalista"_s)
        .Brancos(215, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoIndustrialBrasil::GerarRegistroNotasFiscais(TDODaTitulo& titulo, QStringList& linhas)
{
    TDODaListadeNFes& notas = titulo.ListaDadosNFe();
    for (int inicio = 0; inicio < notas.Count(); inicio += 3) {
        TDODaRegistroCNAB r = Registro(u"Notas fiscais CNAB 400"_s, 400);
        r.Fixo(1, 1, u"4"_s);
        for (int i = 0; i < 3; ++i) {
            const int coluna = 2 + 80 * i;
            if (inicio + i < notas.Count()) {
                const TDODaDadosNFe& n = notas[inicio + i];
                r.Alfa(coluna, coluna + 14, n.NumNFe, u"Número da nota"_s)
                    .Valor(coluna + 15, coluna + 27, n.ValorNFe, u"Valor da nota"_s)
                    .Data(coluna + 28, coluna + 35, n.EmissaoNFe, u"Emissão da nota"_s)
                    .Num(coluna + 36, coluna + 79, n.ChaveNFe, u"Chave da nota"_s);
            } else {
                r.Brancos(coluna, coluna + 14).Zeros(coluna + 15, coluna + 79);
            }
        }
        r.Brancos(242, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(r.Texto());
    }
}

void TDODaBancoIndustrialBrasil::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoIndustrialBrasil::LerArquivoRetornoCNAB400(const QStringList& linhas)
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
    boleto.DataArquivo = DataDe(h, 95, 100);
    const QString codigo = primeiro.Alfa(18, 37);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = h.Alfa(47, 76).trimmed();
        cedente.SetCNPJCPF(primeiro.Alfa(4, 17).trimmed());
        cedente.CodigoCedente = codigo.trimmed();
        cedente.TipoInscricao = primeiro.Num(2, 3) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    }
    if (codigo.trimmed() != cedente.CodigoCedente.trimmed())
        throw platform::Exception(u"O Código de cedente do arquivo %1 não é o mesmo do componente %2."_s
                                      .arg(codigo, cedente.CodigoCedente));
    boleto.LimparListadeBoletos();

    static const struct {
        int codigo;
        const char* especie;
    } especies[] = {{1, "DM"}, {2, "NP"}, {3, "CH"}, {4, "LC"}, {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}, {99, "OUT"}};

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        if (!linhas.at(i).startsWith(u'1'))
            continue;
        const TDODaLinhaCNAB l(linhas.at(i), i);
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.SetNossoNumero(l.Alfa(63, 62 + TamanhoMaximoNossoNum));
        titulo.SetCarteira(l.Alfa(83, 85));
        titulo.NumeroDocumento = l.Alfa(117, 126);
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
        switch (NumeroEstrito(l.Alfa(108, 108))) {
        case 1: titulo.CaracTitulo = TDODaCaracTitulo::tcSimples; break;
        case 2: titulo.CaracTitulo = TDODaCaracTitulo::tcVinculada; break;
        case 3: titulo.CaracTitulo = TDODaCaracTitulo::tcCaucionada; break;
        case 4: titulo.CaracTitulo = TDODaCaracTitulo::tcDescontada; break;
        default: break;
        }
        if (l.Num(147, 152) != 0)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        if (l.Num(386, 391) != 0)
            titulo.DataCredito = DataDe(l, 386, 391);
    }
}

} // namespace doda
