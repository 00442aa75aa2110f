#include "DODaBancoItau.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"

#include <algorithm>
#include <iterator>

namespace doda {

using namespace DODaBoletoUtil;

namespace {

// Whole cents of a real amount, halves to even.
qint64 ItauCentavos(double valor)
{
    return RoundToEven(valor * 100);
}

// A digits-only field: more digits than columns is an error naming the field, never a cut.
void ItauDigitos(TDODaRegistroCNAB& r, int de, int ate, const QString& texto, const QString& campo)
{
    const QString digitos = OnlyNumber(texto);
    if (digitos.size() > ate - de + 1)
        throw EDODaBoleto(QStringLiteral("Registro \"%1\": o valor %2 não cabe no campo \"%3\" (colunas %4 a %5)")
                              .arg(r.Nome(), digitos, campo)
                              .arg(de)
                              .arg(ate));
    r.Num(de, ate, digitos, campo);
}

QString ItauEndereco(const QString& logradouro, const QString& numero, const QString& complemento)
{
    return logradouro + u' ' + numero + u' ' + complemento;
}

struct ItauTCodigo {
    int codigo;
    bool temTipo;
    TDODaTipoOcorrencia tipo;
    const char* texto;
};

const ItauTCodigo kComuns[] = {
    {2, true, TDODaTipoOcorrencia::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, true, TDODaTipoOcorrencia::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, true, TDODaTipoOcorrencia::toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, true, TDODaTipoOcorrencia::toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados - Baixa"},
    {6, true, TDODaTipoOcorrencia::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, false, TDODaTipoOcorrencia::toRetornoOutrasOcorrencias, "07-Liquidação Parcial - Cobrança Inteligente"},
    {8, true, TDODaTipoOcorrencia::toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {9, true, TDODaTipoOcorrencia::toRetornoBaixaSimples, "09-Baixa Simples"},
    {10, true, TDODaTipoOcorrencia::toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido Liquidado"},
    {11, true, TDODaTipoOcorrencia::toRetornoTituloEmSer, "11-Em Ser"},
    {12, true, TDODaTipoOcorrencia::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, true, TDODaTipoOcorrencia::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, true, TDODaTipoOcorrencia::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, true, TDODaTipoOcorrencia::toRetornoBaixaRejeitada, "15-Baixas Rejeitadas"},
    {16, true, TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, "16-Instruções Rejeitadas"},
    {17, true, TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, "17-Alteração/Exclusão de Dados Rejeitados"},
    {18, true, TDODaTipoOcorrencia::toRetornoCobrancaContratual, "18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, true, TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Instrução de Protesto"},
    {20, true, TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, true, TDODaTipoOcorrencia::toRetornoRecebimentoInstrucaoNaoProtestar, "21-Confirma Recebimento de Instrução de não Protestar"},
    {23, true, TDODaTipoOcorrencia::toRetornoEncaminhadoACartorio, "23-Título Enviado A Cartório/Tarifa"},
    {24, true, TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {25, true, TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, "25-Alegações do Pagador"},
    {26, true, TDODaTipoOcorrencia::toRetornoTarifaAvisoCobranca, "26-Tarifa de Aviso de Cobrança"},
    {27, true, TDODaTipoOcorrencia::toRetornoTarifaExtratoPosicao, "27-Tarifa de Extrato Posição"},
    {28, true, TDODaTipoOcorrencia::toRetornoTarifaDeRelacaoDasLiquidacoes, "28-Tarifa de Relação das Liquidações"},
    {29, true, TDODaTipoOcorrencia::toRetornoTarifaDeManutencaoDeTitulosVencidos, "29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, true, TDODaTipoOcorrencia::toRetornoDebitoTarifas, "30-Débito Mensal de Tarifas"},
    {32, true, TDODaTipoOcorrencia::toRetornoBaixaPorProtesto, "32-Baixa por ter sido Protestado"},
    {33, true, TDODaTipoOcorrencia::toRetornoCustasProtesto, "33-Custas de Protesto"},
    {34, true, TDODaTipoOcorrencia::toRetornoCustasSustacao, "34-Custas de Sustação"},
    {35, true, TDODaTipoOcorrencia::toRetornoCustasCartorioDistribuidor, "35-Custas de Cartório Distribuidor"},
    {36, true, TDODaTipoOcorrencia::toRetornoCustasEdital, "36-Custas de Edital"},
    {37, true, TDODaTipoOcorrencia::toRetornoTarifaEmissaoBoletoEnvioDuplicata, "37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, true, TDODaTipoOcorrencia::toRetornoTarifaInstrucao, "38-Tarifa de Instrução"},
    {39, true, TDODaTipoOcorrencia::toRetornoTarifaOcorrencias, "39-Tarifa de Ocorrências"},
    {40, true, TDODaTipoOcorrencia::toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, "40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, true, TDODaTipoOcorrencia::toRetornoDebitoMensalTarifasExtradoPosicao, "41-Débito Mensal de Tarifas - Extrato de Posição"},
    {42, true, TDODaTipoOcorrencia::toRetornoDebitoMensalTarifasOutrasInstrucoes, "42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, true, TDODaTipoOcorrencia::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, true, TDODaTipoOcorrencia::toRetornoDebitoMensalTarifasOutrasOcorrencias, "44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, true, TDODaTipoOcorrencia::toRetornoDebitoMensalTarifasProtestos, "45-Débito Mensal de Tarifas - Protesto"},
    {46, true, TDODaTipoOcorrencia::toRetornoDebitoMensalTarifasSustacaoProtestos, "46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, true, TDODaTipoOcorrencia::toRetornoBaixaTransferenciaParaDesconto, "47-Baixa com Transferência para Desconto"},
    {48, true, TDODaTipoOcorrencia::toRetornoCustasSustacaoJudicial, "48-Custas de Sustação Judicial"},
    {49, false, TDODaTipoOcorrencia::toRetornoOutrasOcorrencias, "49-Alteração de dados extras"},
    {51, true, TDODaTipoOcorrencia::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {52, true, TDODaTipoOcorrencia::toRetornoTarifaMensalBaixasCarteira, "52-Tarifa Mensal Baixas na Carteira"},
    {53, true, TDODaTipoOcorrencia::toRetornoTarifaMensalBaixasBancosCorrespCarteira, "53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, true, TDODaTipoOcorrencia::toRetornoTarifaMensalLiquidacoesCarteira, "54-Tarifa Mensal de Liquidações na Carteira"},
    {55, true, TDODaTipoOcorrencia::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, true, TDODaTipoOcorrencia::toRetornoCustasIrregularidade, "56-Custas de Irregularidade"},
    {57, true, TDODaTipoOcorrencia::toRetornoInstrucaoCancelada, "57-Instrução Cancelada"},
    {60, true, TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, "60-Entrada Rejeitada Carnê"},
    {61, true, TDODaTipoOcorrencia::toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, true, TDODaTipoOcorrencia::toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, "62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {63, true, TDODaTipoOcorrencia::toRetornoTituloSustadoJudicialmente, "63-Título Sustado Judicialmente"},
    {74, true, TDODaTipoOcorrencia::toRetornoInstrucaoNegativacaoExpressaRejeitada, "74-Instrução de Negativação Expressa Rejeitada"},
    {75, true, TDODaTipoOcorrencia::toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    {77, true, TDODaTipoOcorrencia::toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, "77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, true, TDODaTipoOcorrencia::toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, "78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {79, true, TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, "79-Negativação Expressa Informacional"},
    {80, true, TDODaTipoOcorrencia::toRetornoConfEntradaNegativacaoExpressaTarifa, "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, true, TDODaTipoOcorrencia::toRetornoConfCancelamentoNegativacaoExpressaTarifa, "82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    {83, true, TDODaTipoOcorrencia::toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, "83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"},
    {85, true, TDODaTipoOcorrencia::toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, "85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, true, TDODaTipoOcorrencia::toRetornoTarifaEmailCobrancaAtivaEletronica, "86-Tarifa Email Cobrança Ativa Eletrônica"},
    {87, true, TDODaTipoOcorrencia::toRetornoTarifaSMSCobrancaAtivaEletronica, "87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, true, TDODaTipoOcorrencia::toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, "88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, true, TDODaTipoOcorrencia::toRetornoTarifaMensalEmailCobrancaAtivaEletronica, "89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {90, true, TDODaTipoOcorrencia::toRetornoTarifaMensalSMSCobrancaAtivaEletronica, "90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, true, TDODaTipoOcorrencia::toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, "91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    {92, true, TDODaTipoOcorrencia::toRetornoTarifaMensalCancelamentoNegativacaoExpressa, "92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, true, TDODaTipoOcorrencia::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
};
const ItauTCodigo kC400[] = {
    {7, true, TDODaTipoOcorrencia::toRetornoLiquidadoParcialmente, "07-Liquidação Parcial – Cobrança Inteligente"},
    {59, true, TDODaTipoOcorrencia::toRetornoBaixaCreditoCCAtravesSispag, "59-Baixa Por Crédito em C/C Através do Sispag"},
    {64, true, TDODaTipoOcorrencia::toRetornoEntradaConfirmadaRateioCredito, "64-Entrada Confirmada com Rateio de Crédito"},
    {65, true, TDODaTipoOcorrencia::toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque – Aguardando Compensação"},
    {69, true, TDODaTipoOcorrencia::toRetornoChequeDevolvido, "69-Cheque Devolvido"},
    {71, true, TDODaTipoOcorrencia::toRetornoEntradaRegistradaAguardandoAvaliacao, "71-Entrada Registrada Aguardando Avaliação"},
    {72, true, TDODaTipoOcorrencia::toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, "72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"},
    {73, true, TDODaTipoOcorrencia::toRetornoConfirmacaoEntradaCobrancaSimples, "73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {74, true, TDODaTipoOcorrencia::toRetornoConfRecPedidoNegativacao, nullptr},
    {75, true, TDODaTipoOcorrencia::toRetornoConfEntradaNegativacao, nullptr},
    {76, true, TDODaTipoOcorrencia::toRetornoChequeCompensado, "76-Cheque Compensado"},
};
const ItauTCodigo kC240[] = {
    {94, true, TDODaTipoOcorrencia::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94-Confirma Recebimento de Instrução de não Negativar"},
};

struct TMotivo {
    TDODaTipoOcorrencia tipo;
    int codigo;
    const char* texto;
};

const TMotivo kItauMotivos[] = {
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1321, "SOLICITA A DISPENSA DOS JUROS DE MORA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1339, "NÃO RECEBEU A MERCADORIA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1347, "A MERCADORIA CHEGOU ATRASADA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1354, "A MERCADORIA CHEGOU AVARIADA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1362, "A MERCADORIA CHEGOU INCOMPLETA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1370, "A MERCADORIA NÃO CONFERE COM O PEDIDO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1388, "A MERCADORIA ESTÁ À DISPOSIÇÃO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1396, "DEVOLVEU A MERCADORIA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1404, "NÃO RECEBEU A FATURA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1412, "A FATURA ESTÁ EM DESACORDO COM A NOTA FISCAL"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1420, "O PEDIDO DE COMPRA FOI CANCELADO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1438, "A DUPLICATA FOI CANCELADA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1446, "QUE NADA DEVE OU COMPROU"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1453, "QUE MANTÉM ENTENDIMENTOS COM O SACADOR"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1461, "QUE PAGARÁ O TÍTULO EM:"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1479, "QUE PAGOU O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1487, "QUE PAGARÁ O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1495, "QUE O VENCIMENTO CORRETO É:"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1503, "QUE TEM DESCONTO OU ABATIMENTO DE:"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1719, "SACADO NÃO FOI LOCALIZADO; CONFIRMAR ENDEREÇO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1727, "SACADO ESTÁ EM REGIME DE CONCORDATA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1735, "SACADO ESTÁ EM REGIME DE FALÊNCIA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1750, "SACADO SE RECUSA A PAGAR JUROS BANCÁRIOS"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1768, "SACADO SE RECUSA A PAGAR COMISSÃO DE PERMANÊNCIA"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1776, "NÃO FOI POSSÍVEL A ENTREGA DO BLOQUETO AO SACADO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1784, "BLOQUETO NÃO ENTREGUE, MUDOU-SE/DESCONHECIDO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1792, "BLOQUETO NÃO ENTREGUE, CEP ERRADO/INCOMPLETO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1800, "BLOQUETO NÃO ENTREGUE, NÚMERO NÃO EXISTE/ENDEREÇO INCOMPLETO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1818, "BLOQUETO NÃO RETIRADO PELO SACADO. REENVIADO PELO CORREIO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1826, "ENDEREÇO DE E-MAIL INVÁLIDO. BLOQUETO ENVIADO PELO CORREIO"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1834, "BOLETO DDA, DIVIDA RECONHECIDA PELO PAGADOR"},
    {TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado, 1842, "BOLETO DDA, DIVIDA NÃO RECONHECIDA PELO PAGADOR"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 2, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 4, "SIGLA DO ESTADO INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 5, "DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 6, "VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 8, "NOME DO SACADO COM O MESMO CONTEÚDO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 9, "AGÊNCIA/CONTA INCORRETA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 11, "CEP INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 12, "NÚMERO INSCRIÇÃO INVÁLIDO DO SACADOR AVALISTA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 13, "SEU NÚMERO COM O MESMO CONTEÚDO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 20, "ESPÉCIE INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 21, "AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIA OU EM ENCERRAMENTO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 23, "DATA DE EMISSÃO DO TÍTULO INVÁLIDA OU COM MESMO CONTEÚDO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 41, "CAMPO ACEITE INVÁLIDO OU COM MESMO CONTEÚDO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 42, "ALTERAÇÃO INVÁLIDA PARA TÍTULO VENCIDO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 43, "ALTERAÇÃO BLOQUEADA – VENCIMENTO JÁ ALTERADO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 53, "INSTRUÇÃO COM O MESMO CONTEÚDO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 54, "DATA VENCIMENTO PARA BANCOS CORRESPONDENTES INFERIOR AO ACEITO PELO BANCO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 55, "ALTERAÇÕES IGUAIS PARA O MESMO CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 56, "CGC/CPF INVÁLIDO NÃO NUMÉRICO OU ZERADO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 57, "PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 60, "VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE N.S. - MOEDA VARIÁVEL"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 61, "TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 66, "ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS - MOEDA VARIÁVEL"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 67, "NOME INVÁLIDO DO SACADOR AVALISTA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 72, "ENDEREÇO INVÁLIDO – SACADOR AVALISTA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 73, "BAIRRO INVÁLIDO – SACADOR AVALISTA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 74, "CIDADE INVÁLIDA – SACADOR AVALISTA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 75, "SIGLA ESTADO INVÁLIDO – SACADOR AVALISTA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 76, "CEP INVÁLIDO – SACADOR AVALISTA"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 81, "ALTERAÇÃO BLOQUEADA - TÍTULO COM PROTESTO"},
    {TDODaTipoOcorrencia::toRetornoAlteracaoDadosRejeitados, 87, "ALTERAÇÃO BLOQUEADA – TÍTULO COM RATEIO DE CRÉDITO"},
    {TDODaTipoOcorrencia::toRetornoBaixaRejeitada, 1, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {TDODaTipoOcorrencia::toRetornoBaixaRejeitada, 4, "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {TDODaTipoOcorrencia::toRetornoBaixaRejeitada, 5, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {TDODaTipoOcorrencia::toRetornoBaixaRejeitada, 6, "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {TDODaTipoOcorrencia::toRetornoBaixaRejeitada, 7, "COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {TDODaTipoOcorrencia::toRetornoBaixaRejeitada, 8, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {TDODaTipoOcorrencia::toRetornoBaixaRejeitada, 10, "VALOR DO TITULO FAZ PARTE DE GARANTIA DE EMPRESTIMO"},
    {TDODaTipoOcorrencia::toRetornoBaixaRejeitada, 11, "PAGO ATRAVÉS DO SISPAG POR CRÉDITO EM C/C E NÃO BAIXADO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 11, "CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 12, "CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO "},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 13, "CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 14, "PRÁTICA ESPÚRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 20, "FOLHA DE CHEQUE CANCELADA POR SOLICITAÇÃO DO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 21, "CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO PELO EMITENTE OU PELO PORTADOR - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 22, "DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURAb - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 23, "CHEQUES EMITIDOS POR ENTIDADES E ÓRGÃOS DA ADMINISTRAÇÃO PÚBLICA FEDERAL DIRETA E INDIRETA, EM DESACORDO COM OS REQUISITOS CONSTANTES DO ARTIGO 74, § 2º, DO DECRETO-LEI Nº 200, DE 25.02.1967. - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 24, "BLOQUEIO JUDICIAL OU DETERMINAÇÃO DO BANCO CENTRAL DO BRASIL - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 25, "CANCELAMENTO DE TALONÁRIO PELO BANCO SACADO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 28, "CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO OCASIONADA POR FURTO OU ROUBO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 29, "CHEQUE BLOQUEADO POR FALTA DE CONFIRMAÇÃO DO RECEBIMENTO DO TALONÁRIO PELO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 30, "FURTO OU ROUBO DE MALOTES - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 31, "ERRO FORMAL (SEM DATA DE EMISSÃO, COM O MÊS GRAFADO NUMERICAMENTE, AUSÊNCIA DE ASSINATURA, NÃO-REGISTRO DO VALOR POR EXTENSO) - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 32, "AUSÊNCIA OU IRREGULARIDADE NA APLICAÇÃO DO CARIMBO DE COMPENSAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 33, "DIVERGÊNCIA DE ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 34, "CHEQUE APRESENTADO POR ESTABELECIMENTO BANCÁRIO QUE NÃO O INDICADO NO CRUZAMENTO EM PRETO, SEM O ENDOSSO-MANDATO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 35, "CHEQUE FRAUDADO, EMITIDO SEM PRÉVIO CONTROLE OU RESPONSABILIDADE DO ESTABELECIMENTO BANCÁRIO (\"CHEQUE UNIVERSAL\"), OU AINDA COM ADULTERAÇÃO DA PRAÇA SACADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 36, "CHEQUE EMITIDO COM MAIS DE UM ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 40, "MOEDA INVÁLIDA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 41, "CHEQUE APRESENTADO A BANCO QUE NÃO O SACADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 42, "CHEQUE NÃO-COMPENSÁVEL NA SESSÃO OU SISTEMA DE COMPENSAÇÃO EM QUE FOI APRESENTADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 43, "CHEQUE, DEVOLVIDO ANTERIORMENTE PELOS MOTIVOS 21, 22, 23, 24, 31 OU 34, NÃO-PASSÍVEL DE REAPRESENTAÇÃO EM VIRTUDE DE PERSISTIR O MOTIVO DA DEVOLUÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 44, "CHEQUE PRESCRITO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 45, "CHEQUE EMITIDO POR ENTIDADE OBRIGADA A REALIZAR MOVIMENTAÇÃO E UTILIZAÇÃO DE RECURSOS FINANCEIROS DO TESOURO NACIONAL MEDIANTE ORDEM BANCÁRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 48, "CHEQUE DE VALOR SUPERIOR AO ESTABELECIDO, EMITIDO SEM A IDENTIFICAÇÃO DO BENEFICIÁRIO, DEVENDO SER DEVOLVIDO A QUALQUER TEMPO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {TDODaTipoOcorrencia::toRetornoChequeDevolvido, 49, "REMESSA NULA, CARACTERIZADA PELA REAPRESENTAÇÃO DE CHEQUE DEVOLVIDO PELOS MOTIVOS 12, 13, 14, 20, 25, 28, 30, 35, 43, 44 E 45, PODENDO A SUA DEVOLUÇÃO OCORRER A QUALQUER TEMPO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {TDODaTipoOcorrencia::toRetornoCobrancaContratual, 16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {TDODaTipoOcorrencia::toRetornoCobrancaContratual, 40, "NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {TDODaTipoOcorrencia::toRetornoCobrancaContratual, 41, "AUTOMATICAMENTE REJEITADA"},
    {TDODaTipoOcorrencia::toRetornoCobrancaContratual, 42, "CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 5, "DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 7, "VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 8, "NOME DO SACADO -NÃO INFORMADO OU DESLOCADO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 9, "AGENCIA/CONTA -AGÊNCIA ENCERRADA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 10, "LOGRADOURO -NÃO INFORMADO OU DESLOCADO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 11, "CEP -CEP NÃO NUMÉRICO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 12, "SACADOR / AVALISTA -NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 13, "ESTADO/CEP -CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 14, "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 15, "NOSSO NÚMERO -NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 18, "DATA DE ENTRADA -DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 19, "OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 21, "AG. COBRADORA - CARTEIRA NÃO ACEITA DEPOSITÁRIA CORRESPONDENTE/ESTADO DA AGÊNCIA DIFERENTE DO ESTADO DO SACADO/AG. COBRADORA NÃO CONSTA NO CADASTRO OU ENCERRANDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 22, "CARTEIRA -CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 26, "AGÊNCIA/CONTA -AGÊNCIA/CONTA NÃO LIBERADA PARA OPERAR COM COBRANÇA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 27, "CNPJ INAPTO -CNPJ DO CEDENTE INAPTO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 29, "CÓDIGO EMPRESA -CATEGORIA DA CONTA INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 30, "ENTRADA BLOQUEADA -ENTRADAS BLOQUEADAS, CONTA SUSPENSA EM COBRANÇA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 31, "AGÊNCIA/CONTA -CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 35, "VALOR DO IOF -IOF MAIOR QUE 5%"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 36, "QTDADE DE MOEDA -QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 37, "CNPJ/CPF DO SACADO -NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 42, "NOSSO NÚMERO -NOSSO NÚMERO FORA DE FAIXA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 52, "AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 53, "AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE - COBRANÇA MENSAGEM"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 54, "DATA DE VENCTO -BANCO CORRESPONDENTE - TÍTULO COM VENCIMENTO INFERIOR A 15 DIAS"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 55, "DEP/BCO CORRESP -CEP NÃO PERTENCE À DEPOSITÁRIA INFORMADA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 56, "DT VENCTO/BCO CORRESP -VENCTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 57, "DATA DE VENCTO -CEP SÓ DEPOSITÁRIA BCO DO BRASIL COM VENCTO INFERIOR A 8 DIAS"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 60, "ABATIMENTO -VALOR DO ABATIMENTO INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 61, "JUROS DE MORA -JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 62, "DESCONTO -VALOR DO DESCONTO MAIOR QUE VALOR DO TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 63, "DESCONTO DE ANTECIPAÇÃO -VALOR DA IMPORTÂNCIA POR DIA DE DESCONTO (IDD) NÃO PERMITIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 64, "DATA DE EMISSÃO -DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 65, "TAXA FINANCTO -TAXA INVÁLIDA (VENDOR)"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 66, "DATA DE VENCTO -INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 67, "VALOR/QTIDADE -VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 68, "CARTEIRA -CARTEIRA INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 69, "CARTEIRA -CARTEIRA INVÁLIDA PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 70, "AGÊNCIA/CONTA -CEDENTE NÃO CADASTRADO PARA FAZER RATEIO DE CRÉDITO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 78, "AGÊNCIA/CONTA -DUPLICIDADE DE AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO DE CRÉDITO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 80, "AGÊNCIA/CONTA -QUANTIDADE DE CONTAS BENEFICIÁRIAS DO RATEIO MAIOR DO QUE O PERMITIDO (MÁXIMO DE 30 CONTAS POR TÍTULO)"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 81, "AGÊNCIA/CONTA -CONTA PARA RATEIO DE CRÉDITO INVÁLIDA / NÃO PERTENCE AO ITAÚ"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 82, "DESCONTO/ABATI-MENTO -DESCONTO/ABATIMENTO NÃO PERMITIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 83, "VALOR DO TÍTULO -VALOR DO TÍTULO MENOR QUE A SOMA DOS VALORES ESTIPULADOS PARA RATEIO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 84, "AGÊNCIA/CONTA -AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO É A CENTRALIZADORA DE CRÉDITO DO CEDENTE"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 85, "AGÊNCIA/CONTA -AGÊNCIA/CONTA DO CEDENTE É CONTRATUAL / RATEIO DE CRÉDITO NÃO PERMITIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 86, "TIPO DE VALOR -CÓDIGO DO TIPO DE VALOR INVÁLIDO / NÃO PREVISTO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 87, "AGÊNCIA/CONTA -REGISTRO TIPO 4 SEM INFORMAÇÃO DE AGÊNCIAS/CONTAS BENEFICIÁRIAS DO RATEIO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 90, "NRO DA LINHA -COBRANÇA MENSAGEM - NÚMERO DA LINHA DA MENSAGEM INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 91, "DAC -DAC AGÊNCIA / CONTA CORRENTE INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 92, "DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 93, "ESTADO -SIGLA ESTADO INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 94, "ESTADO -SIGLA ESTADA INCOMPATÍVEL COM CEP DO SACADO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 95, "CEP -CEP DO SACADO NÃO NUMÉRICO OU INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 96, "ENDEREÇO -ENDEREÇO / NOME / CIDADE SACADO INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 97, "SEM MENSAGEM -COBRANÇA MENSAGEM SEM MENSAGEM (SÓ DE CAMPOS FIXOS), PORÉM COM REGISTRO DO TIPO 7 OU 8"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 98, "FLASH INVÁLIDO -REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH INFORMADO DIFERENTE DO CADASTRADO"},
    {TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne, 99, "FLASH INVÁLIDO -CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM CORRESPONDENTE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoCancelada, 2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoNegativacaoExpressaRejeitada, 6007, "INCLUSÃO BLOQUEADA FACE A DETERMINAÇÃO JUDICIAL"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoNegativacaoExpressaRejeitada, 6015, "INCONSISTÊNCIAS NAS INFORMAÇÕES DE ENDEREÇO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoNegativacaoExpressaRejeitada, 6023, "TÍTULO JÁ DECURSADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoNegativacaoExpressaRejeitada, 6031, "INCLUSÃO CONDICIONADA A APRESENTAÇÃO DE DOCUMENTO DE DÍVIDA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoNegativacaoExpressaRejeitada, 6163, "EXCLUSÃO NÃO PERMITIDA, REGISTRO SUSPENSO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoNegativacaoExpressaRejeitada, 6171, "EXCLUSÃO PARA REGISTRO INEXISTENTE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoNegativacaoExpressaRejeitada, 6379, "REJEIÇÃO POR DADO(S) INCONSISTENTE(S)"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 1610, "DOCUMENTAÇÃO SOLICITADA AO CEDENTE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3103, "INSUFICIENCIA DE DADOS NO MODELO 4006"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3111, "SUSTAÇÃO SOLICITADA AG. CEDENTE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3129, "TITULO NAO ENVIADO A CARTORIO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3137, "AGUARDAR UM DIA UTIL APOS O VENCTO PARA PROTESTAR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3145, "DM/DMI SEM COMPROVANTE AUTENTICADO OU DECLARACAO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3152, "FALTA CONTRATO DE SERV(AG.CED:ENVIAR)"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3160, "NOME DO PAGADOR INCOMPLETO/INCORRETO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3178, "NOME DO BENEFICIÁRIO INCOMPLETO/INCORRETO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3186, "NOME DO SACADOR INCOMPLETO/INCORRETO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3194, "TIT ACEITO: IDENTIF ASSINANTE DO CHEQ"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3202, "TIT ACEITO: RASURADO OU RASGADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3210, "TIT ACEITO: FALTA TIT.(AG.CED:ENVIAR)"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3228, "ATOS DA CORREGEDORIA ESTADUAL"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3236, "NAO FOI POSSIVEL EFETUAR O PROTESTO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3244, "PROTESTO SUSTADO / CEDENTE NÃO ENTREGOU A DOCUMENTAÇÃO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3251, "DOCUMENTACAO IRREGULAR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3269, "DATA DE EMISSÃO DO TÍTULO INVÁLIDA/IRREGULAR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3277, "ESPECIE INVALIDA PARA PROTESTO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3285, "PRAÇA NÃO ATENDIDA PELA REDE BANCÁRIA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3293, "CENTRALIZADORA DE PROTESTO NAO RECEBEU A DOCUMENTACAO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3301, "CGC/CPF DO SACADO INVÁLIDO/INCORRETO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3319, "SACADOR/AVALISTA E PESSOA FÍSICA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3327, "CEP DO SACADO INCORRETO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3335, "DEPOSITÁRIA INCOMPATÍVEL COM CEP DO SACADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3343, "CGC/CPF SACADOR INVALIDO/INCORRETO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3350, "ENDEREÇO DO SACADO INSUFICIENTE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3368, "PRAÇA PAGTO INCOMPATÍVEL COM ENDEREÇO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3376, "FALTA NÚMERO/ESPÉCIE DO TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3384, "TÍTULO ACEITO S/ ASSINATURA DO SACADOR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3392, "TÍTULO ACEITO S/ ENDOSSO CEDENTE OU IRREGULAR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3400, "TÍTULO SEM LOCAL OU DATA DE EMISSÃO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3418, "TÍTULO ACEITO COM VALOR EXTENSO DIFERENTE DO NUMÉRICO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3426, "TÍTULO ACEITO DEFINIR ESPÉCIE DA DUPLICATA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3434, "DATA EMISSÃO POSTERIOR AO VENCIMENTO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3442, "TÍTULO ACEITO DOCUMENTO NÃO PROSTESTÁVEL"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3459, "TÍTULO ACEITO EXTENSO VENCIMENTO IRREGULAR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3467, "TÍTULO ACEITO FALTA NOME FAVORECIDO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3475, "TÍTULO ACEITO FALTA PRAÇA DE PAGAMENTO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3483, "TÍTULO ACEITO FALTA CPF ASSINANTE CHEQUE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3491, "FALTA NÚMERO DO TÍTULO (SEU NÚMERO)"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3509, "CARTÓRIO DA PRAÇA COM ATIVIDADE SUSPENSA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3517, "DATA APRESENTACAO MENOR QUE A DATA VENCIMENTO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3525, "FALTA COMPROVANTE DA PRESTACAO DE SERVICO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3533, "CNPJ/CPF PAGADOR INCOMPATIVEL C/ TIPO DE DOCUMENTO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3541, "CNPJ/CPF SACADOR INCOMPATIVEL C/ ESPECIE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3558, "TIT ACEITO: S/ ASSINATURA DO PAGADOR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3566, "FALTA DATA DE EMISSAO DO TITULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3574, "SALDO MAIOR QUE O VALOR DO TITULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3582, "TIPO DE ENDOSSO INVALIDO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3590, "DEVOLVIDO POR ORDEM JUDICIAL"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3608, "DADOS DO TITULO NAO CONFEREM COM DISQUETE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3616, "PAGADOR E SACADOR AVALISTA SÃO A MESMA PESSOA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3624, "COMPROVANTE ILEGIVEL PARA CONFERENCIA E MICROFILMAGEM"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3632, "CONFIRMAR SE SAO DOIS EMITENTES"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3640, "ENDERECO DO PAGADOR IGUAL AO DO SACADOR OU DO PORTADOR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3657, "ENDERECO DO BENEFICIÁRIO INCOMPLETO OU NAO INFORMADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3665, "ENDERECO DO EMITENTE NO CHEQUE IGUAL AO DO BANCO PAGADOR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3673, "FALTA MOTIVO DA DEVOLUCAO NO CHEQUE OU ILEGIVEL"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3681, "TITULO COM DIREITO DE REGRESSO VENCIDO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3699, "TITULO APRESENTADO EM DUPLICIDADE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3707, "LC EMITIDA MANUALMENTE (TITULO DO BANCO/CA)"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3715, "NAO PROTESTAR LC (TITULO DO BANCO/CA)"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3723, "ELIMINAR O PROTESTO DA LC (TITULO DO BANCO/CA)"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3731, "TITULO JA PROTESTADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3749, "TITULO - FALTA TRADUCAO POR TRADUTOR PUBLICO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3756, "FALTA DECLARACAO DE SALDO ASSINADA NO TITULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3764, "CONTRATO DE CAMBIO - FALTA CONTA GRAFICA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3772, "PAGADOR FALECIDO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3780, "ESPECIE DE TITULO QUE O BANCO NAO PROTESTA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3798, "AUSENCIA DO DOCUMENTO FISICO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3806, "ORDEM DE PROTESTO SUSTADA, MOTIVO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3814, "PAGADOR APRESENTOU QUITAÇÃO DO TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3822, "PAGADOR IRÁ NEGOCIAR COM BENEFICIÁRIO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3830, "CPF INCOMPATÍVEL COM A ESPÉCIE DO TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3848, "TÍTULO DE OUTRA JURISDIÇÃO TERRITORIAL"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3855, "TÍTULO COM EMISSÃO ANTERIOR A CONCORDATA DO PAGADOR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3863, "PAGADOR CONSTA NA LISTA DE FALÊNCIA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3871, "APRESENTANTE NÃO ACEITA PUBLICAÇÃO DE EDITAL"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3889, "CARTÓRIO COM PROBLEMAS OPERACIONAIS"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3897, "ENVIO DE TITULOS PARA PROTESTO TEMPORARIAMENTE PARALISADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3905, "BENEFICIÁRIO COM CONTA EM COBRANCA SUSPENSA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3913, "CEP DO PAGADOR É UMA CAIXA POSTAL"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3921, "ESPÉCIE NÃO PROTESTÁVEL NO ESTADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3939, "FALTA ENDEREÇO OU DOCUMENTO DO SACADOR AVALISTA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3947, "CORRIGIR A ESPECIE DO TITULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3954, "ERRO DE PREENCHIMENTO DO TITULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3962, "VALOR DIVERGENTE ENTRE TITULO E COMPROVANTE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3970, "CONDOMINIO NAO PODE SER PROTESTADO P/ FINS FALIMENTARES"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3988, "VEDADA INTIMACAO POR EDITAL PARA PROTESTO FALIMENTAR"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 3, "CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 6, "NOSSO NÚMERO IGUAL A ZEROS"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 9, "CGC/CPF DO SACADOR/AVALISTA INVÁLIDO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 10, "VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 11, "SEGUNDA INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 14, "REGISTRO EM DUPLICIDADE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 15, "CNPJ/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 19, "VALOR DO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 20, "EXISTE SUSTACAO DE PROTESTO PENDENTE PARA O TITULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 21, "TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 22, "TÍTULO BAIXADO OU LIQUIDADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 23, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 24, "INSTRUÇÃO INCOMPATÍVEL - EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 25, "INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 26, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 27, "INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 28, "JÁ EXISTE UMA MESMA INSTRUÇÃO CADASTRADA ANTERIORMENTE PARA O TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 29, "VALOR LÍQUIDO + VALOR DO ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO, OU VALORDO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 30, "EXISTE UMA INSTRUÇÃO DE NÃO PROTESTAR ATIVA PARA O TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 31, "EXISTE UMA OCORRÊNCIA DO SACADO QUE BLOQUEIA A INSTRUÇÃO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 32, "DEPOSITÁRIA DO TÍTULO = 9999 OU CARTEIRA NÃO ACEITA PROTESTO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 33, "ALTERAÇÃO DE VENCIMENTO IGUAL À REGISTRADA NO SISTEMA OU QUE TORNA O TÍTULO VENCIDO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 34, "INSTRUÇÃO DE EMISSÃO DE AVISO DE COBRANÇA PARA TÍTULO VENCIDO ANTES DO VENCIMENTO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 35, "SOLICITAÇÃO DE CANCELAMENTO DE INSTRUÇÃO INEXISTENTE"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 36, "TÍTULO SOFRENDO ALTERAÇÃO DE CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 37, "INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 38, "INSTRUÇÃO NÃO PERMITIDA PARA TÍTULO COM RATEIO DE CRÉDITO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 40, "INSTRUÇÃO INCOMPATÍVEL – NÃO EXISTE INSTRUÇÃO DE NEGATIVAÇÃO EXPRESSA PARA O TÍTULO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 41, "INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM ENTRADA EM NEGATIVAÇÃO EXPRESSA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 42, "INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM NEGATIVAÇÃO EXPRESSA CONCLUÍDA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 43, "PRAZO INVÁLIDO PARA NEGATIVAÇÃO EXPRESSA – MÍNIMO: 02 DIAS CORRIDOS APÓS O VENCIMENTO"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 45, "INSTRUÇÃO INCOMPATÍVEL PARA O MESMO TÍTULO NESTA DATA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 47, "INSTRUÇÃO NÃO PERMITIDA – ESPÉCIE INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 48, "DADOS DO PAGADOR INVÁLIDOS ( CPF / CNPJ / NOME )"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 49, "DADOS DO ENDEREÇO DO PAGADOR INVÁLIDOS"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 50, "DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {TDODaTipoOcorrencia::toRetornoInstrucaoRejeitada, 51, "INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM NEGATIVAÇÃO EXPRESSA AGENDADA"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6049, "INFORMAÇÃO DOS CORREIOS – MUDOU-SE"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6056, "INFORMAÇÃO DOS CORREIOS – DEVOLVIDO POR INFORMAÇÃO PRESTADA PELO SINDICO OU PORTEIRO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6064, "INFORMAÇÃO DOS CORREIOS – DEVOLVIDO POR INCONSISTÊNCIA NO ENDEREÇO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6072, "INFORMAÇÃO DOS CORREIOS – DESCONHECIDO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6080, "INFORMAÇÃO DOS CORREIOS – RECUSADO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6098, "INFORMAÇÃO DOS CORREIOS – AUSENTE"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6106, "INFORMAÇÃO DOS CORREIOS – NÃO PROCURADO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6114, "INFORMAÇÃO DOS CORREIOS – FALECIDO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6122, "INFORMAÇÃO DOS CORREIOS – NÃO ESPECIFICADO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6130, "INFORMAÇÃO DOS CORREIOS – CAIXA POSTAL INEXISTENTE"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6148, "INFORMAÇÃO DOS CORREIOS – DEVOLUÇÃO DO COMUNICADO DO CORREIO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6155, "INFORMAÇÃO DOS CORREIOS – OUTROS MOTIVOS"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6478, "AR - ENTREGUE COM SUCESSO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6486, "INCLUSAO PARA REGISTRO JA EXISTENTE/RECUSADO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6494, "AR - CARTA EXTRAVIADA E NÃO ENTREGUE"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6502, "AR - CARTA ROUBADA E NÃO ENTREGUE"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6510, "AR - AUSENTE - ENCAMINHADO PARA ENTREGA INTERNA"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6528, "AR INUTILIZADO - NÃO RETIRADO NOS CORREIOS APÓS 3 TENTATIVAS"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6536, "AR - ENDERECO INCORRETO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6544, "AR - NAO PROCURADO – DEVOLVIDO AO REMETENTE"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6551, "AR - NÃO ENTREGUE POR FALTA DE APRESENTAR DOCUMENTO COM FOTO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6569, "AR - MUDOU-SE"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6577, "AR - DESCONHECIDO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6585, "AR - RECUSADO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6593, "AR - ENDERECO INSUFICIENTE"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6601, "AR - NAO EXISTE O NUMERO INDICADO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6618, "AR – AUSENTE"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6627, "AR - CARTA NAO PROCURADA NA UNIDADE DOS CORREIOS"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6635, "AR – FALECIDO"},
    {TDODaTipoOcorrencia::toRetornoNegativacaoExpressaInformacional, 6643, "AR - DEVIDO A DEVOLUCAO DO COMUNICADO DO CORREIO"},
    {TDODaTipoOcorrencia::toRetornoRegistroConfirmado, 1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {TDODaTipoOcorrencia::toRetornoRegistroConfirmado, 2, "ESTADO COM DETERMINAÇÃO LEGAL QU EIMPEDE A INSCRIÇÃO DE INADIMPLENTES NOS CADASTROS DE PROTEÇÃO AO CRÉDITO NO PRAZO SOLICITADO – PRAZO SUPERIOR AO SOLICITADO"},
    {TDODaTipoOcorrencia::toRetornoRegistroConfirmado, 3, "BOLETO NÃO LIQUIDADO NO DESCONTO DE DUPLICATAS E TRANSFERIDO PARA COBRANÇA SIMPLES"},
};

const ItauTCodigo* ItauProcurar(const ItauTCodigo* de, const ItauTCodigo* ate, int codigo)
{
    for (const ItauTCodigo* c = de; c != ate; ++c)
        if (c->codigo == codigo)
            return c;
    return nullptr;
}

const QStringList kCarteirasSemAgencia = {
    QStringLiteral("104"), QStringLiteral("105"), QStringLiteral("112"), QStringLiteral("113"), QStringLiteral("116"),
    QStringLiteral("117"), QStringLiteral("119"), QStringLiteral("126"), QStringLiteral("131"), QStringLiteral("134"),
    QStringLiteral("135"), QStringLiteral("136"), QStringLiteral("145"), QStringLiteral("147"), QStringLiteral("150"),
    QStringLiteral("166"), QStringLiteral("168"), QStringLiteral("212")};

const QStringList kCarteirasRegistro61 = {QStringLiteral("102"), QStringLiteral("103"), QStringLiteral("107"),
                                          QStringLiteral("172"), QStringLiteral("173"), QStringLiteral("196")};

} // namespace

TDODaBancoItau::TDODaBancoItau(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 341;
    Digito = 7;
    Nome = QStringLiteral("BANCO ITAU SA");
    TamanhoMaximoNossoNum = 8;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 3;
    TamanhoNumeroDocumento = 10;
    CodigosMoraAceitos = QStringLiteral("123590919305");
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 30;
    DensidadeGravacao = QStringLiteral("0");
    ModuloMultiplicadorInicial = 1;
    ModuloMultiplicadorFinal = 2;
    ModuloMultiplicadorAtual = 2;
}

// ---------------------------------------------------------------- identity

QString TDODaBancoItau::MontarTextoCalculoNossoNumero(TDODaTitulo& titulo)
{
    const QString nossoNumero = PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
    CalcDigito.FormulaDigito = TDODaCalcDigFormula::frModulo10;
    if (kCarteirasSemAgencia.contains(titulo.Carteira()))
        return titulo.Carteira() + nossoNumero;
    const TDODaCedente& cedente = Cedente();
    return cedente.Agencia() + cedente.Conta() + titulo.Carteira() + nossoNumero;
}

QString TDODaBancoItau::MontarCampoLivre(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const TDODaCedente& cedente = Cedente();
    return titulo.Carteira() + PadLeft(t.NossoNumero(), 8, u'0') + CalcularDigitoNossoNumero(t)
           + OnlyNumber(cedente.Agencia() + cedente.Conta() + cedente.ContaDigito) + QStringLiteral("000");
}

QString TDODaBancoItau::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    QString texto = titulo.Carteira() + PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
    texto.insert(3, u'/');
    texto.insert(12, u'-');
    return texto + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoItau::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TDODaBancoItau::CodigoEspecieDocumento(const TDODaTitulo& titulo)
{
    struct TEspecie {
        const char* c240;
        const char* c400;
        const char* codigo;
    };
    static const TEspecie kEspecies[] = {
        {"DM", "DM", "01"},   {"NP", "NP", "02"}, {"NS", "NS", "03"}, {"ME", "ME", "04"},
        {"RC", "RC", "05"},   {"CTR", "CT", "06"}, {"CSG", "CS", "07"}, {"DS", "DS", "08"},
        {"LC", "LC", "09"},   {"ND", "ND", "13"}, {"DD", "DD", "15"}, {"EC", "EC", "16"},
        {"CPS", "PS", "17"}, {"BDP", nullptr, "18"}};
    if (IsCNAB240()) {
        for (const TEspecie& e : kEspecies)
            if (titulo.EspecieDoc.compare(QLatin1String(e.c240), Qt::CaseInsensitive) == 0)
                return QLatin1String(e.codigo);
        return QStringLiteral("99");
    }
    const QString especie = TrimCtrl(titulo.EspecieDoc);
    for (const TEspecie& e : kEspecies)
        if (e.c400 && especie == QLatin1String(e.c400))
            return QLatin1String(e.codigo);
    return QStringLiteral("99");
}

QString TDODaBancoItau::CodigoTipoPessoaSacado(const TDODaTitulo& titulo)
{
    switch (titulo.Sacado().Pessoa) {
    case TDODaPessoa::pFisica: return QStringLiteral("1");
    case TDODaPessoa::pJuridica: return QStringLiteral("2");
    default: return QStringLiteral("9");
    }
}

QString TDODaBancoItau::CodigoInstrucoesProtestoBaixa(const TDODaTitulo& titulo)
{
    const QDate vencimento = titulo.Vencimento();
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento) {
        switch (titulo.TipoDiasProtesto()) {
        case TDODaTipoDias::diCorridos: return QStringLiteral("81");
        case TDODaTipoDias::diUteis: return QStringLiteral("82");
        }
        return QString();
    }
    if (titulo.DataNegativacao.isValid() && titulo.DataNegativacao > vencimento)
        return QStringLiteral("66");
    return QString();
}

QString TDODaBancoItau::AplicarInstrucaoProtesto(TDODaTitulo& titulo)
{
    const QString codigo = CodigoInstrucoesProtestoBaixa(titulo);
    if (!codigo.isEmpty() && PadLeft(TrimCtrl(titulo.Instrucao1), 2, u'0') == QLatin1String("00"))
        titulo.Instrucao1 = codigo;
    return codigo;
}

QString TDODaBancoItau::CodigoTipoInscricao(const TDODaTitulo& titulo)
{
    const QString avalista = OnlyAlphaNum(titulo.Sacado().SacadoAvalista().CNPJCPF);
    if (IsCNAB240() || avalista.isEmpty())
        return Cedente().TipoInscricao == TDODaPessoaCedente::pFisica ? QStringLiteral("1") : QStringLiteral("2");
    if (avalista.size() == 11)
        return QStringLiteral("3");
    if (avalista.size() == 14)
        return QStringLiteral("4");
    return QStringLiteral("9");
}

void TDODaBancoItau::DefinirProtestoNegativacao(const TDODaTitulo& titulo)
{
    const QString codigo = CodigoProtesto(titulo);
    if (codigo == QLatin1String("7")) {
        DataProtestoNegativacao = titulo.DataNegativacao;
        DiasProtestoNegativacao = QString::number(titulo.DiasDeNegativacao);
    } else if (codigo == QLatin1String("0") && titulo.DataLimitePagto.isValid()) {
        DataProtestoNegativacao = titulo.DataLimitePagto;
        DiasProtestoNegativacao = QString::number(titulo.Vencimento().daysTo(titulo.DataLimitePagto));
    } else if (codigo != QLatin1String("3") && codigo != QLatin1String("8")) {
        DataProtestoNegativacao = titulo.DataProtesto();
        DiasProtestoNegativacao = QString::number(titulo.DiasDeProtesto());
    } else {
        DataProtestoNegativacao = QDate();
        DiasProtestoNegativacao = QStringLiteral("0");
    }
}

QString TDODaBancoItau::PrazoProtestoNegativacao(const TDODaTitulo& titulo) const
{
    if (DataProtestoNegativacao.isValid() && DataProtestoNegativacao > titulo.Vencimento())
        return PadLeft(DiasProtestoNegativacao, 2, u'0');
    return QStringLiteral("00");
}

QString TDODaBancoItau::FormatarConvenio(int tamanho)
{
    return QString(std::max(tamanho, 0), u' ');
}

QString TDODaBancoItau::FormatarDigitoAgencia()
{
    return QStringLiteral(" ");
}

QString TDODaBancoItau::FormatarDigitoConta()
{
    return QStringLiteral(" ");
}

QString TDODaBancoItau::FormatarDigitoAgenciaConta()
{
    return PadLeft(Cedente().ContaDigito, 1, u'0');
}

QString TDODaBancoItau::ComplementoHeaderCNAB240()
{
    return QString(54, u' ') + QStringLiteral("000") + QString(12, u' ');
}

void TDODaBancoItau::ValidarDigitoAgencia() {}

void TDODaBancoItau::ValidarIndicadorSituacao() {}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoItau::CodigoParaTipoOcorrencia(int codigo)
{
    const ItauTCodigo* c = IsCNAB240() ? ItauProcurar(std::begin(kC240), std::end(kC240), codigo)
                                   : ItauProcurar(std::begin(kC400), std::end(kC400), codigo);
    if (!c)
        c = ItauProcurar(std::begin(kComuns), std::end(kComuns), codigo);
    return c && c->temTipo ? c->tipo : TDODaTipoOcorrencia::toRetornoOutrasOcorrencias;
}

QString TDODaBancoItau::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    // The layout's own rows first; the kinds that only read (74 and 75 of CNAB 400) have no code.
    if (IsCNAB240()) {
        if (tipo == TDODaTipoOcorrencia::toRetornoConfirmaRecebimentoInstrucaoNaoNegativar)
            return QStringLiteral("94");
    } else {
        for (const ItauTCodigo& c : kC400)
            if (c.temTipo && c.tipo == tipo && c.texto)
                return IntToStrZero(c.codigo, 2);
    }
    for (const ItauTCodigo& c : kComuns)
        if (c.temTipo && c.tipo == tipo)
            return IntToStrZero(c.codigo, 2);
    return QStringLiteral("02");
}

QString TDODaBancoItau::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    const ItauTCodigo* c = IsCNAB240() ? ItauProcurar(std::begin(kC240), std::end(kC240), codigo)
                                   : ItauProcurar(std::begin(kC400), std::end(kC400), codigo);
    if (!c || !c->texto)
        c = ItauProcurar(std::begin(kComuns), std::end(kComuns), codigo);
    return c && c->texto ? QString::fromUtf8(c->texto) : QString();
}

TDODaTipoOcorrencia TDODaBancoItau::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    using T = TDODaTipoOcorrencia;
    switch (codigo) {
    case 2: return T::toRemessaBaixar;
    case 4: return T::toRemessaConcederAbatimento;
    case 5: return T::toRemessaCancelarAbatimento;
    case 6: return T::toRemessaAlterarVencimento;
    case 7: return T::toRemessaAlterarUsoEmpresa;
    case 8: return T::toRemessaAlterarSeuNumero;
    case 9: return T::toRemessaProtestar;
    case 10: return T::toRemessaCancelarInstrucaoProtesto;
    case 11: return T::toRemessaProtestoFinsFalimentares;
    case 18: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 30: return T::toRemessaExcluirSacadorAvalista;
    case 31: return T::toRemessaOutrasAlteracoes;
    case 34: return T::toRemessaBaixaporPagtoDiretoCedente;
    case 35: return T::toRemessaCancelarInstrucao;
    case 37: return T::toRemessaAlterarVencimentoSustarProtesto;
    case 38: return T::toRemessaCedenteDiscordaSacado;
    case 47: return T::toRemessaCedenteSolicitaDispensaJuros;
    case 49: return T::toRemessaAlterarOutrosDados;
    case 71: return T::toRemessaHibrido;
    default: return T::toRemessaRegistrar;
    }
}

QString TDODaBancoItau::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    using T = TDODaTipoOcorrencia;
    struct TLinha {
        T tipo;
        const char* c240;
        const char* c400;
    };
    static const TLinha kLinhas[] = {
        {T::toRemessaBaixar, "02", "02"},
        {T::toRemessaConcederAbatimento, "04", "04"},
        {T::toRemessaCancelarAbatimento, "05", "05"},
        {T::toRemessaAlterarVencimento, "06", "06"},
        {T::toRemessaAlterarUsoEmpresa, nullptr, "07"},
        {T::toRemessaAlterarSeuNumero, nullptr, "08"},
        {T::toRemessaProtestar, nullptr, "09"},
        {T::toRemessaCancelarInstrucaoProtesto, "10", nullptr},
        {T::toRemessaNaoProtestar, nullptr, "10"},
        {T::toRemessaProtestoFinsFalimentares, nullptr, "11"},
        {T::toRemessaSustarProtesto, "18", "18"},
        {T::toRemessaOutrasAlteracoes, nullptr, "31"},
        {T::toRemessaBaixaporPagtoDiretoCedente, nullptr, "34"},
        {T::toRemessaCancelarInstrucao, nullptr, "35"},
        {T::toRemessaAlterarVencSustarProtesto, nullptr, "37"},
        {T::toRemessaCedenteDiscordaSacado, nullptr, "38"},
        {T::toRemessaCedenteSolicitaDispensaJuros, nullptr, "47"},
        {T::toRemessaHibrido, nullptr, "71"},
    };
    const bool c240 = IsCNAB240();
    for (const TLinha& l : kLinhas) {
        const char* codigo = c240 ? l.c240 : l.c400;
        if (l.tipo == tipo && codigo)
            return QLatin1String(codigo);
    }
    return QStringLiteral("01");
}

QString TDODaBancoItau::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    const TDODaTipoOcorrencia grupo = tipo == TDODaTipoOcorrencia::toRetornoRegistroRecusado
                                          ? TDODaTipoOcorrencia::toRetornoEntradaRejeitadaCarne
                                          : tipo;
    for (const TMotivo& m : kItauMotivos)
        if (m.tipo == grupo && m.codigo == motivo)
            return QString::fromUtf8(m.texto);
    return IntToStrZero(motivo, 2).left(2) + QStringLiteral(" - Outros Motivos");
}

QString TDODaBancoItau::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    return DescricaoMotivoRejeicao(tipo, StrToIntDef(motivo, 0));
}

QString TDODaBancoItau::EspecieDocRetorno(int numero)
{
    switch (numero) {
    case 0: return QStringLiteral("99");
    case 1: return QStringLiteral("DM");
    case 2: return QStringLiteral("NP");
    case 3: return QStringLiteral("NS");
    case 4: return QStringLiteral("ME");
    case 5: return QStringLiteral("RC");
    case 6: return QStringLiteral("CT");
    case 7: return QStringLiteral("CS");
    case 8: return QStringLiteral("DS");
    case 9: return QStringLiteral("LC");
    case 13: return QStringLiteral("ND");
    case 15: return QStringLiteral("DD");
    case 16: return QStringLiteral("EC");
    case 17: return QStringLiteral("PS");
    default: return QStringLiteral("DV");
    }
}

QString TDODaBancoItau::DescricaoCodigoLiquidacao(const QString& codigo)
{
    static const struct {
        const char* codigo;
        const char* texto;
    } kCanais[] = {
        {"AA", "CAIXA ELETRÔNICO BANCO ITAÚ"},
        {"AC", "PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
        {"AO", "ACERTO ONLINE"},
        {"BC", "BANCOS CORRESPONDENTES"},
        {"BF", "ITAÚ BANKFONE"},
        {"BL", "ITAÚ BANKLINE"},
        {"B0", "OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
        {"B1", "OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
        {"B2", "OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
        {"B3", "OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
        {"B4", "OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
        {"B5", "OUTROS BANCOS – CORRESPONDENTE"},
        {"B6", "OUTROS BANCOS – TELEFONE"},
        {"B7", "OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
        {"CC", "AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
        {"CI", "CORRESPONDENTE ITAÚ"},
        {"CK", "SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
        {"CP", "AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
        {"DG", "AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
        {"LC", "PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
        {"EA", "TERMINAL DE CAIXA"},
        {"Q0", "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
        {"RA", "DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
        {"ST", "PAGAMENTO VIA SELTEC"},
    };
    const QString chave = TrimCtrl(codigo).toUpper();
    for (const auto& c : kCanais)
        if (chave == QLatin1String(c.codigo))
            return QString::fromUtf8(c.texto);
    return QString();
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoItau::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    TDODaRegistroCNAB r = Registro(QStringLiteral("Header CNAB 400"), 400);
    r.Fixo(1, 11, QStringLiteral("01REMESSA01"), QStringLiteral("Identificação do arquivo"))
        .Alfa(12, 26, QStringLiteral("COBRANCA"), QStringLiteral("Literal do serviço"));
    ItauDigitos(r, 27, 30, cedente.Agencia(), QStringLiteral("Agência"));
    r.Fixo(31, 32, QStringLiteral("00"), QStringLiteral("Complemento"));
    ItauDigitos(r, 33, 37, cedente.Conta(), QStringLiteral("Conta"));
    r.Num(38, 38, cedente.ContaDigito, QStringLiteral("Dígito da conta"))
        .Brancos(39, 46)
        .Alfa(47, 76, cedente.Nome, QStringLiteral("Nome da empresa"))
        .Num(77, 79, Numero, QStringLiteral("Número do banco"))
        .Alfa(80, 94, Nome, QStringLiteral("Nome do banco"))
        .Data(95, 100, Boleto().Agora().date(), QStringLiteral("Data de gravação"))
        .Brancos(101, 394)
        .Num(395, 400, 1, QStringLiteral("Sequência do registro"));
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoItau::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    const QString movimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString aceite = CodigoAceite(titulo);
    const QString especie = CodigoEspecieDocumento(titulo);
    const QString dataMora = FormatarDataValorMora(titulo, QStringLiteral("ddmmyy"));
    const QString dataDesconto = FormatarDataValorDesconto(titulo, QStringLiteral("ddmmyy"));
    const QString tipoInscricao = CodigoTipoInscricao(titulo);
    const QString documento = (tipoInscricao == QLatin1String("3") || tipoInscricao == QLatin1String("4"))
                                  ? OnlyAlphaNum(avalista.CNPJCPF)
                                  : cedente.CNPJCPF();
    const QString tipoSacado = CodigoTipoPessoaSacado(titulo);
    const QString tipoAvalista = CodigoTipoPessoaAvalista(titulo);
    AplicarInstrucaoProtesto(titulo);
    DefinirProtestoNegativacao(titulo);

    QString mensagem;
    for (const QString& linha : titulo.Mensagem)
        mensagem += TrimCtrl(linha) + u' ';
    mensagem = TrimCtrl(mensagem);
    QString avalistaMensagem;
    if (titulo.Instrucao1 == QLatin1String("94") || titulo.Instrucao2 == QLatin1String("94"))
        avalistaMensagem = PadRight(mensagem.left(30), 40);
    else if (titulo.Instrucao1 == QLatin1String("93") || titulo.Instrucao2 == QLatin1String("93"))
        avalistaMensagem = PadRight(mensagem.left(30), 30) + QString(4, u' ') + dataMora;
    else
        avalistaMensagem = PadRight(avalista.NomeAvalista, 30) + QString(4, u' ') + dataMora;

    const QString enderecoSacado = ItauEndereco(sacado.Logradouro, sacado.Numero, sacado.Complemento);
    const QString enderecoAvalista = ItauEndereco(avalista.Logradouro, avalista.Numero, avalista.Complemento);
    auto sequencia = [&linhas] { return static_cast<qint64>(linhas.size()) + 1; };

    if (kCarteirasRegistro61.contains(TrimCtrl(titulo.Carteira()))) {
        const QString nossoNumeroFormatado = NossoNumeroFormatado(titulo);
        TDODaRegistroCNAB r = Registro(QStringLiteral("Detalhe 61 CNAB 400"), 400);
        r.Fixo(1, 2, QStringLiteral("61"), QStringLiteral("Tipo de registro"));
        ItauDigitos(r, 3, 6, cedente.Agencia(), QStringLiteral("Agência"));
        r.Fixo(7, 8, QStringLiteral("00"), QStringLiteral("Complemento"));
        ItauDigitos(r, 9, 13, cedente.Conta(), QStringLiteral("Conta"));
        r.Alfa(14, 14, cedente.ContaDigito, QStringLiteral("Dígito da conta"))
            .AlfaDireita(15, 17, titulo.Carteira(), QStringLiteral("Carteira"));
        ItauDigitos(r, 18, 25, titulo.NossoNumero(), QStringLiteral("Nosso número"));
        r.Alfa(26, 26, nossoNumeroFormatado.right(1), QStringLiteral("DAC do nosso número"))
            .Fixo(27, 27, QStringLiteral("0"))
            .Alfa(28, 31, QStringLiteral("R$"), QStringLiteral("Moeda"))
            .Valor(32, 44, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
            .Alfa(45, 54, titulo.SeuNumero, QStringLiteral("Seu número"))
            .Data(55, 60, titulo.Vencimento(), QStringLiteral("Vencimento"))
            .Num(61, 62, especie, QStringLiteral("Espécie"))
            .Alfa(63, 63, aceite, QStringLiteral("Aceite"))
            .Data(64, 69, titulo.DataDocumento, QStringLiteral("Data de emissão"))
            .Num(70, 71, tipoSacado, QStringLiteral("Tipo de inscrição do pagador"))
            .Num(72, 86, OnlyAlphaNum(sacado.CNPJCPF), QStringLiteral("CNPJ/CPF do pagador"))
            .Alfa(87, 116, sacado.NomeSacado, QStringLiteral("Nome do pagador"))
            .Brancos(117, 125)
            .Alfa(126, 165, enderecoSacado, QStringLiteral("Endereço do pagador"))
            .Alfa(166, 177, sacado.Bairro, QStringLiteral("Bairro do pagador"));
        ItauDigitos(r, 178, 185, sacado.CEP, QStringLiteral("CEP do pagador"));
        r.Alfa(186, 200, sacado.Cidade, QStringLiteral("Cidade do pagador"))
            .Alfa(201, 202, sacado.UF, QStringLiteral("UF do pagador"))
            .Alfa(203, 232, avalista.NomeAvalista, QStringLiteral("Nome do sacador avalista"))
            .Brancos(233, 236)
            .Alfa(237, 291, TiraAcentos(titulo.LocalPagamento), QStringLiteral("Local de pagamento"))
            .Brancos(292, 346)
            .Fixo(347, 348, QStringLiteral("01"))
            .Alfa(349, 363, PadRight(avalista.CNPJCPF, 15, u'0'), QStringLiteral("CNPJ/CPF do sacador avalista"))
            .Brancos(364, 394)
            .Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
        linhas.append(Maiusculas(r.Texto()));
        const QString mensagemRegistro = GerarRegistroMensagemCNAB400(titulo, static_cast<int>(linhas.size()));
        if (!mensagemRegistro.isEmpty())
            linhas.append(mensagemRegistro);
        return;
    }

    TDODaRegistroCNAB r = Registro(QStringLiteral("Detalhe CNAB 400"), 400);
    r.Fixo(1, 1, QStringLiteral("1"), QStringLiteral("Tipo de registro"))
        .Num(2, 3, tipoInscricao, QStringLiteral("Tipo de inscrição"))
        .Num(4, 17, OnlyAlphaNum(documento), QStringLiteral("CNPJ/CPF"));
    ItauDigitos(r, 18, 21, cedente.Agencia(), QStringLiteral("Agência"));
    r.Fixo(22, 23, QStringLiteral("00"), QStringLiteral("Complemento"));
    ItauDigitos(r, 24, 28, cedente.Conta(), QStringLiteral("Conta"));
    r.Alfa(29, 29, cedente.ContaDigito, QStringLiteral("Dígito da conta"))
        .Brancos(30, 33)
        .Fixo(34, 37, QStringLiteral("0000"), QStringLiteral("Instrução cancelada"))
        .Alfa(38, 62, titulo.SeuNumero, QStringLiteral("Uso da empresa"));
    ItauDigitos(r, 63, 70, titulo.NossoNumero(), QStringLiteral("Nosso número"));
    r.Zeros(71, 83)
        .AlfaDireita(84, 86, titulo.Carteira(), QStringLiteral("Carteira"))
        .Brancos(87, 107)
        .Fixo(108, 108, QStringLiteral("I"), QStringLiteral("Código da carteira"))
        .Fixo(109, 110, movimento, QStringLiteral("Código de ocorrência"))
        .Alfa(111, 120, titulo.NumeroDocumento, QStringLiteral("Número do documento"))
        .Data(121, 126, titulo.Vencimento(), QStringLiteral("Vencimento"))
        .Valor(127, 139, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
        .Num(140, 142, Numero, QStringLiteral("Número do banco"))
        .Zeros(143, 147)
        .Num(148, 149, especie, QStringLiteral("Espécie"))
        .Alfa(150, 150, aceite, QStringLiteral("Aceite"))
        .Data(151, 156, titulo.DataDocumento, QStringLiteral("Data de emissão"))
        .Num(157, 158, TrimCtrl(titulo.Instrucao1), QStringLiteral("Instrução 1"))
        .Num(159, 160, TrimCtrl(titulo.Instrucao2), QStringLiteral("Instrução 2"))
        .Num(161, 173, ItauCentavos(titulo.ValorMoraJuros), QStringLiteral("Juros de mora"))
        .Fixo(174, 179, dataDesconto, QStringLiteral("Data do desconto"))
        .Valor(180, 192, Positivo(titulo.ValorDesconto) ? titulo.ValorDesconto : platform::Currency(),
               QStringLiteral("Valor do desconto"))
        .Valor(193, 205, titulo.ValorIOF, QStringLiteral("Valor do IOF"))
        .Valor(206, 218, titulo.ValorAbatimento, QStringLiteral("Valor do abatimento"))
        .Num(219, 220, tipoSacado, QStringLiteral("Tipo de inscrição do pagador"))
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF), QStringLiteral("CNPJ/CPF do pagador"))
        .Alfa(235, 264, sacado.NomeSacado, QStringLiteral("Nome do pagador"))
        .Brancos(265, 274)
        .Alfa(275, 314, enderecoSacado, QStringLiteral("Endereço do pagador"))
        .Alfa(315, 326, sacado.Bairro, QStringLiteral("Bairro do pagador"));
    ItauDigitos(r, 327, 334, sacado.CEP, QStringLiteral("CEP do pagador"));
    r.Alfa(335, 349, sacado.Cidade, QStringLiteral("Cidade do pagador"))
        .Alfa(350, 351, sacado.UF, QStringLiteral("UF do pagador"))
        .Alfa(352, 391, avalistaMensagem, QStringLiteral("Sacador avalista ou mensagem"))
        .Fixo(392, 393, PrazoProtestoNegativacao(titulo), QStringLiteral("Prazo de protesto"))
        .Brancos(394, 394)
        .Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
    linhas.append(Maiusculas(r.Texto()));

    if (titulo.PercentualMulta > 0) {
        TDODaRegistroCNAB m = Registro(QStringLiteral("Multa CNAB 400"), 400);
        m.Fixo(1, 1, QStringLiteral("2"), QStringLiteral("Tipo de registro"))
            .Fixo(2, 2, titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2"), QStringLiteral("Código da multa"))
            .Data(3, 10, titulo.DataMulta, QStringLiteral("Data da multa"))
            .Num(11, 23, ItauCentavos(titulo.PercentualMulta), QStringLiteral("Multa"))
            .Brancos(24, 394)
            .Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
        linhas.append(Maiusculas(m.Texto()));
    }

    const QString chavePix = cedente.DODaBoleto() ? const_cast<TDODaCedente&>(cedente).PIX().Chave : QString();
    if (!chavePix.isEmpty()) {
        const QString txId = titulo.QrCode().txId;
        TDODaRegistroCNAB p = Registro(QStringLiteral("Pix CNAB 400"), 400);
        p.Fixo(1, 1, QStringLiteral("3"), QStringLiteral("Tipo de registro"))
            .Alfa(2, 78, txId.isEmpty() ? chavePix : QString(), QStringLiteral("Chave Pix"))
            .Alfa(79, 142, txId, QStringLiteral("TXID"))
            .Brancos(143, 394)
            .Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
        linhas.append(Maiusculas(p.Texto()));
    }

    if (!sacado.Email.isEmpty() || !avalista.CNPJCPF.isEmpty()) {
        const bool desconto2 = Positivo(titulo.ValorDesconto2);
        const bool desconto3 = Positivo(titulo.ValorDesconto3);
        TDODaRegistroCNAB e = Registro(QStringLiteral("Complemento CNAB 400"), 400);
        e.Fixo(1, 1, QStringLiteral("5"), QStringLiteral("Tipo de registro"))
            .Alfa(2, 121, sacado.Email, QStringLiteral("E-mail do pagador"))
            .Num(122, 123, tipoAvalista, QStringLiteral("Tipo de inscrição do sacador avalista"))
            .Num(124, 137, OnlyAlphaNum(avalista.CNPJCPF), QStringLiteral("CNPJ/CPF do sacador avalista"))
            .Alfa(138, 177, enderecoAvalista, QStringLiteral("Endereço do sacador avalista"))
            .Alfa(178, 189, avalista.Bairro, QStringLiteral("Bairro do sacador avalista"));
        ItauDigitos(e, 190, 197, avalista.CEP, QStringLiteral("CEP do sacador avalista"));
        e.Alfa(198, 212, avalista.Cidade, QStringLiteral("Cidade do sacador avalista"))
            .Alfa(213, 214, avalista.UF, QStringLiteral("UF do sacador avalista"))
            .Brancos(215, 353);
        if (desconto2)
            e.Data(354, 359, titulo.DataDesconto2, QStringLiteral("Data do desconto 2"))
                .Valor(360, 372, titulo.ValorDesconto2, QStringLiteral("Valor do desconto 2"));
        else
            e.Brancos(354, 359).Brancos(360, 372);
        if (desconto3)
            e.Data(373, 378, titulo.DataDesconto3, QStringLiteral("Data do desconto 3"))
                .Valor(379, 391, titulo.ValorDesconto3, QStringLiteral("Valor do desconto 3"));
        else
            e.Brancos(373, 378).Brancos(379, 391);
        e.Brancos(392, 394).Num(395, 400, sequencia(), QStringLiteral("Sequência do registro"));
        linhas.append(Maiusculas(e.Texto()));
    }
}

QString TDODaBancoItau::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    if (titulo.Mensagem.isEmpty())
        return QString();
    auto linha = [&titulo](int i) { return i < titulo.Mensagem.size() ? titulo.Mensagem.at(i) : QString(); };
    TDODaRegistroCNAB r = Registro(QStringLiteral("Mensagem 62 CNAB 400"), 400);
    r.Fixo(1, 2, QStringLiteral("62"), QStringLiteral("Tipo de registro"))
        .Alfa(3, 71, linha(0), QStringLiteral("Mensagem 1"))
        .Alfa(72, 140, linha(1), QStringLiteral("Mensagem 2"))
        .Alfa(141, 209, linha(2), QStringLiteral("Mensagem 3"))
        .Alfa(210, 278, linha(3), QStringLiteral("Mensagem 4"))
        .Alfa(279, 347, linha(4), QStringLiteral("Mensagem 5"))
        .Brancos(348, 394)
        .Num(395, 400, static_cast<qint64>(sequencia) + 1, QStringLiteral("Sequência do registro"));
    return Maiusculas(r.Texto());
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoItau::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    ++QtdRegsCobranca;
    ++QtdRegsLote;
    CodigoMovimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString especie = CodigoEspecieDocumento(titulo);
    const QString aceite = CodigoAceite(titulo);
    const QString protesto = CodigoProtesto(titulo);
    DefinirProtestoNegativacao(titulo);
    const QString dataMora = FormatarDataValorMora(titulo, QStringLiteral("ddmmyyyy"));
    const QString dataDesconto = FormatarDataValorDesconto(titulo, QStringLiteral("ddmmyyyy"));
    const QString tipoSacado = CodigoTipoPessoaSacado(titulo);
    const QString tipoAvalista = CodigoTipoPessoaAvalista(titulo);
    VlrRegsCobranca = VlrRegsCobranca + titulo.ValorDocumento();
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento();

    QStringList segmentos;
    TDODaRegistroCNAB p = Registro(QStringLiteral("Segmento P CNAB 240"), 240);
    p.Num(1, 3, Numero, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("3"), QStringLiteral("Tipo de registro"))
        .Num(9, 13, QtdRegsLote, QStringLiteral("Número do registro no lote"))
        .Fixo(14, 14, QStringLiteral("P"), QStringLiteral("Segmento"))
        .Brancos(15, 15)
        .Fixo(16, 17, CodigoMovimento, QStringLiteral("Código de movimento"))
        .Fixo(18, 18, QStringLiteral("0"));
    ItauDigitos(p, 19, 22, cedente.Agencia(), QStringLiteral("Agência"));
    p.Brancos(23, 23).Zeros(24, 30);
    ItauDigitos(p, 31, 35, cedente.Conta(), QStringLiteral("Conta"));
    p.Brancos(36, 36)
        .Fixo(37, 37, cedente.ContaDigito, QStringLiteral("Dígito da conta"))
        .AlfaDireita(38, 40, titulo.Carteira(), QStringLiteral("Carteira"));
    ItauDigitos(p, 41, 48, titulo.NossoNumero(), QStringLiteral("Nosso número"));
    p.Fixo(49, 49, CalcularDigitoNossoNumero(titulo), QStringLiteral("DAC do nosso número"))
        .Brancos(50, 57)
        .Zeros(58, 62)
        .Alfa(63, 72, titulo.NumeroDocumento, QStringLiteral("Número do documento"))
        .Brancos(73, 77)
        .Data(78, 85, titulo.Vencimento(), QStringLiteral("Vencimento"))
        .Valor(86, 100, titulo.ValorDocumento(), QStringLiteral("Valor do título"))
        .Zeros(101, 105)
        .Fixo(106, 106, QStringLiteral("0"))
        .Alfa(107, 108, especie, QStringLiteral("Espécie"))
        .Alfa(109, 109, aceite, QStringLiteral("Aceite"))
        .Data(110, 117, titulo.DataDocumento, QStringLiteral("Data de emissão"))
        .Fixo(118, 118, QStringLiteral("0"))
        .Fixo(119, 126, dataMora, QStringLiteral("Data dos juros"))
        .Num(127, 141, titulo.ValorMoraJuros > 0 ? ItauCentavos(titulo.ValorMoraJuros) : 0, QStringLiteral("Juros de mora"))
        .Fixo(142, 142, QStringLiteral("0"))
        .Fixo(143, 150, dataDesconto, QStringLiteral("Data do desconto"))
        .Valor(151, 165, Positivo(titulo.ValorDesconto) ? titulo.ValorDesconto : platform::Currency(),
               QStringLiteral("Valor do desconto"))
        .Valor(166, 180, titulo.ValorIOF, QStringLiteral("Valor do IOF"))
        .Valor(181, 195, titulo.ValorAbatimento, QStringLiteral("Valor do abatimento"))
        .Alfa(196, 220, titulo.SeuNumero, QStringLiteral("Uso da empresa"))
        .Fixo(221, 221, protesto, QStringLiteral("Código de protesto"))
        .Fixo(222, 223, PrazoProtestoNegativacao(titulo), QStringLiteral("Prazo de protesto"))
        .Fixo(224, 224, baixa ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("Código de baixa"))
        .Num(225, 226,
             baixa ? PadLeft(QString::number(titulo.Vencimento().daysTo(titulo.DataBaixa)), 2, u'0') : QString(),
             QStringLiteral("Prazo de baixa"))
        .Zeros(227, 239)
        .Brancos(240, 240);
    segmentos.append(p.Texto());

    ++QtdRegsLote;
    TDODaRegistroCNAB q = Registro(QStringLiteral("Segmento Q CNAB 240"), 240);
    q.Num(1, 3, Numero, QStringLiteral("Número do banco"))
        .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
        .Fixo(8, 8, QStringLiteral("3"), QStringLiteral("Tipo de registro"))
        .Num(9, 13, QtdRegsLote, QStringLiteral("Número do registro no lote"))
        .Fixo(14, 14, QStringLiteral("Q"), QStringLiteral("Segmento"))
        .Brancos(15, 15)
        .Fixo(16, 17, CodigoMovimento, QStringLiteral("Código de movimento"))
        .Fixo(18, 18, tipoSacado, QStringLiteral("Tipo de inscrição do pagador"))
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF), QStringLiteral("CNPJ/CPF do pagador"))
        .Alfa(34, 63, sacado.NomeSacado, QStringLiteral("Nome do pagador"))
        .Brancos(64, 73)
        .Alfa(74, 113, ItauEndereco(sacado.Logradouro, sacado.Numero, sacado.Complemento),
              QStringLiteral("Endereço do pagador"))
        .Alfa(114, 128, sacado.Bairro, QStringLiteral("Bairro do pagador"))
        .Num(129, 136, sacado.CEP, QStringLiteral("CEP do pagador"))
        .Alfa(137, 151, sacado.Cidade, QStringLiteral("Cidade do pagador"))
        .Alfa(152, 153, sacado.UF, QStringLiteral("UF do pagador"))
        .Fixo(154, 154, tipoAvalista, QStringLiteral("Tipo de inscrição do sacador avalista"))
        .Num(155, 169, avalista.CNPJCPF, QStringLiteral("CNPJ/CPF do sacador avalista"))
        .Alfa(170, 199, avalista.NomeAvalista, QStringLiteral("Nome do sacador avalista"))
        .Brancos(200, 209)
        .Zeros(210, 212)
        .Brancos(213, 240);
    segmentos.append(q.Texto());

    const bool comR = (CodigoMovimento == QLatin1String("01") || CodigoMovimento == QLatin1String("49")
                       || CodigoMovimento == QLatin1String("31"))
                      && (Positivo(titulo.ValorDesconto2) || Positivo(titulo.ValorDesconto3) || titulo.PercentualMulta > 0);
    if (comR) {
        ++QtdRegsLote;
        const bool multa = titulo.PercentualMulta > 0;
        TDODaRegistroCNAB r = Registro(QStringLiteral("Segmento R CNAB 240"), 240);
        r.Num(1, 3, Numero, QStringLiteral("Número do banco"))
            .Fixo(4, 7, QStringLiteral("0001"), QStringLiteral("Lote"))
            .Fixo(8, 8, QStringLiteral("3"), QStringLiteral("Tipo de registro"))
            .Num(9, 13, QtdRegsLote, QStringLiteral("Número do registro no lote"))
            .Fixo(14, 14, QStringLiteral("R"), QStringLiteral("Segmento"))
            .Brancos(15, 15)
            .Fixo(16, 17, CodigoMovimento, QStringLiteral("Código de movimento"))
            .Fixo(18, 18, QStringLiteral("0"))
            .Data(19, 26, Positivo(titulo.ValorDesconto2) ? titulo.DataDesconto2 : QDate(),
                  QStringLiteral("Data do desconto 2"))
            .Valor(27, 41, titulo.ValorDesconto2, QStringLiteral("Valor do desconto 2"))
            .Fixo(42, 42, QStringLiteral("0"))
            .Data(43, 50, Positivo(titulo.ValorDesconto3) ? titulo.DataDesconto3 : QDate(),
                  QStringLiteral("Data do desconto 3"))
            .Valor(51, 65, titulo.ValorDesconto3, QStringLiteral("Valor do desconto 3"))
            .Fixo(66, 66, !multa ? QStringLiteral("0") : titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2"),
                  QStringLiteral("Código da multa"))
            .Data(67, 74, multa ? titulo.DataMulta : QDate(), QStringLiteral("Data da multa"))
            .Num(75, 89, multa ? ItauCentavos(titulo.PercentualMulta) : 0, QStringLiteral("Multa"))
            .Brancos(90, 99)
            .Brancos(100, 139)
            .Brancos(140, 199)
            .Zeros(200, 207)
            .Zeros(208, 215)
            .Brancos(216, 216)
            .Zeros(217, 228)
            .Brancos(229, 230)
            .Fixo(231, 231, QStringLiteral("0"))
            .Brancos(232, 240);
        segmentos.append(r.Texto());
    }
    return segmentos.join(QStringLiteral("\r\n"));
}

QString TDODaBancoItau::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    const QString texto = TDODaBancoClass::GerarTrailerRemessaCNAB240(linhas);
    QtdRegsLote = 0;
    QtdRegsCobranca = 0;
    return texto;
}

// ---------------------------------------------------------------- CNAB 400 return

int TDODaBancoItau::PosicaoNossoNumeroRetorno()
{
    return IsCNAB240() ? 41 : 86;
}

int TDODaBancoItau::PosicaoCarteiraRetorno()
{
    return IsCNAB240() ? 38 : 83;
}

QString TDODaBancoItau::ExtrairNossoNumeroRetorno(const QString& linha)
{
    const int tamanho = Boleto().LerNossoNumeroCompleto ? 9 : 8;
    TamanhoMaximoNossoNum = tamanho;
    return Copy(linha, PosicaoNossoNumeroRetorno(), tamanho);
}

void TDODaBancoItau::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB header(linhas.first(), 0);
    if (header.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") + Nome);
    // The trailer closes the file: a file cut short would lose its last slips unseen.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + QStringLiteral(": a última linha não é o trailer do arquivo de retorno"));

    const QString nomeCedente = header.Alfa(47, 76).trimmed();
    const QString agencia = header.Alfa(27, 30).trimmed();
    const QString conta = header.Alfa(33, 37).trimmed();
    const QString contaDigito = header.Alfa(38, 38);
    boleto.NumeroArquivo = header.Num(109, 113);
    boleto.DataArquivo = header.Data(95, 100);
    boleto.DataCreditoLanc = header.Data(114, 119);

    QString documento;
    int tipoInscricao = 0;
    if (linhas.size() > 2) {
        const TDODaLinhaCNAB primeira(linhas.at(1), 1);
        tipoInscricao = primeira.Num(2, 3);
        documento = tipoInscricao == 1 ? primeira.Alfa(7, 17) : primeira.Alfa(4, 17);
    }
    ValidarCedenteRetorno(agencia, conta, documento.trimmed(), false);

    const int tamanhoNossoNumero = TamanhoMaximoNossoNum;
    try {
        cedente.TipoInscricao = tipoInscricao == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nomeCedente;
        if (!documento.trimmed().isEmpty()) {
            try {
                cedente.SetCNPJCPF(documento);
            } catch (const EDODaBoleto&) {
            }
        }
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.AgenciaDigito = QStringLiteral("0");
        cedente.ContaDigito = contaDigito;

        boleto.LimparListadeBoletos();
        TDODaTitulo* ultimo = nullptr;
        for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
            const QString& linha = linhas.at(i);
            const TDODaLinhaCNAB l(linha, i);
            if (linha.startsWith(u'3')) {
                if (ultimo)
                    ultimo->QrCode().emv = TrimCtrl(l.Alfa(2, 391));
                continue;
            }
            if (!linha.startsWith(u'1'))
                continue;
            TDODaTitulo& titulo = boleto.AdicionarTitulo();
            ultimo = &titulo;
            titulo.SeuNumero = l.Alfa(38, 62);
            titulo.NumeroDocumento = l.Alfa(117, 126);
            titulo.SetCarteira(l.Alfa(83, 85));
            const TDODaTipoOcorrencia tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
            titulo.OcorrenciaOriginal().Tipo = tipo;
            titulo.Sacado().NomeSacado = l.Alfa(325, 354);

            auto motivo = [&titulo, tipo, this](const QString& codigo) {
                const int numero = StrToIntDef(codigo, 0);
                if (numero == 0)
                    return;
                titulo.MotivoRejeicaoComando.append(codigo);
                titulo.DescricaoMotivoRejeicaoComando.append(DescricaoMotivoRejeicao(tipo, numero));
            };
            if (tipo == TDODaTipoOcorrencia::toRetornoAlegacaoDoSacado
                || tipo == TDODaTipoOcorrencia::toRetornoInstrucaoCancelada
                || tipo == TDODaTipoOcorrencia::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente) {
                motivo(l.Alfa(302, 305));
            } else {
                for (int c = 378; c <= 384; c += 2)
                    motivo(l.Alfa(c, c + 1));
            }

            titulo.DataOcorrencia = l.Data(111, 116);
            titulo.EspecieDoc = EspecieDocRetorno(l.Num(174, 175));
            titulo.SetVencimento(l.Data(147, 152));
            titulo.SetValorDocumento(l.Valor(153, 165));
            titulo.ValorIOF = l.Valor(215, 227);
            titulo.ValorAbatimento = l.Valor(228, 240);
            titulo.ValorDesconto = l.Valor(241, 253);
            titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
            titulo.ValorOutrosCreditos = l.Valor(280, 292);
            titulo.ValorRecebido = l.Valor(254, 266);
            titulo.SetNossoNumero(ExtrairNossoNumeroRetorno(linha));
            titulo.SetCarteira(l.Alfa(83, 85));
            titulo.ValorDespesaCobranca = l.Valor(176, 188);
            titulo.CodigoPagamentoRetorno = l.Alfa(393, 394);
            titulo.DescricaoPagamentoRetorno = DescricaoCodigoLiquidacao(titulo.CodigoPagamentoRetorno);
            titulo.Liquidacao().Banco = l.Num(166, 168, -1);
            titulo.Liquidacao().Agencia = l.Alfa(169, 172);
            titulo.Liquidacao().Origem.clear();
            if (l.Num(296, 301) != 0)
                titulo.DataCredito = l.Data(296, 301);
            if (l.Num(111, 116) != 0)
                titulo.DataBaixa = l.Data(111, 116);
        }
    } catch (...) {
        TamanhoMaximoNossoNum = tamanhoNossoNumero;
        throw;
    }
}

} // namespace doda
