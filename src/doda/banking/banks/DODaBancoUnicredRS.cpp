#include "DODaBancoUnicredRS.h"
#include "DODaBancoApoio.h"
#include "DODaBancoMotivosComuns.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::Ocorrencia;
using apoio::TipoDe;
using apoio::CodigoDe;
using apoio::Texto;
namespace motivos = apoio::motivos;
using apoio::TextoDe;

const Ocorrencia kUnicredRSOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, T::toRetornoAcertoControleParticipante, "21-Confirma Recebimento de Instrução de Não Protestar"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, T::toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
};

// Motive texts: A for CNAB 240 refusals; B, C, D and E for CNAB 400 refusals of a change, a write-off,
// an instruction and an entry.
const Texto kTabelaA[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04-Código de Movimento não permitido para a carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Número de Inscrição do Beneficiário Inválido"},
    {7, "07-Agência - Conta Inválida"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira inválida"},
    {12, "12-Tipo de Documento Inválido"},
    {15, "15-Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior à Data de Emissão"},
    {18, "18-Vencimento fora do Prazo de Operação"},
    {20, "20-Valor do Título Inválido"},
    {24, "24-Data de Emissão Inválida"},
    {25, "25-Data de Emissão Posterior à data de Entrega"},
    {26, "26-Código de juros inválido"},
    {27, "27–Valor de juros inválido"},
    {28, "28–Código de Desconto inválido"},
    {29, "29–Valor de Desconto inválido"},
    {30, "30-Alteração de Dados Rejeitada"},
    {33, "33-Valor de Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {45, "45-Nome Sacado nao informado"},
    {46, "46-Número de Inscrição do Pagador Inválido"},
    {47, "47-Endereço do Pagador Não Informado"},
    {48, "48-CEP Inválido"},
    {52, "52-Unidade Federativa Inválida"},
    {57, "57–Código de Multa inválido"},
    {58, "58–Data de Multa inválido"},
    {59, "59–Valor / percentual de Multa inválido"},
    {60, "60-Movimento para Título não Cadastrado"},
    {63, "63-Entrada para Título já cadastrado"},
    {79, "79–Data de Juros inválida"},
    {80, "80–Data de Desconto inválida"},
    {86, "86-Seu Número Inválido"},
};

const Texto kTabelaC[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

const Texto kTabelaD[] = {
    {1, "01-Código do Banco inválido"},
    {2, "02-Código do registro detalhe inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código de ocorrência não numérico"},
    {7, "07-Agência/Conta/dígito inválidos"},
    {8, "08-Nosso número inválido"},
    {10, "10-Carteira inválida"},
    {15, "15-Características da cobrança incompatíveis"},
    {16, "16-Data de vencimento inválida"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {20, "20-Valor do título inválido"},
    {21, "21-Espécie do Título inválida"},
    {22, "22-Espécie não permitida para a carteira"},
    {24, "24-Data de emissão inválida"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto - Já existe desconto anterior"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {36, "36-Concessão abatimento - Já existe abatimento anterior"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {41, "41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, "42-Código para baixa/devolução inválido"},
    {45, "45-Nome do Sacado não informado"},
    {46, "46-Tipo/número de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP Inválido"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
};

const Texto kTabelaE[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da Ocorrencia Invalida"},
    {4, "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de Ocorrencia nao numerico"},
    {7, "07-Agencia\\Conta\\Digito invalido"},
    {8, "08-Nosso numero invalido"},
    {9, "09-Nosso numero duplicado"},
    {10, "10-Carteira invalida"},
    {16, "16-Data de vencimento invalida"},
    {18, "18-Vencimento fora do prazo de operacao"},
    {20, "20-Valor do titulo invalido"},
    {21, "21-Especie do titulo invalida"},
    {22, "22-Especie nao permitida para a carteira"},
    {24, "24-Data de emissao invalida"},
    {38, "38-Prazo para protesto invalido"},
    {44, "44-Agencia cedente nao prevista"},
    {45, "45-Nome Sacado nao informado"},
    {46, "46-Tipo/numero inscricao sacado invalido"},
    {47, "47-Endereco sacado nao informado"},
    {48, "48-CEP invalido"},
    {63, "63-Entrada para titulo ja cadastrado"},
};

// Cents of a double amount, halves to even.
qint64 UnicredRSCentavos(double valor)
{
    return RoundToEven(valor * 100);
}

} // namespace

TDODaBancoUnicredRS::TDODaBancoUnicredRS(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 4;
    Nome = u"UNICRED"_s;
    Numero = 91;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 3;
    CodigoSistemaCNAB400 = u"113"_s;
    ModuloMultiplicadorFinal = 7;
}

QString TDODaBancoUnicredRS::ParCarteira(const TDODaTitulo& titulo) const
{
    return doda::PadLeft(TrimCtrl(titulo.Carteira()), 3, u'0').mid(1, 2);
}

QString TDODaBancoUnicredRS::MontarTextoCalculoNossoNumero(TDODaTitulo& titulo)
{
    return ParCarteira(titulo) + titulo.NossoNumero();
}

QString TDODaBancoUnicredRS::FormatarDigitoNossoNumero()
{
    if (CalcDigito.ModuloFinal() == 1)
        return u"0"_s;
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoUnicredRS::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    // The digit operation takes the slip as the remittance writers hand it over; it only reads it.
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    return doda::PadLeft(OnlyNumber(cedente.Agencia()), TamanhoAgencia, u'0')
           + doda::PadLeft(QString(cedente.Conta() + cedente.ContaDigito).right(10), 10, u'0') + t.NossoNumero()
           + CalcularDigitoNossoNumero(t);
}

QString TDODaBancoUnicredRS::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return ParCarteira(titulo) + u'/' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoUnicredRS::CodigoMora(const TDODaTitulo& titulo)
{
    switch (titulo.CodigoMoraJuros) {
    case TDODaCodigoJuros::cjValorDia: return u"1"_s;
    case TDODaCodigoJuros::cjTaxaMensal: return u"2"_s;
    case TDODaCodigoJuros::cjTaxaDiaria: return u"4"_s;
    default: return u"5"_s;
    }
}

QString TDODaBancoUnicredRS::CodigoDesconto(const TDODaTitulo& titulo)
{
    return titulo.TipoDesconto == TDODaTipoDesconto::tdNaoInformado ? u"0"_s : u"1"_s;
}

QString TDODaBancoUnicredRS::CodigoMulta(const TDODaTitulo& titulo)
{
    switch (titulo.CodigoMulta) {
    case TDODaCodigoMulta::cmValorFixo: return u"1"_s;
    case TDODaCodigoMulta::cmPercentual: return u"2"_s;
    default: return u"3"_s;
    }
}

int TDODaBancoUnicredRS::TamanhoContaRetorno()
{
    return 12;
}

QString TDODaBancoUnicredRS::CodigoCedenteHeaderCNAB240()
{
    return Cedente().CodigoCedente;
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoUnicredRS::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kUnicredRSOcorrencias, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoUnicredRS::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kUnicredRSOcorrencias, tipo, u"02"_s);
}

QString TDODaBancoUnicredRS::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    return TextoDe(kUnicredRSOcorrencias, codigo);
}

QString TDODaBancoUnicredRS::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    QString texto;
    if (IsCNAB240()) {
        if (tipo == T::toRetornoRegistroConfirmado && motivo == 0)
            texto = u"00-Ocorrencia aceita"_s;
        else if (tipo == T::toRetornoRegistroRecusado)
            texto = TextoDe(kTabelaA, motivo);
    } else {
        switch (tipo) {
        case T::toRetornoRegistroConfirmado:
            if (motivo == 0)
                texto = u"00-Ocorrencia aceita"_s;
            break;
        case T::toRetornoRegistroRecusado: texto = TextoDe(kTabelaE, motivo); break;
        case T::toRetornoAlteracaoOutrosDadosRejeitada: texto = TextoDe(motivos::kOutrosDadosRejeitados, motivo); break;
        case T::toRetornoBaixaRejeitada: texto = TextoDe(kTabelaC, motivo); break;
        case T::toRetornoInstrucaoRejeitada: texto = TextoDe(kTabelaD, motivo); break;
        case T::toRetornoBaixadoInstAgencia:
            if (motivo == 0)
                texto = u"00-Baixado comandada"_s;
            break;
        case T::toRetornoBaixadoViaArquivo:
            if (motivo == 0)
                texto = u"00-Ocorrencia aceita"_s;
            else if (motivo == 10)
                texto = u"10=Baixa comandada pelo cliente"_s;
            break;
        case T::toRetornoEntradaRejeitaCEPIrregular:
            if (motivo == 0)
                texto = u"00-CEP invalido"_s;
            break;
        case T::toRetornoLiquidado:
            if (motivo == 0)
                texto = u"00-Titulo pago com dinheiro"_s;
            else if (motivo == 15)
                texto = u"15-Titulo pago com cheque"_s;
            else if (motivo == 42)
                texto = u"42-Rateio nao efetuado"_s;
            break;
        case T::toRetornoLiquidadoEmCartorio:
            if (motivo == 0)
                texto = u"00-Pago com dinheiro"_s;
            else if (motivo == 15)
                texto = u"15-Pago com cheque"_s;
            break;
        default: break;
        }
    }
    if (texto.isEmpty())
        texto = doda::PadLeft(QString::number(motivo), 2, u'0').left(2) + u" - Outros Motivos"_s;
    return texto;
}

QString TDODaBancoUnicredRS::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    return DescricaoMotivoRejeicao(tipo, StrToIntDef(motivo, 0));
}

TDODaTipoOcorrencia TDODaBancoUnicredRS::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    switch (codigo) {
    case 2: return T::toRemessaBaixar;
    case 3: return T::toRemessaProtestoFinsFalimentares;
    case 4: return T::toRemessaConcederAbatimento;
    case 5: return T::toRemessaCancelarAbatimento;
    case 6: return T::toRemessaAlterarVencimento;
    case 7: return T::toRemessaAlterarControleParticipante;
    case 8: return T::toRemessaAlterarNumeroControle;
    case 9: return T::toRemessaProtestar;
    case 18: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 19: return T::toRemessaCancelarInstrucaoProtesto;
    case 22: return T::toRemessaTransfCessaoCreditoIDProd10;
    case 23: return T::toRemessaTransferenciaCarteira;
    case 24: return T::toRemessaDevTransferenciaCarteira;
    case 31: return T::toRemessaOutrasOcorrencias;
    case 68: return T::toRemessaAcertarRateioCredito;
    case 69: return T::toRemessaCancelarRateioCredito;
    default: return T::toRemessaRegistrar;
    }
}

QString TDODaBancoUnicredRS::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    const bool c240 = IsCNAB240();
    auto par = [c240](const char* c400, const char* cnab240) { return QString::fromLatin1(c240 ? cnab240 : c400); };
    switch (tipo) {
    case T::toRemessaBaixar: return u"02"_s;
    case T::toRemessaConcederAbatimento: return u"04"_s;
    case T::toRemessaCancelarAbatimento: return u"05"_s;
    case T::toRemessaAlterarVencimento: return u"06"_s;
    case T::toRemessaAlterarNumeroControle: return par("08", "01");
    case T::toRemessaProtestar: return u"09"_s;
    case T::toRemessaNaoProtestar: return par("10", "01");
    case T::toRemessaCancelarInstrucaoProtestoBaixa: return par("18", "25");
    case T::toRemessaCancelarInstrucaoProtesto: return par("19", "11");
    case T::toRemessaAlterarControleParticipante: return par("01", "22");
    case T::toRemessaAlterarDadosPagador: return par("01", "23");
    case T::toRemessaOutrasOcorrencias: return par("31", "01");
    case T::toRemessaPedidoNegativacao: return par("45", "01");
    case T::toRemessaExcluirNegativacaoBaixar: return par("46", "01");
    case T::toRemessaExcluirNegativacaoManterEmCarteira: return par("47", "01");
    default: return u"01"_s;
    }
}

// ---------------------------------------------------------------- remittance

void TDODaBancoUnicredRS::ZerarContadoresLote()
{
    QtdRegsLote = 0;
    QtdRegsCobranca = 0;
    VlrRegsCobranca = platform::Currency();
}

QString TDODaBancoUnicredRS::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    // The lot counters belong to this file alone, also after a file that failed half-way.
    ZerarContadoresLote();
    return TDODaBancoClass::GerarHeaderRemessaCNAB240(numeroRemessa);
}

qint64 TDODaBancoUnicredRS::ValorMultaSegmentoR(const TDODaTitulo& titulo)
{
    switch (StrToIntDef(CodigoMulta(titulo), 3)) {
    case 1:
        if (titulo.MultaValorFixo)
            return UnicredRSCentavos(titulo.PercentualMulta);
        return CurrencyToCents(RoundABNT(titulo.ValorDocumento() * platform::Currency(titulo.PercentualMulta)
                                             / platform::Currency(100),
                                         2));
    case 2: return UnicredRSCentavos(titulo.PercentualMulta);
    default: return 0;
    }
}

QString TDODaBancoUnicredRS::NumeroDocumentoSegmentoP(const TDODaTitulo& titulo)
{
    return titulo.NumeroDocumento;
}

QString TDODaBancoUnicredRS::IndicadorSegmentoP(const TDODaTitulo&)
{
    return u" "_s;
}

qint64 TDODaBancoUnicredRS::JurosSegmentoP(const TDODaTitulo& titulo)
{
    return titulo.ValorMoraJuros > 0 ? UnicredRSCentavos(titulo.ValorMoraJuros) : 0;
}

void TDODaBancoUnicredRS::ProtestoSegmentoP(const TDODaTitulo& titulo, QString& codigo, int& dias)
{
    const QString tipoDias = CodigoTipoDiasProtesto(titulo);
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0;
    codigo = protesto ? tipoDias : u"3"_s;
    dias = tipoDias == u"3"_s ? 0 : titulo.DiasDeProtesto();
}

QString TDODaBancoUnicredRS::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const platform::Currency zero;
    const QString movimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);

    // Segments are numbered one after the other across the lot; the trailer counts what was written.
    int sequencia = QtdRegsLote;
    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        return apoio::InicioSegmento(r, Numero, ++sequencia, segmento, movimento);
    };

    QString codigoProtesto;
    int diasProtesto = 0;
    ProtestoSegmentoP(titulo, codigoProtesto, diasProtesto);
    const bool desconto = Positivo(titulo.ValorDesconto);

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Num(18, 22, cedente.Agencia(), u"Agência"_s)
        .Alfa(23, 23, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(24, 35, cedente.Conta(), u"Conta"_s)
        .Num(36, 36, cedente.ContaDigito, u"Dígito da conta"_s)
        .Fixo(37, 37, u"0"_s)
        .Fixo(38, 48, doda::PadRight(nossoNumero + digito, 11, u'0'), u"Nosso número"_s)
        .Brancos(49, 56)
        .Num(57, 58, titulo.Carteira(), u"Carteira"_s)
        .Brancos(59, 62)
        .Alfa(63, 77, NumeroDocumentoSegmentoP(titulo), u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Brancos(101, 106)
        .Fixo(107, 107, u"N"_s)
        .Fixo(108, 108, IndicadorSegmentoP(titulo), u"Título caucionado"_s)
        .Fixo(109, 109, CodigoAceite(titulo), u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, CodigoMora(titulo), u"Código de juros"_s)
        .Brancos(119, 126)
        .Num(127, 141, JurosSegmentoP(titulo), u"Juros"_s)
        .Fixo(142, 142, CodigoDesconto(titulo), u"Código do desconto"_s)
        .Data(143, 150, desconto && titulo.DataDesconto.isValid() ? titulo.DataDesconto : QDate(),
              u"Data do desconto"_s)
        .Valor(151, 165, desconto ? titulo.ValorDesconto : zero, u"Valor do desconto"_s)
        .Brancos(166, 180)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, codigoProtesto, u"Código de protesto"_s)
        .Num(222, 223, diasProtesto, u"Dias de protesto"_s)
        .Brancos(224, 227)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);

    QString tipoAvalista = u"0"_s;
    if (avalista.Pessoa == TDODaPessoa::pJuridica)
        tipoAvalista = u"2"_s;
    else if (!avalista.CNPJCPF.isEmpty())
        tipoAvalista = u"1"_s;
    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, u"Q"_s)
        .Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, tipoAvalista, u"Tipo de inscrição do sacador avalista"_s)
        .Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF).toUpper(), u"CNPJ/CPF do sacador avalista"_s)
        .Alfa(170, 209, avalista.NomeAvalista, u"Nome do sacador avalista"_s)
        .Brancos(210, 240);
    QString texto = p.Texto() + u"\r\n"_s + q.Texto();

    if (titulo.PercentualMulta > 0) {
        TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
        inicio(r, u"R"_s)
            .Brancos(18, 65)
            .Fixo(66, 66, CodigoMulta(titulo), u"Código da multa"_s)
            .Brancos(67, 74)
            .Num(75, 89, ValorMultaSegmentoR(titulo), u"Multa"_s)
            .Brancos(90, 240);
        texto += u"\r\n"_s + r.Texto();
    }

    QtdRegsLote = sequencia;
    ++QtdRegsCobranca;
    VlrRegsCobranca = VlrRegsCobranca + titulo.ValorDocumento();
    return texto;
}

void TDODaBancoUnicredRS::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);

    const qint64 agencia = StrToIntDef(OnlyNumber(cedente.Agencia()), 0);
    const QString conta =
        doda::PadLeft(IntToStrZero(StrToIntDef(OnlyNumber(cedente.Conta()), 0), 7), TamanhoContaRetorno(), u'0');
    const QString agenciaTexto = IntToStrZero(agencia, 5);
    const QString contaDigito = doda::PadLeft(cedente.ContaDigito, 1, u'0');
    const QString conta7 = conta.right(7);

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Num(2, 6, agencia, u"Agência"_s)
        .Alfa(7, 7, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(8, 19, conta, u"Conta"_s)
        .Fixo(20, 20, contaDigito, u"Dígito da conta"_s)
        .Fixo(21, 21, u"0"_s)
        .Num(22, 24, StrToIntDef(titulo.Carteira().trimmed(), 0), u"Carteira"_s)
        .Fixo(25, 37, agenciaTexto + conta7 + contaDigito, u"Agência, conta e dígito"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 65, Numero, u"Número do banco"_s)
        .Fixo(66, 67, u"00"_s)
        .Num(68, 82, nossoNumero + digito, u"Nosso número"_s)
        .Valor(83, 92, titulo.ValorDescontoAntDia, u"Desconto por dia de antecipação"_s)
        .Fixo(93, 93, u"0"_s)
        .Brancos(94, 105)
        .Fixo(106, 106, u"0"_s)
        .Brancos(107, 108)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Instrução"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 150)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, CodigoInstrucoesProtestoBaixa(titulo), u"Instruções"_s)
        .Num(161, 173, UnicredRSCentavos(titulo.ValorMoraJuros), u"Juros"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Num(193, 202, nossoNumero, u"Nosso número"_s)
        .Fixo(203, 203, doda::PadLeft(digito, 1, u'0'), u"Dígito do nosso número"_s)
        .Fixo(204, 205, u"00"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo), u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do pagador"_s)
        .Alfa(327, 334, sacado.CEP, u"CEP do pagador"_s)
        .Alfa(335, 354, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(355, 356, sacado.UF, u"UF do pagador"_s)
        .Brancos(357, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
    const QString mensagem = GerarRegistroMensagemCNAB400(titulo, int(linhas.size()));
    if (!mensagem.isEmpty())
        linhas.append(Maiusculas(mensagem));
}

QString TDODaBancoUnicredRS::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    if (titulo.Mensagem.size() < 2)
        return QString();
    auto linha = [&titulo](int indice) {
        return indice < titulo.Mensagem.size() ? TiraAcentos(titulo.Mensagem.at(indice)) : QString();
    };
    const TDODaCedente& cedente = Cedente();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    // The nosso número of ten digits stands zero-filled in the eleven columns of the record.
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Fixo(1, 1, u"2"_s)
        .Alfa(2, 81, linha(1), u"Mensagem 2"_s)
        .Alfa(82, 161, linha(2), u"Mensagem 3"_s)
        .Alfa(162, 241, linha(3), u"Mensagem 4"_s)
        .Alfa(242, 321, linha(4), u"Mensagem 5"_s)
        .Zeros(322, 359)
        .Brancos(360, 366)
        .Num(367, 369, StrToIntDef(titulo.Carteira().trimmed(), 0), u"Carteira"_s)
        .Num(370, 374, StrToIntDef(OnlyNumber(cedente.Agencia()), 0), u"Agência"_s)
        .Num(375, 381, StrToIntDef(OnlyNumber(cedente.Conta()), 0), u"Conta"_s)
        .Num(382, 382, cedente.ContaDigito, u"Dígito da conta"_s)
        .Num(383, 393, nossoNumero, u"Nosso número"_s)
        .Num(394, 394, digito, u"Dígito do nosso número"_s)
        .Num(395, 400, sequencia + 1, u"Sequência do registro"_s);
    return r.Texto();
}

// ---------------------------------------------------------------- return files

void TDODaBancoUnicredRS::ConferirTrailerRetorno(const QStringList& linhas)
{
    // A file cut before its trailer would lose its last slip unseen.
    const bool c240 = IsCNAB240();
    const bool trailer = linhas.size() >= 2
                         && (c240 ? TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) == u"9"_s : linhas.last().startsWith(u'9'));
    if (!trailer)
        throw EDODaBoleto(Boleto().NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);
}

bool TDODaBancoUnicredRS::ValidarCedenteRetorno(const QString& agencia, const QString& conta, const QString& cnpjcpf,
                                                bool contaEhCodigo)
{
    // The return carries the account zero-filled to twelve columns; the zeros in front of the
    // account's own width are no part of it.
    QString propria = conta;
    const qsizetype excesso = conta.size() - TamanhoConta;
    if (excesso > 0 && conta.left(excesso).count(u'0') == excesso)
        propria = conta.right(TamanhoConta);
    return TDODaBancoClass::ValidarCedenteRetorno(agencia, propria, cnpjcpf, contaEhCodigo);
}

void TDODaBancoUnicredRS::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    if (linhas.isEmpty())
        return;
    if (TDODaLinhaCNAB(linhas.first()).Num(77, 79, -1) == Numero)
        ConferirTrailerRetorno(linhas);
    TDODaBancoClass::LerArquivoRetornoCNAB400(linhas);
}

void TDODaBancoUnicredRS::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    if (linhas.isEmpty())
        return;
    if (TDODaLinhaCNAB(linhas.first()).Num(1, 3, -1) == Numero)
        ConferirTrailerRetorno(linhas);
    TDODaBancoClass::LerArquivoRetornoCNAB240(linhas);
}

} // namespace doda
