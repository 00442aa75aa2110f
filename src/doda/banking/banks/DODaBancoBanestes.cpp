#include "DODaBancoBanestes.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"

#include <iterator>

namespace doda {

using namespace DODaBoletoUtil;

namespace {

using T = TDODaTipoOcorrencia;

// Upper-cases the letters a to z only (accented letters stay).
QString MaiusculasAZ(QString texto)
{
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return texto;
}

// The digit values of a text that must hold digits only; anything else gives no barcode.
int ValorDigito(const QString& texto, int i)
{
    const QChar c = texto.at(i);
    if (c < u'0' || c > u'9')
        throw EDODaBoleto(QStringLiteral("'%1' não é um número: o campo livre do código de barras do Banestes "
                                         "pede nosso número de 8 dígitos e conta de 11")
                              .arg(texto));
    return c.unicode() - u'0';
}

// Weighted sum of the text's digits, from the last one, with the weights of the pattern read the
// same way (both aligned on their first character).
int Soma(const QString& texto, const char* pesos, bool modulo10)
{
    int soma = 0;
    for (int i = static_cast<int>(qstrlen(pesos)) - 1; i >= 0; --i) {
        const int p = ValorDigito(texto, i) * (pesos[i] - '0');
        soma += modulo10 && p > 9 ? p - 9 : p;
    }
    return soma;
}

struct TCodigo {
    int codigo;
    bool temTipo;
    TDODaTipoOcorrencia tipo;
    const char* texto;
};

const TCodigo kRetorno[] = {
    {2, true, TDODaTipoOcorrencia::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, true, TDODaTipoOcorrencia::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, true, TDODaTipoOcorrencia::toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira - Entrada"},
    {5, true, TDODaTipoOcorrencia::toRetornoTransferenciaCarteiraBaixa, "05-Transferencia Carteira - Baixa"},
    {6, true, TDODaTipoOcorrencia::toRetornoLiquidado, "06-Liquidação"},
    {7, true, TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, true, TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, true, TDODaTipoOcorrencia::toRetornoBaixado, "09-Baixa"},
    {11, true, TDODaTipoOcorrencia::toRetornoTituloEmSer, "11-Título em Carteira(Em Ser)"},
    {12, true, TDODaTipoOcorrencia::toRetornoAbatimentoConcedido, "12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, true, TDODaTipoOcorrencia::toRetornoAbatimentoCancelado, "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, true, TDODaTipoOcorrencia::toRetornoVencimentoAlterado, "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, true, TDODaTipoOcorrencia::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, true, TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, true, TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, true, TDODaTipoOcorrencia::toRetornoSegundaViaInstrumentoProtesto, "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, true, TDODaTipoOcorrencia::toRetornoSegundaViaInstrumentoProtestoCartorio, "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, true, TDODaTipoOcorrencia::toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, true, TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, true, TDODaTipoOcorrencia::toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, true, TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, true, TDODaTipoOcorrencia::toRetornoDadosAlterados, "27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, true, TDODaTipoOcorrencia::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {29, true, TDODaTipoOcorrencia::toRetornoOcorrenciasDoSacado, "29-Ocorrência do Sacado"},
    {30, true, TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, "30-Alteração de Outros Dados Rejeitada"},
    {33, true, TDODaTipoOcorrencia::toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, true, TDODaTipoOcorrencia::toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, true, TDODaTipoOcorrencia::toRetornoDesagendamentoDebitoAutomatico, "35-Confirmação do Cancelamento do Débito Automático Agendado"},
    {40, true, TDODaTipoOcorrencia::toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, true, TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoAlterarDados, "42-Confirmação da Alteração dos Dados do Sacado"},
    {43, true, TDODaTipoOcorrencia::toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, true, TDODaTipoOcorrencia::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, true, TDODaTipoOcorrencia::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, true, TDODaTipoOcorrencia::toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {98, true, TDODaTipoOcorrencia::toRetornoProtestado, "98-Instrução de Protesto Processada"},
    {99, true, TDODaTipoOcorrencia::toRetornoRemessaRejeitada, "99-Remessa Rejeitada"},
};

} // namespace

TDODaBancoBanestes::TDODaBancoBanestes(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 3;
    Nome = QStringLiteral("Banestes");
    Numero = 21;
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 3;
    TamanhoCarteira = 2;
    TamanhoConta = 11;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 40;
    CodigosMoraAceitos = QStringLiteral("01239");
}

void TDODaBancoBanestes::ValidarDigitoAgencia() {}

void TDODaBancoBanestes::ValidarDigitoConta() {}

QString TDODaBancoBanestes::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const QString nossoNumero = titulo.NossoNumero();
    CalcDigito.Reset();
    CalcDigito.MultiplicadorFinal = 13;
    CalcDigito.Documento = nossoNumero;
    CalcDigito.Calcular();
    const QString primeiro = QString::number(CalcDigito.DigitoFinal());
    CalcDigito.Documento = nossoNumero + primeiro;
    CalcDigito.Calcular();
    return primeiro + QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoBanestes::CalcularCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const QString modalidade = cedente.Modalidade.isEmpty() ? QStringLiteral("4") : cedente.Modalidade;
    const QString s23 = titulo.NossoNumero().left(8) + TrimCtrl(cedente.Conta()).left(11) + modalidade
                        + IntToStrZero(Numero, 3);
    if (s23.size() < 23)
        ValorDigito(s23 + u'x', static_cast<int>(s23.size())); // raises: the account or nosso número is short

    const int resto10 = Soma(s23, "21212121212121212121212", true) % 10;
    int d1 = resto10 > 0 ? 10 - resto10 : 0;
    int d2 = 0;
    for (;;) {
        const QString s24 = s23 + QString::number(d1);
        const int resto = Soma(s24, "765432765432765432765432", false) % 11;
        if (resto == 0) {
            d2 = 0;
            break;
        }
        if (resto > 1) {
            d2 = 11 - resto;
            break;
        }
        d1 = (d1 + 1) % 10;
    }
    return s23 + QString::number(d1) + QString::number(d2);
}

QString TDODaBancoBanestes::CodigoBarras44(const TDODaTitulo& titulo)
{
    CampoLivre = CalcularCampoLivre(titulo);
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10,
                                               QStringLiteral("Valor do documento"))
                           + CampoLivre;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4, 39);
}

QString TDODaBancoBanestes::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoBanestes::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return Cedente().Agencia() + u'/' + Cedente().Conta();
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoBanestes::CodigoParaTipoOcorrencia(int codigo)
{
    for (const TCodigo& c : kRetorno)
        if (c.codigo == codigo)
            return c.tipo;
    return T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoBanestes::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const TCodigo& c : kRetorno)
        if (c.tipo == tipo)
            return IntToStrZero(c.codigo, 2);
    return QStringLiteral("02");
}

QString TDODaBancoBanestes::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    for (const TCodigo& c : kRetorno)
        if (c.codigo == codigo)
            return QString::fromUtf8(c.texto);
    return QString();
}

QString TDODaBancoBanestes::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    static const struct {
        T tipo;
        const char* c240;
        const char* c400;
    } kLinhas[] = {
        {T::toRemessaRegistrar, "01", "01"},
        {T::toRemessaBaixar, "02", "02"},
        {T::toRemessaConcederAbatimento, "04", "04"},
        {T::toRemessaCancelarAbatimento, "05", "05"},
        {T::toRemessaConcederDesconto, "07", "12"},
        {T::toRemessaCancelarDesconto, "08", "13"},
        {T::toRemessaAlterarVencimento, "06", "06"},
        {T::toRemessaProtestar, "09", "09"},
        {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "20"},
        {T::toRemessaCancelarInstrucaoProtesto, "11", "18"},
        {T::toRemessaAlterarSeuNumero, "01", "08"},
        {T::toRemessaAlterarUsoEmpresa, "01", "07"},
        {T::toRemessaNaoProtestar, "01", "10"},
        {T::toRemessaNaoCobrarJurosMora, "13", "11"},
        {T::toRemessaAlterarOutrosDados, "31", "01"},
        {T::toRemessaAlterarJurosMora, "12", "17"},
        {T::toRemessaAlterarMulta, "14", "15"},
        {T::toRemessaDispensarMulta, "15", "16"},
        {T::toRemessaAlterarDesconto, "16", "14"},
        {T::toRemessaAlterarValorAbatimento, "18", "19"},
        {T::toRemessaAlterarNumeroTituloBeneficiario, "21", "01"},
        {T::toRemessaAlterarDadosPagador, "23", "23"},
        {T::toRemessaAlterarDadosSacadorAvalista, "24", "24"},
        {T::toRemessaRecusaAlegacaoPagador, "30", "01"},
        {T::toRemessaAlterarDadosRateioCredito, "33", "01"},
        {T::toRemessaPedidoCancelamentoDadosRateioCredito, "34", "01"},
        {T::toRemessaPedidoDesagendamentoDebietoAutom, "35", "01"},
    };
    for (const auto& l : kLinhas)
        if (l.tipo == tipo)
            return QLatin1String(IsCNAB240() ? l.c240 : l.c400);
    return QStringLiteral("01");
}

// ---------------------------------------------------------------- CNAB 400 remittance

QString TDODaBancoBanestes::CampoConta() const
{
    const TDODaCedente& cedente = Cedente();
    return PadLeft(OnlyNumber(TrimCtrl(cedente.Conta()).mid(1, 11) + TrimCtrl(cedente.ContaDigito)), 11, u'0');
}

void TDODaBancoBanestes::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(QStringLiteral("Header CNAB 400"), 400);
    r.Fixo(1, 11, QStringLiteral("01REMESSA01"), QStringLiteral("Identificação do arquivo"))
        .Alfa(12, 26, QStringLiteral("COBRANCA"), QStringLiteral("Literal do serviço"))
        .Num(27, 37, CampoConta(), QStringLiteral("Conta"))
        .Brancos(38, 46)
        .Alfa(47, 76, Cedente().Nome, QStringLiteral("Nome da empresa"))
        .Num(77, 79, Numero, QStringLiteral("Número do banco"))
        .Fixo(80, 87, QStringLiteral("BANESTES"), QStringLiteral("Nome do banco"))
        .Brancos(88, 94)
        .Data(95, 100, Boleto().Agora().date(), QStringLiteral("Data de gravação"))
        .Brancos(101, 394)
        .Num(395, 400, 1, QStringLiteral("Sequência do registro"));
    linhas.append(MaiusculasAZ(r.Texto()));
}

void TDODaBancoBanestes::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    const bool bancoEmite = cedente.ResponEmissao == TDODaResponEmissao::tbBancoEmite
                            || cedente.ResponEmissao == TDODaResponEmissao::tbBancoReemite;
    QString instrucoes;
    const QDate vencimento = titulo.Vencimento();
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento)
        instrucoes = QStringLiteral("P6")
                     + IntToStrZeroCampo(vencimento.daysTo(titulo.DataProtesto()), 2, QStringLiteral("Dias de protesto"));
    else
        instrucoes = PadLeft(TrimCtrl(titulo.Instrucao1), 2, u'0') + PadLeft(TrimCtrl(titulo.Instrucao2), 2, u'0');
    QString tipoAvalista = QStringLiteral("0");
    if (!avalista.CNPJCPF.isEmpty())
        tipoAvalista = avalista.Pessoa == TDODaPessoa::pFisica     ? QStringLiteral("1")
                       : avalista.Pessoa == TDODaPessoa::pJuridica ? QStringLiteral("2")
                                                                    : QStringLiteral("9");
    const QString tipoSacado = sacado.Pessoa == TDODaPessoa::pFisica     ? QStringLiteral("01")
                               : sacado.Pessoa == TDODaPessoa::pJuridica ? QStringLiteral("02")
                                                                          : QStringLiteral("99");
    const QDate dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto >= QDate(2000, 1, 1)
                                   ? titulo.DataDesconto
                                   : QDate();
    // The carteira's first digit is all the column holds (carteira 11 is written 1).
    const QString carteira = QString::number(StrToIntDef(TrimCtrl(titulo.Carteira()), 0)).left(1);

    TDODaRegistroCNAB r = Registro(QStringLiteral("Detalhe CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("1"), QStringLiteral("Tipo de registro"))
        .Fixo(2, 3, cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? QStringLiteral("01") : QStringLiteral("02"),
              QStringLiteral("Tipo de inscrição"))
        .Num(4, 17, OnlyAlphaNum(cedente.CNPJCPF()), QStringLiteral("CNPJ/CPF"))
        .Num(18, 28, CampoConta(), QStringLiteral("Conta"))
        .Brancos(29, 37)
        .Alfa(38, 62, titulo.SeuNumero, QStringLiteral("Uso da empresa"))
        .Alfa(63, 72, PadRight(titulo.NossoNumero().left(8) + CalcularDigitoNossoNumero(titulo), 10, u'0'),
              QStringLiteral("Nosso número"))
        .Fixo(73, 73, titulo.PercentualMulta > 0 ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("Multa"))
        .Num(74, 82, RoundToEven(titulo.PercentualMulta * 100), QStringLiteral("Percentual de multa"))
        .Brancos(83, 88)
        .Zeros(89, 90)
        .Zeros(91, 92)
        .Fixo(93, 93, tipoAvalista, QStringLiteral("Tipo de inscrição do sacador avalista"))
        .Num(94, 107, OnlyAlphaNum(avalista.CNPJCPF), QStringLiteral("CNPJ/CPF do sacador avalista"))
        .Fixo(108, 108, carteira, QStringLiteral("Carteira"))
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo),
              QStringLiteral("Código de ocorrência"))
        .Alfa(111, 120, titulo.NumeroDocumento, QStringLiteral("Número do documento"))
        .Data(121, 126, vencimento, QStringLiteral("Vencimento"))
        .Zeros(127, 129)
        .Valor(130, 139, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
        .Num(140, 142, Numero, QStringLiteral("Número do banco"))
        .Fixo(143, 147, bancoEmite ? QStringLiteral("00000") : QStringLiteral("00501"), QStringLiteral("Agência cobradora"))
        .Fixo(148, 149, bancoEmite ? QStringLiteral("21") : QStringLiteral("01"), QStringLiteral("Espécie"))
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N"),
              QStringLiteral("Aceite"))
        .Data(151, 156, titulo.DataDocumento, QStringLiteral("Data de emissão"))
        .Fixo(157, 160, instrucoes.left(4), QStringLiteral("Instruções"))
        .Fixo(161, 161, titulo.CodigoMoraJuros == TDODaCodigoJuros::cjValorDia ? QStringLiteral("0") : QStringLiteral("1"),
              QStringLiteral("Tipo de juros"))
        .Num(162, 173, RoundToEven(titulo.ValorMoraJuros * 100), QStringLiteral("Juros de mora"))
        .Data(174, 179, dataDesconto, QStringLiteral("Data do desconto"))
        .Valor(180, 192, titulo.ValorDesconto, QStringLiteral("Valor do desconto"))
        .Valor(193, 205, titulo.ValorIOF, QStringLiteral("Valor do IOF"))
        .Valor(206, 218, titulo.ValorAbatimento, QStringLiteral("Valor do abatimento"))
        .Fixo(219, 220, tipoSacado, QStringLiteral("Tipo de inscrição do pagador"))
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF), QStringLiteral("CNPJ/CPF do pagador"))
        .Alfa(235, 274, sacado.NomeSacado, QStringLiteral("Nome do pagador"))
        .Alfa(275, 314, sacado.Logradouro + sacado.Numero, QStringLiteral("Endereço do pagador"))
        .Alfa(315, 326, sacado.Bairro, QStringLiteral("Bairro do pagador"))
        .Alfa(327, 334, sacado.CEP, QStringLiteral("CEP do pagador"))
        .Alfa(335, 349, sacado.Cidade, QStringLiteral("Cidade do pagador"))
        .Alfa(350, 351, sacado.UF, QStringLiteral("UF do pagador"))
        .Alfa(352, 391, titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem.first(), QStringLiteral("Mensagem"))
        .Zeros(392, 393)
        .Zeros(394, 394)
        .Num(395, 400, static_cast<qint64>(linhas.size()) + 1, QStringLiteral("Sequência do registro"));
    linhas.append(MaiusculasAZ(r.Texto()));
}

void TDODaBancoBanestes::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(QStringLiteral("Trailer CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("9"), QStringLiteral("Tipo de registro"))
        .Brancos(2, 394)
        .Num(395, 400, static_cast<qint64>(linhas.size()) + 1, QStringLiteral("Sequência do registro"));
    linhas.append(MaiusculasAZ(r.Texto()));
}

} // namespace doda
