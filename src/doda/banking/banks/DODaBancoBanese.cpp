#include "DODaBancoBanese.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <iterator>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::Ocorrencia;
using apoio::PorCodigo;
using apoio::PorTipo;
using apoio::Texto;
using apoio::TextoDe;

const Ocorrencia kBaneseOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira - Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05-Transferencia Carteira - Baixa"},
    {6, T::toRetornoLiquidado, "06-Liquidação"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, T::toRetornoBaixado, "09-Baixa"},
    {11, T::toRetornoTituloEmSer, "11-Título em Carteira(Em Ser)"},
    {12, T::toRetornoAbatimentoConcedido, "12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, T::toRetornoVencimentoAlterado, "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, T::toRetornoSegundaViaInstrumentoProtesto, "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, T::toRetornoSegundaViaInstrumentoProtestoCartorio, "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, T::toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::toRetornoDadosAlterados, "27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, T::toRetornoAlteracaoDadosRejeitados, "30-Alteração de Outros Dados Rejeitada"},
    {40, T::toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, T::toRetornoRecebimentoInstrucaoAlterarDados, "42-Confirmação da Alteração dos Dados do Sacado"},
    {43, T::toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {98, T::toRetornoProtestado, "98-Instrução de Protesto Processada"},
    {99, T::toRetornoRemessaRejeitada, "99-Remessa Rejeitada"},
};

// Codes of the CNAB 240 return only; looked up before the common ones.
const Ocorrencia kOcorrencias240[] = {
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrência do Sacado"},
    {33, T::toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, T::toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Confirmação do Cancelamento do Débito Automático Agendado"},
};

const Texto kLiquidacao[] = {
    {1, "POR SALDO"},           {2, "POR CONTA"},          {3, "NO PROPRIO BANCO"},
    {4, "COMPENSAÇÃO ELETRONICA"}, {5, "COMPENSAÇÃO CONVENCIONAL"}, {6, "POR MEIO ELETRÔNICO"},
    {7, "DEPOIS DE FERIADO LOCAL"}, {8, "EM CARTÓRIO"},
};

const Texto kBaixa[] = {
    {9, "COMANDADA BANCO"},         {10, "COMANDADA CLIENTE ARQUIVO"}, {11, "COMANDADA CLIENTE ONLINE"},
    {12, "DECURSO PRAZO CLIENTE"},  {13, "DECURSO PRAZO BANCO"},       {14, "PROTESTADO"},
    {15, "TITULO EXCLUIDO"},
};

// Fees and costs, codes 1 to 20 in order.
const char* const kBaneseTarifas[] = {
    "TARIFAS DE EXTRATO DE POSIÇÃO",
    "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA",
    "TARIFA DE SUSTAÇÃO",
    "TARIFA DE PROTESTO",
    "TARIFA DE OUTRAS INSTRUÇOES",
    "TARIFA DE OUTRAS OCORRENCIAS",
    "TARIFA DE ENVIO DE DUPLICATA AO SACADO",
    "CUSTAS DE PROTESTO",
    "CUSTAS DE SUSTAÇÃO DE PROTESTO",
    "CUSTAS DE CARTÓRIO DISTRIBUIDOR",
    "CUSTAS DE EDITAL",
    "TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO",
    "TARIFA SOBRE REGISTRO COBRADO NA BAIXA",
    "TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA",
    "TARIFA SOBRE RATEIO DE CRÉDITO",
    "TARIFA SOBRE INFORMAÇÃO VIA FAX",
    "TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO",
    "TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO",
    "TARIFA SOBRE ARQUIVO MENSAL",
    "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO",
};
static_assert(std::size(kBaneseTarifas) == 20);

// Rejections, codes 1 to 68 in order.
const char* const kBaneseRejeicoes[] = {
    "CODIGO DO BANCO INVALIDO",
    "CODIGO DO REGISTRO DETALHE INVALIDO",
    "CODIGO DE SEGMENTO INVALIDO",
    "CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA",
    "CODIGO DE MOVIMENTO INVALIDO",
    "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO",
    "AGENCIA/CONTA/DV INVALIDO",
    "NOSSO NUMERO INVALIDO",
    "NOSSO NUMERO DUPLICADO",
    "CARTEIRA INVALIDA",
    "FORMA DE CADASTRAMENTO DE TITULO INVALIDA",
    "TIPO DE DOCUMENTO INVALIDO",
    "IDENTIFICAÇÃO DA EMISSAO DE BOLETA INVALIDA",
    "IDENTIFICAÇÃO DA DISTRIBUIÇAO DA BOLETA INVALIDA",
    "CARACTERISTICAS DA COBRANÇA INCOMPATIVEIS",
    "DATA DE VENCIMENTO INVALIDA",
    "DATA DE VENCIMENTO ANTERIOR A DATA DE EMISSAO",
    "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO",
    "TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS",
    "VALOR DO TITULO INVALIDO",
    "ESPECIE DO TITULO INVALIDO",
    "ESPECIE DO TITULO NAO PERMITIDO PARA A CARTEIRA",
    "ACEITE INVALIDO",
    "DATA DA EMISSÃO INVALIDA",
    "DATA DA EMISSÃO POSTERIOR A DATA DE ENTRADA",
    "CODIGO DE JUROS E MORA INVALIDO",
    "VALOR/TAXA JUROS INVALIDO",
    "CODIGO DO DESCONTO INVALIDO",
    "VALOR DO DESCONTO MAIOR OU IGUAL VALOR DO TITULO",
    "DESCONTO A CONCEDER NAO CONFERE",
    "CONCESSÃO DE DESCONTO - JA EXISTE DESCONTO ANTERIOR",
    "VALOR DO IOF INVALIDO",
    "VALOR DO ABATIMENTO INVALIDO",
    "VALOR DO ABATIMENTO MAIOR OU IGUAL AO TITULO",
    "VALOR A CONCEDER NAO CONFERE",
    "CONCESSÃO DE ABATIMENTO - JA EXISTE ABATIMENTO ANTERIOR",
    "CODIGO PARA PROTESTO INVALIDO",
    "PRAZO PARA PROTESTO INVALIDO",
    "PEDIDO DE PROTESTO NAO PERMITIDO PARA O TITULO",
    "TITULO COM ORDEM DE PROTESTO EMITIDA",
    "PEDIDO CANCELAMENTO/SUSTAÇÃO PARA TITULO SEM INSTRUÇÃO DE PROTESTO",
    "CODIGO PARA BAIXA/DEVOLUÇÃO INVALIDO",
    "PRAZO PARA BAIXA/DEVOLUÇÃO INVALIDO",
    "CODIGO DA MOEDA INVALIDO",
    "NOME DO SACADO NAO INFORMADO",
    "TIPO/NUMERO DE INSCRIÇÃO DO SACADO INVALIDO",
    "ENDEREÇO DO SACADO NÃO INFORMADO",
    "CEP INVALIDO",
    "CEP SEM PRAÇA DE COBRANÇA (NAO LOCALIZADO)",
    "CEP REFERENTE A UM BANCO CORRESPODENTE",
    "CEP INCOMPATIVEL COM A UNIDADE DA FEDERAÇÃO",
    "UNIDADE DA FEDERAÇÃO INVALIDA",
    "TIPO/NUMERO INSCRIÇÃO DO SACADOR/AVALISTA INVALIDO",
    "SACADOR AVALISTA NAO INFORMADO",
    "NOSSO NUMERO NO BANCO CORRESPODENTE NAO INFORMADO",
    "CODIGO DO BANCO CORRESPODENTE NAO INFORMADO",
    "CODIGO DA MULTA INVALIDO",
    "DATA DA MULTA INVALIDA",
    "VALOR PERCENTUAL DA MULTA INVALIDA",
    "MOVIMENTO PARA TITULO NAO CADASTRADO",
    "ALTERAÇÃO DA AGÊNCIA COBRADORA DV INVALIDO",
    "TIPO IMPRESSÃO INVALIDA",
    "ENTRADA TITULO JA CADASTRADO",
    "NUMERO LINHA INVALIDO",
    "CODIGO BANCO PARA DEBITO INVALIDO",
    "AGENCIA / CC /DV PARA DEBITO INVALIDO",
    "DADOS PARA DEBITO INCOMPATIVEL COM A IDENTIFICACAO DA EMISSAO DO BOLETO",
    "DEBITO AUTOMATICO AGENDADO",
};
static_assert(std::size(kBaneseRejeicoes) == 68);

const char* const kBaneseCanais[] = {
    "Casa Lotérica",   "Agências CAIXA",          "Compensação Eletrônica", "Compensação Convencional",
    "Internet Banking", "Correspondente Bancário", "Em Cartório",
};

template <std::size_t N>
QString BaneseDeLista(const char* const (&lista)[N], int primeiro, int codigo)
{
    const int i = codigo - primeiro;
    return i >= 0 && i < int(N) ? QString::fromUtf8(lista[i]) : QString();
}

// The code in two digits (a longer number keeps its first two) and " - Outros Motivos".
QString BaneseOuOutros(const QString& texto, int motivo)
{
    return !texto.isEmpty() ? texto
                            : QString::number(motivo).rightJustified(2, u'0').left(2) + u" - Outros Motivos"_s;
}

// "ddmmyyyy" read with the two last digits of its year only, as the bank's files are read.
QDate DataCurta(const TDODaLinhaCNAB& l, int de)
{
    const QString texto = l.Alfa(de, de + 3) + l.Alfa(de + 6, de + 7);
    return TDODaLinhaCNAB(texto).Data(1, 6);
}

bool SemData(const TDODaLinhaCNAB& l, int de)
{
    return QString(l.Alfa(de, de + 3) + l.Alfa(de + 6, de + 7)) == u"000000"_s;
}

// A motive code that must be a number: anything else stops the reading.
int BaneseNumeroEstrito(const QString& texto)
{
    qint64 valor = 0;
    if (texto.trimmed() != texto || !StrIsInteger(texto, &valor))
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(texto));
    return int(valor);
}

QString UltimaLinhaNaoETrailer(const TDODaBoleto& boleto)
{
    return boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s;
}

} // namespace

TDODaBancoBanese::TDODaBancoBanese(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 47;
    Digito = 7;
    TamanhoMaximoNossoNum = 9;
    TamanhoAgencia = 2;
    TamanhoConta = 9;
    TamanhoCarteira = 2;
    Nome = u"Banese"_s;
}

void TDODaBancoBanese::ValidarDigitoAgencia() {}
void TDODaBancoBanese::ValidarDigitoConta() {}

// ---------------------------------------------------------------- nosso número and barcode

QString TDODaBancoBanese::NossoNumeroSemFormatacao(const TDODaTitulo& titulo) const
{
    return OnlyNumber(titulo.NossoNumero());
}

QString TDODaBancoBanese::DigitoNossoNumero(const TDODaTitulo& titulo)
{
    const QString nosso = titulo.NossoNumero();
    CalcDigito.Reset();
    CalcDigito.Documento = doda::PadLeft(Cedente().Agencia(), 3, u'0') + nosso.right(8);
    CalcDigito.Calcular();
    const int resto = CalcDigito.SomaDigitos() % 11;
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

QString TDODaBancoBanese::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    return DigitoNossoNumero(titulo);
}

QString TDODaBancoBanese::NossoNumeroImpresso(const TDODaTitulo& titulo)
{
    qint64 valor = 0;
    const QString texto = titulo.NossoNumero().trimmed() + DigitoNossoNumero(titulo);
    if (!StrIsInteger(texto, &valor) || valor < INT32_MIN || valor > INT32_MAX)
        valor = 0;
    return IntToStrZero(valor, TamanhoMaximoNossoNum);
}

QString TDODaBancoBanese::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return NossoNumeroImpresso(titulo);
}

QString TDODaBancoBanese::MontarChaveCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const QString conta =
        QString(IntToStrZero(StrToIntDef(cedente.Conta().trimmed(), 0), 8) + cedente.ContaDigito).trimmed().left(TamanhoConta);
    QString chave = cedente.Agencia().trimmed() + conta + NossoNumeroImpresso(titulo) + u"047"_s;
    // Every weighted position must be a digit: a key of letters or of missing pieces is refused
    // rather than turned into a barcode no bank can read.
    bool digitos = chave.size() == 23;
    for (const QChar c : chave)
        digitos = digitos && c >= u'0' && c <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"A chave do campo livre do Banese tem de ter 23 dígitos (agência, conta com dígito e nosso "
                          "número): \"%1\""_s.arg(chave));

    static const char kPesos10[] = "21212121212121212121212";
    int soma = 0;
    for (int i = 0; i < 23; ++i) {
        int p = (chave.at(i).unicode() - u'0') * (kPesos10[i] - '0');
        soma += p > 9 ? p - 9 : p;
    }
    int d1 = soma % 10 == 0 ? 0 : 10 - soma % 10;

    static const char kPesos11[] = "765432765432765432765432";
    auto resto11 = [&chave](int digito) {
        const QString k = chave + QString::number(digito);
        int s = 0;
        for (int i = 0; i < 24; ++i)
            s += (k.at(i).unicode() - u'0') * (kPesos11[i] - '0');
        return s % 11;
    };
    int r = resto11(d1);
    if (r == 1) {
        d1 = (d1 + 1) % 10;
        r = resto11(d1);
    }
    const int d2 = r == 0 ? 0 : 11 - r;
    return chave + QString::number(d1) + QString::number(d2);
}

QString TDODaBancoBanese::CodigoBarras44(const TDODaTitulo& titulo)
{
    const QString campo = MontarChaveCampoLivre(titulo);
    ChaveCampoLivre = campo;
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campo;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoBanese::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'/' + IntToStrZero(StrToIntDef(c.Conta().trimmed(), 0), 8) + c.ContaDigito;
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoBanese::CodigoParaTipoOcorrencia(int codigo)
{
    const Ocorrencia* o = IsCNAB240() ? PorCodigo(kOcorrencias240, codigo) : nullptr;
    if (!o)
        o = PorCodigo(kBaneseOcorrencias, codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoBanese::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    const Ocorrencia* o = IsCNAB240() ? PorTipo(kOcorrencias240, tipo) : nullptr;
    if (!o)
        o = PorTipo(kBaneseOcorrencias, tipo);
    return o ? IntToStrZero(o->codigo, 2) : u"02"_s;
}

QString TDODaBancoBanese::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    const Ocorrencia* o = IsCNAB240() ? PorCodigo(kOcorrencias240, codigo) : nullptr;
    if (!o)
        o = PorCodigo(kBaneseOcorrencias, codigo);
    return o ? QString::fromUtf8(o->texto) : QString();
}

QString TDODaBancoBanese::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    switch (tipo) {
    case T::toRetornoLiquidado: return BaneseOuOutros(TextoDe(kLiquidacao, motivo), motivo);
    case T::toRetornoBaixado: return BaneseOuOutros(TextoDe(kBaixa, motivo), motivo);
    case T::toRetornoTarifaOcorrencias: return BaneseOuOutros(BaneseDeLista(kBaneseTarifas, 1, motivo), motivo);
    case T::toRetornoRegistroRecusado:
    case T::toRetornoEntradaRejeitadaCarne: return BaneseOuOutros(BaneseDeLista(kBaneseRejeicoes, 1, motivo), motivo);
    default: return QString();
    }
}

QString TDODaBancoBanese::TextoCanalLiquidacao(int codigo)
{
    return BaneseDeLista(kBaneseCanais, 2, codigo);
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoBanese::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 37, OnlyNumber(cedente.Conta().trimmed().left(11)), u"Conta"_s)
        .Brancos(38, 46)
        .Alfa(47, 76, cedente.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 87, Nome, u"Nome do banco"_s)
        .Brancos(88, 94)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoBanese::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    QString tipoAvalista = u"0"_s;
    if (!OnlyAlphaNum(avalista.CNPJCPF).isEmpty())
        tipoAvalista = avalista.Pessoa == TDODaPessoa::pFisica     ? u"1"_s
                       : avalista.Pessoa == TDODaPessoa::pJuridica ? u"2"_s
                                                                   : u"9"_s;

    QString ocorrencia = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaAlterarNumeroControle: ocorrencia = u"08"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtesto: ocorrencia = u"18"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa: ocorrencia = u"20"_s; break;
    case T::toRemessaOutrasOcorrencias: ocorrencia = u"31"_s; break;
    default: break;
    }

    // The bank issues (and reissues) its own slips; the payee, also with slips the bank printed
    // for it beforehand, issues the rest.
    const bool bancoEmite = cedente.ResponEmissao == TDODaResponEmissao::tbBancoEmite
                            || cedente.ResponEmissao == TDODaResponEmissao::tbBancoReemite;

    const QDate vencimento = titulo.Vencimento();
    QString instrucoes;
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento)
        instrucoes = u"P6"_s + IntToStrZeroCampo(vencimento.daysTo(titulo.DataProtesto()), 2, u"Dias de protesto"_s);
    else
        instrucoes = doda::PadLeft(titulo.Instrucao1.trimmed(), 2, u'0') + doda::PadLeft(titulo.Instrucao2.trimmed(), 2, u'0');

    const int carteira = qMax(0, StrToIntDef(titulo.Carteira().trimmed(), 0));
    const QString nosso = titulo.NossoNumero().right(8) + CalcularDigitoNossoNumero(titulo);

    QString tipoSacado = u"99"_s;
    if (sacado.Pessoa == TDODaPessoa::pFisica)
        tipoSacado = u"01"_s;
    else if (sacado.Pessoa == TDODaPessoa::pJuridica)
        tipoSacado = u"02"_s;

    const bool multa = titulo.PercentualMulta > 0;
    const bool juros = titulo.ValorMoraJuros > 0;
    const QDate dataDesconto = titulo.DataDesconto >= QDate(2000, 1, 1) ? titulo.DataDesconto : QDate();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição"_s)
        .Fixo(4, 17, doda::PadRight(OnlyAlphaNum(cedente.CNPJCPF()).toUpper(), 14, u'0'), u"CNPJ/CPF da empresa"_s)
        .Num(18, 28, OnlyNumber(cedente.Conta().trimmed().left(11)), u"Conta"_s)
        .Brancos(29, 37)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(63, 72, doda::PadRight(nosso, 10, u'0'), u"Nosso número"_s)
        .Fixo(73, 73, multa ? u"1"_s : u"0"_s, u"Código da multa"_s)
        .Num(74, 82, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(83, 88)
        .Fixo(89, 92, u"0000"_s)
        .Fixo(93, 93, tipoAvalista, u"Tipo de inscrição do sacador avalista"_s)
        .Num(94, 107, OnlyAlphaNum(avalista.CNPJCPF).toUpper(), u"CNPJ/CPF do sacador avalista"_s)
        .Num(108, 108, QString::number(carteira).left(1), u"Carteira"_s)
        .Fixo(109, 110, ocorrencia, u"Código de ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Fixo(127, 129, u"000"_s)
        .Valor(130, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(140, 142, Numero, u"Número do banco"_s)
        .Fixo(143, 147, bancoEmite ? u"00000"_s : u"00501"_s, u"Agência cobradora"_s)
        .Fixo(148, 149, bancoEmite ? u"21"_s : u"01"_s, u"Espécie"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Alfa(157, 160, instrucoes, u"Instruções"_s)
        .Fixo(161, 161, juros ? u"0"_s : u"9"_s, u"Código de juros"_s)
        .Num(162, 173, juros ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, tipoSacado, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, sacado.Logradouro + sacado.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do pagador"_s)
        .Alfa(327, 334, sacado.CEP, u"CEP do pagador"_s)
        .Alfa(335, 349, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Alfa(352, 391, titulo.Mensagem.value(0), u"Mensagem"_s)
        .Fixo(392, 394, u"000"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}


// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoBanese::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = boleto.Agora();
    const QString tipoInscricao = cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();
    const QString agencia = OnlyNumber(cedente.Agencia());

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Num(33, 52, cedente.Convenio, u"Convênio"_s)
        .Num(53, 57, agencia, u"Agência"_s)
        .Num(58, 58, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(59, 70, cedente.Conta(), u"Conta"_s)
        .Num(71, 71, cedente.ContaDigito, u"Dígito da conta"_s)
        .Brancos(72, 72)
        .Alfa(73, 102, cedente.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, u"BANESE"_s, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Fixo(164, 166, u"101"_s)
        .Fixo(167, 171, u"00000"_s)
        .Brancos(172, 191)
        .AlfaDireita(192, 211, boleto.Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s, u"Uso da empresa"_s)
        .Brancos(212, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Fixo(14, 16, u"060"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Num(34, 53, cedente.Convenio, u"Convênio"_s)
        .Num(54, 58, agencia, u"Agência"_s)
        .Num(59, 59, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(60, 71, cedente.Conta(), u"Conta"_s)
        .Num(72, 72, cedente.ContaDigito, u"Dígito da conta"_s)
        .Brancos(73, 73)
        .AlfaDireita(74, 103, cedente.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaBancoBanese::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const platform::Currency zero;

    const QString ocorrencia = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString nosso = titulo.NossoNumero().trimmed().isEmpty() ? QString() : NossoNumeroSemFormatacao(titulo);
    const QString aceite = titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s;

    static const char* const especies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE",
                                           "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS", "RC", "FAT",
                                           "ND", "AP", "ME", "PC", "NF", "DD", "CPR"};
    QString especie = u"99"_s;
    const QString sigla = titulo.EspecieDoc.toUpper();
    for (int i = 0; i < int(std::size(especies)); ++i)
        if (sigla == QLatin1String(especies[i]))
            especie = IntToStrZero(i + 1, 2);

    const bool juros = titulo.ValorMoraJuros > 0;
    const bool desconto = Positivo(titulo.ValorDesconto);
    const bool multa = titulo.PercentualMulta > 0;
    const QDate vencimento = titulo.Vencimento();
    const QDate dataJuros = juros ? titulo.DataMoraJuros : QDate();
    const QDate dataDesconto = desconto ? titulo.DataDesconto : QDate();
    const QDate dataMulta = !multa ? QDate() : (titulo.DataMulta.isValid() ? titulo.DataMulta : vencimento.addDays(1));
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0;
    const bool diasBaixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento;
    const bool baixa = !titulo.DataProtesto().isValid() || !(titulo.DataProtesto() > vencimento) || diasBaixa;
    const QString mora = titulo.CodigoMora().isEmpty() ? (juros ? u"1"_s : u"3"_s) : titulo.CodigoMora().left(1);

    ValorTotalLote = ValorTotalLote + titulo.ValorDocumento();
    ++SequencialTitulo;

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        return apoio::InicioSegmento(r, Numero, SequencialTitulo, segmento, ocorrencia, u"Número do título no lote"_s);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Num(18, 22, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Num(23, 23, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(24, 35, cedente.Conta(), u"Conta"_s)
        .Num(36, 36, cedente.ContaDigito, u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Num(38, 57, nosso.mid(2, 17), u"Nosso número"_s)
        .Fixo(58, 62, u"11122"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, vencimento, u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(101, 105)
        .Brancos(106, 106)
        .Fixo(107, 108, especie, u"Espécie do título"_s)
        .Fixo(109, 109, aceite, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Alfa(118, 118, mora, u"Código de juros"_s)
        .Data(119, 126, dataJuros, u"Data de juros"_s)
        .Num(127, 141, juros ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Fixo(142, 142, desconto ? u"1"_s : u"0"_s, u"Código do desconto"_s)
        .Data(143, 150, dataDesconto, u"Data do desconto"_s)
        .Valor(151, 165, desconto ? titulo.ValorDesconto : zero, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Num(196, 220, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto ? u"1"_s : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, protesto ? titulo.DiasDeProtesto() : 0, u"Dias de protesto"_s)
        .Fixo(224, 224, baixa ? u"1"_s : u"2"_s, u"Código de baixa"_s)
        .Num(225, 227, diasBaixa ? vencimento.daysTo(titulo.DataBaixa) : 60, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Fixo(240, 240, u"1"_s);
    ++QtdRegistrosLote;

    QString tipoAvalista = u"0"_s;
    if (!avalista.NomeAvalista.isEmpty())
        tipoAvalista = avalista.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s;
    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, u"Q"_s)
        .Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .AlfaDireita(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .AlfaDireita(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento,
                     u"Endereço do pagador"_s)
        .AlfaDireita(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .AlfaDireita(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .AlfaDireita(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, tipoAvalista, u"Tipo de inscrição do sacador avalista"_s)
        .Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF).toUpper(), u"CNPJ/CPF do sacador avalista"_s)
        .AlfaDireita(170, 209, avalista.NomeAvalista, u"Nome do sacador avalista"_s)
        .Fixo(210, 212, u"000"_s)
        .Zeros(213, 232)
        .Brancos(233, 240);
    ++QtdRegistrosLote;

    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, u"R"_s)
        .Fixo(18, 18, u"0"_s)
        .Zeros(19, 41)
        .Fixo(42, 42, u"0"_s)
        .Zeros(43, 65)
        .Fixo(66, 66, !multa ? u"0"_s : (titulo.MultaValorFixo ? u"1"_s : u"2"_s), u"Código da multa"_s)
        .Data(67, 74, dataMulta, u"Data da multa"_s)
        .Num(75, 89, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(90, 199)
        .Zeros(200, 228)
        .Brancos(229, 230)
        .Fixo(231, 231, u"0"_s)
        .Brancos(232, 240);
    ++QtdRegistrosLote;
    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

QString TDODaBancoBanese::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, QtdRegistrosLote + 2, u"Quantidade de registros do lote"_s)
        .Num(24, 29, linhas.size() - 1, u"Quantidade de títulos"_s)
        .Valor(30, 46, ValorTotalLote, u"Valor dos títulos"_s)
        .Zeros(47, 115)
        .Brancos(116, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, QtdRegistrosLote + 4, u"Quantidade de registros do arquivo"_s)
        .Zeros(30, 35)
        .Brancos(36, 240);
    QtdRegistrosLote = 0;
    SequencialTitulo = 0;
    ValorTotalLote = platform::Currency();
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- return files

void TDODaBancoBanese::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // A file cut before its trailer would lose its last slips unseen.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(UltimaLinhaNaoETrailer(boleto));

    const QString nome = h.Alfa(47, 76).trimmed();
    const QString conta = h.Alfa(27, 37).trimmed();
    boleto.DataArquivo = h.Data(95, 100);

    // The payee's registration stands in the first detail; a file of header and trailer only has
    // none, and the trailer is not read for it.
    const bool temDetalhe = linhas.size() > 2;
    const TDODaLinhaCNAB primeiro(temDetalhe ? linhas.at(1) : QString(), 1);
    const bool fisica = primeiro.Num(2, 3) == 1;
    const QString documento = !temDetalhe ? QString() : fisica ? primeiro.Alfa(7, 17) : primeiro.Alfa(4, 17);

    if (!boleto.LeCedenteRetorno) {
        if (temDetalhe && documento != OnlyAlphaNum(cedente.CNPJCPF()).toUpper())
            throw EDODaBoleto(u"CNPJ\\CPF do arquivo inválido"_s);
        if (conta != OnlyNumber(cedente.Conta()).right(conta.size()))
            throw EDODaBoleto(u"Agencia\\Conta do arquivo inválido"_s);
    }
    cedente.Nome = nome;
    if (temDetalhe) {
        cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.SetCNPJCPF(documento);
    }
    cedente.SetConta(conta);
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(109, 110), 0));
        for (int c = 378; c <= 384; c += 2) {
            QString motivo = l.Alfa(c, c + 1);
            if (motivo == u"  "_s)
                motivo = u"00"_s;
            titulo.MotivoRejeicaoComando.append(motivo);
            if (motivo != u"00"_s)
                titulo.DescricaoMotivoRejeicaoComando.append(
                    DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
        }
        titulo.DataOcorrencia = l.Data(111, 116);

        static const struct {
            int codigo;
            const char* especie;
        } especies[] = {{1, "DM"}, {21, "DM"}, {2, "NP"}, {22, "NP"}, {3, "NS"}, {23, "NS"}, {4, "CS"}, {24, "CS"},
                        {5, "RC"}, {25, "RC"}, {10, "LC"}, {30, "LC"}, {11, "DS"}, {31, "DS"}};
        if (l.Alfa(174, 175).trimmed().isEmpty()) {
            titulo.EspecieDoc = u"99"_s;
        } else {
            titulo.EspecieDoc = u"DV"_s;
            const int codigo = StrToIntDef(l.Alfa(174, 175), 0);
            for (const auto& e : especies)
                if (e.codigo == codigo)
                    titulo.EspecieDoc = QLatin1String(e.especie);
        }
        titulo.SetVencimento(l.Data(147, 152));
        titulo.SetValorDocumento(l.Valor(156, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.SetNossoNumero(l.Alfa(63, 70));
        titulo.SetCarteira(l.Alfa(108, 108));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        if (l.Num(111, 116) != 0) {
            titulo.DataCredito = titulo.DataOcorrencia;
            titulo.DataBaixa = titulo.DataOcorrencia;
        }
        titulo.CodigoLiquidacao = l.Alfa(83, 84);
    }
}

void TDODaBancoBanese::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Alfa(1, 3) != u"047"_s)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // A file cut before its trailer would lose its last slip unseen.
    if (linhas.size() < 2 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != u"9"_s)
        throw EDODaBoleto(UltimaLinhaNaoETrailer(boleto));
    const TDODaLinhaCNAB lote(linhas.at(1), 1);

    const QString nome = h.Alfa(73, 102).trimmed();
    const QString agencia = h.Alfa(53, 57).trimmed();
    const QString conta = h.Alfa(59, 63).trimmed();
    const QString contaDigito = h.Alfa(64, 64);
    boleto.NumeroArquivo = h.Num(158, 163);
    if (!SemData(lote, 192))
        boleto.DataArquivo = DataCurta(lote, 192);
    if (!SemData(lote, 200))
        boleto.DataCreditoLanc = DataCurta(lote, 200);

    const QString documento = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica
                                  ? lote.Alfa(19, 33).trimmed().right(14)
                                  : lote.Alfa(23, 33).trimmed().right(11);
    ValidarCedenteRetorno(agencia, conta + contaDigito, documento, true);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = u"0"_s;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = conta + contaDigito;
        cedente.TipoInscricao = lote.Alfa(18, 18) == u"1"_s ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    }
    boleto.LimparListadeBoletos();

    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s)
            titulo = &boleto.AdicionarTitulo();
        if (!titulo)
            continue;
        if (segmento == u"T"_s) {
            const QString codigo = l.Alfa(16, 17);
            titulo->SeuNumero = TrimCtrl(l.Alfa(106, 130));
            titulo->NumeroDocumento = l.Alfa(59, 69);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(codigo, 0));
            titulo->Sacado().NomeSacado = l.Alfa(149, 188);
            if (!SemData(l, 74))
                titulo->SetVencimento(DataCurta(l, 74));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->SetNossoNumero(l.Alfa(42, 56));
            titulo->SetCarteira(l.Alfa(40, 41));
            if (codigo == u"06"_s || codigo == u"09"_s || codigo == u"17"_s) {
                titulo->CodigoLiquidacao = l.Alfa(214, 215);
                titulo->CodigoLiquidacaoDescricao = TextoCanalLiquidacao(StrToIntDef(titulo->CodigoLiquidacao, 0));
                const int forma = StrToIntDef(l.Alfa(216, 217), 0);
                titulo->Liquidacao().FormaPagto = forma == 1 ? u"Dinheiro"_s : forma == 2 ? u"Cheque"_s : QString();
            }
            if (QString(titulo->SeuNumero).remove(u'0').isEmpty()) {
                titulo->SeuNumero = titulo->NossoNumero();
                titulo->NumeroDocumento = titulo->NossoNumero();
            }
            if (codigo == u"02"_s || codigo == u"03"_s || codigo == u"26"_s || codigo == u"30"_s) {
                if (const int motivo = StrToIntDef(l.Alfa(214, 215), 0); motivo != 0) {
                    titulo->MotivoRejeicaoComando.append(QString::number(motivo));
                    titulo->DescricaoMotivoRejeicaoComando.append(
                        DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, motivo));
                }
            }
            // Bank 000 is this bank: the slip was paid at Banese itself.
            const int banco = l.Num(97, 99, -1);
            titulo->Liquidacao().Banco = banco == 0 ? Numero : banco;
            titulo->Liquidacao().Agencia = l.Alfa(100, 104);
            titulo->Liquidacao().Origem.clear();
        } else if (segmento == u"U"_s) {
            if (l.Num(138, 143) != 0)
                titulo->DataOcorrencia = l.Data(138, 145);
            if (l.Num(146, 151) != 0)
                titulo->DataCredito = l.Data(146, 153);
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorPago = l.Valor(78, 92);
            titulo->ValorRecebido = l.Valor(93, 107);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
        } else if (segmento == u"W"_s) {
            const QString motivo = l.Alfa(29, 30);
            titulo->MotivoRejeicaoComando.append(motivo);
            const int numero = BaneseNumeroEstrito(motivo);
            const TDODaTipoOcorrencia tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(16, 17), 0));
            titulo->DescricaoMotivoRejeicaoComando.append(DescricaoMotivoRejeicao(tipo, numero));
        }
    }
}

} // namespace doda
