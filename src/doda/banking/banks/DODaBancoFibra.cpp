#include "DODaBancoFibra.h"

#include "DODaBancoApoio.h"
#include "DODaBancoPefisa.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

// Occurrence texts by the bank's code.
const Texto kFibraTextos[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {5, "05-Campo Livre Alterado"},
    {6, "06-Liquidação Normal"},
    {8, "08-Liquidação em Cartório"},
    {9, "09-Baixa Automática"},
    {10, "10-Baixa por ter sido liquidado"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Baixa Rejeitada"},
    {16, "16-Instrução Rejeitada"},
    {19, "19-Confirma instrução de protesto"},
    {20, "20-Confirma instruão de sustação de protesto"},
    {22, "22-Confirma recebimento de ordem de não protestar"},
    {23, "23-Protesto enviado a cartório"},
    {24, "24-Confirma recebimento de ordem de não protestar"},
    {28, "28-Débito de Tarifas/Custas – Correspondentes"},
    {40, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, "43-Baixado por ter sido protestado"},
    {96, "96-Tarifa Sobre Instruções - Mês Anterior"},
    {97, "97-Tarifa de Baixas - Mês Anterior"},
    {98, "98-Tarifa de Entradas - Mês Anterior"},
    {99, "99-Custas de protesto - Mês Anterior"},
};

const CodigoTipo kFibraRemessa[] = {
    {1, T::toRemessaRegistrar},
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
};

QDate DesdeDoisMil(const QDate& data)
{
    return data.isValid() && data >= QDate(2000, 1, 1) ? data : QDate();
}

} // namespace

TDODaBancoFibra::TDODaBancoFibra(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 224;
    Digito = 0;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 9;
    TamanhoCarteira = 3;
    LayoutVersaoArquivo = 22;
    LayoutVersaoLote = 0;
    DensidadeGravacao.clear();
    Nome = QStringLiteral("FIBRA");
    OrientacoesBanco.append(u"TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."_s);
}

QString TDODaBancoFibra::TextoLocalPagamento()
{
    return u"Pagavel em toda rede bancaria"_s;
}

QString TDODaBancoFibra::FormatarDigitoNossoNumero()
{
    if (CalcDigito.ModuloFinal() == 1)
        return u"P"_s;
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoFibra::CodigoCarteiraNumerico(const TDODaTitulo& titulo) const
{
    if (titulo.Carteira() == u"D"_s)
        return u"110"_s;
    if (titulo.Carteira() == u"6"_s)
        return u"121"_s;
    return titulo.Carteira();
}

QString TDODaBancoFibra::CodigoCarteiraLetra(const TDODaTitulo& titulo) const
{
    const int carteira = StrToIntDef(titulo.Carteira(), 0);
    if (carteira == 110)
        return u"D"_s;
    if (carteira == 121)
        return u"6"_s;
    return titulo.Carteira();
}

// Modulo 10 (weights 2 and 1 from the right, products above 9 adding their digits) over the
// agency, the carteira's number and the nosso número.
QString TDODaBancoFibra::CalcularDigitoNossoNumeroCampoLivre(const TDODaTitulo& titulo)
{
    const QString digitos = doda::PadLeft(Cedente().Agencia(), 4, u'0')
                            + doda::PadLeft(CodigoCarteiraNumerico(titulo), 3, u'0')
                            + doda::PadLeft(titulo.NossoNumero(), 10, u'0');
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < u'0' || c > u'9')
            continue;
        const int p = (c.unicode() - u'0') * peso;
        soma += p > 9 ? p / 10 + p % 10 : p;
        peso = peso == 2 ? 1 : 2;
    }
    return QString::number((10 - soma % 10) % 10);
}

QString TDODaBancoFibra::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(c.Agencia(), 4, u'0') + doda::PadLeft(CodigoCarteiraNumerico(titulo), 3, u'0')
           + doda::PadLeft(c.Operacao, 7, u'0') + doda::PadLeft(titulo.NossoNumero(), 10, u'0')
           + const_cast<TDODaBancoFibra*>(this)->CalcularDigitoNossoNumeroCampoLivre(titulo);
}

QString TDODaBancoFibra::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return CodigoCarteiraNumerico(titulo) + u'/' + titulo.NossoNumero() + u'-'
           + CalcularDigitoNossoNumeroCampoLivre(titulo);
}

QString TDODaBancoFibra::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return doda::PadLeft(Cedente().Agencia(), 4, u'0') + u'/' + doda::PadLeft(Cedente().Conta(), 9, u'0');
}

QString TDODaBancoFibra::CodigoEspecieDocumento(const TDODaTitulo& titulo)
{
    static const struct {
        const char* especie;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"CQ", "03"}, {"LC", "04"}, {"REC", "05"},
                    {"AS", "08"}, {"DS", "12"}, {"CC", "31"}, {"OUT", "99"}};
    const QString especie = titulo.EspecieDoc.toUpper();
    for (const auto& e : especies)
        if (especie == QLatin1String(e.especie))
            return QLatin1String(e.codigo);
    return titulo.EspecieDoc;
}

QString TDODaBancoFibra::CodigoMultaRemessa(const TDODaTitulo& titulo) const
{
    if (titulo.PercentualMulta <= 0)
        return u"0"_s;
    return titulo.MultaValorFixo ? u"2"_s : u"1"_s;
}

int TDODaBancoFibra::PosicaoNossoNumeroRetorno()
{
    return IsCNAB240() ? 38 : 63;
}

void TDODaBancoFibra::ValidarDigitoAgencia()
{
}

void TDODaBancoFibra::ValidarDigitoConta()
{
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoFibra::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 46, Cedente().CodigoCedente, u"Código da empresa"_s)
        .Alfa(47, 76, Cedente().Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, Nome, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoFibra::GerarHeaderRemessaCNAB240(int)
{
    throw platform::Exception(u"Não implementado CNAB240"_s);
}

void TDODaBancoFibra::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();
    const qint64 diasMulta = titulo.DataMulta.isValid() && titulo.DataMulta > titulo.Vencimento()
                                 ? titulo.Vencimento().daysTo(titulo.DataMulta) : 0;
    // A document kind outside the bank's table goes as given, fitted to its two columns.
    const QString especie = doda::PadRight(CodigoEspecieDocumento(titulo), 2).left(2);
    const QString letra = CodigoCarteiraLetra(titulo);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Num(2, 3, CodigoTipoInscricaoCedente(), u"Tipo de inscrição da empresa"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Alfa(18, 37, c.CodigoCedente, u"Código da empresa"_s)
        .Alfa(38, 62, titulo.NumeroDocumento, u"Número do documento"_s)
        .Alfa(63, 73, titulo.NossoNumero() + CalcularDigitoNossoNumeroCampoLivre(titulo), u"Nosso número"_s)
        .Zeros(74, 86)
        .Brancos(87, 89)
        .Fixo(90, 90, CodigoMultaRemessa(titulo))
        .Num(91, 103, titulo.PercentualMulta > 0 ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Num(104, 105, diasMulta, u"Dias para a multa"_s)
        .Brancos(106, 107)
        .Fixo(108, 108, letra.isEmpty() ? u"0"_s : letra.left(1), u"Carteira"_s)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Ocorrência"_s)
        .Alfa(111, 120, titulo.SeuNumero, u"Seu número"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(140, 142, Numero, u"Número do banco"_s)
        .Fixo(143, 146, u"0000"_s)
        .Fixo(147, 147, u"0"_s)
        .Fixo(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, CodigoAceite(titulo))
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, CodigoInstrucoesProtestoBaixa(titulo), u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, DesdeDoisMil(titulo.DataDesconto), u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo))
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 264, s.NomeSacado, u"Nome do pagador"_s)
        .Brancos(265, 274)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, u"Endereço do pagador"_s)
        .Alfa(315, 326, s.Bairro, u"Bairro do pagador"_s)
        .Alfa(327, 334, s.CEP, u"CEP do pagador"_s)
        .Alfa(335, 349, s.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, s.UF, u"UF do pagador"_s)
        .Alfa(352, 381, a.NomeAvalista, u"Sacador avalista"_s)
        .Brancos(382, 391)
        .Num(392, 393, titulo.DiasDeProtesto(), u"Dias de protesto"_s)
        .Fixo(394, 394, u"0"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));

    const QString mensagem = GerarRegistroMensagemCNAB400(titulo, static_cast<int>(linhas.size()));
    if (!mensagem.isEmpty())
        linhas.append(Maiusculas(mensagem));

    if (titulo.ListaDadosNFe().Count() > 0)
        GerarRegistroNotasFiscais(titulo, linhas);

    if (!a.CNPJCPF.isEmpty()) {
        TDODaRegistroCNAB g = Registro(u"Sacador avalista CNAB 400"_s, 400);
        g.Fixo(1, 1, u"5"_s)
            .Brancos(2, 121)
            .Num(122, 123, CodigoTipoPessoaAvalista(titulo), u"Tipo de inscrição do avalista"_s)
            .Num(124, 137, OnlyAlphaNum(a.CNPJCPF), u"CNPJ/CPF do avalista"_s)
            .Alfa(138, 177, a.Logradouro + u' ' + a.Numero + u' ' + a.Complemento, u"Endereço do avalista"_s)
            .Alfa(178, 189, a.Bairro, u"Bairro do avalista"_s)
            .Num(190, 197, OnlyNumber(a.CEP), u"CEP do avalista"_s)
            .Alfa(198, 212, a.Cidade, u"Cidade do avalista"_s)
            .Alfa(213, 214, a.UF, u"UF do avalista"_s)
            .Brancos(215, 394)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(g.Texto()));
    }
}

QString TDODaBancoFibra::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    if (titulo.Mensagem.isEmpty())
        return QString();
    QString texto = u"20"_s;
    for (int i = 0; i < 5 && i < titulo.Mensagem.size(); ++i)
        texto += PadRight(titulo.Mensagem.at(i), 69);
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Alfa(1, 394, texto, u"Mensagem"_s).Num(395, 400, sequencia + 1, u"Sequência do registro"_s);
    return r.Texto();
}

void TDODaBancoFibra::GerarRegistroNotasFiscais(TDODaTitulo& titulo, QStringList& linhas)
{
    TDODaListadeNFes& notas = titulo.ListaDadosNFe();
    for (int inicio = 0; inicio < notas.Count(); inicio += 3) {
        QString slots;
        for (int i = inicio; i < inicio + 3; ++i) {
            if (i < notas.Count()) {
                const TDODaDadosNFe& n = notas[i];
                slots += PadRight(n.NumNFe, 15)
                         + IntToStrZeroCampo(CurrencyToCents(n.ValorNFe), 13, u"Valor da nota fiscal"_s)
                         + (n.EmissaoNFe.isValid() ? n.EmissaoNFe.toString(u"ddMMyyyy"_s) : u"00000000"_s)
                         + PadLeft(n.ChaveNFe, 44, u'0');
            } else {
                slots += QString(15, u' ') + QString(65, u'0');
            }
        }
        TDODaRegistroCNAB r = Registro(u"Notas fiscais CNAB 400"_s, 400);
        r.Fixo(1, 1, u"4"_s)
            .Fixo(2, 241, slots, u"Notas fiscais"_s)
            .Brancos(242, 394)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(r.Texto());
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoFibra::CodigoParaTipoOcorrencia(int codigo)
{
    return TDODaBancoPefisa::TipoDoCodigoRetorno(codigo);
}

// The text of the first of the bank's codes that reads as the kind; empty when none does.
QString TDODaBancoFibra::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    for (const Texto& t : kFibraTextos)
        if (TDODaBancoPefisa::TipoDoCodigoRetorno(t.codigo) == tipo && tipo != T::toRetornoOutrasOcorrencias)
            return QString::fromUtf8(t.texto);
    return QString();
}

TDODaTipoOcorrencia TDODaBancoFibra::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kFibraRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoFibra::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kFibraRemessa, tipo, u"01"_s);
}

// ---------------------------------------------------------------- return file

void TDODaBancoFibra::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const QString nome = h.Alfa(47, 76).trimmed();
    const QString codigo = h.Alfa(27, 46).trimmed();
    if (!boleto.LeCedenteRetorno && cedente.CodigoCedente != codigo)
        throw platform::Exception(u"Convênio: %1 do arquivo não correspondem aos dados do Cedente!"_s.arg(codigo));
    boleto.DataArquivo = DataDe(h, 95, 100);
    const TDODaLinhaCNAB d1(linhas.at(1), 1);
    cedente.TipoInscricao = d1.Num(2, 3) == 11 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        if (boleto.LeCedenteRetorno) {
            cedente.Nome = nome;
            titulo.SetCarteira(l.Alfa(83, 85));
            cedente.SetAgencia(l.Alfa(18, 21));
            cedente.SetConta(l.Alfa(22, 37));
        }
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.EspecieDoc = l.Alfa(174, 175);
        titulo.EspecieDoc = CodigoEspecieDocumento(titulo);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(90, 91));
        if (titulo.OcorrenciaOriginal().Tipo == T::toRetornoRegistroRecusado)
            titulo.DescricaoMotivoRejeicaoComando.append(l.Alfa(241, 380));
        if (l.Num(119, 124) != 0)
            titulo.SetVencimento(DataDe(l, 119, 124));
        titulo.SetNossoNumero(l.Alfa(63, 72));
        if (l.Num(111, 116) > 0)
            titulo.DataOcorrencia = DataDe(l, 111, 116);
        if (l.Num(147, 152) > 0)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        // A refused entry carries its rejection text where discount, payment and interest stand:
        // those stay zero rather than the text being read as amounts.
        if (titulo.OcorrenciaOriginal().Tipo != T::toRetornoRegistroRecusado) {
            titulo.ValorDesconto = l.Valor(241, 253);
            titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
            titulo.ValorRecebido = l.Valor(254, 266);
            titulo.ValorPago = titulo.ValorRecebido;
        }
        if (l.Num(386, 391) != 0)
            titulo.DataCredito = DataDe(l, 386, 391);
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.Liquidacao().Banco = l.Num(166, 168, -1);
        titulo.Liquidacao().Agencia = l.Alfa(169, 172);
        titulo.Liquidacao().Origem.clear();
    }
}

} // namespace doda
