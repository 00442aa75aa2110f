#pragma once
// The occurrence codes that the Bradesco correspondents Cresol SC/RS and Uniprime read and write
// alike: those of CNAB 240 files only, of CNAB 400 files only, and of both (searched after the
// layout's own).
#include "DODaBancoApoio.h"

namespace doda::apoio::correspondente {

using T = TDODaTipoOcorrencia;

inline constexpr Ocorrencia kOcorrencias240[] = {
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, T::toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {24, T::toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {26, T::toRetornoComandoRecusado, "26-Instrução Rejeitada"},
    {27, T::toRetornoRecebimentoInstrucaoAlterarDados, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, T::toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, T::toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, T::toRetornoConfirmacaoEmailSMS, "36-Confirmação de Envio de E-mail/SMS"},
    {37, T::toRetornoEmailSMSRejeitado, "37-Envio de E-mail/SMS Rejeitado"},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento, "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento, "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, T::toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, T::toRetornoAcertoControleParticipante, "41-Confirmação da Alteração do Número Controle do Participante"},
    {42, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Confirmação da Alteração dos Dados do Pagador"},
    {43, T::toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, T::toRetornoChequeDevolvido, "44-Título Pago com Cheque Devolvido"},
    {45, T::toRetornoChequeCompensado, "45-Título Pago com Cheque Compensado"},
    {46, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46-Instrução para Cancelar Protesto Confirmada"},
    {47, T::toRetornoProtestoImediatoFalencia, "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, T::toRemessaTransferenciaCarteira, "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, T::toRetornoTipoCobrancaAlterado, "49-Alteração de Contrato de Cobrança"},
    {50, T::toRetornoChequePendenteCompensacao, "50-Título Pago com Cheque Pendente de Liquidação"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto, "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};
inline constexpr Ocorrencia kOcorrencias400[] = {
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {18, T::toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {21, T::toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {25, T::toRetornoProtestoImediatoFalencia, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {32, T::toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, T::toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {40, T::toRetornoEstornoPagamento, "40-Estorno de Pagamento"},
    {55, T::toRetornoTituloSustadoJudicialmente, "55-Sustado Judicial"},
    {68, T::toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {69, T::toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
    {74, T::toRetornoConfirmacaoPedidoExclNegativacao, "74-Confirmação Pedido de Exclusão de Negatativação"},
};
inline constexpr Ocorrencia kOcorrenciasAmbos[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {11, T::toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {73, T::toRetornoConfirmacaoRecebPedidoNegativacao, "73-Confirmação Recebimento Pedido de Negativação"},
};

// The row of a code or of a kind: the layout's own table first, then the one of both layouts;
// nullptr when neither holds it.
inline const Ocorrencia* PorCodigo(bool cnab240, int codigo)
{
    const Ocorrencia* o = cnab240 ? apoio::PorCodigo(kOcorrencias240, codigo) : apoio::PorCodigo(kOcorrencias400, codigo);
    return o ? o : apoio::PorCodigo(kOcorrenciasAmbos, codigo);
}

inline const Ocorrencia* PorTipo(bool cnab240, TDODaTipoOcorrencia tipo)
{
    const Ocorrencia* o = cnab240 ? apoio::PorTipo(kOcorrencias240, tipo) : apoio::PorTipo(kOcorrencias400, tipo);
    return o ? o : apoio::PorTipo(kOcorrenciasAmbos, tipo);
}

} // namespace doda::apoio::correspondente
