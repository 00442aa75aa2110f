#pragma once
// The code tables that Banco Inter (77) and Banco BS2 (218) read alike: return code per occurrence
// kind, the occurrence texts, the remittance codes and the motive texts. The banks differ in one
// row: the plain write-off is "07" at Inter and "09" at BS2.
#include "DODaBancoApoio.h"

namespace doda::apoio::interbs2 {

using T = TDODaTipoOcorrencia;

inline constexpr CodigoTipo kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoAlteracaoDadosNovaEntrada},
    {5, T::toRetornoAlteracaoDadosBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoLiquidadoParcialmente},
    {8, T::toRetornoLiquidadoEmCartorio},
    {10, T::toRetornoBaixaPorTerSidoLiquidado},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoBaixaRejeitada},
    {16, T::toRetornoInstrucaoRejeitada},
    {17, T::toRetornoAlteracaoDadosRejeitados},
    {18, T::toRetornoCobrancaContratual},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoRecebimentoInstrucaoNaoProtestar},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, T::toRetornoAlegacaoDoSacado},
    {26, T::toRetornoTarifaAvisoCobranca},
    {27, T::toRetornoTarifaExtratoPosicao},
    {28, T::toRetornoTarifaDeRelacaoDasLiquidacoes},
    {29, T::toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {30, T::toRetornoDebitoTarifas},
    {32, T::toRetornoBaixaPorProtesto},
    {33, T::toRetornoCustasProtesto},
    {34, T::toRetornoCustasSustacao},
    {35, T::toRetornoCustasCartorioDistribuidor},
    {36, T::toRetornoCustasEdital},
    {37, T::toRetornoTarifaEmissaoBoletoEnvioDuplicata},
    {38, T::toRetornoTarifaInstrucao},
    {39, T::toRetornoTarifaOcorrencias},
    {40, T::toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata},
    {41, T::toRetornoDebitoMensalTarifasExtradoPosicao},
    {42, T::toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {43, T::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos},
    {44, T::toRetornoDebitoMensalTarifasOutrasOcorrencias},
    {45, T::toRetornoDebitoMensalTarifasProtestos},
    {46, T::toRetornoDebitoMensalTarifasSustacaoProtestos},
    {47, T::toRetornoBaixaTransferenciaParaDesconto},
    {48, T::toRetornoCustasSustacaoJudicial},
    {51, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, T::toRetornoTarifaMensalBaixasCarteira},
    {53, T::toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {54, T::toRetornoTarifaMensalLiquidacoesCarteira},
    {55, T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira},
    {56, T::toRetornoCustasIrregularidade},
    {57, T::toRetornoInstrucaoCancelada},
    {59, T::toRetornoBaixaCreditoCCAtravesSispag},
    {60, T::toRetornoEntradaRejeitadaCarne},
    {61, T::toRetornoTarifaEmissaoAvisoMovimentacaoTitulos},
    {62, T::toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos},
    {63, T::toRetornoTituloSustadoJudicialmente},
    {64, T::toRetornoEntradaConfirmadaRateioCredito},
    {65, T::toRetornoChequePendenteCompensacao},
    {69, T::toRetornoChequeDevolvido},
    {71, T::toRetornoEntradaRegistradaAguardandoAvaliacao},
    {72, T::toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp},
    {73, T::toRetornoConfirmacaoEntradaCobrancaSimples},
    {74, T::toRetornoInstrucaoNegativacaoExpressaRejeitada},
    {75, T::toRetornoConfRecebimentoInstEntradaNegativacaoExpressa},
    {76, T::toRetornoChequeCompensado},
    {77, T::toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa},
    {78, T::toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa},
    {79, T::toRetornoNegativacaoExpressaInformacional},
    {80, T::toRetornoConfEntradaNegativacaoExpressaTarifa},
    {82, T::toRetornoConfCancelamentoNegativacaoExpressaTarifa},
    {83, T::toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa},
    {85, T::toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {86, T::toRetornoTarifaEmailCobrancaAtivaEletronica},
    {87, T::toRetornoTarifaSMSCobrancaAtivaEletronica},
    {88, T::toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {89, T::toRetornoTarifaMensalEmailCobrancaAtivaEletronica},
    {90, T::toRetornoTarifaMensalSMSCobrancaAtivaEletronica},
    {91, T::toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa},
    {92, T::toRetornoTarifaMensalCancelamentoNegativacaoExpressa},
    {93, T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao},
};

// The return code of a kind; `baixaSimples` is the bank's code of the plain write-off.
inline QString CodigoRetorno(T tipo, int baixaSimples)
{
    if (tipo == T::toRetornoBaixaSimples)
        return IntToStrZero(baixaSimples, 2);
    return CodigoDe(kRetorno, tipo, QStringLiteral("02"));
}

inline constexpr Texto kOcorrencias[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação Normal"},
    {7, "07-Baixa Simples"},
};

inline constexpr CodigoTipo kRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarUsoEmpresa},
    {8, T::toRemessaAlterarSeuNumero},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtesto},
    {11, T::toRemessaProtestoFinsFalimentares},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {30, T::toRemessaExcluirSacadorAvalista},
    {31, T::toRemessaOutrasAlteracoes},
    {34, T::toRemessaBaixaporPagtoDiretoCedente},
    {35, T::toRemessaCancelarInstrucao},
    {37, T::toRemessaAlterarVencimentoSustarProtesto},
    {38, T::toRemessaCedenteDiscordaSacado},
    {47, T::toRemessaCedenteSolicitaDispensaJuros},
};

inline constexpr Texto kMotivoConfirmado[] = {
    {1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
};

// Refused entries (also the refused booklet entries).
inline constexpr Texto kMotivoRecusado[] = {
    {3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {5, "DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
    {7, "VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {8, "NOME DO PAGADOR -NÃO INFORMADO OU DESLOCADO"},
    {9, "AGÊNCIA/CONTA -AGÊNCIA ENCERRADA"},
    {10, "LOGRADOURO -NÃO INFORMADO OU DESLOCADO"},
    {11, "CEP -CEP NÃO NUMÉRICO OU CEP INVÁLIDO"},
    {12, "SACADOR/AVALISTA -NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {13, "ESTADO/CEP -CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {14, "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {15, "NOSSO NÚMERO -NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {18, "DATA DE ENTRADA -DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
    {19, "OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
    {21, "AG. COBRADORA -CARTEIRA NÃO ACEITA DEPOSITÁRIA CORRESPONDENTE"},
    {22, "CARTEIRA -CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
    {26, "AGÊNCIA/CONTA -AGÊNCIA/CONTA NÃO LIBERADA PARA OPERAR COM COBRANÇA"},
    {27, "CNPJ INAPTO -CNPJ DO BENEFICIÁRIO INAPTO"},
    {29, "CÓDIGO EMPRESA -CATEGORIA DA CONTA INVÁLIDA"},
    {30, "ENTRADA BLOQUEADA -ENTRADAS BLOQUEADAS, CONTA SUSPENSA EM COBRANÇA"},
    {31, "AGÊNCIA/CONTA -CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {35, "VALOR DO IOF -IOF MAIOR QUE 5%"},
    {36, "QTDADE DE MOEDA -QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO"},
    {37, "CNPJ/CPF DO PAGADOR -NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {42, "NOSSO NÚMERO -NOSSO NÚMERO FORA DE FAIXA"},
    {52, "AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE"},
    {53, "AG. COBRADORA -EMPRESA NÃO ACEITA BANCO CORRESPONDENTE - COBRANÇA MENSAGEM"},
    {54, "DATA DE VENCTO -BANCO CORRESPONDENTE - TÍTULO COM VENCIMENTO INFERIOR A 15 DIAS"},
    {55, "DEP/BCO CORRESP -CEP NÃO PERTENCE À DEPOSITÁRIA INFORMADA"},
    {56, "DT VENCTO/BCO CORRESP -VENCTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA"},
    {57, "DATA DE VENCTO -CEP SÓ DEPOSITÁRIA BCO DO BRASIL COM VENCTO INFERIOR A 8 DIAS"},
    {60, "ABATIMENTO -VALOR DO ABATIMENTO INVÁLIDO"},
    {61, "JUROS DE MORA -JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {63, "DESCONTO DE ANTECIPAÇÃO -VALOR DA IMPORTÂNCIA POR DIA DE DESCONTO (IDD) NÃO PERMITIDO"},
    {64, "DATA DE EMISSÃO -DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {65, "TAXA FINANCTO -TAXA INVÁLIDA (VENDOR)"},
    {66, "DATA DE VENCTO -INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO/MÁXIMO)"},
    {67, "VALOR/QTIDADE -VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO"},
    {68, "CARTEIRA -CARTEIRA INVÁLIDA OU NÃO CADASTRADA NO INTERCÂMBIO DA COBRANÇA"},
    {69, "CARTEIRA -CARTEIRA INVÁLIDA PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {70, "AGÊNCIA/CONTA -BENEFICIÁRIO NÃO CADASTRADO PARA FAZER RATEIO DE CRÉDITO"},
    {78, "AGÊNCIA/CONTA -DUPLICIDADE DE AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO DE CRÉDITO"},
    {80, "AGÊNCIA/CONTA -QUANTIDADE DE CONTAS BENEFICIÁRIAS DO RATEIO MAIOR DO QUE O PERMITIDO"},
    {81, "AGÊNCIA/CONTA -CONTA PARA RATEIO DE CRÉDITO INVÁLIDA / NÃO PERTENCE AO BANCO"},
    {82, "DESCONTO/ABATI-MENTO -DESCONTO/ABATIMENTO NÃO PERMITIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {83, "VALOR DO TÍTULO -VALOR DO TÍTULO MENOR QUE A SOMA DOS VALORES ESTIPULADOS PARA RATEIO"},
    {84, "AGÊNCIA/CONTA -AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO É A CENTRALIZADORA DE CRÉDITO DO BENEFICIÁRIO"},
    {85, "AGÊNCIA/CONTA -AGÊNCIA/CONTA DO BENEFICIÁRIO É CONTRATUAL / RATEIO DE CRÉDITO NÃO PERMITIDO"},
    {86, "TIPO DE VALOR -CÓDIGO DO TIPO DE VALOR INVÁLIDO / NÃO PREVISTO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {87, "AGÊNCIA/CONTA -REGISTRO TIPO 4 SEM INFORMAÇÃO DE AGÊNCIAS/CONTAS BENEFICIÁRIAS DO RATEIO"},
    {90, "NRO DA LINHA -COBRANÇA MENSAGEM - NÚMERO DA LINHA DA MENSAGEM INVÁLIDO OU QUANTIDADE DE LINHAS EXCEDIDAS"},
    {91, "DAC -DAC AGÊNCIA / CONTA CORRENTE INVÁLIDO"},
    {92, "DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {93, "ESTADO -SIGLA ESTADO INVÁLIDA"},
    {94, "ESTADO -SIGLA ESTADO INCOMPATÍVEL COM CEP DO PAGADOR"},
    {95, "CEP -CEP DO PAGADOR NÃO NUMÉRICO OU INVÁLIDO"},
    {96, "ENDEREÇO -ENDEREÇO / NOME / CIDADE PAGADOR INVÁLIDO"},
    {97, "COBRANÇA MENSAGEM -SEM MENSAGEM (SÓ DE CAMPOS FIXOS), PORÉM COM REGISTRO DO TIPO 7 OU 8"},
    {98, "FLASH INVÁLIDO -REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH INFORMADO DIFERENTE DO CADASTRADO"},
    {99, "FLASH INVÁLIDO -CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM CORRESPONDENTE"},
};

inline constexpr Texto kMotivoAlteracaoRejeitada[] = {
    {2, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {4, "SIGLA DO ESTADO INVÁLIDA"},
    {5, "DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {6, "VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {8, "NOME DO PAGADOR COM O MESMO CONTEÚDO"},
    {9, "AGÊNCIA/CONTA INCORRETA"},
    {11, "CEP INVÁLIDO"},
    {13, "SEU NÚMERO COM O MESMO CONTEÚDO"},
    {16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {21, "AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIA OU EM ENCERRAMENTO"},
    {53, "INSTRUÇÃO COM O MESMO CONTEÚDO"},
    {54, "DATA VENCIMENTO PARA BANCOS CORRESPONDENTES INFERIOR AO ACEITO PELO BANCO"},
    {55, "ALTERAÇÕES IGUAIS PARA O MESMO CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {56, "CNPJ/CPF INVÁLIDO NÃO NUMÉRICO OU ZERADO"},
    {57, "PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {60, "VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE N.S. - MOEDA VARIÁVEL"},
    {61, "TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"},
    {66, "ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS - MOEDA VARIÁVEL"},
    {81, "ALTERAÇÃO BLOQUEADA - TÍTULO COM PROTESTO"},
};

inline constexpr Texto kMotivoBaixaRejeitada[] = {
    {1, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {4, "NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {5, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {6, "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {7, "COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {8, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
};

inline constexpr Texto kMotivoInstrucaoRejeitada[] = {
    {1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {6, "NOSSO NÚMERO IGUAL A ZEROS"},
    {9, "CNPJ/CPF DO SACADOR/AVALISTA INVÁLIDO"},
    {10, "VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {14, "REGISTRO EM DUPLICIDADE"},
    {15, "CNPJ/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {21, "TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {22, "TÍTULO BAIXADO OU LIQUIDADO"},
    {23, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {24, "INSTRUÇÃO INCOMPATÍVEL - EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {25, "INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {26, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {27, "INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {28, "JÁ EXISTE UMA MESMA INSTRUÇÃO CADASTRADA ANTERIORMENTE PARA O TÍTULO"},
    {29, "VALOR LÍQUIDO + VALOR DO ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO"},
    {30, "EXISTE UMA INSTRUÇÃO DE NÃO PROTESTAR ATIVA PARA O TÍTULO"},
    {31, "EXISTE UMA OCORRÊNCIA DO SACADO QUE BLOQUEIA A INSTRUÇÃO"},
    {32, "DEPOSITÁRIA DO TÍTULO = 9999 OU CARTEIRA NÃO ACEITA PROTESTO"},
    {33, "ALTERAÇÃO DE VENCIMENTO IGUAL À REGISTRADA NO SISTEMA OU QUE TORNA O TÍTULO VENCIDO"},
    {34, "INSTRUÇÃO DE EMISSÃO DE AVISO DE COBRANÇA PARA TÍTULO VENCIDO ANTES DO VENCIMENTO"},
    {35, "SOLICITAÇÃO DE CANCELAMENTO DE INSTRUÇÃO INEXISTENTE"},
    {36, "TÍTULO SOFRENDO ALTERAÇÃO DE CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {37, "INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
};

inline constexpr Texto kMotivoCobrancaContratual[] = {
    {16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {40, "NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {41, "AUTOMATICAMENTE REJEITADA"},
    {42, "CONFIRMA RECEBIMENTO DE INSTRUÇÃO - PENDENTE DE ANÁLISE"},
};

inline constexpr Texto kMotivoChequeDevolvido[] = {
    {11, "CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {12, "CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {13, "CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {14, "PRÁTICA ESPÚRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {20, "FOLHA DE CHEQUE CANCELADA POR SOLICITAÇÃO DO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {21, "CONTRA-ORDEM OU OPOSIÇÃO AO PAGAMENTO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {22, "DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURA - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {23, "CHEQUES EMITIDOS POR ENTIDADES E ÓRGÃOS PÚBLICOS - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {24, "BLOQUEIO JUDICIAL OU DETERMINAÇÃO DO BANCO CENTRAL - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {25, "CANCELAMENTO DE TALONÁRIO PELO BANCO SACADO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {28, "CONTRA-ORDEM OU OPOSIÇÃO POR FURTO OU ROUBO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {29, "CHEQUE BLOQUEADO POR FALTA DE CONFIRMAÇÃO DO RECEBIMENTO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {30, "FURTO OU ROUBO DE MALOTES - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {31, "ERRO FORMAL - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {32, "AUSÊNCIA OU IRREGULARIDADE NA APLICAÇÃO DO CARIMBO DE COMPENSAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {33, "DIVERGÊNCIA DE ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {34, "CHEQUE APRESENTADO POR ESTABELECIMENTO NÃO DESTINATÁRIO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {35, "CHEQUE FRAUDADO, EMITIDO SEM PRÉVIO CONTROLE - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {36, "CHEQUE EMITIDO COM MAIS DE UM ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {40, "MOEDA INVÁLIDA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {41, "CHEQUE APRESENTADO A BANCO QUE NÃO O SACADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {42, "CHEQUE NÃO COMPENSÁVEL NA SESSÃO OU SISTEMA DE COMPENSAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {43, "CHEQUE DEVOLVIDO ANTERIORMENTE PELOS MOTIVOS 21, 22, 23, 24, 31 OU 34 - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {44, "CHEQUE PRESCRITO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {45, "CHEQUE EMITIDO POR ENTIDADE OBRIGADA A OUTRA FORMA DE PAGAMENTO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {48, "CHEQUE DE VALOR SUPERIOR AO PERMITIDO SEM IDENTIFICAÇÃO DO BENEFICIÁRIO - PASSÍVEL DE REAPRESENTAÇÃO: "
         "SIM"},
    {49, "REMESSA NULA, CARACTERIZADA PELA REAPRESENTAÇÃO DE CHEQUE DEVOLVIDO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
};

inline constexpr Texto kMotivoAlegacao[] = {
    {1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {1321, "SOLICITA A DISPENSA DOS JUROS DE MORA"},
    {1339, "NÃO RECEBEU A MERCADORIA"},
    {1347, "A MERCADORIA CHEGOU ATRASADA"},
    {1354, "A MERCADORIA CHEGOU AVARIADA"},
    {1362, "A MERCADORIA CHEGOU INCOMPLETA"},
    {1370, "A MERCADORIA NÃO CONFERE COM O PEDIDO"},
    {1388, "A MERCADORIA ESTÁ À DISPOSIÇÃO"},
    {1396, "DEVOLVEU A MERCADORIA"},
    {1404, "NÃO RECEBEU A FATURA"},
    {1412, "A FATURA ESTÁ EM DESACORDO COM A NOTA FISCAL"},
    {1420, "O PEDIDO DE COMPRA FOI CANCELADO"},
    {1438, "A DUPLICATA FOI CANCELADA"},
    {1446, "QUE NADA DEVE OU COMPROU"},
    {1453, "QUE MANTÉM ENTENDIMENTOS COM O SACADOR"},
    {1461, "QUE PAGARÁ O TÍTULO EM:"},
    {1479, "QUE PAGOU O TÍTULO DIRETAMENTE AO BENEFICIÁRIO EM:"},
    {1487, "QUE PAGARÁ O TÍTULO DIRETAMENTE AO BENEFICIÁRIO EM:"},
    {1495, "QUE O VENCIMENTO CORRETO É:"},
    {1503, "QUE TEM DESCONTO OU ABATIMENTO DE:"},
    {1719, "PAGADOR NÃO FOI LOCALIZADO; CONFIRMAR ENDEREÇO"},
    {1727, "PAGADOR ESTÁ EM REGIME DE CONCORDATA"},
    {1735, "PAGADOR ESTÁ EM REGIME DE FALÊNCIA"},
    {1750, "PAGADOR SE RECUSA A PAGAR JUROS BANCÁRIOS"},
    {1768, "PAGADOR SE RECUSA A PAGAR COMISSÃO DE PERMANÊNCIA"},
    {1776, "NÃO FOI POSSÍVEL A ENTREGA DO BOLETO AO PAGADOR"},
    {1784, "BOLETO NÃO ENTREGUE, MUDOU-SE / DESCONHECIDO"},
    {1792, "BOLETO NÃO ENTREGUE, CEP ERRADO / INCOMPLETO"},
    {1800, "BOLETO NÃO ENTREGUE, NÚMERO NÃO EXISTE / ENDEREÇO INCOMPLETO"},
    {1818, "BOLETO NÃO RETIRADO PELO PAGADOR. REENVIADO PELO CORREIO"},
    {1826, "ENDEREÇO DE E-MAIL INVÁLIDO. BOLETO ENVIADO PELO CORREIO"},
};

inline QString DescricaoMotivo(T tipo, int motivo)
{
    QString texto;
    switch (tipo) {
    case T::toRetornoRegistroConfirmado: texto = TextoDe(kMotivoConfirmado, motivo); break;
    case T::toRetornoRegistroRecusado:
    case T::toRetornoEntradaRejeitadaCarne: texto = TextoDe(kMotivoRecusado, motivo); break;
    case T::toRetornoAlteracaoDadosRejeitados: texto = TextoDe(kMotivoAlteracaoRejeitada, motivo); break;
    case T::toRetornoBaixaRejeitada: texto = TextoDe(kMotivoBaixaRejeitada, motivo); break;
    case T::toRetornoInstrucaoRejeitada: texto = TextoDe(kMotivoInstrucaoRejeitada, motivo); break;
    case T::toRetornoCobrancaContratual: texto = TextoDe(kMotivoCobrancaContratual, motivo); break;
    case T::toRetornoChequeDevolvido: texto = TextoDe(kMotivoChequeDevolvido, motivo); break;
    case T::toRetornoAlegacaoDoSacado: texto = TextoDe(kMotivoAlegacao, motivo); break;
    default: break;
    }
    if (!texto.isEmpty())
        return texto;
    // Two digits; a longer code keeps its first two.
    return QString::number(motivo).rightJustified(2, u'0').left(2) + QStringLiteral(" - Outros Motivos");
}

} // namespace doda::apoio::interbs2
