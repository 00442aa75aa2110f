#include "DODaBancoBradesco.h"

#include "doda/banking/boleto/DODaBoleto.h"

#include <map>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

struct BradescoOcorrencia {
    int codigo;
    T tipo;
    QString texto;
};

// Return occurrences: the rows of each layout are looked up before the common ones.
const std::vector<BradescoOcorrencia>& Ocorrencias240()
{
    static const std::vector<BradescoOcorrencia> tabela = {
    {4, T::toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"_s},
    {5, T::toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"_s},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"_s},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"_s},
    {15, T::toRetornoBaixadoFrancoPagamento, u"15-Franco de Pagamento"_s},
    {24, T::toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"_s},
    {25, T::toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"_s},
    {26, T::toRetornoComandoRecusado, u"26-Instrução Rejeitada"_s},
    {27, T::toRetornoRecebimentoInstrucaoAlterarDados, u"27-Confirmação do Pedido de Alteração de Outros Dados"_s},
    {33, T::toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"_s},
    {34, T::toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"_s},
    {36, T::toRetornoConfirmacaoEmailSMS, u"36-Confirmação de Envio de E-mail/SMS"_s},
    {37, T::toRetornoEmailSMSRejeitado, u"37-Envio de E-mail/SMS Rejeitado"_s},
    {38, T::toRetornoAlterarPrazoLimiteRecebimento, u"38-Confirmação de Alteração do Prazo Limite de Recebimento"_s},
    {39, T::toRetornoDispensarPrazoLimiteRecebimento, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"_s},
    {40, T::toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"_s},
    {41, T::toRetornoAcertoControleParticipante, u"41-Confirmação da Alteração do Número Controle do Participante"_s},
    {42, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da Alteração dos Dados do Pagador"_s},
    {43, T::toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Beneficiário Final"_s},
    {44, T::toRetornoChequeDevolvido, u"44-Título Pago com Cheque Devolvido"_s},
    {45, T::toRetornoChequeCompensado, u"45-Título Pago com Cheque Compensado"_s},
    {46, T::toRetornoRecebimentoInstrucaoSustarProtesto, u"46-Instrução para Cancelar Protesto Confirmada"_s},
    {47, T::toRetornoProtestoImediatoFalencia, u"47-Instrução para Protesto para Fins Falimentares Confirmada"_s},
    {48, T::toRemessaTransferenciaCarteira, u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"_s},
    {49, T::toRetornoTipoCobrancaAlterado, u"49-Alteração de Contrato de Cobrança"_s},
    {50, T::toRetornoChequePendenteCompensacao, u"50-Título Pago com Cheque Pendente de Liquidação"_s},
    {51, T::toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Pagador"_s},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não Reconhecido pelo Pagador"_s},
    {53, T::toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"_s},
    {54, T::toRetornoBaixaTituloNegativadoSemProtesto, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"_s},
    };
    return tabela;
}

const std::vector<BradescoOcorrencia>& Ocorrencias400()
{
    static const std::vector<BradescoOcorrencia> tabela = {
    {10, T::toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Agência"_s},
    {15, T::toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"_s},
    {16, T::toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"_s},
    {18, T::toRetornoAcertoDepositaria, u"18-Acerto de Depositária"_s},
    {21, T::toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"_s},
    {22, T::toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"_s},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada por CEP Irregular"_s},
    {25, T::toRetornoProtestoImediatoFalencia, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"_s},
    {27, T::toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"_s},
    {32, T::toRetornoComandoRecusado, u"32-Instrução Rejeitada"_s},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"_s},
    {34, T::toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"_s},
    {40, T::toRetornoEstornoPagamento, u"40-Estorno de Pagamento"_s},
    {55, T::toRetornoTituloSustadoJudicialmente, u"55-Sustado Judicial"_s},
    {68, T::toRetornoAcertoDadosRateioCredito, u"68-Acerto dos Dados do Rateio de Crédito"_s},
    {69, T::toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos Dados do Rateio"_s},
    {74, T::toRetornoConfirmacaoPedidoExclNegativacao, u"74-Confirmação Pedido de Exclusão de Negatativação"_s},
    };
    return tabela;
}

const std::vector<BradescoOcorrencia>& OcorrenciasComuns()
{
    static const std::vector<BradescoOcorrencia> tabela = {
    {2, T::toRetornoRegistroConfirmado, u"02-Entrada Confirmada"_s},
    {3, T::toRetornoRegistroRecusado, u"03-Entrada Rejeitada"_s},
    {6, T::toRetornoLiquidado, u"06-Liquidação Normal"_s},
    {9, T::toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"_s},
    {11, T::toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos Pendentes"_s},
    {12, T::toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"_s},
    {13, T::toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"_s},
    {14, T::toRetornoVencimentoAlterado, u"14-Vencimento Alterado"_s},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"_s},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"_s},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"_s},
    {23, T::toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"_s},
    {28, T::toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"_s},
    {29, T::toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"_s},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"_s},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"_s},
    {66, T::toRetornoLiquidado, u"06-Liquidação Normal"_s},
    {73, T::toRetornoConfirmacaoRecebPedidoNegativacao, u"73-Confirmação Recebimento Pedido de Negativação"_s},
    };
    return tabela;
}

struct OcorrenciaRemessa {
    int codigo;
    T tipo;
};

const OcorrenciaRemessa kOcorrenciasRemessa[] = {
    {2, T::toRemessaBaixar},
    {3, T::toRemessaProtestoFinsFalimentares},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {18, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {19, T::toRemessaCancelarInstrucaoProtesto},
    {22, T::toRemessaTransfCessaoCreditoIDProd10},
    {23, T::toRemessaTransferenciaCarteira},
    {24, T::toRemessaDevTransferenciaCarteira},
    {31, T::toRemessaOutrasOcorrencias},
    {68, T::toRemessaAcertarRateioCredito},
    {69, T::toRemessaCancelarRateioCredito},
};

struct CodigoRemessa {
    T tipo;
    const char* cnab240;
    const char* cnab400;
};

const CodigoRemessa kCodigosRemessa[] = {
    {T::toRemessaBaixar, "02", "02"},
    {T::toRemessaProtestoFinsFalimentares, "01", "03"},
    {T::toRemessaConcederAbatimento, "04", "04"},
    {T::toRemessaCancelarAbatimento, "05", "05"},
    {T::toRemessaConcederDesconto, "07", "01"},
    {T::toRemessaCancelarDesconto, "08", "01"},
    {T::toRemessaAlterarVencimento, "06", "06"},
    {T::toRemessaProtestar, "09", "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
    {T::toRemessaCancelarInstrucaoProtesto, "11", "19"},
    {T::toRemessaDispensarJuros, "13", "01"},
    {T::toRemessaAlterarNomeEnderecoSacado, "31", "01"},
    {T::toRemessaAlterarNumeroControle, "01", "08"},
    {T::toRemessaOutrasOcorrencias, "01", "31"},
    {T::toRemessaAlterarControleParticipante, "01", "07"},
    {T::toRemessaTransferenciaCarteira, "01", "23"},
    {T::toRemessaDevTransferenciaCarteira, "01", "24"},
    {T::toRemessaAlterarValorTitulo, "01", "20"},
    {T::toRemessaDispensarMulta, "15", "01"},
    {T::toRemessaNegativacaoSemProtesto, "45", "01"},
    {T::toRemessaBaixaTituloNegativadoSemProtesto, "46", "01"},
};

using Motivos = std::map<int, QString>;

const std::map<T, Motivos>& MotivosPorOcorrencia()
{
    static const std::map<T, Motivos> tabela = {
    {T::toRetornoAlteracaoOutrosDadosRejeitada, {{1, u"01-Código do Banco inválido"_s}, {4, u"04-Código de ocorrência não permitido para a carteira"_s}, {5, u"05-Código da ocorrência não numérico"_s}, {8, u"08-Nosso número inválido"_s}, {15, u"15-Característica da cobrança incompatível"_s}, {16, u"16-Data de vencimento inválido"_s}, {17, u"17-Data de vencimento anterior a data de emissão"_s}, {18, u"18-Vencimento fora do prazo de operação"_s}, {24, u"24-Data de emissão Inválida"_s}, {26, u"26-Código de juros de mora inválido"_s}, {27, u"27-Valor/taxa de juros de mora inválido"_s}, {28, u"28-Código de desconto inválido"_s}, {29, u"29-Valor do desconto maior/igual ao valor do Título"_s}, {30, u"30-Desconto a conceder não confere"_s}, {31, u"31-Concessão de desconto já existente ( Desconto anterior )"_s}, {32, u"32-Valor do IOF inválido"_s}, {33, u"33-Valor do abatimento inválido"_s}, {34, u"34-Valor do abatimento maior/igual ao valor do Título"_s}, {38, u"38-Prazo para protesto inválido"_s}, {39, u"39-Pedido de protesto não permitido para o Título"_s}, {40, u"40-Título com ordem de protesto emitido"_s}, {42, u"42-Código para baixa/devolução inválido"_s}, {46, u"46-Tipo/número de inscrição do pagador inválidos"_s}, {48, u"48-Cep Inválido"_s}, {53, u"53-Tipo/Número de inscrição do beneficiário final inválidos"_s}, {54, u"54-Beneficiário Final não informado"_s}, {57, u"57-Código da multa inválido"_s}, {58, u"58-Data da multa inválida"_s}, {60, u"60-Movimento para Título não cadastrado"_s}, {79, u"79-Data de Juros de mora Inválida"_s}, {80, u"80-Data do desconto inválida"_s}, {85, u"85-Título com Pagamento Vinculado."_s}, {88, u"88-E-mail Pagador não lido no prazo 5 dias"_s}, {91, u"91-E-mail Pagador não recebido"_s}}},
    {T::toRetornoBaixadoInstAgencia, {{0, u"00-Baixado conforme instrucoes na agencia"_s}, {14, u"14-Titulo protestado"_s}, {15, u"15-Titulo excluido"_s}, {16, u"16-Titulo baixado pelo banco por decurso de prazo"_s}, {20, u"20-Titulo baixado e transferido para desconto"_s}}},
    {T::toRetornoBaixadoViaArquivo, {{0, u"00-Ocorrencia aceita"_s}, {10, u"10=Baixa comandada pelo cliente"_s}}},
    {T::toRetornoBaixaRejeitada, {{4, u"04-Codigo de ocorrencia nao permitido para a carteira"_s}, {7, u"07-Agencia\\Conta\\Digito invalidos"_s}, {8, u"08-Nosso numero invalido"_s}, {10, u"10-Carteira invalida"_s}, {15, u"15-Carteira\\Agencia\\Conta\\Nosso Numero invalidos"_s}, {40, u"40-Titulo com ordem de protesto emitido"_s}, {42, u"42-Codigo para baixa/devolucao via Telebradesco invalido"_s}, {60, u"60-Movimento para titulo nao cadastrado"_s}, {77, u"70-Transferencia para desconto nao permitido para a carteira"_s}, {85, u"85-Titulo com pagamento vinculado"_s}}},
    {T::toRetornoComandoRecusado, {{1, u"01-Código do Banco inválido"_s}, {2, u"02-Código do registro detalhe inválido"_s}, {4, u"04-Código de ocorrência não permitido para a carteira"_s}, {5, u"05-Código de ocorrência não numérico"_s}, {7, u"07-Agência/Conta/dígito inválidos"_s}, {8, u"08-Nosso número inválido"_s}, {10, u"10-Carteira inválida"_s}, {15, u"15-Características da cobrança incompatíveis"_s}, {16, u"16-Data de vencimento inválida"_s}, {17, u"17-Data de vencimento anterior a data de emissão"_s}, {18, u"18-Vencimento fora do prazo de operação"_s}, {20, u"20-Valor do título inválido"_s}, {21, u"21-Espécie do Título inválida"_s}, {22, u"22-Espécie não permitida para a carteira"_s}, {24, u"24-Data de emissão inválida"_s}, {28, u"28-Código de desconto via Telebradesco inválido"_s}, {29, u"29-Valor do desconto maior/igual ao valor do Título"_s}, {30, u"30-Desconto a conceder não confere"_s}, {31, u"31-Concessão de desconto - Já existe desconto anterior"_s}, {33, u"33-Valor do abatimento inválido"_s}, {34, u"34-Valor do abatimento maior/igual ao valor do Título"_s}, {36, u"36-Concessão abatimento - Já existe abatimento anterior"_s}, {38, u"38-Prazo para protesto inválido"_s}, {39, u"39-Pedido de protesto não permitido para o Título"_s}, {40, u"40-Título com ordem de protesto emitido"_s}, {41, u"41-Pedido cancelamento/sustação para Título sem instrução de protesto"_s}, {42, u"42-Código para baixa/devolução inválido"_s}, {45, u"45-Nome do Pagador não informado"_s}, {46, u"46-Tipo/número de inscrição do Pagador inválidos"_s}, {47, u"47-Endereço do Pagador não informado"_s}, {48, u"48-CEP Inválido"_s}, {50, u"50-CEP referente a um Banco correspondente"_s}, {53, u"53-Tipo de inscrição do Beneficiário Final inválidos"_s}, {60, u"60-Movimento para Título não cadastrado"_s}, {85, u"85-Título com pagamento vinculado"_s}, {86, u"86-Seu número inválido"_s}, {94, u"94-Título Penhorado – Instrução Não Liberada pela Agência"_s}}},
    {T::toRetornoDebitoTarifas, {{2, u"02-Tarifa de permanência título cadastrado"_s}, {3, u"03-Tarifa de sustação"_s}, {4, u"04-Tarifa de protesto"_s}, {5, u"05-Tarifa de outras instrucoes"_s}, {6, u"06-Tarifa de outras ocorrências"_s}, {8, u"08-Custas de protesto"_s}, {12, u"12-Tarifa de registro"_s}, {13, u"13-Tarifa titulo pago no Bradesco"_s}, {14, u"14-Tarifa titulo pago compensacao"_s}, {15, u"15-Tarifa título baixado não pago"_s}, {16, u"16-Tarifa alteracao de vencimento"_s}, {17, u"17-Tarifa concessão abatimento"_s}, {18, u"18-Tarifa cancelamento de abatimento"_s}, {19, u"19-Tarifa concessão desconto"_s}, {20, u"20-Tarifa cancelamento desconto"_s}, {21, u"21-Tarifa título pago cics"_s}, {22, u"22-Tarifa título pago Internet"_s}, {23, u"23-Tarifa título pago term. gerencial serviços"_s}, {24, u"24-Tarifa título pago Pág-Contas"_s}, {25, u"25-Tarifa título pago Fone Fácil"_s}, {26, u"26-Tarifa título Déb. Postagem"_s}, {27, u"27-Tarifa impressão de títulos pendentes"_s}, {28, u"28-Tarifa título pago BDN"_s}, {29, u"29-Tarifa título pago Term. Multi Funcao"_s}, {30, u"30-Impressão de títulos baixados"_s}, {31, u"31-Impressão de títulos pagos"_s}, {32, u"32-Tarifa título pago Pagfor"_s}, {33, u"33-Tarifa reg/pgto – guichê caixa"_s}, {34, u"34-Tarifa título pago retaguarda"_s}, {35, u"35-Tarifa título pago Subcentro"_s}, {36, u"36-Tarifa título pago Cartao de Credito"_s}, {37, u"37-Tarifa título pago Comp Eletrônica"_s}, {38, u"38-Tarifa título Baix. Pg. Cartorio"_s}, {39, u"39-Tarifa título baixado acerto BCO"_s}, {40, u"40-Baixa registro em duplicidade"_s}, {41, u"41-Tarifa título baixado decurso prazo"_s}, {42, u"42-Tarifa título baixado Judicialmente"_s}, {43, u"43-Tarifa título baixado via remessa"_s}, {44, u"44-Tarifa título baixado rastreamento"_s}, {45, u"45-Tarifa título baixado conf. Pedido"_s}, {46, u"46-Tarifa título baixado protestado"_s}, {47, u"47-Tarifa título baixado p/ devolucao"_s}, {48, u"48-Tarifa título baixado franco pagto"_s}, {49, u"49-Tarifa título baixado SUST/RET/CARTÓRIO"_s}, {50, u"50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"_s}, {51, u"51-Tarifa título transferido desconto"_s}, {52, u"52-Cobrado baixa manual"_s}, {53, u"53-Baixa por acerto cliente"_s}, {54, u"54-Tarifa baixa por contabilidade"_s}, {55, u"55-BIFAX"_s}, {56, u"56-Consulta informações via internet"_s}, {57, u"57-Arquivo retorno via internet"_s}, {58, u"58-Tarifa emissão Papeleta"_s}, {59, u"59-Tarifa fornec papeleta semi preenchida"_s}, {60, u"60-Acondicionador de papeletas (RPB)S"_s}, {61, u"61-Acond. De papelatas (RPB)s PERSONAL"_s}, {62, u"62-Papeleta formulário branco"_s}, {63, u"63-Formulário A4 serrilhado"_s}, {64, u"64-Fornecimento de softwares transmiss"_s}, {65, u"65-Fornecimento de softwares consulta"_s}, {66, u"66-Fornecimento Micro Completo"_s}, {67, u"67-Fornecimento MODEN"_s}, {68, u"68-Fornecimento de máquina FAX"_s}, {69, u"69-Fornecimento de maquinas oticas"_s}, {70, u"70-Fornecimento de Impressoras"_s}, {71, u"71-Reativação de título"_s}, {72, u"72-Alteração de produto negociado"_s}, {73, u"73-Tarifa emissao de contra recibo"_s}, {74, u"74-Tarifa emissao 2ª via papeleta"_s}, {75, u"75-Tarifa regravação arquivo retorno"_s}, {76, u"76-Arq. Títulos a vencer mensal"_s}, {77, u"77-Listagem auxiliar de crédito"_s}, {78, u"78-Tarifa cadastro cartela instrução permanente"_s}, {79, u"79-Canalização de Crédito"_s}, {80, u"80-Cadastro de Mensagem Fixa"_s}, {81, u"81-Tarifa reapresentação automática título"_s}, {82, u"82-Tarifa registro título déb. Automático"_s}, {83, u"83-Tarifa Rateio de Crédito"_s}, {84, u"84-Emissão papeleta sem valor"_s}, {85, u"85-Sem uso"_s}, {86, u"86-Cadastro de reembolso de diferença"_s}, {87, u"87-Relatório fluxo de pagto"_s}, {88, u"88-Emissão Extrato mov. Carteira"_s}, {89, u"89-Mensagem campo local de pagto"_s}, {90, u"90-Cadastro Concessionária serv. Publ."_s}, {91, u"91-Classif. Extrato Conta Corrente"_s}, {92, u"92-Contabilidade especial"_s}, {93, u"93-Realimentação pagto"_s}, {94, u"94-Repasse de Créditos"_s}, {95, u"95-Tarifa reg. pagto Banco Postal"_s}, {96, u"96-Tarifa reg. Pagto outras mídias"_s}, {97, u"97-Tarifa Reg/Pagto – Net Empresa"_s}, {98, u"98-Tarifa título pago vencido"_s}, {99, u"99-TR Tít. Baixado por decurso prazo"_s}, {100, u"100-Arquivo Retorno Antecipado"_s}, {101, u"101-Arq retorno Hora/Hora"_s}, {102, u"102-TR. Agendamento Déb Aut"_s}, {103, u"103-TR. Tentativa cons Déb Aut"_s}, {104, u"104-TR Crédito on-line"_s}, {105, u"105-TR. Agendamento rat. Crédito"_s}, {106, u"106-TR Emissão aviso rateio"_s}, {107, u"107-Extrato de protesto"_s}, {110, u"110-Tarifa reg/pagto Bradesco Expresso"_s}}},
    {T::toRetornoDesagendamentoDebitoAutomatico, {{81, u"81-Tentativas esgotadas, baixado"_s}, {82, u"82-Tentativas esgotadas, pendente"_s}, {83, u"83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"_s}, {84, u"84-Cancelado pelo Pagador e baixado, conforme negociação"_s}}},
    {T::toRetornoEntradaRejeitaCEPIrregular, {{48, u"48-CEP invalido"_s}}},
    {T::toRetornoLiquidado, {{0, u"00-Titulo pago com dinheiro"_s}, {15, u"15-Titulo pago com cheque"_s}, {42, u"42-Rateio nao efetuado"_s}}},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, {{0, u"00-Pago com dinheiro"_s}, {15, u"15-Pago com cheque"_s}}},
    {T::toRetornoLiquidadoEmCartorio, {{0, u"00-Pago com dinheiro"_s}, {15, u"15-Pago com cheque"_s}}},
    {T::toRetornoOcorrenciasDoSacado, {{78, u"78-Pagador alega que faturamento e indevido"_s}, {116, u"116-Pagador aceita/reconhece o faturamento"_s}}},
    {T::toRetornoRegistroConfirmado, {{0, u"00-Ocorrencia aceita"_s}, {1, u"01-Codigo de banco inválido"_s}, {4, u"04-Cod. movimentacao nao permitido p/ a carteira"_s}, {15, u"15-Caracteristicas de Cobranca Imcompativeis"_s}, {17, u"17-Data de vencimento anterior a data de emissão"_s}, {21, u"21-Espécie do Título inválido"_s}, {24, u"24-Data da emissão inválida"_s}, {38, u"38-Prazo para protesto inválido"_s}, {39, u"39-Pedido para protesto não permitido para título"_s}, {43, u"43-Prazo para baixa e devolução inválido"_s}, {45, u"45-Nome do Pagador inválido"_s}, {46, u"46-Tipo/num. de inscrição do Pagador inválidos"_s}, {47, u"47-Endereço do Pagador não informado"_s}, {48, u"48-CEP invalido"_s}, {50, u"50-CEP referente a Banco correspondente"_s}, {53, u"53-Nº de inscrição do Beneficiário Final inválidos (CPF/CNPJ)"_s}, {54, u"54-Beneficiário Final não informado"_s}, {67, u"67-Débito automático agendado"_s}, {68, u"68-Débito não agendado - erro nos dados de remessa"_s}, {69, u"69-Débito não agendado - Pagador não consta no cadastro de autorizante"_s}, {70, u"70-Débito não agendado - Cedente não autorizado pelo Pagador"_s}, {71, u"71-Débito não agendado - Cedente não participa da modalidade de débito automático"_s}, {72, u"72-Débito não agendado - Código de moeda diferente de R$"_s}, {73, u"73-Débito não agendado - Data de vencimento inválida"_s}, {75, u"75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"_s}, {76, u"76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"_s}, {86, u"86-Seu número do documento inválido"_s}, {89, u"89-Email pagador nao enviado - Titulo com debito automatico"_s}, {90, u"90-Email pagador nao enviado - Titulo com cobranca sem registro"_s}}},
    {T::toRetornoRegistroRecusado, {{2, u"02-Codigo do registro detalhe invalido"_s}, {3, u"03-Codigo da Ocorrencia Invalida"_s}, {4, u"04-Codigo da Ocorrencia nao permitida para a carteira"_s}, {5, u"05-Codigo de Ocorrencia nao numerico"_s}, {7, u"Agencia\\Conta\\Digito invalido"_s}, {8, u"Nosso numero invalido"_s}, {9, u"Nosso numero duplicado"_s}, {10, u"Carteira invalida"_s}, {13, u"Idetificacao da emissao do boleto invalida"_s}, {16, u"Data de vencimento invalida"_s}, {18, u"Vencimento fora do prazo de operacao"_s}, {20, u"Valor do titulo invalido"_s}, {21, u"Especie do titulo invalida"_s}, {22, u"Especie nao permitida para a carteira"_s}, {24, u"Data de emissao invalida"_s}, {28, u"Codigo de desconto invalido"_s}, {38, u"Prazo para protesto invalido"_s}, {44, u"Agencia cedente nao prevista"_s}, {45, u"Nome cedente nao informado"_s}, {46, u"Tipo/numero inscricao pagador invalido"_s}, {47, u"Endereco pagador nao informado"_s}, {48, u"CEP invalido"_s}, {50, u"CEP irregular - Banco correspondente"_s}, {63, u"Entrada para titulo ja cadastrado"_s}, {65, u"Limite excedido"_s}, {66, u"Numero autorizacao inexistente"_s}, {68, u"Debito nao agendado - Erro nos dados da remessa"_s}, {69, u"Debito nao agendado - Pagador nao consta no cadastro de autorizante"_s}, {70, u"Debito nao agendado - Cedente nao autorizado pelo pagador"_s}, {71, u"Debito nao agendado - Cedente nao participa de debito automatico"_s}, {72, u"Debito nao agendado - Codigo de moeda diferente de R$"_s}, {73, u"Debito nao agendado - Data de vencimento invalida"_s}, {74, u"Debito nao agendado - Conforme seu pedido titulo nao registrado"_s}, {75, u"Debito nao agendado - Tipo de numero de inscricao de debitado invalido"_s}}},
    };
    return tabela;
}

QString BradescoUpperAZ(QString texto)
{
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return texto;
}

QString BradescoOutrosMotivos(const QString& motivo)
{
    return motivo + u" - Outros Motivos"_s;
}

QString Endereco(const QString& logradouro, const QString& numero, const QString& complemento, const QString& bairro)
{
    return logradouro + u' ' + numero + u' ' + complemento + u' ' + bairro;
}

} // namespace

TDODaBancoBradesco::TDODaBancoBradesco(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 237;
    Digito = 2;
    Nome = u"BRADESCO"_s;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 84;
    LayoutVersaoLote = 42;
    DensidadeGravacao = u"06250"_s;
    CodigosMoraAceitos = u"123"_s;
    CodigoSistemaCNAB400 = u"MX"_s;
    ModuloMultiplicadorInicial = 0;
    ModuloMultiplicadorFinal = 7;
}

// ---------------------------------------------------------------- nosso número and barcode

QString TDODaBancoBradesco::FormatarDigitoNossoNumero()
{
    // Modulo 11, weights 2 to 7: a remainder of 1 gives the letter P, not 0.
    const int resto = CalcDigito.SomaDigitos() % 11;
    if (resto == 1)
        return u"P"_s;
    if (resto == 0)
        return u"0"_s;
    return QString::number(11 - resto);
}

QString TDODaBancoBradesco::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const QString conta = cedente.Conta().right(7);
    return doda::PadLeft(OnlyNumber(cedente.Agencia()), TamanhoAgencia, u'0') + titulo.Carteira() + titulo.NossoNumero()
           + doda::PadLeft(conta, 7, u'0') + u'0';
}

void TDODaBancoBradesco::MontarNossoNumeroComDigito(TDODaTitulo& titulo, QString& nossoNumero, QString& digito)
{
    nossoNumero = u"0"_s;
    digito = u"0"_s;
    const QString numero = titulo.NossoNumero();
    if (Cedente().ResponEmissao == TDODaResponEmissao::tbBancoEmite) {
        if (!numero.isEmpty() && numero != QString(TamanhoMaximoNossoNum, u'0')) {
            nossoNumero = numero;
            digito = CalcularDigitoNossoNumero(titulo);
        } else {
            nossoNumero = QString(AjustarNossoNumero(titulo.Carteira(), numero, QString()), u'0');
        }
        return;
    }
    nossoNumero = numero;
    if (!numero.isEmpty())
        digito = CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoBradesco::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.Carteira() + u'/' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

// ---------------------------------------------------------------- CNAB 400 remittance

QString TDODaBancoBradesco::GerarRegistroTransacaoCNAB400(TDODaTitulo& titulo, const QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    // The message lines go out without accents, and the slip keeps them so.
    titulo.Mensagem = TiraAcentos(TextoComposto(titulo.Mensagem.join(u'\n'))).split(u'\n');
    if (titulo.Mensagem == QStringList{QString()})
        titulo.Mensagem.clear();

    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);

    const platform::Currency valor = titulo.ValorDocumento();
    double percentualMulta = titulo.PercentualMulta;
    if (titulo.MultaValorFixo)
        percentualMulta = valor.toDouble() > 0 ? titulo.PercentualMulta / valor.toDouble() * 100 : 0;

    // Interest per day of delay.
    const platform::Currency m(titulo.ValorMoraJuros);
    platform::Currency moraDia;
    switch (titulo.CodigoMoraJuros) {
    case TDODaCodigoJuros::cjValorDia: moraDia = m; break;
    case TDODaCodigoJuros::cjTaxaMensal: moraDia = valor * m / platform::Currency(100) / platform::Currency(30); break;
    case TDODaCodigoJuros::cjValorMensal: moraDia = m / platform::Currency(30); break;
    case TDODaCodigoJuros::cjTaxaDiaria: moraDia = valor * m / platform::Currency(100); break;
    default: break;
    }
    if (moraDia == platform::Currency() && titulo.ValorMoraJuros > 0)
        moraDia = m;

    const QDate dataDesconto = titulo.DataDesconto >= QDate(2000, 1, 1) ? titulo.DataDesconto : QDate();
    QString contaDigito = cedente.ContaDigito.trimmed().left(1);
    if (contaDigito.isEmpty())
        contaDigito = u"0"_s;

    QString final335;
    const QString documentoAvalista = OnlyAlphaNum(avalista.CNPJCPF);
    if (!documentoAvalista.isEmpty())
        final335 = doda::PadLeft(documentoAvalista, 15, u'0') + u"  "_s + PadRight(avalista.NomeAvalista, 43);
    else if (!titulo.Mensagem.join(QString()).isEmpty())
        final335 = titulo.Mensagem.value(0);

    TDODaRegistroCNAB r = Registro(u"Transação CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s, u"Tipo de registro"_s)
        .Zeros(2, 20)
        .Fixo(21, 21, u"0"_s)
        .Num(22, 24, StrToIntDef(titulo.Carteira().trimmed(), 0), u"Carteira"_s)
        .Num(25, 29, StrToIntDef(OnlyNumber(cedente.Agencia()), 0), u"Agência"_s)
        .Num(30, 36, StrToIntDef(OnlyNumber(cedente.Conta()), 0), u"Conta"_s)
        .Fixo(37, 37, contaDigito, u"Dígito da conta"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(63, 65, u"000"_s)
        .Fixo(66, 66, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s, u"Código da multa"_s)
        .Num(67, 70, RoundToEven(percentualMulta * 100), u"Percentual da multa"_s)
        .Fixo(71, 81, nossoNumero, u"Nosso número"_s)
        .Fixo(82, 82, digito, u"Dígito do nosso número"_s)
        .Zeros(83, 92)
        .Fixo(93, 93, CodigoEmissorBoleto(titulo), u"Emissão do boleto"_s)
        .Brancos(94, 94)
        .Brancos(95, 104)
        .Brancos(105, 105)
        .Fixo(106, 106, u"2"_s)
        .Brancos(107, 108)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, valor, u"Valor do título"_s)
        .Zeros(140, 147)
        .Num(148, 149, CodigoEspecieDocumento(titulo), u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, CodigoInstrucoesProtestoBaixa(titulo), u"Instruções"_s)
        .Valor(161, 173, moraDia, u"Juros por dia de atraso"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo), u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, Endereco(sacado.Logradouro, sacado.Numero, sacado.Complemento, sacado.Bairro),
              u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Mensagem, u"Mensagem ao pagador"_s)
        .Alfa(327, 334, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(335, 394, final335, u"Sacador avalista ou mensagem"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    QString registro = r.Texto();
    if (titulo.ListaDadosNFe().Count() > 0) {
        const QString chave = titulo.ListaDadosNFe()[0].ChaveNFe;
        if (chave.size() != 44)
            throw EDODaBoleto(u"Registro \"Transação CNAB 400\": a chave da NF-e \"%1\" tem %2 caracteres, esperados 44"_s
                                  .arg(chave)
                                  .arg(chave.size()));
        registro += chave;
    }
    return BradescoUpperAZ(registro);
}

QString TDODaBancoBradesco::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    if (titulo.Mensagem.size() < 2)
        return QString();
    const TDODaCedente& cedente = Cedente();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    auto linha = [&titulo](int indice) { return titulo.Mensagem.value(indice); };
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Fixo(1, 1, u"2"_s, u"Tipo de registro"_s)
        .Alfa(2, 81, linha(1), u"Mensagem 2"_s)
        .Alfa(82, 161, linha(2), u"Mensagem 3"_s)
        .Alfa(162, 241, linha(3), u"Mensagem 4"_s)
        .Alfa(242, 321, linha(4), u"Mensagem 5"_s)
        .Data(322, 327, titulo.DataDesconto2, u"Data do desconto 2"_s)
        .Valor(328, 340, titulo.ValorDesconto2, u"Valor do desconto 2"_s)
        .Data(341, 346, titulo.DataDesconto3, u"Data do desconto 3"_s)
        .Valor(347, 359, titulo.ValorDesconto3, u"Valor do desconto 3"_s)
        .Brancos(360, 366)
        .Num(367, 369, StrToIntDef(titulo.Carteira().trimmed(), 0), u"Carteira"_s)
        .Num(370, 374, StrToIntDef(OnlyNumber(cedente.Agencia()), 0), u"Agência"_s)
        .Num(375, 381, StrToIntDef(OnlyNumber(cedente.Conta()), 0), u"Conta"_s)
        .Fixo(382, 382, cedente.ContaDigito, u"Dígito da conta"_s)
        .Fixo(383, 393, nossoNumero, u"Nosso número"_s)
        .Fixo(394, 394, digito, u"Dígito do nosso número"_s)
        .Num(395, 400, sequencia + 1, u"Sequência do registro"_s);
    return BradescoUpperAZ(r.Texto());
}

void TDODaBancoBradesco::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    linhas.append(GerarRegistroTransacaoCNAB400(titulo, linhas));
    const QString mensagem = GerarRegistroMensagemCNAB400(titulo, static_cast<int>(linhas.size()));
    if (!mensagem.isEmpty())
        linhas.append(mensagem);

    const TDODaSacadoAvalista& avalista = titulo.Sacado().SacadoAvalista();
    if (avalista.NomeAvalista.isEmpty())
        return;
    const TDODaCedente& cedente = Cedente();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    TDODaRegistroCNAB r = Registro(u"Sacador avalista CNAB 400"_s, 400);
    r.Fixo(1, 1, u"7"_s, u"Tipo de registro"_s)
        .Alfa(2, 46, QString(avalista.Logradouro + u' ' + avalista.Numero + u' ' + avalista.Bairro).trimmed(),
              u"Endereço do sacador avalista"_s)
        .Alfa(47, 54, doda::PadRight(OnlyNumber(avalista.CEP), 8, u'0'), u"CEP do sacador avalista"_s)
        .Alfa(55, 74, avalista.Cidade, u"Cidade do sacador avalista"_s)
        .Alfa(75, 76, avalista.UF, u"UF do sacador avalista"_s)
        .Brancos(77, 366)
        .Num(367, 369, titulo.Carteira(), u"Carteira"_s)
        .Num(370, 374, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Num(375, 381, cedente.Conta(), u"Conta"_s)
        .Alfa(382, 382, cedente.ContaDigito, u"Dígito da conta"_s)
        .Num(383, 393, nossoNumero, u"Nosso número"_s)
        .Alfa(394, 394, digito, u"Dígito do nosso número"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(BradescoUpperAZ(r.Texto()));
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoBradesco::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    const QString ocorrencia = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString caracteristica = CodigoCaracteristicaTitulo(titulo);
    const QString digito = CalcularDigitoNossoNumero(titulo);
    const QString aceite = CodigoAceite(titulo);
    const QString especie = CodigoEspecieDocumento(titulo);
    const QString responEmissao = CodigoResponEmissao();
    const QString mora = CodigoMora(titulo);
    const QString dataMora = FormatarDataValorMora(titulo, u"ddmmyyyy"_s);
    const QString desconto = CodigoDesconto(titulo);
    const QString dataDesconto = FormatarDataValorDesconto(titulo, u"ddmmyyyy"_s);
    const QString multa = CodigoMulta(titulo);
    const QString dataMulta = FormatarDataValorMulta(titulo, u"ddmmyyyy"_s);

    const bool protesto = titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento();

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++QtdRegsLote;
        return r.Num(1, 3, Numero, u"Número do banco"_s)
            .Fixo(4, 7, u"0001"_s, u"Lote"_s)
            .Fixo(8, 8, u"3"_s, u"Tipo de registro"_s)
            .Num(9, 13, QtdRegsLote, u"Número do registro no lote"_s)
            .Fixo(14, 14, segmento, u"Segmento"_s)
            .Brancos(15, 15)
            .Fixo(16, 17, ocorrencia, u"Código de movimento"_s);
    };
    auto umOuZero = [](const QString& texto) { return texto.isEmpty() ? u"0"_s : texto.left(1); };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Num(18, 22, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Fixo(23, 23, umOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Num(24, 35, cedente.Conta(), u"Conta"_s)
        .Fixo(36, 36, umOuZero(cedente.ContaDigito), u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Num(38, 40, titulo.Carteira(), u"Carteira"_s)
        .Zeros(41, 45)
        .Num(46, 56, titulo.NossoNumero(), u"Nosso número"_s)
        .Fixo(57, 57, digito, u"Dígito do nosso número"_s)
        .Fixo(58, 58, caracteristica, u"Característica do título"_s)
        .Fixo(59, 59, u"1"_s)
        .Fixo(60, 60, u"1"_s)
        .Fixo(61, 61, responEmissao, u"Emissão do boleto"_s)
        .Fixo(62, 62, responEmissao, u"Distribuição do boleto"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(101, 105)
        .Fixo(106, 106, u"0"_s)
        .Num(107, 108, especie, u"Espécie do título"_s)
        .Fixo(109, 109, aceite, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Alfa(118, 118, mora, u"Código de juros"_s)
        .Fixo(119, 126, dataMora, u"Data de juros"_s)
        .Num(127, 141, titulo.ValorMoraJuros > 0 ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Fixo(142, 142, desconto, u"Código do desconto"_s)
        .Fixo(143, 150, dataDesconto, u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto > platform::Currency() ? titulo.ValorDesconto : platform::Currency(),
               u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto ? CodigoTipoDiasProtesto(titulo) : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, protesto ? titulo.DiasDeProtesto() : 0, u"Dias de protesto"_s)
        .Fixo(224, 224, baixa ? u"1"_s : u"2"_s, u"Código de baixa"_s)
        .Num(225, 227, baixa ? titulo.Vencimento().daysTo(titulo.DataBaixa) : 0, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);

    TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
    inicio(q, u"Q"_s)
        .Fixo(18, 18, sacado.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s, u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, Endereco(sacado.Logradouro, sacado.Numero, sacado.Complemento, sacado.Bairro),
              u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, u"0"_s)
        .Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF).toUpper(), u"CNPJ/CPF do sacador avalista"_s)
        .Alfa(170, 209, avalista.NomeAvalista, u"Nome do sacador avalista"_s)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 232)
        .Brancos(233, 240);
    QString texto = p.Texto() + u"\r\n"_s + q.Texto();

    const bool segmentoR = titulo.TipoDesconto2 != TDODaTipoDesconto::tdNaoInformado
                           || titulo.TipoDesconto3 != TDODaTipoDesconto::tdNaoInformado || titulo.PercentualMulta > 0;
    if (!segmentoR)
        return texto;
    auto dataDescontoN = [](TDODaTipoDesconto tipo, const QDate& data) {
        return tipo != TDODaTipoDesconto::tdNaoInformado ? data : QDate();
    };
    auto valorDescontoN = [](TDODaTipoDesconto tipo, platform::Currency valor) {
        return tipo != TDODaTipoDesconto::tdNaoInformado && valor > platform::Currency() ? valor : platform::Currency();
    };
    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, u"R"_s)
        .Fixo(18, 18, CodigoCarteira(static_cast<int>(titulo.TipoDesconto2)), u"Código do desconto 2"_s)
        .Data(19, 26, dataDescontoN(titulo.TipoDesconto2, titulo.DataDesconto2), u"Data do desconto 2"_s)
        .Valor(27, 41, valorDescontoN(titulo.TipoDesconto2, titulo.ValorDesconto2), u"Valor do desconto 2"_s)
        .Fixo(42, 42, CodigoCarteira(static_cast<int>(titulo.TipoDesconto3)), u"Código do desconto 3"_s)
        .Data(43, 50, dataDescontoN(titulo.TipoDesconto3, titulo.DataDesconto3), u"Data do desconto 3"_s)
        .Valor(51, 65, valorDescontoN(titulo.TipoDesconto3, titulo.ValorDesconto3), u"Valor do desconto 3"_s)
        .Fixo(66, 66, multa, u"Código da multa"_s)
        .Fixo(67, 74, dataMulta, u"Data da multa"_s)
        .Num(75, 89, titulo.PercentualMulta > 0 ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(90, 99)
        .Brancos(100, 127)
        .Zeros(128, 135)
        .Brancos(136, 139)
        .Brancos(140, 179)
        .Brancos(180, 199)
        .Zeros(200, 207)
        .Fixo(208, 210, u"000"_s)
        .Zeros(211, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Brancos(229, 229)
        .Brancos(230, 230)
        .Fixo(231, 231, u"3"_s)
        .Brancos(232, 240);
    return texto + u"\r\n"_s + r.Texto();
}

// ---------------------------------------------------------------- return

void TDODaBancoBradesco::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    // With the full number the nosso número is read with its check digit; the width is put back
    // however the reading ends.
    struct Restaurar {
        TDODaBancoClass* layout;
        int tamanho;
        ~Restaurar() { layout->TamanhoMaximoNossoNum = tamanho; }
    } restaurar{this, TamanhoMaximoNossoNum};
    if (Boleto().LerNossoNumeroCompleto)
        TamanhoMaximoNossoNum = restaurar.tamanho + 1;
    TDODaBancoClass::LerArquivoRetornoCNAB400(linhas);
}

void TDODaBancoBradesco::LerDadosPixRetorno(TDODaTitulo& titulo, const QString& linha)
{
    TDODaBancoClass::LerDadosPixRetorno(titulo, linha);
    const TDODaLinhaCNAB l(linha);
    const QString url = l.Alfa(29, 105).trimmed();
    const QString txId = l.Alfa(106, 140).trimmed();
    if (!url.isEmpty() && !txId.isEmpty())
        titulo.QrCode().GerarQRCodeDinamico(url, txId, titulo);
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoBradesco::CodigoParaTipoOcorrencia(int codigo)
{
    for (const auto* tabela : {IsCNAB240() ? &Ocorrencias240() : &Ocorrencias400(), &OcorrenciasComuns()})
        for (const BradescoOcorrencia& o : *tabela)
            if (o.codigo == codigo)
                return o.tipo;
    return T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoBradesco::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const auto* tabela : {IsCNAB240() ? &Ocorrencias240() : &Ocorrencias400(), &OcorrenciasComuns()})
        for (const BradescoOcorrencia& o : *tabela)
            if (o.tipo == tipo)
                return IntToStrZero(o.codigo, 2);
    return u"02"_s;
}

QString TDODaBancoBradesco::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    for (const auto* tabela : {IsCNAB240() ? &Ocorrencias240() : &Ocorrencias400(), &OcorrenciasComuns()})
        for (const BradescoOcorrencia& o : *tabela)
            if (o.codigo == codigo)
                return o.texto;
    return QString();
}

TDODaTipoOcorrencia TDODaBancoBradesco::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    for (const OcorrenciaRemessa& o : kOcorrenciasRemessa)
        if (o.codigo == codigo)
            return o.tipo;
    return T::toRemessaRegistrar;
}

QString TDODaBancoBradesco::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const CodigoRemessa& c : kCodigosRemessa)
        if (c.tipo == tipo)
            return QLatin1String(IsCNAB240() ? c.cnab240 : c.cnab400);
    return u"01"_s;
}

QString TDODaBancoBradesco::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    if (tipo == T::toRetornoAbatimentoCancelado || tipo == T::toRetornoAbatimentoConcedido
        || tipo == T::toRetornoVencimentoAlterado)
        return motivo == QLatin1String("P8") ? u"P8-Alteração não Permitida - QR CODE Pago ou Cancelado"_s
                                              : BradescoOutrosMotivos(motivo);

    const auto motivos = MotivosPorOcorrencia().find(tipo);
    if (motivos == MotivosPorOcorrencia().end())
        return BradescoOutrosMotivos(motivo);
    const int numero = StrToIntDef(motivo, 999);
    const auto linha = motivos->second.find(numero);
    if (linha != motivos->second.end() && !(tipo == T::toRetornoRegistroConfirmado && numero > 90))
        return linha->second;
    if (tipo == T::toRetornoRegistroConfirmado) {
        static const std::map<QString, QString> pix = {
            {u"P1"_s, u"P1-Registrado com QR CODE PIX"_s},
            {u"P2"_s, u"P2-Registrado sem QR CODE PIX"_s},
            {u"P3"_s, u"P3-Chave Pix Inválida"_s},
            {u"P4"_s, u"P4-Chave Pix sem Cadastro no DICT"_s},
            {u"P5"_s, u"P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"_s},
            {u"P6"_s, u"P6-Identificador (TXID) em Duplicidade"_s},
            {u"P7"_s, u"P7-Identificador (TXID) Inválido ou Não Encontrado"_s},
            {u"P8"_s, u"P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"_s},
        };
        const auto p = pix.find(motivo);
        if (p != pix.end())
            return p->second;
    }
    return BradescoOutrosMotivos(motivo);
}

} // namespace doda
