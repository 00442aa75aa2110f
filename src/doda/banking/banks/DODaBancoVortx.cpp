#include "DODaBancoVortx.h"

#include "DODaBancoApoio.h"

#include <QDir>
#include <QFileInfo>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const CodigoTipo kCodigos[] = {
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoAlteracaoDadosNovaEntrada},
    {5, T::toRetornoAlteracaoDadosBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoBaixaSimples},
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

const CodigoTipo kVortxRemessa[] = {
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

const Texto kMotivoAlegacaoDoSacado[] = {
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
    {1479, "QUE PAGOU O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {1487, "QUE PAGARÁ O TÍTULO DIRETAMENTE AO CEDENTE EM:"},
    {1495, "QUE O VENCIMENTO CORRETO É:"},
    {1503, "QUE TEM DESCONTO OU ABATIMENTO DE:"},
    {1719, "SACADO NÃO FOI LOCALIZADO; CONFIRMAR ENDEREÇO"},
    {1727, "SACADO ESTÁ EM REGIME DE CONCORDATA"},
    {1735, "SACADO ESTÁ EM REGIME DE FALÊNCIA"},
    {1750, "SACADO SE RECUSA A PAGAR JUROS BANCÁRIOS"},
    {1768, "SACADO SE RECUSA A PAGAR COMISSÃO DE PERMANÊNCIA"},
    {1776, "NÃO FOI POSSÍVEL A ENTREGA DO BLOQUETO AO SACADO"},
    {1784, "BLOQUETO NÃO ENTREGUE, MUDOU-SE/DESCONHECIDO"},
    {1792, "BLOQUETO NÃO ENTREGUE, CEP ERRADO/INCOMPLETO"},
    {1800, "BLOQUETO NÃO ENTREGUE, NÚMERO NÃO EXISTE/ENDEREÇO INCOMPLETO"},
    {1818, "BLOQUETO NÃO RETIRADO PELO SACADO. REENVIADO PELO CORREIO"},
    {1826, "ENDEREÇO DE E-MAIL INVÁLIDO. BLOQUETO ENVIADO PELO CORREIO"},
};

const Texto kMotivoAlteracaoDadosRejeitados[] = {
    {2, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {4, "SIGLA DO ESTADO INVÁLIDA"},
    {5, "DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {6, "VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {8, "NOME DO SACADO COM O MESMO CONTEÚDO"},
    {9, "AGÊNCIA/CONTA INCORRETA"},
    {11, "CEP INVÁLIDO"},
    {13, "SEU NÚMERO COM O MESMO CONTEÚDO"},
    {16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {21, "AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIA OU EM ENCERRAMENTO"},
    {53, "INSTRUÇÃO COM O MESMO CONTEÚDO"},
    {54, "DATA VENCIMENTO PARA BANCOS CORRESPONDENTES INFERIOR AO ACEITO PELO BANCO"},
    {55, "ALTERAÇÕES IGUAIS PARA O MESMO CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {56, "CGC/CPF INVÁLIDO NÃO NUMÉRICO OU ZERADO"},
    {57, "PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {60, "VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE N.S. - MOEDA VARIÁVEL"},
    {61, "TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"},
    {66, "ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS - MOEDA VARIÁVEL"},
    {81, "ALTERAÇÃO BLOQUEADA - TÍTULO COM PROTESTO"},
};

const Texto kMotivoBaixaRejeitada[] = {
    {1, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {4, "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {5, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {6, "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {7, "COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {8, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
};

const Texto kMotivoChequeDevolvido[] = {
    {11, "CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {12, "CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO "},
    {13, "CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {14, "PRÁTICA ESPÚRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {20, "FOLHA DE CHEQUE CANCELADA POR SOLICITAÇÃO DO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {21, "CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO PELO EMITENTE OU PELO PORTADOR - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {22, "DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURAb - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {23, "CHEQUES EMITIDOS POR ENTIDADES E ÓRGÃOS DA ADMINISTRAÇÃO PÚBLICA FEDERAL DIRETA E INDIRETA, EM DESACORDO COM OS REQUISITOS CONSTANTES DO ARTIGO 74, § 2º, DO DECRETO-LEI Nº 200, DE 25.02.1967. - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {24, "BLOQUEIO JUDICIAL OU DETERMINAÇÃO DO BANCO CENTRAL DO BRASIL - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {25, "CANCELAMENTO DE TALONÁRIO PELO BANCO SACADO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {28, "CONTRA-ORDEM (OU REVOGAÇÃO) OU OPOSIÇÃO (OU SUSTAÇÃO) AO PAGAMENTO OCASIONADA POR FURTO OU ROUBO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {29, "CHEQUE BLOQUEADO POR FALTA DE CONFIRMAÇÃO DO RECEBIMENTO DO TALONÁRIO PELO CORRENTISTA - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {30, "FURTO OU ROUBO DE MALOTES - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {31, "ERRO FORMAL (SEM DATA DE EMISSÃO, COM O MÊS GRAFADO NUMERICAMENTE, AUSÊNCIA DE ASSINATURA, NÃO-REGISTRO DO VALOR POR EXTENSO) - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {32, "AUSÊNCIA OU IRREGULARIDADE NA APLICAÇÃO DO CARIMBO DE COMPENSAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {33, "DIVERGÊNCIA DE ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {34, "CHEQUE APRESENTADO POR ESTABELECIMENTO BANCÁRIO QUE NÃO O INDICADO NO CRUZAMENTO EM PRETO, SEM O ENDOSSO-MANDATO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {35, "CHEQUE FRAUDADO, EMITIDO SEM PRÉVIO CONTROLE OU RESPONSABILIDADE DO ESTABELECIMENTO BANCÁRIO (\"CHEQUE UNIVERSAL\"), OU AINDA COM ADULTERAÇÃO DA PRAÇA SACADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {36, "CHEQUE EMITIDO COM MAIS DE UM ENDOSSO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {40, "MOEDA INVÁLIDA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {41, "CHEQUE APRESENTADO A BANCO QUE NÃO O SACADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {42, "CHEQUE NÃO-COMPENSÁVEL NA SESSÃO OU SISTEMA DE COMPENSAÇÃO EM QUE FOI APRESENTADO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {43, "CHEQUE, DEVOLVIDO ANTERIORMENTE PELOS MOTIVOS 21, 22, 23, 24, 31 OU 34, NÃO-PASSÍVEL DE REAPRESENTAÇÃO EM VIRTUDE DE PERSISTIR O MOTIVO DA DEVOLUÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {44, "CHEQUE PRESCRITO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {45, "CHEQUE EMITIDO POR ENTIDADE OBRIGADA A REALIZAR MOVIMENTAÇÃO E UTILIZAÇÃO DE RECURSOS FINANCEIROS DO TESOURO NACIONAL MEDIANTE ORDEM BANCÁRIA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
    {48, "CHEQUE DE VALOR SUPERIOR AO ESTABELECIDO, EMITIDO SEM A IDENTIFICAÇÃO DO BENEFICIÁRIO, DEVENDO SER DEVOLVIDO A QUALQUER TEMPO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {49, "REMESSA NULA, CARACTERIZADA PELA REAPRESENTAÇÃO DE CHEQUE DEVOLVIDO PELOS MOTIVOS 12, 13, 14, 20, 25, 28, 30, 35, 43, 44 E 45, PODENDO A SUA DEVOLUÇÃO OCORRER A QUALQUER TEMPO - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
};

const Texto kMotivoCobrancaContratual[] = {
    {16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {40, "NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {41, "AUTOMATICAMENTE REJEITADA"},
    {42, "CONFIRMA RECEBIMENTO DE INSTRUÇÃO - PENDENTE DE ANÁLISE"},
};

const Texto kMotivoRegistroRecusado[] = {
    {3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {5, "DATA VENCIMENTO -PRAZO DA OPERAÇÃO MENOR QUE PRAZO MÍNIMO OU MAIOR QUE O MÁXIMO"},
    {7, "VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {8, "NOME DO SACADO -NÃO INFORMADO OU DESLOCADO"},
    {9, "AGENCIA/CONTA -AGÊNCIA ENCERRADA"},
    {10, "LOGRADOURO -NÃO INFORMADO OU DESLOCADO"},
    {11, "CEP -CEP NÃO NUMÉRICO"},
    {12, "SACADOR / AVALISTA -NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {13, "ESTADO/CEP -CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {14, "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {15, "NOSSO NÚMERO -NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {18, "DATA DE ENTRADA -DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
    {19, "OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
    {21, "AG. COBRADORA - CARTEIRA NÃO ACEITA DEPOSITÁRIA CORRESPONDENTE/ESTADO DA AGÊNCIA DIFERENTE DO ESTADO DO SACADO/AG. COBRADORA NÃO CONSTA NO CADASTRO OU ENCERRANDO"},
    {22, "CARTEIRA -CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
    {26, "AGÊNCIA/CONTA -AGÊNCIA/CONTA NÃO LIBERADA PARA OPERAR COM COBRANÇA"},
    {27, "CNPJ INAPTO -CNPJ DO CEDENTE INAPTO"},
    {29, "CÓDIGO EMPRESA -CATEGORIA DA CONTA INVÁLIDA"},
    {30, "ENTRADA BLOQUEADA -ENTRADAS BLOQUEADAS, CONTA SUSPENSA EM COBRANÇA"},
    {31, "AGÊNCIA/CONTA -CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {35, "VALOR DO IOF -IOF MAIOR QUE 5%"},
    {36, "QTDADE DE MOEDA -QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO"},
    {37, "CNPJ/CPF DO SACADO -NÃO NUMÉRICO OU IGUAL A ZEROS"},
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
    {66, "DATA DE VENCTO -INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {67, "VALOR/QTIDADE -VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO"},
    {68, "CARTEIRA -CARTEIRA INVÁLIDA"},
    {69, "CARTEIRA -CARTEIRA INVÁLIDA PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {70, "AGÊNCIA/CONTA -CEDENTE NÃO CADASTRADO PARA FAZER RATEIO DE CRÉDITO"},
    {78, "AGÊNCIA/CONTA -DUPLICIDADE DE AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO DE CRÉDITO"},
    {80, "AGÊNCIA/CONTA -QUANTIDADE DE CONTAS BENEFICIÁRIAS DO RATEIO MAIOR DO QUE O PERMITIDO (MÁXIMO DE 30 CONTAS POR TÍTULO)"},
    {81, "AGÊNCIA/CONTA -CONTA PARA RATEIO DE CRÉDITO INVÁLIDA / NÃO PERTENCE AO ITAÚ"},
    {82, "DESCONTO/ABATI-MENTO -DESCONTO/ABATIMENTO NÃO PERMITIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {83, "VALOR DO TÍTULO -VALOR DO TÍTULO MENOR QUE A SOMA DOS VALORES ESTIPULADOS PARA RATEIO"},
    {84, "AGÊNCIA/CONTA -AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO É A CENTRALIZADORA DE CRÉDITO DO CEDENTE"},
    {85, "AGÊNCIA/CONTA -AGÊNCIA/CONTA DO CEDENTE É CONTRATUAL / RATEIO DE CRÉDITO NÃO PERMITIDO"},
    {86, "TIPO DE VALOR -CÓDIGO DO TIPO DE VALOR INVÁLIDO / NÃO PREVISTO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {87, "AGÊNCIA/CONTA -REGISTRO TIPO 4 SEM INFORMAÇÃO DE AGÊNCIAS/CONTAS BENEFICIÁRIAS DO RATEIO"},
    {90, "NRO DA LINHA -COBRANÇA MENSAGEM - NÚMERO DA LINHA DA MENSAGEM INVÁLIDO"},
    {91, "DAC -DAC AGÊNCIA / CONTA CORRENTE INVÁLIDO"},
    {92, "DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {93, "ESTADO -SIGLA ESTADO INVÁLIDA"},
    {94, "ESTADO -SIGLA ESTADA INCOMPATÍVEL COM CEP DO SACADO"},
    {95, "CEP -CEP DO SACADO NÃO NUMÉRICO OU INVÁLIDO"},
    {96, "ENDEREÇO -ENDEREÇO / NOME / CIDADE SACADO INVÁLIDO"},
    {97, "SEM MENSAGEM -COBRANÇA MENSAGEM SEM MENSAGEM (SÓ DE CAMPOS FIXOS), PORÉM COM REGISTRO DO TIPO 7 OU 8"},
    {98, "FLASH INVÁLIDO -REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH INFORMADO DIFERENTE DO CADASTRADO"},
    {99, "FLASH INVÁLIDO -CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM CORRESPONDENTE"},
};

const Texto kMotivoInstrucaoCancelada[] = {
    {1156, "NÃO PROTESTAR"},
    {2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
};

const Texto kMotivoInstrucaoProtestoRejeitadaSustadaOuPendente[] = {
    {1610, "DOCUMENTAÇÃO SOLICITADA AO CEDENTE"},
    {3111, "SUSTAÇÃO SOLICITADA AG. CEDENTE"},
    {3228, "ATOS DA CORREGEDORIA ESTADUAL"},
    {3244, "PROTESTO SUSTADO / CEDENTE NÃO ENTREGOU A DOCUMENTAÇÃO"},
    {3269, "DATA DE EMISSÃO DO TÍTULO INVÁLIDA/IRREGULAR"},
    {3301, "CGC/CPF DO SACADO INVÁLIDO/INCORRETO"},
    {3319, "SACADOR/AVALISTA E PESSOA FÍSICA"},
    {3327, "CEP DO SACADO INCORRETO"},
    {3335, "DEPOSITÁRIA INCOMPATÍVEL COM CEP DO SACADO"},
    {3343, "CGC/CPF SACADOR INVALIDO/INCORRETO"},
    {3350, "ENDEREÇO DO SACADO INSUFICIENTE"},
    {3368, "PRAÇA PAGTO INCOMPATÍVEL COM ENDEREÇO"},
    {3376, "FALTA NÚMERO/ESPÉCIE DO TÍTULO"},
    {3384, "TÍTULO ACEITO S/ ASSINATURA DO SACADOR"},
    {3392, "TÍTULO ACEITO S/ ENDOSSO CEDENTE OU IRREGULAR"},
    {3400, "TÍTULO SEM LOCAL OU DATA DE EMISSÃO"},
    {3418, "TÍTULO ACEITO COM VALOR EXTENSO DIFERENTE DO NUMÉRICO"},
    {3426, "TÍTULO ACEITO DEFINIR ESPÉCIE DA DUPLICATA"},
    {3434, "DATA EMISSÃO POSTERIOR AO VENCIMENTO"},
    {3442, "TÍTULO ACEITO DOCUMENTO NÃO PROSTESTÁVEL"},
    {3459, "TÍTULO ACEITO EXTENSO VENCIMENTO IRREGULAR"},
    {3467, "TÍTULO ACEITO FALTA NOME FAVORECIDO"},
    {3475, "TÍTULO ACEITO FALTA PRAÇA DE PAGAMENTO"},
    {3483, "TÍTULO ACEITO FALTA CPF ASSINANTE CHEQUE"},
};

const Texto kMotivoInstrucaoRejeitada[] = {
    {1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {6, "NOSSO NÚMERO IGUAL A ZEROS"},
    {9, "CGC/CPF DO SACADOR/AVALISTA INVÁLIDO"},
    {10, "VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {14, "REGISTRO EM DUPLICIDADE"},
    {15, "CGC/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {21, "TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {22, "TÍTULO BAIXADO OU LIQUIDADO"},
    {23, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {24, "INSTRUÇÃO INCOMPATÍVEL - EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {25, "INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {26, "INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {27, "INSTRUÇÃO NÃO ACEITA POR NÃO TER SIDO EMITIDA A ORDEM DE PROTESTO AO CARTÓRIO"},
    {28, "JÁ EXISTE UMA MESMA INSTRUÇÃO CADASTRADA ANTERIORMENTE PARA O TÍTULO"},
    {29, "VALOR LÍQUIDO + VALOR DO ABATIMENTO DIFERENTE DO VALOR DO TÍTULO REGISTRADO, OU VALORDO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {30, "EXISTE UMA INSTRUÇÃO DE NÃO PROTESTAR ATIVA PARA O TÍTULO"},
    {31, "EXISTE UMA OCORRÊNCIA DO SACADO QUE BLOQUEIA A INSTRUÇÃO"},
    {32, "DEPOSITÁRIA DO TÍTULO = 9999 OU CARTEIRA NÃO ACEITA PROTESTO"},
    {33, "ALTERAÇÃO DE VENCIMENTO IGUAL À REGISTRADA NO SISTEMA OU QUE TORNA O TÍTULO VENCIDO"},
    {34, "INSTRUÇÃO DE EMISSÃO DE AVISO DE COBRANÇA PARA TÍTULO VENCIDO ANTES DO VENCIMENTO"},
    {35, "SOLICITAÇÃO DE CANCELAMENTO DE INSTRUÇÃO INEXISTENTE"},
    {36, "TÍTULO SOFRENDO ALTERAÇÃO DE CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {37, "INSTRUÇÃO NÃO PERMITIDA PARA A CARTEIRA"},
};

const Texto kMotivoRegistroConfirmado[] = {
    {1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
};

QString MotivoPorTipo(TDODaTipoOcorrencia tipo, int codigo)
{
    switch (tipo) {
    case T::toRetornoAlegacaoDoSacado:
        return TextoDe(kMotivoAlegacaoDoSacado, codigo);
    case T::toRetornoAlteracaoDadosRejeitados:
        return TextoDe(kMotivoAlteracaoDadosRejeitados, codigo);
    case T::toRetornoBaixaRejeitada:
        return TextoDe(kMotivoBaixaRejeitada, codigo);
    case T::toRetornoChequeDevolvido:
        return TextoDe(kMotivoChequeDevolvido, codigo);
    case T::toRetornoCobrancaContratual:
        return TextoDe(kMotivoCobrancaContratual, codigo);
    case T::toRetornoEntradaRejeitadaCarne:
    case T::toRetornoRegistroRecusado:
        return TextoDe(kMotivoRegistroRecusado, codigo);
    case T::toRetornoInstrucaoCancelada:
        return TextoDe(kMotivoInstrucaoCancelada, codigo);
    case T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente:
        return TextoDe(kMotivoInstrucaoProtestoRejeitadaSustadaOuPendente, codigo);
    case T::toRetornoInstrucaoRejeitada:
        return TextoDe(kMotivoInstrucaoRejeitada, codigo);
    case T::toRetornoRegistroConfirmado:
        return TextoDe(kMotivoRegistroConfirmado, codigo);
    default:
        return QString();
    }
}

[[noreturn]] void SemCNAB240()
{
    throw platform::Exception(u"CNAB240 não permitido para o layout deste banco."_s);
}

// A text of digits written back without leading zeros, however long (an 11-digit nosso número
// goes beyond a 32-bit number); anything else raises the number-conversion error.
QString ComoNumero(const QString& texto)
{
    const QString digitos = texto.trimmed();
    if (digitos.isEmpty() || OnlyNumber(digitos) != digitos)
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(texto));
    qsizetype zeros = 0;
    while (zeros < digitos.size() - 1 && digitos.at(zeros) == u'0')
        ++zeros;
    return digitos.mid(zeros);
}

// Modulo 11 with weights 9 down to 2 from the right: remainders 0 and 10 give "0", any other is
// the digit.
QString Resto11(const QString& digitos)
{
    int soma = 0, peso = 9;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < u'0' || c > u'9')
            continue;
        soma += (c.unicode() - u'0') * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto == 0 || resto == 10 ? u"0"_s : QString::number(resto);
}

} // namespace

TDODaBancoVortx::TDODaBancoVortx(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 310;
    Digito = 7;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 9;
    TamanhoCarteira = 3;
    CodigosMoraAceitos = QStringLiteral("012");
    Nome = QStringLiteral("VORTX");
}

QString TDODaBancoVortx::CalcularDigitoModulo11(const QString& digitos)
{
    const QString digito = Resto11(digitos);
    return digito == u"0"_s ? u"1"_s : digito;
}

QString TDODaBancoVortx::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    return Resto11(doda::PadLeft(ComoNumero(titulo.NossoNumero()), 11, u'0'));
}

QString TDODaBancoVortx::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(ComoNumero(c.Agencia()), 4, u'0') + doda::PadLeft(ComoNumero(c.Conta() + c.ContaDigito), 10, u'0')
           + doda::PadLeft(ComoNumero(titulo.NossoNumero()), 11, u'0');
}

void TDODaBancoVortx::MontarNossoNumeroComDigito(TDODaTitulo& titulo, QString& nossoNumero, QString& digito)
{
    nossoNumero = u"0"_s;
    digito = u"0"_s;
    const QString nosso = titulo.NossoNumero();
    if (Cedente().ResponEmissao == TDODaResponEmissao::tbBancoEmite) {
        if (nosso.isEmpty() || nosso == QString(11, u'0')) {
            nossoNumero = QString(TamanhoMaximoNossoNum, u'0');
        } else {
            nossoNumero = nosso;
            digito = CalcularDigitoNossoNumero(titulo);
        }
    } else {
        nossoNumero = nosso;
        digito = nosso.isEmpty() ? u"0"_s : CalcularDigitoNossoNumero(titulo);
    }
}

QString TDODaBancoVortx::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoVortx::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(ComoNumero(c.Agencia()), 4, u'0') + u'/' + c.CodigoCedente.chopped(std::min<qsizetype>(1, c.CodigoCedente.size()))
           + u'-' + c.CodigoCedente.right(1);
}

// The prefix ("CVX"), the day and the account, a counter from 01 and ".REM" (".TST" in test
// mode), in the remittance folder.
QString TDODaBancoVortx::NomeArquivoRemessa()
{
    TDODaBoleto& boleto = Boleto();
    const QDir pasta(boleto.DirArqRemessa);
    if (!boleto.NomeArqRemessa.isEmpty())
        return pasta.filePath(boleto.NomeArqRemessa);
    const QString prefixo = boleto.PrefixArqRemessa.isEmpty() ? u"CVX"_s : boleto.PrefixArqRemessa;
    const QString extensao = boleto.Homologacao ? u".TST"_s : u".REM"_s;
    const QString base = prefixo + boleto.Agora().date().toString(u"ddMMyy"_s) + doda::PadLeft(Cedente().Conta(), 9, u'0');
    for (int n = 1; n < 100; ++n) {
        const QString nome = pasta.filePath(base + IntToStrZero(n, 2) + extensao);
        if (!QFileInfo::exists(nome))
            return nome;
    }
    throw EDODaBoleto(u"Não há nome livre para o arquivo de remessa de hoje na pasta:\r\n"_s + boleto.DirArqRemessa);
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoVortx::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 46, Cedente().CodigoTransmissao, u"Código de transmissão"_s)
        .Alfa(47, 76, TiraAcentos(Cedente().Nome), u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, u"Vortx"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 110)
        .Num(111, 117, numeroRemessa, u"Número da remessa"_s)
        .Brancos(118, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoVortx::GerarHeaderRemessaCNAB240(int)
{
    SemCNAB240();
}

void TDODaBancoVortx::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);

    for (const QChar ch : titulo.NumeroDocumento)
        if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'))
            throw platform::Exception(u"Para o banco Vórtx o campo Número documento pode conter apenas números"_s);
    if (titulo.CodigoMoraJuros != TDODaCodigoJuros::cjValorDia)
        throw platform::Exception(
            u"Para o banco Vórtx os tipos aceitos para a propriedade \"CodigoMoraJuros\" são: [cjValorDia]."_s);
    if (Positivo(titulo.ValorDesconto) && !titulo.DataDesconto.isValid())
        throw platform::Exception(u"Para o banco Vórtx informe a propriedade \"DataDesconto\" quando o "
                                  u"\"ValorDesconto\" for maior que zero."_s);
    if (s.Pessoa != TDODaPessoa::pFisica && s.Pessoa != TDODaPessoa::pJuridica)
        throw platform::Exception(
            u"Para o banco Vórtx os tipos aceitos para a propriedade \"Sacado.Pessoa\" são: [pFisica, pJuridica]."_s);

    const QString especie = titulo.EspecieDoc == u"DM"_s ? u"01"_s
                            : titulo.EspecieDoc == u"DS"_s ? u"12"_s
                                                           : doda::PadLeft(titulo.EspecieDoc, 2).left(2);
    QString mensagem;
    for (const QString& l : titulo.Mensagem)
        mensagem += l + u' ';
    QString endereco;
    for (const QString& parte : {s.Logradouro.trimmed(), s.Numero.trimmed(), s.Complemento.trimmed()})
        endereco += (endereco.isEmpty() ? QString() : u" "_s) + parte;
    const QString cidade = doda::PadRight(TiraAcentos(s.Cidade.left(10).trimmed()), 10) + s.UF.trimmed();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 3, u"100"_s)
        .Num(4, 17, OnlyAlphaNum(c.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Num(18, 24, titulo.Carteira().trimmed(), u"Carteira"_s)
        .Num(25, 29, ComoNumero(c.Agencia()), u"Agência"_s)
        .Num(30, 30, c.AgenciaDigito, u"Dígito da agência"_s)
        .Num(31, 37, ComoNumero(c.Conta()), u"Conta"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(63, 65, u"310"_s)
        .Fixo(66, 66, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Num(67, 70, RoundToEven(titulo.PercentualMulta * 100), u"Percentual de multa"_s)
        .Num(71, 81, nossoNumero, u"Nosso número"_s)
        .Alfa(82, 82, digito, u"Dígito do nosso número"_s)
        .Brancos(83, 92)
        .Fixo(93, 93, c.ResponEmissao == TDODaResponEmissao::tbCliEmite ? u"2"_s : u"1"_s)
        .Brancos(94, 108)
        .Fixo(109, 110, u"01"_s)
        .Num(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 147)
        .Fixo(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, u"A"_s)
        .Data(151, 156, Boleto().Agora().date(), u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1, u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2, u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, Positivo(titulo.ValorDesconto) ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, s.Pessoa == TDODaPessoa::pFisica ? u"01"_s : u"02"_s)
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, TiraAcentos(s.NomeSacado), u"Nome do pagador"_s)
        .Alfa(275, 314, TiraAcentos(endereco), u"Endereço do pagador"_s)
        .Alfa(315, 326, TiraAcentos(mensagem).left(12), u"Mensagem"_s)
        .Num(327, 334, OnlyNumber(s.CEP), u"CEP do pagador"_s)
        .Alfa(335, 394, cidade, u"Cidade e UF do pagador"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- return files

void TDODaBancoVortx::LerArquivoRetornoCNAB240(const QStringList&)
{
    SemCNAB240();
}

void TDODaBancoVortx::LerArquivoRetornoCNAB400(const QStringList& linhas)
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
    boleto.NumeroArquivo = h.Num(109, 113);
    boleto.DataArquivo = DataDe(h, 95, 100);

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        if (boleto.LeCedenteRetorno) {
            cedente.CodigoCedente = l.Alfa(31, 37);
            cedente.Nome = h.Alfa(47, 76).trimmed();
            titulo.SetCarteira(l.Alfa(22, 24));
            cedente.SetAgencia(l.Alfa(26, 29));
            cedente.SetConta(l.Alfa(31, 37));
        }
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.SetNossoNumero(l.Alfa(71, 81));
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const int ocorrencia = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        if (ocorrencia == 3 || ocorrencia == 24 || ocorrencia == 27 || ocorrencia == 32) {
            for (int col = 319; col <= 327; col += 2) {
                const QString motivo = l.Alfa(col, col + 1);
                if (motivo != u"00"_s)
                    AdicionarMotivo(titulo, motivo,
                                    DescricaoMotivoRejeicaoCNAB240(titulo.OcorrenciaOriginal().Tipo, motivo.trimmed()));
            }
        }
        titulo.DataOcorrencia = DataDe(l, 111, 116);
        titulo.EspecieDoc = l.Alfa(174, 175).trimmed().isEmpty() ? u"DM"_s : l.Alfa(174, 175);
        if (l.Num(147, 152) != 0)
            titulo.SetVencimento(DataDe(l, 147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        if (l.Num(296, 301) != 0)
            titulo.DataCredito = DataDe(l, 296, 301);
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoVortx::CodigoParaTipoOcorrencia(int codigo)
{
    switch (codigo) {
    case 2: return T::toRetornoRegistroConfirmado;
    case 3: return T::toRetornoRegistroRecusado;
    case 6: return T::toRetornoLiquidado;
    case 7: return T::toRetornoBaixaSimples;
    default: return T::toTipoOcorrenciaNenhum;
    }
}

QString TDODaBancoVortx::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kCodigos, tipo, u"02"_s);
}

QString TDODaBancoVortx::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    switch (StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0)) {
    case 2: return u"02-Entrada Confirmada"_s;
    case 3: return u"03-Entrada Rejeitada"_s;
    case 6: return u"06-Liquidação Normal"_s;
    case 7: return u"07-Baixa Simples"_s;
    default: return QString();
    }
}

QString TDODaBancoVortx::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    const QString texto = MotivoPorTipo(tipo, motivo);
    return texto.isEmpty() ? doda::PadLeft(QString::number(motivo), 2, u'0').left(2) + u" - Outros Motivos"_s : texto;
}

TDODaTipoOcorrencia TDODaBancoVortx::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kVortxRemessa, codigo, T::toRemessaRegistrar);
}

} // namespace doda
