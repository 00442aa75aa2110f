#include "DODaBancoBanestes.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"

#include <iterator>

namespace doda {

using namespace DODaBoletoUtil;

namespace {

using T = TDODaTipoOcorrencia;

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

const TCodigo kBanestesRetorno[] = {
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

const struct {
    int grupo;
    int codigo;
    const char* texto;
} kMotivos[] = {
    {1, 1, "CODIGO DO BANCO INVALIDO"},
    {1, 2, "CODIGO DO REGISTRO DETALHE INVALIDO"},
    {1, 3, "CODIGO DE SEGMENTO INVALIDO"},
    {1, 4, "CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"},
    {1, 5, "CODIGO DE MOVIMENTO INVALIDO"},
    {1, 6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
    {1, 7, "AGENCIA/CONTA/DV INVALIDO"},
    {1, 8, "NOSSO NUMERO INVALIDO"},
    {1, 9, "NOSSO NUMERO DUPLICADO"},
    {1, 10, "CARTEIRA INVALIDA"},
    {1, 11, "FORMA DE CADASTRAMENTO DE TITULO INVALIDA"},
    {1, 12, "TIPO DE DOCUMENTO INVALIDO"},
    {1, 13, "IDENTIFICAÇÃO DA EMISSAO DE BOLETA INVALIDA"},
    {1, 14, "IDENTIFICAÇÃO DA DISTRIBUIÇAO DA BOLETA INVALIDA"},
    {1, 15, "CARACTERISTICAS DA COBRANÇA INCOMPATIVEIS"},
    {1, 16, "DATA DE VENCIMENTO INVALIDA"},
    {1, 17, "DATA DE VENCIMENTO ANTERIOR A DATA DE EMISSAO"},
    {1, 18, "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {1, 19, "TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS"},
    {1, 20, "VALOR DO TITULO INVALIDO"},
    {1, 21, "ESPECIE DO TITULO INVALIDO"},
    {1, 22, "ESPECIE DO TITULO NAO PERMITIDO PARA A CARTEIRA"},
    {1, 23, "ACEITE INVALIDO"},
    {1, 24, "DATA DA EMISSÃO INVALIDA"},
    {1, 25, "DATA DA EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    {1, 26, "CODIGO DE JUROS E MORA INVALIDO"},
    {1, 27, "VALOR/TAXA JUROS INVALIDO"},
    {1, 28, "CODIGO DO DESCONTO INVALIDO"},
    {1, 29, "VALOR DO DESCONTO MAIOR OU IGUAL VALOR DO TITULO"},
    {1, 30, "DESCONTO A CONCEDER NAO CONFERE"},
    {1, 31, "CONCESSÃO DE DESCONTO - JA EXISTE DESCONTO ANTERIOR"},
    {1, 32, "VALOR DO IOF INVALIDO"},
    {1, 33, "VALOR DO ABATIMENTO INVALIDO"},
    {1, 34, "VALOR DO ABATIMENTO MAIOR OU IGUAL AO TITULO"},
    {1, 35, "VALOR A CONCEDER NAO CONFERE"},
    {1, 36, "CONCESSÃO DE ABATIMENTO - JA EXISTE ABATIMENTO ANTERIOR"},
    {1, 37, "CODIGO PARA PROTESTO INVALIDO"},
    {1, 38, "PRAZO PARA PROTESTO INVALIDO"},
    {1, 39, "PEDIDO DE PROTESTO NAO PERMITIDO PARA O TITULO"},
    {1, 40, "TITULO COM ORDEM DE PROTESTO EMITIDA"},
    {1, 41, "PEDIDO CANCELAMENTO/SUSTAÇÃO PARA TITULO SEM INSTRUÇÃO DE PROTESTO"},
    {1, 42, "CODIGO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {1, 43, "PRAZO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {1, 44, "CODIGO DA MOEDA INVALIDO"},
    {1, 45, "NOME DO SACADO NAO INFORMADO"},
    {1, 46, "TIPO/NUMERO DE INSCRIÇÃO DO SACADO INVALIDO"},
    {1, 47, "ENDEREÇO DO SACADO NÃO INFORMADO"},
    {1, 48, "CEP INVALIDO"},
    {1, 49, "CEP SEM PRAÇA DE COBRANÇA (NAO LOCALIZADO)"},
    {1, 50, "CEP REFERENTE A UM BANCO CORRESPODENTE"},
    {1, 51, "CEP INCOMPATIVEL COM A UNIDADE DA FEDERAÇÃO"},
    {1, 52, "UNIDADE DA FEDERAÇÃO INVALIDA"},
    {1, 53, "TIPO/NUMERO INSCRIÇÃO DO SACADOR/AVALISTA INVALIDO"},
    {1, 54, "SACADOR AVALISTA NAO INFORMADO"},
    {1, 55, "NOSSO NUMERO NO BANCO CORRESPODENTE NAO INFORMADO"},
    {1, 56, "CODIGO DO BANCO CORRESPODENTE NAO INFORMADO"},
    {1, 57, "CODIGO DA MULTA INVALIDO"},
    {1, 58, "DATA DA MULTA INVALIDA"},
    {1, 59, "VALOR PERCENTUAL DA MULTA INVALIDA"},
    {1, 60, "MOVIMENTO PARA TITULO NAO CADASTRADO"},
    {1, 61, "ALTERAÇÃO DA AGÊNCIA COBRADORA DV INVALIDO"},
    {1, 62, "TIPO IMPRESSÃO INVALIDA"},
    {1, 63, "ENTRADA TITULO JA CADASTRADO"},
    {1, 64, "NUMERO LINHA INVALIDO"},
    {1, 65, "CODIGO BANCO PARA DEBITO INVALIDO"},
    {1, 66, "AGENCIA / CC /DV PARA DEBITO INVALIDO"},
    {1, 67, "DADOS PARA DEBITO INCOMPATIVEL COM A IDENTIFICACAO DA EMISSAO DO BOLETO"},
    {1, 68, "DEBITO AUTOMATICO AGENDADO"},
    {1, 69, "DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {1, 70, "DÉBITO NÃO AGENDADO - SACADO NÃO CONSTA DO CADASTRO DE AUTORIZANTE"},
    {1, 71, "DÉBITO NÃO AGENDADO - CEDENTE NÃO AUTORIZADO PELO SACADO"},
    {1, 72, "DÉBITO NÃO AGENDADO - CEDENTE NÃO PARTICIPA DA MODALIDADE DÉBITO AUTOMÁTICO"},
    {1, 73, "DÉBITO NÃO AGENDADO - CÓDIGO DE MOEDA DIFERENTE DE REAL (R$)"},
    {1, 74, "DÉBITO NÃO AGENDADO - DATA VENCIMENTO INVÁLIDA"},
    {1, 75, "DÉBITO NÃO AGENDADO, CONFORME SEU PEDIDO, TÍTULO NÃO REGISTRADO"},
    {1, 76, "DÉBITO NÃO AGENDADO, TIPO/NUM. INSCRIÇÃO DO DEBITADO, INVÁLIDO"},
    {1, 77, "TRANSFERÊNCIA PARA DESCONTO NÃO PERMITIDA PARA A CARTEIRA DO TÍTULO"},
    {1, 78, "DATA INFERIOR OU IGUAL AO VENCIMENTO PARA DÉBITO AUTOMÁTICO"},
    {1, 79, "DATA JUROS DE MORA INVÁLIDO"},
    {1, 80, "DATA DO DESCONTO INVÁLIDA"},
    {1, 81, "TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {1, 82, "TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {1, 83, "LIMITE EXCEDIDO"},
    {1, 84, "NÚMERO AUTORIZAÇÃO INEXISTENTE"},
    {1, 85, "TÍTULO COM PAGAMENTO VINCULADO"},
    {1, 86, "SEU NÚMERO INVÁLIDO"},
    {1, 92, "SACADO ELETRÔNICO - DDA"},
    {1, 98, "ERRO NA FORMAÇÃO DO CARNÊ"},
    {2, 1, "TARIFAS DE EXTRATO DE POSIÇÃO"},
    {2, 2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
    {2, 3, "TARIFA DE SUSTAÇÃO"},
    {2, 4, "TARIFA DE PROTESTO"},
    {2, 5, "TARIFA DE OUTRAS INSTRUÇOES"},
    {2, 6, "TARIFA DE OUTRAS OCORRENCIAS"},
    {2, 7, "TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
    {2, 8, "CUSTAS DE PROTESTO"},
    {2, 9, "CUSTAS DE SUSTAÇÃO DE PROTESTO"},
    {2, 10, "CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
    {2, 11, "CUSTAS DE EDITAL"},
    {2, 12, "TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
    {2, 13, "TARIFA SOBRE REGISTRO COBRADO NA BAIXA"},
    {2, 14, "TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
    {2, 15, "TARIFA SOBRE RATEIO DE CRÉDITO"},
    {2, 16, "TARIFA SOBRE INFORMAÇÃO VIA FAX"},
    {2, 17, "TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
    {2, 18, "TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
    {2, 19, "TARIFA SOBRE ARQUIVO MENSAL"},
    {2, 20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
    {3, 1, "POR SALDO"},
    {3, 2, "POR CONTA"},
    {3, 3, "NO PROPRIO BANCO"},
    {3, 4, "COMPENSAÇÃO ELETRONICA"},
    {3, 5, "COMPENSAÇÃO CONVENCIONAL"},
    {3, 6, "POR MEIO ELETRÔNICO"},
    {3, 7, "DEPOIS DE FERIADO LOCAL"},
    {3, 8, "EM CARTÓRIO"},
    {3, 9, "COMANDADA BANCO"},
    {3, 10, "COMANDADA CLIENTE ARQUIVO"},
    {3, 11, "COMANDADA CLIENTE ONLINE"},
    {3, 12, "DECURSO PRAZO CLIENTE"},
    {3, 13, "DECURSO PRAZO BANCO"},
    {3, 14, "PROTESTADO"},
    {3, 15, "TITULO EXCLUIDO"},
    {4, 1, "REMESSA EM DUPLICIDADE"},
    {4, 2, "ERRO NA SEQUÊNCIA DO REGISTRO"},
    {4, 3, "CÓDIGO DO BANCO INVÁLIDO"},
    {4, 4, "CEDENTE NÃO CADASTRADO"},
    {4, 5, "REGISTRO NÃO É HEADER"},
    {4, 6, "ARQUIVO NAO É REMESSA"},
    {4, 7, "SERVIÇO NÃO É COBRANCA"},
    {4, 8, "CONTA CORRENTE DIFERENTE DO REGISTRO HEADER"},
    {4, 9, "CÓDIGO DE OCORRÊNCIA INVÁLIDO"},
    {4, 10, "ERRO NA SEQUÊNCIA DO LOTE"},
    {4, 11, "NÚMERO DO LOTE DO REGISTRO DETALHES DIFERE DO REGISTRO DE HEADER"},
    {4, 12, "FALTA REGISTRO DE TRAILLER DO ARQUIVO"},
    {4, 13, "NÚMERO DO LOTE DO REGISTRO TRAILLER DIFERE DO REGISTRO DE HEADER"},
    {4, 14, "ERRO NA QUANTIDADE DE REGISTRO DO LOTE"},
    {4, 15, "NÚMERO DO LOTE DO REGISTRO TRAILLER INVÁLIDO"},
    {4, 16, "ERRO NA QUANTIDADE DE LOTES DO ARQUIVO"},
    {4, 17, "CÓDIGO DO SEGMENTO FORA DE ORDEM"},
    {4, 18, "CÓDIGO DO REGISTRO FORA DE ORDEM"},
    {4, 19, "CÓDIGO DO REGISTRO INVÁLIDO"},
    {4, 99, "OUTROS MOTIVOS"},
};

QDate LerDDMMAAAA(const TDODaLinhaCNAB& l, int de, const QDate& senao)
{
    const QDate data = l.Data(de, de + 7);
    return data.isValid() ? data : senao;
}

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
    for (const TCodigo& c : kBanestesRetorno)
        if (c.codigo == codigo)
            return c.tipo;
    return T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoBanestes::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const TCodigo& c : kBanestesRetorno)
        if (c.tipo == tipo)
            return IntToStrZero(c.codigo, 2);
    return QStringLiteral("02");
}

QString TDODaBancoBanestes::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    for (const TCodigo& c : kBanestesRetorno)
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

QString TDODaBancoBanestes::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    int grupo = 0;
    switch (tipo) {
    case T::toRetornoRegistroConfirmado:
    case T::toRetornoRegistroRecusado:
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoAlteracaoDadosRejeitados: grupo = 1; break;
    case T::toRetornoDebitoTarifas:
    case T::toRetornoTarifaOcorrencias: grupo = 2; break;
    case T::toRetornoBaixado:
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro: grupo = 3; break;
    case T::toRetornoOutrasOcorrencias: grupo = 4; break;
    default: return QString();
    }
    for (const auto& m : kMotivos)
        if (m.grupo == grupo && m.codigo == motivo)
            return QString::fromUtf8(m.texto);
    if (grupo == 4)
        return QString();
    return IntToStrZero(motivo, 2).left(2) + QStringLiteral(" - Outros Motivos");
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
    linhas.append(Maiusculas(r.Texto()));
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
    linhas.append(Maiusculas(r.Texto()));
}


// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoBanestes::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = Boleto().Agora();
    const QString tipoInscricao = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica ? QStringLiteral("2")
                                                                                         : QStringLiteral("1");
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF());
    TDODaRegistroCNAB a = Registro(QStringLiteral("Header de arquivo CNAB 240"), 240);
    a.Fixo(1, 8, QStringLiteral("02100000"), QStringLiteral("Banco, lote e tipo de registro"))
        .Brancos(9, 17)
        .Fixo(18, 18, tipoInscricao, QStringLiteral("Tipo de inscrição"))
        .Num(19, 32, documento, QStringLiteral("CNPJ/CPF"))
        .Brancos(33, 52)
        .Zeros(53, 57)
        .Brancos(58, 58)
        .Num(59, 70, OnlyNumber(cedente.Conta()), QStringLiteral("Conta"))
        .Fixo(71, 71, QStringLiteral("0"))
        .Fixo(72, 72, QStringLiteral("0"))
        .Alfa(73, 102, cedente.Nome, QStringLiteral("Nome da empresa"))
        .Alfa(103, 132, QStringLiteral("BANESTES"), QStringLiteral("Nome do banco"))
        .Brancos(133, 142)
        .Fixo(143, 143, QStringLiteral("1"), QStringLiteral("Código remessa"))
        .Data(144, 151, agora.date(), QStringLiteral("Data de geração"))
        .Fixo(152, 157, agora.time().toString(QStringLiteral("HHmmss")), QStringLiteral("Hora de geração"))
        .Num(158, 163, numeroRemessa, QStringLiteral("Número da remessa"))
        .Num(164, 166, LayoutVersaoArquivo, QStringLiteral("Versão do layout do arquivo"))
        .Zeros(167, 171)
        .Fixo(172, 178, QStringLiteral("REMESSA"))
        .Brancos(179, 240);

    TDODaRegistroCNAB l = Registro(QStringLiteral("Header de lote CNAB 240"), 240);
    l.Fixo(1, 8, QStringLiteral("02100011"), QStringLiteral("Banco, lote e tipo de registro"))
        .Fixo(9, 11, QStringLiteral("R01"), QStringLiteral("Operação e serviço"))
        .Brancos(12, 13)
        .Num(14, 16, LayoutVersaoLote, QStringLiteral("Versão do layout do lote"))
        .Brancos(17, 17)
        .Fixo(18, 18, tipoInscricao, QStringLiteral("Tipo de inscrição"))
        .Num(19, 33, documento, QStringLiteral("CNPJ/CPF"))
        .Brancos(34, 53)
        .Zeros(54, 58)
        .Brancos(59, 59)
        .Num(60, 71, OnlyNumber(cedente.Conta()), QStringLiteral("Conta"))
        .Fixo(72, 72, QStringLiteral("0"))
        .Brancos(73, 73)
        .Alfa(74, 103, cedente.Nome, QStringLiteral("Nome da empresa"))
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, QStringLiteral("Número da remessa"))
        .Data(192, 199, agora.date(), QStringLiteral("Data de gravação"))
        .Zeros(200, 207)
        .Brancos(208, 240);

    QtdRegistrosLoteRemessa = 0;
    QtdTitulosCobrancaSimples = QtdTitulosCobrancaCaucionada = QtdTitulosCobrancaDescontada = 0;
    ValorTitulosCobrancaSimples = ValorTitulosCobrancaCaucionada = ValorTitulosCobrancaDescontada = platform::Currency();
    return a.Texto() + QStringLiteral("\r\n") + l.Texto();
}

QString TDODaBancoBanestes::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const QString carteira = titulo.Carteira();
    const int numeroCarteira = StrToIntDef(TrimCtrl(carteira), -1);
    if (carteira == QLatin1String("01")) {
        ++QtdTitulosCobrancaDescontada;
        ValorTitulosCobrancaDescontada = ValorTitulosCobrancaDescontada + titulo.ValorDocumento();
    } else if (carteira == QLatin1String("13") || numeroCarteira == 3) {
        ++QtdTitulosCobrancaCaucionada;
        ValorTitulosCobrancaCaucionada = ValorTitulosCobrancaCaucionada + titulo.ValorDocumento();
    } else {
        ++QtdTitulosCobrancaSimples;
        ValorTitulosCobrancaSimples = ValorTitulosCobrancaSimples + titulo.ValorDocumento();
    }

    const QString movimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString codigoCarteira = numeroCarteira == 1 || numeroCarteira == 11 ? QStringLiteral("1")
                                   : numeroCarteira == 13                       ? QStringLiteral("3")
                                                                                : PadRight(carteira, 1);
    const QString distribuicao = cedente.ResponEmissao == TDODaResponEmissao::tbCliEmite     ? QStringLiteral("2")
                                 : cedente.ResponEmissao == TDODaResponEmissao::tbBancoEmite ? QStringLiteral("1")
                                                                                              : QStringLiteral("4");
    static const char* const kEspecies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                            "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                            "RC", "FAT", "ND", "AP", "ME", "PC", "NF", "DD"};
    int especie = 99;
    for (int i = 0; i < 24; ++i)
        if (titulo.EspecieDoc == QLatin1String(kEspecies[i]))
            especie = i + 1;
    // The protest kind the slip gives: calendar days 1, business days 2, none 3.
    const QString protesto = CodigoProtesto(titulo);
    const QString codigoProtesto = protesto == QLatin1String("1") || protesto == QLatin1String("2")
                                           || protesto == QLatin1String("3")
                                       ? protesto
                                       : QStringLiteral("0");
    const QDate vencimento = titulo.Vencimento();
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento;
    auto codigoDesconto = [](TDODaTipoDesconto tipo) { return QString::number(static_cast<int>(tipo)); };
    auto dataDesconto = [](TDODaTipoDesconto tipo, const QDate& data) {
        return tipo == TDODaTipoDesconto::tdNaoInformado ? QDate() : data;
    };
    auto mensagem = [&titulo](int i) { return i < titulo.Mensagem.size() ? titulo.Mensagem.at(i) : QString(); };
    auto cabecalho = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++QtdRegistrosLoteRemessa;
        return r.Fixo(1, 8, QStringLiteral("02100013"), QStringLiteral("Banco, lote e tipo de registro"))
            .Num(9, 13, QtdRegistrosLoteRemessa, QStringLiteral("Número do registro no lote"))
            .Fixo(14, 14, segmento, QStringLiteral("Segmento"))
            .Brancos(15, 15)
            .Fixo(16, 17, movimento, QStringLiteral("Código de movimento"));
    };

    TDODaRegistroCNAB p = Registro(QStringLiteral("Segmento P CNAB 240"), 240);
    cabecalho(p, QStringLiteral("P"))
        .Zeros(18, 22)
        .Brancos(23, 23)
        .Num(24, 35, OnlyNumber(cedente.Conta()), QStringLiteral("Conta"))
        .Fixo(36, 36, QStringLiteral("0"))
        .Brancos(37, 37);
    const QString nossoNumero = titulo.NossoNumero() + CalcularDigitoNossoNumero(titulo);
    if (nossoNumero.size() > 10)
        throw EDODaBoleto(QStringLiteral("Registro \"Segmento P CNAB 240\": o nosso número %1 não cabe nas colunas 38 a 47")
                              .arg(nossoNumero));
    p.Num(38, 47, nossoNumero, QStringLiteral("Nosso número"))
        .Brancos(48, 57)
        .Fixo(58, 58, codigoCarteira, QStringLiteral("Carteira"))
        .Fixo(59, 59, QStringLiteral("1"))
        .Brancos(60, 60)
        .Fixo(61, 61, distribuicao, QStringLiteral("Distribuição"))
        .Fixo(62, 62, titulo.EmissaoBanco ? QStringLiteral("1") : QStringLiteral("2"), QStringLiteral("Emissão"))
        .Alfa(63, 77, titulo.NumeroDocumento, QStringLiteral("Número do documento"))
        .Data(78, 85, vencimento, QStringLiteral("Vencimento"))
        .Valor(86, 100, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
        .Zeros(101, 105)
        .Fixo(106, 106, QStringLiteral("0"))
        .Num(107, 108, especie, QStringLiteral("Espécie"))
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? QStringLiteral("A") : QStringLiteral("N"),
              QStringLiteral("Aceite"))
        .Data(110, 117, titulo.DataDocumento, QStringLiteral("Data de emissão"))
        .Alfa(118, 118, titulo.CodigoMora().left(1), QStringLiteral("Código de juros"))
        .Data(119, 126, titulo.CodigoMora() == QLatin1String("3") ? QDate() : titulo.DataMoraJuros,
              QStringLiteral("Data dos juros"))
        .Num(127, 141, RoundToEven(titulo.ValorMoraJuros * 100), QStringLiteral("Juros de mora"))
        .Fixo(142, 142, codigoDesconto(titulo.TipoDesconto), QStringLiteral("Código do desconto"))
        .Data(143, 150, dataDesconto(titulo.TipoDesconto, titulo.DataDesconto), QStringLiteral("Data do desconto"))
        .Valor(151, 165, titulo.ValorDesconto, QStringLiteral("Valor do desconto"))
        .Valor(166, 180, titulo.ValorIOF, QStringLiteral("Valor do IOF"))
        .Valor(181, 195, titulo.ValorAbatimento, QStringLiteral("Valor do abatimento"))
        .Alfa(196, 220, titulo.SeuNumero, QStringLiteral("Uso da empresa"))
        .Fixo(221, 221, codigoProtesto, QStringLiteral("Código de protesto"))
        .Num(222, 223, titulo.DiasDeProtesto(), QStringLiteral("Dias de protesto"))
        .Fixo(224, 224, baixa ? QStringLiteral("1") : QStringLiteral("2"), QStringLiteral("Código de baixa"))
        .Num(225, 227, baixa ? vencimento.daysTo(titulo.DataBaixa) : 0, QStringLiteral("Dias para a baixa"))
        .Fixo(228, 229, QStringLiteral("09"), QStringLiteral("Código da moeda"))
        .Zeros(230, 239)
        .Brancos(240, 240);

    TDODaRegistroCNAB q = Registro(QStringLiteral("Segmento Q CNAB 240"), 240);
    const QString tipoAvalista = avalista.Pessoa == TDODaPessoa::pFisica     ? QStringLiteral("1")
                                 : avalista.Pessoa == TDODaPessoa::pJuridica ? QStringLiteral("2")
                                                                              : QStringLiteral("0");
    cabecalho(q, QStringLiteral("Q"))
        .Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? QStringLiteral("2") : QStringLiteral("1"),
              QStringLiteral("Tipo de inscrição do pagador"))
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF), QStringLiteral("CNPJ/CPF do pagador"))
        .Alfa(34, 73, sacado.NomeSacado, QStringLiteral("Nome do pagador"))
        .Alfa(74, 113, sacado.Logradouro, QStringLiteral("Endereço do pagador"))
        .Alfa(114, 128, sacado.Bairro, QStringLiteral("Bairro do pagador"))
        .Num(129, 136, sacado.CEP, QStringLiteral("CEP do pagador"))
        .Alfa(137, 151, sacado.Cidade, QStringLiteral("Cidade do pagador"))
        .Alfa(152, 153, sacado.UF, QStringLiteral("UF do pagador"))
        .Fixo(154, 154, tipoAvalista, QStringLiteral("Tipo de inscrição do sacador avalista"))
        .Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF), QStringLiteral("CNPJ/CPF do sacador avalista"))
        .Alfa(170, 209, avalista.NomeAvalista, QStringLiteral("Nome do sacador avalista"))
        .Zeros(210, 212)
        .Brancos(213, 218)
        .Zeros(219, 220)
        .Zeros(221, 222)
        .Brancos(223, 232)
        .Brancos(233, 240);

    TDODaRegistroCNAB r = Registro(QStringLiteral("Segmento R CNAB 240"), 240);
    cabecalho(r, QStringLiteral("R"))
        .Fixo(18, 18, codigoDesconto(titulo.TipoDesconto2), QStringLiteral("Código do desconto 2"))
        .Data(19, 26, dataDesconto(titulo.TipoDesconto2, titulo.DataDesconto2), QStringLiteral("Data do desconto 2"))
        .Valor(27, 41, titulo.ValorDesconto2, QStringLiteral("Valor do desconto 2"))
        .Fixo(42, 42, QStringLiteral("0"))
        .Zeros(43, 50)
        .Zeros(51, 65)
        .Fixo(66, 66, titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2"), QStringLiteral("Código da multa"))
        .Data(67, 74, titulo.DataMulta, QStringLiteral("Data da multa"))
        .Num(75, 89, RoundToEven(titulo.PercentualMulta * 100), QStringLiteral("Multa"))
        .Brancos(90, 99)
        .Alfa(100, 139, mensagem(0), QStringLiteral("Mensagem 1"))
        .Alfa(140, 179, mensagem(1), QStringLiteral("Mensagem 2"))
        .Brancos(180, 199)
        .Zeros(200, 207)
        .Zeros(208, 210)
        .Zeros(211, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Fixo(229, 231, QStringLiteral("000"))
        .Brancos(232, 240);

    TDODaRegistroCNAB sg = Registro(QStringLiteral("Segmento S CNAB 240"), 240);
    cabecalho(sg, QStringLiteral("S"))
        .Fixo(18, 18, QStringLiteral("3"), QStringLiteral("Tipo de impressão"))
        .Alfa(19, 58, mensagem(0), QStringLiteral("Mensagem 1"))
        .Alfa(59, 98, mensagem(1), QStringLiteral("Mensagem 2"))
        .Alfa(99, 138, mensagem(2), QStringLiteral("Mensagem 3"))
        .Alfa(139, 178, mensagem(3), QStringLiteral("Mensagem 4"))
        .Alfa(179, 218, mensagem(4), QStringLiteral("Mensagem 5"))
        .Brancos(219, 240);
    return p.Texto() + QStringLiteral("\r\n") + q.Texto() + QStringLiteral("\r\n") + r.Texto() + QStringLiteral("\r\n")
           + sg.Texto();
}

QString TDODaBancoBanestes::GerarTrailerRemessaCNAB240(QStringList&)
{
    TDODaRegistroCNAB l = Registro(QStringLiteral("Trailer de lote CNAB 240"), 240);
    l.Fixo(1, 8, QStringLiteral("02100015"), QStringLiteral("Banco, lote e tipo de registro"))
        .Brancos(9, 17)
        .Num(18, 23, QtdRegistrosLoteRemessa + 2, QStringLiteral("Quantidade de registros do lote"))
        .Num(24, 29, QtdTitulosCobrancaSimples, QStringLiteral("Títulos em cobrança simples"))
        .Valor(30, 46, ValorTitulosCobrancaSimples, QStringLiteral("Valor em cobrança simples"))
        .Zeros(47, 49)
        .Zeros(50, 55)
        .Zeros(56, 72)
        .Zeros(73, 75)
        .Num(76, 81, QtdTitulosCobrancaCaucionada, QStringLiteral("Títulos em cobrança caucionada"))
        .Valor(82, 98, ValorTitulosCobrancaCaucionada, QStringLiteral("Valor em cobrança caucionada"))
        .Zeros(99, 101)
        .Num(102, 107, QtdTitulosCobrancaDescontada, QStringLiteral("Títulos em cobrança descontada"))
        .Valor(108, 124, ValorTitulosCobrancaDescontada, QStringLiteral("Valor em cobrança descontada"))
        .Zeros(125, 127)
        .Brancos(128, 240);
    // The file trailer counts its batch and its records, as the bank checks them.
    TDODaRegistroCNAB a = Registro(QStringLiteral("Trailer de arquivo CNAB 240"), 240);
    a.Fixo(1, 8, QStringLiteral("02199999"), QStringLiteral("Banco, lote e tipo de registro"))
        .Brancos(9, 17)
        .Num(18, 23, 1, QStringLiteral("Quantidade de lotes"))
        .Num(24, 29, QtdRegistrosLoteRemessa + 4, QStringLiteral("Quantidade de registros do arquivo"))
        .Zeros(30, 35)
        .Brancos(36, 240);
    return l.Texto() + QStringLiteral("\r\n") + a.Texto();
}

// ---------------------------------------------------------------- return files

void TDODaBancoBanestes::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB header(linhas.first(), 0);
    if (header.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    // A file cut before its trailer would lose its last detail unseen.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));

    const QString nome = TrimCtrl(header.Alfa(47, 76));
    const QString conta = TrimCtrl(header.Alfa(27, 37));
    boleto.DataArquivo = header.Data(95, 100);
    const TDODaLinhaCNAB primeira(linhas.size() > 2 ? linhas.at(1) : QString(), 1);
    const int tipoInscricao = primeira.Num(2, 3);
    const QString inscricao = tipoInscricao == 1 ? primeira.Alfa(7, 17) : primeira.Alfa(4, 17);
    if (!boleto.LeCedenteRetorno) {
        if (inscricao != OnlyAlphaNum(cedente.CNPJCPF()))
            throw EDODaBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        if (conta != OnlyNumber(cedente.Conta()).right(conta.size()))
            throw EDODaBoleto(QStringLiteral("Agencia\\Conta do arquivo inválido"));
    }
    cedente.TipoInscricao = tipoInscricao == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    cedente.Nome = nome;
    try {
        cedente.SetCNPJCPF(inscricao);
    } catch (const EDODaBoleto&) {
    }
    cedente.SetConta(conta);
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const QString& linha = linhas.at(i);
        if (!linha.startsWith(u'1'))
            continue;
        const TDODaLinhaCNAB l(linha, i);
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.SetNossoNumero(l.Alfa(63, 70));
        titulo.CodigoPagamentoRetorno = l.Alfa(83, 84);
        titulo.SetCarteira(l.Alfa(108, 108));
        const TDODaTipoOcorrencia tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
        titulo.OcorrenciaOriginal().Tipo = tipo;
        titulo.DataOcorrencia = l.Data(111, 116);
        if (l.Num(111, 116) != 0) {
            titulo.DataCredito = titulo.DataOcorrencia;
            titulo.DataBaixa = titulo.DataOcorrencia;
        }
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.SetVencimento(l.Data(147, 152));
        titulo.SetValorDocumento(l.Valor(156, 165));
        const QString especie = TrimCtrl(l.Alfa(174, 175));
        if (especie.isEmpty()) {
            titulo.EspecieDoc = QStringLiteral("99");
        } else {
            switch (StrToIntDef(especie, 0)) {
            case 1: case 21: titulo.EspecieDoc = QStringLiteral("DM"); break;
            case 2: case 22: titulo.EspecieDoc = QStringLiteral("NP"); break;
            case 3: case 23: titulo.EspecieDoc = QStringLiteral("NS"); break;
            case 4: case 24: titulo.EspecieDoc = QStringLiteral("CS"); break;
            case 5: case 25: titulo.EspecieDoc = QStringLiteral("RC"); break;
            case 10: case 30: titulo.EspecieDoc = QStringLiteral("LC"); break;
            case 11: case 31: titulo.EspecieDoc = QStringLiteral("DS"); break;
            default: titulo.EspecieDoc = QStringLiteral("DV"); break;
            }
        }
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorPago = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.ValorRecebido = titulo.ValorPago - titulo.ValorDespesaCobranca;
        for (int c = 319; c <= 327; c += 2) {
            QString motivo = l.Alfa(c, c + 1);
            if (motivo == QLatin1String("  "))
                motivo = QStringLiteral("00");
            titulo.MotivoRejeicaoComando.append(motivo);
            if (motivo != QLatin1String("00"))
                titulo.DescricaoMotivoRejeicaoComando.append(DescricaoMotivoRejeicao(tipo, StrToIntDef(motivo, 0)));
        }
    }
}

void TDODaBancoBanestes::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral(" está vazio."));
    if (TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != QLatin1String("9"))
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));

    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas.at(i);
        if (linha.size() != 240)
            continue;
        const TDODaLinhaCNAB l(linha, i);
        const QString registro = l.Alfa(8, 8);
        if (registro == QLatin1String("0")) {
            if (l.Num(1, 3, -1) != Numero)
                throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo do ") + Nome);
            if (!boleto.LeCedenteRetorno) {
                bool ok = false;
                const qint64 documento = OnlyAlphaNum(cedente.CNPJCPF()).toLongLong(&ok);
                if (l.Alfa(19, 32).toLongLong() != (ok ? documento : -1))
                    throw EDODaBoleto(QStringLiteral("CNPJ\\CPF do arquivo inválido."));
                const qint64 conta = OnlyNumber(cedente.Conta()).toLongLong(&ok);
                if (l.Alfa(59, 70).toLongLong() != (ok ? conta : -1))
                    throw EDODaBoleto(QStringLiteral("Conta do arquivo inválida."));
            } else {
                cedente.SetConta(QString::number(l.Alfa(59, 70).toLongLong()));
                cedente.Nome = l.Alfa(73, 102);
                const bool fisica = l.Alfa(18, 18) == QLatin1String("1");
                cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
                try {
                    cedente.SetCNPJCPF(fisica ? l.Alfa(22, 32) : l.Alfa(19, 32));
                } catch (const EDODaBoleto&) {
                }
            }
            boleto.DataArquivo = LerDDMMAAAA(l, 144, boleto.Agora().date());
            boleto.LimparListadeBoletos();
            titulo = nullptr;
            continue;
        }
        if (registro == QLatin1String("1")) {
            if (l.Alfa(9, 9) != QLatin1String("T"))
                throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral(" não é um arquivo de retorno."));
            continue;
        }
        if (registro != QLatin1String("3"))
            continue;
        const QString segmento = l.Alfa(14, 14);
        if (segmento == QLatin1String("T")) {
            titulo = &boleto.AdicionarTitulo();
            const TDODaTipoOcorrencia tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            titulo->OcorrenciaOriginal().Tipo = tipo;
            titulo->SetNossoNumero(l.Alfa(38, 45));
            titulo->SetCarteira(l.Alfa(58, 58));
            titulo->NumeroDocumento = l.Alfa(59, 73);
            titulo->SetVencimento(LerDDMMAAAA(l, 74, boleto.DataArquivo));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->SeuNumero = l.Alfa(106, 130);
            TDODaSacado& sacado = titulo->Sacado();
            const QString pessoa = l.Alfa(133, 133);
            if (pessoa == QLatin1String("1")) {
                sacado.Pessoa = TDODaPessoa::pFisica;
                sacado.CNPJCPF = l.Alfa(138, 148);
            } else if (pessoa == QLatin1String("2")) {
                sacado.Pessoa = TDODaPessoa::pJuridica;
                sacado.CNPJCPF = l.Alfa(135, 148);
            } else {
                sacado.Pessoa = TDODaPessoa::pOutras;
                sacado.CNPJCPF = TrimCtrl(l.Alfa(134, 148));
            }
            sacado.NomeSacado = l.Alfa(149, 188);
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            for (int c = 214; c <= 220; c += 2) {
                const QString motivo = l.Alfa(c, c + 1);
                if (TrimCtrl(motivo).isEmpty())
                    continue;
                titulo->MotivoRejeicaoComando.append(motivo);
                titulo->DescricaoMotivoRejeicaoComando.append(DescricaoMotivoRejeicao(tipo, StrToIntDef(motivo, 0)));
            }
            static const char* const kEspecies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC",
                                                    "NCE", "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS",
                                                    "RC", "FAT", "ND", "AP", "ME", "PC", "NF", "DD"};
            const int especie = l.Num(222, 223);
            titulo->EspecieDoc = especie >= 1 && especie <= 24 ? QLatin1String(kEspecies[especie - 1])
                                 : especie == 32               ? QStringLiteral("BDP")
                                                               : QString();
        } else if (segmento == QLatin1String("U") && titulo) {
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorPago = l.Valor(78, 92);
            titulo->ValorRecebido = l.Valor(93, 107);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            titulo->DataOcorrencia = LerDDMMAAAA(l, 138, boleto.DataArquivo);
        }
    }
}

} // namespace doda
