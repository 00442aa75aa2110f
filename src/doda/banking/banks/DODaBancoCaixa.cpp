#include "DODaBancoCaixa.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <iterator>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

struct CaixaCodigoTipo {
    int codigo;
    T tipo;
};

struct CaixaTipoCodigo {
    T tipo;
    const char* codigo;
};

const CaixaCodigoTipo kCaixaRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaConcederDesconto},
    {8, T::toRemessaCancelarDesconto},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {11, T::toRemessaCancelarInstrucaoProtesto},
    {12, T::toRemessaAlterarJurosMora},
    {13, T::toRemessaDispensarJuros},
    {14, T::toRemessaAlterarMulta},
    {15, T::toRemessaDispensarMulta},
    {16, T::toRemessaAlterarDesconto},
    {17, T::toRemessaNaoConcederDesconto},
    {18, T::toRemessaAlterarValorAbatimento},
    {31, T::toRemessaAlterarNomeEnderecoSacado},
    {33, T::toRemessaAlterarDadosRateioCredito},
    {34, T::toRemessaPedidoCancelamentoDadosRateioCredito},
    {37, T::toRemessaAlterarDadosPagador},
    {47, T::toRemessaAlterarValorTitulo},
    {48, T::toRemessaAlterarValorMinimo},
};

const CaixaTipoCodigo kCaixaCodigosRemessa[] = {
    {T::toRemessaBaixar, "02"},
    {T::toRemessaConcederAbatimento, "04"},
    {T::toRemessaCancelarAbatimento, "05"},
    {T::toRemessaAlterarVencimento, "06"},
    {T::toRemessaConcederDesconto, "07"},
    {T::toRemessaCancelarDesconto, "08"},
    {T::toRemessaProtestar, "09"},
    {T::toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {T::toRemessaCancelarInstrucaoProtesto, "11"},
    {T::toRemessaAlterarJurosMora, "12"},
    {T::toRemessaDispensarJuros, "13"},
    {T::toRemessaAlterarMulta, "14"},
    {T::toRemessaDispensarMulta, "15"},
    {T::toRemessaAlterarDesconto, "16"},
    {T::toRemessaNaoConcederDesconto, "17"},
    {T::toRemessaAlterarValorAbatimento, "18"},
    {T::toRemessaAlterarNomeEnderecoSacado, "31"},
    {T::toRemessaAlterarPrazoDevolucao, "31"},
    {T::toRemessaAlterarDadosRateioCredito, "33"},
    {T::toRemessaPedidoCancelamentoDadosRateioCredito, "34"},
    {T::toRemessaAlterarDadosPagador, "37"},
    {T::toRemessaAlterarValorTitulo, "47"},
};

struct CaixaOcorrencia {
    int codigo;
    T tipo;
    const char* texto; // nullptr: the code reads as the kind, the kind gives no code
};

const CaixaOcorrencia kCaixaRetorno240[] = {
    {1, T::toRetornoSolicitacaoImpressaoTituloConfirmada, "01-Solicitação de Impressão de Títulos Confirmada"},
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {4, T::toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {5, T::toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {6, T::toRetornoLiquidado, "06-Liquidação"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, T::toRetornoBaixado, "09-Baixa"},
    {12, T::toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoRecebimentoInstrucaoCancelarAbatimento, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, nullptr},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {24, T::toRetornoRetiradoDeCartorio, "24-Retirada de Cartório"},
    {25, T::toRetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {26, T::toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {35, T::toRetornoConfirmacaoInclusaoBancoSacado, "35-Confirmação de Inclusão Banco de Sacado"},
    {36, T::toRetornoConfirmacaoAlteracaoBancoSacado, "36-Confirmação de Alteração Banco de Sacado"},
    {37, T::toRetornoConfirmacaoExclusaoBancoSacado, "37-Confirmação de Exclusão Banco de Sacado"},
    {38, T::toRetornoEmissaoBloquetoBancoSacado, "38-Emissão de Bloquetos de Banco de Sacado"},
    {39, T::toRetornoManutencaoSacadoRejeitada, "39-Manutenção de Sacado Rejeitada"},
    {40, T::toRetornoEntradaTituloBancoSacadoRejeitada, "40-Entrada de Título via Banco de Sacado Rejeitada"},
    {41, T::toRetornoManutencaoBancoSacadoRejeitada, "41-Manutenção de Banco de Sacado Rejeitada"},
    {44, T::toRetornoBaixaOuLiquidacaoEstornada, "44-Estorno de Baixa / Liquidação"},
    {45, T::toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {46, T::toRetornoLiquidadoOnLine, "46-Liquidação On-line"},
    {47, T::toRetornoEstornoLiquidacaoOnLine, "47-Estorno de Liquidação On-line"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {53, T::toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {61, T::toRetornoConfirmacaoAlteracaoValorNominal, "61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, T::toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo,
     "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};

const CaixaOcorrencia kCaixaRetorno400[] = {
    {1, T::toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {2, T::toRetornoBaixaManualConfirmada, "02-Baixa Manual Confirmada"},
    {3, T::toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {4, T::toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {5, T::toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {6, T::toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {7, T::toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {8, T::toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {9, T::toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {10, T::toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, T::toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, "11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, T::toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, "12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {20, T::toRetornoTituloEmSer, "20-Em Ser"},
    {21, T::toRetornoLiquidado, "21-Liquidação"},
    {22, T::toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {23, T::toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {25, T::toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {26, T::toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {27, T::toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {28, T::toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {29, T::toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {30, T::toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {31, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {32, T::toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {33, T::toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {34, T::toRetornoDebitoTarifas, "34-Tarifas Diversas"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, nullptr},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, nullptr},
    {53, T::toRetornoTituloDDARecusadoCIP, nullptr},
    {99, T::toRetornoRegistroRecusado, "99-Rejeição do Título"},
};

// Rejection motives of the CNAB 240 return, codes 01 to 99 in order.
const char* const kMotivos240[] = {
    "01-Código do Banco Inválido",
    "02-Código do Registro Detalhe Inválido",
    "03-Código do Segmento Inválido",
    "04-Código do Movimento não Permitido p/ Carteira",
    "05-Código do Movimento Inválido",
    "06-Tipo/Número de Inscrição do Cedente Inválidos",
    "07-Agencia/Conta/DV Inválidos",
    "08-Nosso Número Inválido",
    "09-Nosso Número Duplicado",
    "10-Carteira Inválida",
    "11-Forma de Cadastramento do Título Inválida",
    "12-Tipo de Documento Inválido",
    "13-Identificação da Emissão do Bloqueto Inválida",
    "14-Identificação da Distribuição do Bloqueto Inválida",
    "15-Características da Cobrança Incompatíveis",
    "16-Data de Vencimento Inválida",
    "17-Data de Vencimento Anterior à Data de Emissão",
    "18-Vencimento fora do Prazo de Operação",
    "19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias",
    "20-Valor do Título Inválido",
    "21-Espécie do Título Inválida",
    "22-Espécie do Título Não Permitida para a Carteira",
    "23-Aceite Inválido",
    "24-Data da Emissão Inválida",
    "25-Data da Emissão Posterior à Data de Entrada",
    "26-Código de Juros de Mora Inválido",
    "27-Valor/Taxa de Juros de Mora Inválido",
    "28-Código do Desconto Inválido",
    "29-Valor do Desconto Maior ou Igual ao Valor do Título",
    "30-Desconto a Conceder Não Confere",
    "31-Concessão de Desconto - Já Existe Desconto Anterior",
    "32-Valor do IOF Inválido",
    "33-Valor do Abatimento Inválido",
    "34-Valor do Abatimento Maior ou Igual ao Valor do Título",
    "35-Valor a Conceder Não Confere",
    "36-Concessão de Abatimento - Já Existe Abatimento Anterior",
    "37-Código para Protesto Inválido",
    "38-Prazo para Protesto Inválido",
    "39-Pedido de Protesto Não Permitido para o Título",
    "40-Título com Ordem de Protesto Emitida",
    "41-Pedido de Cancelamento/Sustação p/ Títulos sem Instrução de Protesto",
    "42-Código para Baixa/Devolução Inválido",
    "43-Prazo para Baixa/Devolução Inválido",
    "44-Código da Moeda Inválido",
    "45-Nome do Sacado Não Informado",
    "46-Tipo/Número de Inscrição do Sacado Inválidos",
    "47-Endereço do Sacado Não Informado",
    "48-CEP Inválido",
    "49-CEP Sem Praça de Cobrança (Não Localizado)",
    "50-CEP Referente a um Banco Correspondente",
    "51-CEP Incompatível com a Unidade da Federação",
    "52-Unidade da Federação Inválida",
    "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos",
    "54-Sacador/Avalista Não Informado",
    "55-Nosso Número no Banco Correspondente Não Informado",
    "56-Código do Banco Correspondente Não Informado",
    "57-Código da Multa Inválido",
    "58-Data da Multa Inválida",
    "59-Valor/Percentual da Multa Inválido",
    "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n"
    "\"Cedente não cadastrado\" ou\r\n"
    "\"Agência Cedente não cadastrada ou desativada\"",
    "61-Alteração da Agência Cobradora/DV Inválida",
    "62-Tipo de Impressão Inválido",
    "63-Entrada para Título já Cadastrado",
    "64-Entrada Inválida para Cobrança Caucionada",
    "65-CEP do Sacado não encontrado",
    "66-Agência Cobradora não encontrada",
    "67-Agência Cedente não encontrada",
    "68-Movimentação inválida para título",
    "69-Alteração de dados inválida",
    "70-Apelido do cliente não cadastrado",
    "71-Erro na composição do arquivo",
    "72-Lote de serviço inválido",
    "73-Código do Cedente inválido",
    "74-Cedente não pertencente a Cobrança Eletrônica",
    "75-Nome da Empresa inválido",
    "76-Nome do Banco inválido",
    "77-Código da Remessa inválido",
    "78-Data/Hora Geração do arquivo inválida",
    "79-Número Sequencial do arquivo inválido",
    "80-Versão do Lay out do arquivo inválido",
    "81-Literal REMESSA-TESTE - Válido só p/ fase testes",
    "82-Literal REMESSA-TESTE - Obrigatório p/ fase testes",
    "83-Tp Número Inscrição Empresa inválido",
    "84-Tipo de Operação inválido",
    "85-Tipo de serviço inválido",
    "86-Forma de lançamento inválido",
    "87-Número da remessa inválido",
    "88-Número da remessa menor/igual remessa anterior",
    "89-Lote de serviço divergente",
    "90-Número sequencial do registro inválido",
    "91-Erro seq de segmento do registro detalhe",
    "92-Cod movto divergente entre grupo de segm",
    "93-Qtde registros no lote inválido",
    "94-Qtde registros no lote divergente",
    "95-Qtde lotes no arquivo inválido",
    "96-Qtde lotes no arquivo divergente",
    "97-Qtde registros no arquivo inválido",
    "98-Qtde registros no arquivo divergente",
    "99-Código de DDD inválido",
};
static_assert(std::size(kMotivos240) == 99);

// Settlement channels of the CNAB 240 return, codes 02 to 14.
const char* const kCanais240[] = {
    "02-Casa Lotérica",        "03-Agências CAIXA",          "04-Compensação Eletrônica",
    "05-Compensação Convencional", "06-Internet Banking",    "07-Correspondente Bancário",
    "08-Em Cartório",          "09-Comandada Banco",         "10-Comandada Cliente via Arquivo",
    "11-Comandada Cliente On-line", "12-Decurso Prazo - Cliente", "13-Decurso Prazo - Banco",
    "14-Protestado",
};

struct CaixaTexto {
    int codigo;
    const char* texto;
};

const CaixaTexto kCaixaTarifas240[] = {
    {1, "01-Tarifa de Extrato de Posição"},
    {2, "02-Tarifa de Manutenção de Título Vencido"},
    {3, "03-Tarifa de Sustação"},
    {4, "04-Tarifa de Protesto"},
    {5, "05-Tarifa de Outras Instruções"},
    {6, "06-Tarifa de Outras Ocorrências"},
    {7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, "08-Custas de Protesto"},
    {9, "09-Custas de Sustação de Protesto"},
    {10, "10-Custas de Cartório Distribuidor"},
    {11, "11-Custas de Edital"},
    {12, "12-Redisponibilização de Arquivo Retorno Eletrônico"},
    {13, "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "14-Tarifa Sobre Reapresentação Automática"},
    {15, "15-Banco de Sacados"},
    {16, "16-Tarifa Sobre Informações Via Fax"},
    {17, "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {18, "18-Emissão de Bloqueto Pré-impresso CAIXA matricial"},
    {19, "19-Emissão de Bloqueto Pré-impresso CAIXA A4"},
    {20, "20-Emissão de Bloqueto Padrão CAIXA"},
    {21, "21-Emissão de Bloqueto/Carnê"},
    {31, "31-Emissão de Aviso de Vencido"},
    {42, "42-Alteração cadastral de dados do título - sem emissão de aviso"},
    {45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};

const CaixaTexto kCanais400[] = {
    {2, "02-Unidade Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente CAIXAqui"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
};

// Rejection motives of the CNAB 400 return, codes 01 to 71 in order (no code in front).
const char* const kMotivos400[] = {
    "Remessa sem registro tipo 0",
    "Identificação inválida da Empresa na CAIXA",
    "Beneficiário não cadastrado ou desativado",
    "Literal REMESSA inválida",
    "Código da Remessa Inválido",
    "Literal COBRANCA inválida",
    "Código da Agência inválido",
    "Nome da Empresa inválido",
    "Código do Banco inválido",
    "Nome do Banco inválido",
    "Data de Geração inválida",
    "Número Sequencial do arquivo inválido",
    "Número Sequencial do registro inválido",
    "Tipo de inscrição da Empresa inválido",
    "Número de inscrição da Empresa inválido",
    "Identificação da empresa no Registro tipo 0 difere da identificação no Registro Tipo 1",
    "Identificação na CAIXA inválida (Nosso Número)",
    "Código da Emissão do Bloqueto inválido",
    "Código da Postagem do Bloqueto inválido",
    "Taxa de Permanência inválida",
    "Código do Comando inválido",
    "Literal REM.TST válida somente para a fase de Testes",
    "Literal REM.TST obrigatória para a fase de Testes",
    "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)",
    "Dígito do Nosso Número não confere",
    "Seu Número inválido",
    "Data de Vencimento inválida",
    "Valor do Título inválido",
    "Código do Banco Cobrador inválido",
    "Espécie do Título inválida",
    "Aceite inválido",
    "Data de Emissão inválida",
    "Primeira Instrução inválida",
    "Segunda Instrução inválida",
    "Valor de Juros inválido",
    "Data do Desconto inválida",
    "Valor do Desconto inválido",
    "Valor do IOF inválido",
    "Valor do Abatimento inválido",
    "Tipo de inscrição do Pagador inválido",
    "Número de inscrição do Pagador inválido",
    "Nome do Pagador inválido",
    "Endereço do Pagador inválido",
    "Bairro do Pagador inválido",
    "CEP do Pagador inválido",
    "Cidade do Pagador inválida",
    "UF do Pagador inválida",
    "Data da Multa inválida",
    "Valor da Multa inválido",
    "Nome do Sacador/Avalista inválido",
    "Número de dias para Protesto/Devolução inválido",
    "Código da Moeda inválido",
    "“USO DA EMPRESA” obrigatório",
    "Remessa sem registro tipo 9",
    "Solicitacao nao permitida para titulo incluido somente para protesto",
    "Identificacao inválida da empresa na CAIXA",
    "Identificacao inválida da empresa na CAIXA",
    "Identificacao inválida da empresa na CAIXA",
    "Identificacao inválida da empresa na CAIXA",
    "Título não cadastrado na CAIXA",
    "Título já liquidado",
    "Título já baixado",
    "Entrada para Título já cadastrado",
    "Data de Vencimento anterior à Data de Emissão",
    "Vencimento fora do prazo de operação",
    "Valor do Abatimento maior ou igual ao Valor do Título",
    "Valor do Desconto maior ou igual ao Valor do Título",
    "Comando não permitido para a Carteira",
    "Endereço de e-mail inválido",
    "Número do celular para envio de SMS inválido",
    "Reenvio de SMS diferente de SMS ou SMS e postagem inválido",
};
static_assert(std::size(kMotivos400) == 71);

const char* const kInstrucoesTarifa400[] = {
    "01-Entrada de Título",
    "02-Pedido de Baixa",
    "03-Concessão de Abatimento",
    "04-Cancelamento de Abatimento",
    "05-Alteração de Vencimento",
    "06-Alteração do uso da Empresa",
    "07-Alteração do Prazo de Protesto",
    "08-Alteração do Prazo de Devolução",
    "09-Alteração de outros dados",
    "10-Alt de dados c/ emissão / emissão de bloqueto",
    "11-Alteração da opção de Protesto para Devolução",
    "12-Alteração da opção de Devolução para Protesto",
};

const char* const kNomesCanais[] = {
    "Casa Lotérica",        "Agências CAIXA",        "Compensação Eletrônica",        "Compensação Convencional",
    "Internet Banking",     "Correspondente Bancário", "Em Cartório",                 "Comandada Banco",
    "Comandada Cliente via Arquivo", "Comandada Cliente On-line", "Decurso Prazo - Cliente", "Decurso Prazo - Banco",
    "Protestado",
};

template <std::size_t N>
QString DeLista(const char* const (&lista)[N], int primeiro, int codigo)
{
    const int i = codigo - primeiro;
    return i >= 0 && i < int(N) ? QString::fromUtf8(lista[i]) : QString();
}

template <std::size_t N>
QString DeTabela(const CaixaTexto (&tabela)[N], int codigo)
{
    for (const CaixaTexto& t : tabela)
        if (t.codigo == codigo)
            return QString::fromUtf8(t.texto);
    return QString();
}

// The code in two digits (a longer number keeps its first two) and " - Outros Motivos".
QString CaixaOutrosMotivos(int motivo)
{
    return QString::number(motivo).rightJustified(2, u'0').left(2) + u" - Outros Motivos"_s;
}

QString OuOutros(const QString& texto, int motivo)
{
    return texto.isEmpty() ? CaixaOutrosMotivos(motivo) : texto;
}

// "dd/mm/yy" pieces; the year of two digits is of this century. "00/00/00" or no date: null.
QDate CaixaDataDe(const QString& dia, const QString& mes, const QString& ano)
{
    const QString texto = dia + u'/' + mes + u'/' + ano;
    if (texto == u"00/00/00"_s)
        return QDate();
    const QDate data = QDate::fromString(dia + u'/' + mes + u'/' + (ano.size() == 2 ? u"20"_s + ano : ano), u"dd/MM/yyyy"_s);
    return data.isValid() ? data : QDate();
}

int CaixaNumeroEstrito(const QString& texto)
{
    qint64 valor = 0;
    if (texto.trimmed() != texto || !StrIsInteger(texto, &valor))
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(texto));
    return int(valor);
}

QString CaixaUmOuZero(const QString& texto)
{
    return texto.isEmpty() ? u"0"_s : texto.left(1);
}

} // namespace

TDODaCaixaEconomica::TDODaCaixaEconomica(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 0;
    Nome = u"Caixa Economica Federal"_s;
    Numero = 104;
    TamanhoAgencia = 5;
    TamanhoCarteira = 2;
    TamanhoMaximoNossoNum = 15;
    LayoutVersaoArquivo = 50;
    LayoutVersaoLote = 30;
    CodigosMoraAceitos = u"123"_s;
    OrientacoesBanco.clear();
    OrientacoesBanco.append(u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
                            "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
                            "Ouvidoria: 0800 725 7474 - caixa.gov.br"_s);
}

QString TDODaCaixaEconomica::TextoLocalPagamento()
{
    return u"Preferencialmente nas Casas Lotéricas até o valor limite"_s;
}

QString TDODaCaixaEconomica::CodigoAceiteSN(const TDODaTitulo& titulo)
{
    return titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s;
}

void TDODaCaixaEconomica::ValidarDigitoAgencia() {}

QString TDODaCaixaEconomica::Modulo11(const QString& digitos)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorInicial = 9;
    CalcDigito.MultiplicadorFinal = 2;
    CalcDigito.Documento = digitos;
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal();
    return resto == 10 ? u"0"_s : QString::number(resto);
}

QString TDODaCaixaEconomica::CodigoModalidade(const TDODaTitulo& titulo)
{
    return QString::number(NumeroModalidade(titulo.Carteira(), titulo));
}

int TDODaCaixaEconomica::NumeroModalidade(const QString& carteira, const TDODaTitulo& titulo)
{
    int digito = 0;
    if (carteira == u"RG"_s)
        digito = 1;
    else if (carteira == u"SR"_s)
        digito = 2;
    else
        throw platform::Exception(u"Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\""_s);
    return digito * 10 + (titulo.EmissaoBanco ? 1 : 4);
}

QString TDODaCaixaEconomica::NossoNumeroCompleto(const TDODaTitulo& titulo)
{
    return CodigoModalidade(titulo) + doda::PadLeft(OnlyNumber(titulo.NossoNumero()), 15, u'0');
}

QString TDODaCaixaEconomica::CodigoBeneficiario(const TDODaCedente& cedente)
{
    const bool sete = LayoutVersaoArquivo == 7 || (LayoutVersaoArquivo == 107 && LayoutVersaoLote == 67);
    return doda::PadLeft(cedente.CodigoCedente, sete ? 7 : 6, u'0');
}

QString TDODaCaixaEconomica::DigitoCodigoBeneficiario(const TDODaTitulo&)
{
    return Modulo11(CodigoBeneficiario(Cedente()));
}

QString TDODaCaixaEconomica::CarteiraDeModalidade(int modalidade)
{
    if (modalidade == 11 || modalidade == 14)
        return u"RG"_s;
    if (modalidade == 21 || modalidade == 24)
        return u"SR"_s;
    throw platform::Exception(u"Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""_s);
}

QString TDODaCaixaEconomica::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    return Modulo11(NossoNumeroCompleto(titulo));
}

QString TDODaCaixaEconomica::CodigoBarras44(const TDODaTitulo& titulo)
{
    const QString b = CodigoBeneficiario(Cedente());
    const QString n = NossoNumeroCompleto(titulo);
    QString campo = b.size() == 7 ? b : b + Modulo11(b);
    campo += n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
    campo += Modulo11(campo);
    bool digitos = campo.size() == 25;
    for (const QChar c : campo)
        digitos = digitos && c >= u'0' && c <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras da %1 tem de ter 25 dígitos: \"%2\""_s.arg(Nome, campo));
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campo;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaCaixaEconomica::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return NossoNumeroCompleto(titulo) + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaCaixaEconomica::AgenciaCodigoCedenteFormatado(const TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const QString agencia = c.Agencia().size() > 4 ? c.Agencia().right(4) : c.Agencia();
    return agencia + u'/' + c.CodigoCedente + u'-' + DigitoCodigoBeneficiario(titulo);
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaCaixaEconomica::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = boleto.Agora();
    const QString tipoInscricao = cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? u"1"_s : u"2"_s;
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();
    const QString codigo = CodigoBeneficiario(cedente);
    const QString agencia = OnlyNumber(cedente.Agencia());

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Zeros(33, 52)
        .Num(53, 57, agencia, u"Agência"_s)
        .Fixo(58, 58, CaixaUmOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Fixo(59, 65, doda::PadRight(codigo, 7, u'0'), u"Código do beneficiário"_s)
        .Zeros(66, 71)
        .Fixo(72, 72, u"0"_s)
        .Alfa(73, 102, cedente.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, u"CAIXA ECONOMICA FEDERAL"_s, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, LayoutVersaoArquivo, u"Versão do layout do arquivo"_s)
        .Zeros(167, 171)
        .Brancos(172, 191)
        .Alfa(192, 211, boleto.Homologacao ? u"REMESSA-TESTE"_s : u"REMESSA-PRODUCAO"_s, u"Uso da empresa"_s)
        .Brancos(212, 215)
        .Brancos(216, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Fixo(12, 13, u"00"_s)
        .Num(14, 16, LayoutVersaoLote, u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Fixo(34, 40, doda::PadRight(codigo, 7, u'0'), u"Código do beneficiário"_s)
        .Zeros(41, 53)
        .Num(54, 58, agencia, u"Agência"_s)
        .Fixo(59, 59, CaixaUmOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Fixo(60, 65, codigo.size() == 6 ? codigo : u"000000"_s, u"Código do beneficiário"_s)
        .Zeros(66, 72)
        .Fixo(73, 73, u"0"_s)
        .Alfa(74, 103, cedente.Nome, u"Nome da empresa"_s)
        .Brancos(104, 143)
        .Brancos(144, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaCaixaEconomica::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const platform::Currency zero;

    const QString modalidade = CodigoModalidade(titulo);
    const QString nossoNumero =
        TrimCtrl(titulo.NossoNumero()).isEmpty() ? QString(15, u'0') : NossoNumeroCompleto(titulo).mid(2);
    const QString ocorrencia = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString codigo = CodigoBeneficiario(cedente);
    const QString agencia = OnlyNumber(cedente.Agencia());

    static const char* const especies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE",
                                           "NCI", "NCR", "NP", "NPR", "TM", "TS", "NS", "RC", "FAT",
                                           "ND", "AP", "ME", "PC", "NF", "DD", "CPR"};
    QString especie = u"99"_s;
    for (int i = 0; i < int(std::size(especies)); ++i)
        if (titulo.EspecieDoc.toUpper() == QLatin1String(especies[i]))
            especie = IntToStrZero(i + 1, 2);

    QString emissao;
    switch (cedente.ResponEmissao) {
    case TDODaResponEmissao::tbCliEmite: emissao = u"20"_s; break;
    case TDODaResponEmissao::tbBancoEmite: emissao = u"11"_s; break;
    case TDODaResponEmissao::tbBancoReemite: emissao = u"41"_s; break;
    case TDODaResponEmissao::tbBancoNaoReemite: emissao = u"50"_s; break;
    default: emissao = u"20"_s; break; // pre-issued by the bank: handed to the payee like its own slips
    }

    const QString mora = !titulo.CodigoMora().isEmpty() ? titulo.CodigoMora().left(1)
                                                         : (titulo.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);
    const QDate dataMora = titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : QDate();
    const bool desconto = titulo.ValorDesconto > zero;
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento();
    const bool semProtestoAntes = !titulo.DataProtesto().isValid() || !(titulo.DataProtesto() > titulo.Vencimento());
    const bool multa = titulo.PercentualMulta > 0;
    const QDate dataMulta = !multa ? QDate()
                                   : (titulo.DataMulta.isValid() ? titulo.DataMulta : titulo.Vencimento().addDays(1));

    ValorTotalLote = ValorTotalLote + titulo.ValorDocumento();

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++QuantidadeSegmentosLote;
        return r.Num(1, 3, Numero, u"Número do banco"_s)
            .Fixo(4, 7, u"0001"_s)
            .Fixo(8, 8, u"3"_s)
            .Num(9, 13, QuantidadeSegmentosLote, u"Número do registro no lote"_s)
            .Fixo(14, 14, segmento)
            .Brancos(15, 15)
            .Fixo(16, 17, ocorrencia, u"Código de movimento"_s);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Num(18, 22, agencia, u"Agência"_s)
        .Fixo(23, 23, CaixaUmOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Fixo(24, 30, doda::PadRight(codigo, 7, u'0'), u"Código do beneficiário"_s)
        .Zeros(31, 40)
        .Fixo(41, 42, modalidade, u"Modalidade"_s)
        .Num(43, 57, nossoNumero, u"Nosso número"_s)
        .Fixo(58, 60, u"112"_s)
        .Fixo(61, 62, emissao, u"Emissão e distribuição"_s)
        .Alfa(63, 73, titulo.NumeroDocumento, u"Número do documento"_s)
        .Brancos(74, 77)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(101, 105)
        .Fixo(106, 106, u"0"_s)
        .Fixo(107, 108, especie, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, mora, u"Código de juros"_s)
        .Data(119, 126, dataMora, u"Data de juros"_s)
        .Num(127, 141, titulo.ValorMoraJuros > 0 ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Fixo(142, 142, !desconto ? u"0"_s : (titulo.TipoDesconto == TDODaTipoDesconto::tdPercentualAteData ? u"2"_s : u"1"_s),
              u"Código do desconto"_s)
        .Data(143, 150, desconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 165, desconto ? titulo.ValorDesconto : zero, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto ? u"1"_s : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, protesto ? titulo.DiasDeProtesto() : 0, u"Dias de protesto"_s)
        .Fixo(224, 224, semProtestoAntes || baixa ? u"1"_s : u"2"_s, u"Código de baixa"_s)
        .Num(225, 227, baixa ? titulo.Vencimento().daysTo(titulo.DataBaixa) : 0, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);

    QString tipoAvalista = u"0"_s;
    if (!avalista.NomeAvalista.isEmpty())
        tipoAvalista = avalista.Pessoa == TDODaPessoa::pJuridica ? u"2"_s : u"1"_s;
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
        .Alfa(210, 212, LayoutVersaoArquivo == 50 ? QString() : u"000"_s, u"Banco correspondente"_s)
        .Brancos(213, 232)
        .Brancos(233, 240);

    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, u"R"_s)
        .Fixo(18, 18, u"0"_s)
        .Zeros(19, 26)
        .Zeros(27, 41)
        .Fixo(42, 42, u"0"_s)
        .Zeros(43, 50)
        .Zeros(51, 65)
        .Fixo(66, 66, !multa ? u"0"_s : (titulo.MultaValorFixo ? u"1"_s : u"2"_s), u"Código da multa"_s)
        .Data(67, 74, dataMulta, u"Data da multa"_s)
        .Num(75, 89, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(90, 99)
        .Alfa(100, 139, titulo.Mensagem.value(0), u"Mensagem 1"_s)
        .Alfa(140, 179, titulo.Mensagem.value(1), u"Mensagem 2"_s)
        .Alfa(180, 229, sacado.Email, u"E-mail do pagador"_s)
        .Brancos(230, 240);
    QString texto = p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();

    if (!titulo.Mensagem.isEmpty()) {
        QString linhas;
        for (int i = 2; i < 7 && i < titulo.Mensagem.size(); ++i)
            linhas += doda::PadRight(titulo.Mensagem.at(i), 40, u' ');
        TDODaRegistroCNAB s = Registro(u"Segmento S CNAB 240"_s, 240);
        inicio(s, u"S"_s)
            .Fixo(18, 18, titulo.ImprimirVerso ? u"2"_s : u"3"_s, u"Tipo de impressão"_s)
            .Alfa(19, 218, linhas, u"Mensagens 3 a 7"_s)
            .Brancos(219, 240);
        texto += u"\r\n"_s + s.Texto();
    }
    return texto;
}

QString TDODaCaixaEconomica::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, QuantidadeSegmentosLote + 2, u"Quantidade de registros do lote"_s)
        .Num(24, 29, linhas.size() - 1, u"Quantidade de títulos"_s)
        .Valor(30, 46, ValorTotalLote, u"Valor dos títulos"_s)
        .Zeros(47, 52)
        .Zeros(53, 69)
        .Zeros(70, 75)
        .Zeros(76, 92)
        .Brancos(93, 123)
        .Brancos(124, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, QuantidadeSegmentosLote + 4, u"Quantidade de registros do arquivo"_s)
        .Brancos(30, 35)
        .Brancos(36, 240);
    QuantidadeSegmentosLote = 0;
    ValorTotalLote = platform::Currency();
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaCaixaEconomica::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    for (const CaixaCodigoTipo& c : kCaixaRemessa)
        if (c.codigo == codigo)
            return c.tipo;
    return T::toRemessaRegistrar;
}

QString TDODaCaixaEconomica::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const CaixaTipoCodigo& c : kCaixaCodigosRemessa)
        if (c.tipo == tipo)
            return QLatin1String(c.codigo);
    return u"01"_s;
}

TDODaTipoOcorrencia TDODaCaixaEconomica::CodigoParaTipoOcorrencia(int codigo)
{
    if (IsCNAB240()) {
        for (const CaixaOcorrencia& o : kCaixaRetorno240)
            if (o.codigo == codigo)
                return o.tipo;
    } else {
        for (const CaixaOcorrencia& o : kCaixaRetorno400)
            if (o.codigo == codigo)
                return o.tipo;
    }
    return T::toTipoOcorrenciaNenhum;
}

QString TDODaCaixaEconomica::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    auto procurar = [tipo](const auto& tabela) {
        for (const CaixaOcorrencia& o : tabela)
            if (o.tipo == tipo && o.texto)
                return IntToStrZero(o.codigo, 2);
        return QString();
    };
    return IsCNAB240() ? procurar(kCaixaRetorno240) : procurar(kCaixaRetorno400);
}

QString TDODaCaixaEconomica::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    auto procurar = [codigo](const auto& tabela) {
        for (const CaixaOcorrencia& o : tabela)
            if (o.codigo == codigo && o.texto)
                return QString::fromUtf8(o.texto);
        return QString();
    };
    return IsCNAB240() ? procurar(kCaixaRetorno240) : procurar(kCaixaRetorno400);
}

QString TDODaCaixaEconomica::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    if (IsCNAB240()) {
        switch (tipo) {
        case T::toRetornoRegistroConfirmado:
        case T::toRetornoRegistroRecusado:
        case T::toRetornoInstrucaoRejeitada:
        case T::toRetornoAlteracaoOutrosDadosRejeitada: return OuOutros(DeLista(kMotivos240, 1, motivo), motivo);
        case T::toRetornoLiquidado:
        case T::toRetornoBaixado: return OuOutros(DeLista(kCanais240, 2, motivo), motivo);
        case T::toRetornoDebitoTarifas: return OuOutros(DeTabela(kCaixaTarifas240, motivo), motivo);
        default: return QString();
        }
    }
    switch (tipo) {
    case T::toRetornoLiquidado:
    case T::toRetornoBaixado: return OuOutros(DeTabela(kCanais400, motivo), motivo);
    case T::toRetornoRegistroRecusado: return DeLista(kMotivos400, 1, motivo);
    case T::toRetornoTarifaDeManutencaoDeTitulosVencidos: return DeLista(kInstrucoesTarifa400, 1, motivo);
    default: return QString();
    }
}

QString TDODaCaixaEconomica::DescricaoCodigoLiquidacao(int codigo)
{
    return DeLista(kNomesCanais, 2, codigo);
}

// ---------------------------------------------------------------- return files

namespace {

// A motive code and its text, the code standing for its own text where the table has none.
void CaixaAdicionarMotivo(TDODaTitulo& titulo, const QString& codigo, const QString& descricao)
{
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao.isEmpty() ? codigo : descricao);
}

// Puts the layout's nosso-número width back when a reading ends, failed or not.
struct CaixaRestaurarTamanho {
    TDODaBancoClass* layout;
    int tamanho;
    ~CaixaRestaurarTamanho() { layout->TamanhoMaximoNossoNum = tamanho; }
};

} // namespace

void TDODaCaixaEconomica::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Alfa(1, 3) != u"104"_s)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // A file cut before its trailer would lose its last slip unseen.
    if (linhas.size() < 2 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != u"9"_s)
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);
    const TDODaLinhaCNAB lote(linhas.at(1), 1);

    const QString nome = h.Alfa(73, 102).trimmed();
    const QString agencia = h.Alfa(53, 57).trimmed();
    const bool seisDigitos = h.Alfa(164, 166) == u"047"_s;
    const QString conta = seisDigitos ? h.Alfa(59, 64).trimmed() : h.Alfa(59, 63).trimmed();
    const QString contaDigito = seisDigitos ? h.Alfa(65, 65) : h.Alfa(64, 64);
    boleto.NumeroArquivo = h.Num(158, 163);
    if (const QDate d = CaixaDataDe(lote.Alfa(192, 193), lote.Alfa(194, 195), lote.Alfa(198, 199)); d.isValid())
        boleto.DataArquivo = d;
    if (const QDate d = CaixaDataDe(lote.Alfa(200, 201), lote.Alfa(202, 203), lote.Alfa(206, 207)); d.isValid())
        boleto.DataCreditoLanc = d;

    auto tipoInscricao = [](const TDODaLinhaCNAB& l) {
        return l.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    };
    cedente.TipoInscricao = tipoInscricao(h);
    const QString documento = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica
                                  ? lote.Alfa(19, 33).trimmed().right(14)
                                  : lote.Alfa(23, 33).trimmed();
    ValidarCedenteRetorno(agencia, conta + contaDigito, documento, true);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = u"0"_s;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = conta + contaDigito;
        cedente.TipoInscricao = tipoInscricao(lote);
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
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(codigo, 0));
            titulo->SetNossoNumero(l.Alfa(42, 56));
            const int modalidade = StrToIntDef(l.Alfa(40, 41), 0);
            titulo->SetCarteira(modalidade == 0 ? QString() : CarteiraDeModalidade(modalidade));
            titulo->NumeroDocumento = l.Alfa(59, 69);
            titulo->SetVencimento(CaixaDataDe(l.Alfa(74, 75), l.Alfa(76, 77), l.Alfa(80, 81)));
            titulo->SetValorDocumento(l.Valor(82, 96));
            const int banco = l.Num(97, 99, -1);
            titulo->Liquidacao().Banco = banco == 0 ? Numero : banco;
            titulo->Liquidacao().Agencia = l.Alfa(100, 104);
            titulo->Liquidacao().Origem.clear();
            titulo->SeuNumero = l.Alfa(106, 130).trimmed();
            TDODaSacado& sacado = titulo->Sacado();
            switch (StrToIntDef(l.Alfa(133, 133), 0)) {
            case 0: sacado.Pessoa = TDODaPessoa::pOutras; break;
            case 1: sacado.Pessoa = TDODaPessoa::pFisica; break;
            case 2: sacado.Pessoa = TDODaPessoa::pJuridica; break;
            default: break;
            }
            sacado.CNPJCPF = l.Alfa(134, 148);
            sacado.NomeSacado = l.Alfa(149, 188);
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            if (codigo == u"06"_s || codigo == u"09"_s || codigo == u"17"_s) {
                titulo->CodigoLiquidacao = l.Alfa(214, 215);
                titulo->CodigoLiquidacaoDescricao = DescricaoCodigoLiquidacao(StrToIntDef(titulo->CodigoLiquidacao, 0));
                const int forma = StrToIntDef(l.Alfa(216, 217), 0);
                titulo->Liquidacao().FormaPagto = forma == 1 ? u"Dinheiro"_s : forma == 2 ? u"Cheque"_s : QString();
            } else if (codigo == u"02"_s || codigo == u"03"_s || codigo == u"26"_s || codigo == u"30"_s) {
                if (const int motivo = StrToIntDef(l.Alfa(214, 215), 0); motivo != 0)
                    CaixaAdicionarMotivo(*titulo, QString::number(motivo),
                                    DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, motivo));
            }
        } else if (segmento == u"U"_s) {
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorPago = l.Valor(78, 92);
            titulo->ValorRecebido = l.Valor(93, 107);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            if (l.Num(138, 143) != 0)
                titulo->DataOcorrencia = CaixaDataDe(l.Alfa(138, 139), l.Alfa(140, 141), l.Alfa(142, 145));
            if (l.Num(146, 151) != 0)
                titulo->DataCredito = CaixaDataDe(l.Alfa(146, 147), l.Alfa(148, 149), l.Alfa(150, 153));
        } else if (segmento == u"W"_s) {
            const TDODaTipoOcorrencia tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(16, 17), 0));
            const QString motivo = l.Alfa(29, 30);
            const int numero = CaixaNumeroEstrito(motivo);
            CaixaAdicionarMotivo(*titulo, motivo, DescricaoMotivoRejeicao(tipo, numero));
        }
    }
}

void TDODaCaixaEconomica::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    // The file's nosso números have 15 digits; the width the layout had comes back afterwards.
    const CaixaRestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = 15;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);

    const QString nome = h.Alfa(47, 76).trimmed();
    const QString agencia = h.Alfa(27, 30);
    const QString codigo = h.Alfa(31, 37).trimmed();
    boleto.NumeroArquivo = h.Num(390, 394);
    if (const QDate d = CaixaDataDe(h.Alfa(95, 96), h.Alfa(97, 98), h.Alfa(99, 100)); d.isValid())
        boleto.DataArquivo = d;
    ValidarCedenteRetorno(agencia, codigo, QString(), true);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.CodigoCedente = codigo;
    }
    boleto.LimparListadeBoletos();

    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString registro = l.Alfa(1, 1);
        if (registro != u"1"_s && registro != u"7"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(32, 56);
        const int modalidade = StrToIntDef(l.Alfa(57, 58), 0);
        titulo.SetCarteira(modalidade == 0 ? QString() : CarteiraDeModalidade(modalidade));
        titulo.SetNossoNumero(l.Alfa(59, 73));
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(109, 110), 0));
        if (titulo.OcorrenciaOriginal().Tipo == T::toRetornoRegistroRecusado) {
            if (const int motivo = StrToIntDef(l.Alfa(80, 81), 0); motivo != 0)
                CaixaAdicionarMotivo(titulo, QString::number(motivo), DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, motivo));
        }
        titulo.DataOcorrencia = CaixaDataDe(l.Alfa(111, 112), l.Alfa(113, 114), l.Alfa(115, 116));
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.SetVencimento(CaixaDataDe(l.Alfa(147, 148), l.Alfa(149, 150), l.Alfa(151, 152)));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.DataCredito = CaixaDataDe(l.Alfa(294, 295), l.Alfa(296, 297), l.Alfa(298, 299));
    }
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaCaixaEconomica::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const bool sete = CodigoBeneficiario(cedente).size() == 7;
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 30, cedente.Agencia().right(4), u"Agência"_s)
        .Alfa(31, 37, CodigoBeneficiario(cedente), u"Código do beneficiário"_s)
        .Brancos(38, 46)
        .Alfa(47, 76, cedente.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"104"_s)
        .Alfa(80, 94, u"C ECON FEDERAL"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Alfa(101, 103, sete ? u"007"_s : QString(), u"Versão"_s)
        .Brancos(104, 389)
        .Num(390, 394, numeroRemessa, u"Número da remessa"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaCaixaEconomica::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const platform::Currency zero;

    const QString modalidade = CodigoModalidade(titulo);
    const QString nossoNumero = NumeroModalidade(titulo.Carteira(), titulo) == 11 ? QString(15, u'0')
                                                                                  : NossoNumeroCompleto(titulo).mid(2, 15);
    const QString codigo = CodigoBeneficiario(cedente);
    const QString agencia = OnlyNumber(cedente.Agencia()).right(4);
    const QString tipoCedente = cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s;
    const QString documentoCedente = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();

    QString comando = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: comando = u"02"_s; break;
    case T::toRemessaConcederAbatimento: comando = u"03"_s; break;
    case T::toRemessaCancelarAbatimento: comando = u"04"_s; break;
    case T::toRemessaAlterarVencimento: comando = u"05"_s; break;
    case T::toRemessaAlterarUsoEmpresa: comando = u"06"_s; break;
    case T::toRemessaAlterarPrazoProtesto: comando = u"07"_s; break;
    case T::toRemessaAlterarPrazoDevolucao: comando = u"08"_s; break;
    case T::toRemessaAlterarOutrosDados: comando = u"09"_s; break;
    case T::toRemessaAlterarDadosEmissaoBloqueto: comando = u"10"_s; break;
    case T::toRemessaAlterarProtestoDevolucao: comando = u"11"_s; break;
    case T::toRemessaAlterarDevolucaoProtesto: comando = u"12"_s; break;
    case T::toRemessaAlterarValorTitulo: comando = u"13"_s; break;
    default: break;
    }

    const bool juros = titulo.ValorMoraJuros > 0;
    QString codigoJuros = u"5"_s;
    // Interest without an interest code: charged as a value per day, the layout's first kind.
    if (juros && (titulo.CodigoMora().isEmpty() || titulo.CodigoMoraJuros == TDODaCodigoJuros::cjValorDia))
        codigoJuros = u"1"_s;
    else if (juros && titulo.CodigoMoraJuros == TDODaCodigoJuros::cjTaxaMensal)
        codigoJuros = u"3"_s;
    const QDate dataJuros = juros ? titulo.DataMoraJuros : QDate();

    const bool desconto = titulo.ValorDesconto > zero;
    QString codigoDesconto = u"0"_s;
    if (desconto) {
        const int tipo = int(titulo.TipoDesconto);
        codigoDesconto = tipo >= 2 && tipo <= 6 ? QString::number(tipo) : u"1"_s;
    }
    const QString dataDesconto = !desconto ? u"000000"_s
                                 : titulo.DataDesconto > QDate(2000, 1, 1) ? titulo.DataDesconto.toString(u"ddMMyy"_s)
                                                                            : u"777777"_s;

    QString especie = u"00"_s;
    const struct {
        const char* sigla;
        const char* codigo;
    } especies[] = {{"DM", "01"}, {"NP", "02"}, {"DS", "03"}, {"NS", "05"}, {"LC", "06"}, {"OU", "09"}};
    for (const auto& e : especies)
        if (titulo.EspecieDoc == QLatin1String(e.sigla))
            especie = QLatin1String(e.codigo);

    const QString emissao = cedente.ResponEmissao == TDODaResponEmissao::tbCliEmite ? u"20"_s : u"11"_s;

    const QDate vencimento = titulo.Vencimento();
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DataProtesto() > vencimento;
    titulo.Instrucao1 = protesto ? u"01"_s : u"02"_s;
    titulo.Instrucao2 = u"00"_s;
    qint64 dias = 99;
    if (protesto)
        dias = vencimento.daysTo(titulo.DataProtesto());
    else if (titulo.DataBaixa.isValid() && titulo.DataBaixa > vencimento)
        dias = vencimento.daysTo(titulo.DataBaixa);

    const bool multa = titulo.PercentualMulta > 0;
    QString dataMulta = u"000000"_s;
    if (multa)
        dataMulta = titulo.DataMulta.isValid() ? titulo.DataMulta.toString(u"ddMMyy"_s)
                                               : (dataJuros.isValid() ? dataJuros.toString(u"ddMMyy"_s) : u"000000"_s);
    const qint64 valorMulta = multa ? RoundToEven(titulo.PercentualMulta * double(CurrencyToCents(titulo.ValorDocumento())) / 100.0) : 0;

    const QString endereco = TrimCtrl(sacado.Logradouro) + u", "_s + TrimCtrl(sacado.Numero) + u' '
                             + TrimCtrl(sacado.Complemento);
    const QString identificacao = codigo.size() == 7 ? u"000"_s + codigo : agencia + codigo;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, tipoCedente, u"Tipo de inscrição da empresa"_s)
        .Num(4, 17, documentoCedente, u"CNPJ/CPF da empresa"_s)
        .Alfa(18, 27, identificacao, u"Identificação da empresa"_s)
        .Fixo(28, 29, emissao, u"Emissão"_s)
        .Fixo(30, 31, u"00"_s)
        .Alfa(32, 56, titulo.SeuNumero, u"Uso da empresa"_s)
        .Fixo(57, 58, modalidade, u"Modalidade"_s)
        .Num(59, 73, nossoNumero, u"Nosso número"_s)
        .Brancos(74, 76)
        .Fixo(77, 77, codigoJuros, u"Código de juros"_s)
        .Data(78, 83, dataJuros, u"Data de juros"_s)
        .Fixo(84, 84, codigoDesconto, u"Código do desconto"_s)
        .Brancos(85, 106)
        .Fixo(107, 108, u"01"_s)
        .Fixo(109, 110, comando, u"Código do comando"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, vencimento, u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"104"_s)
        .Fixo(143, 147, u"00000"_s)
        .Fixo(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, titulo.Instrucao1, u"Instrução 1"_s)
        .Num(159, 160, titulo.Instrucao2, u"Instrução 2"_s)
        .Num(161, 173, juros ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Fixo(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, desconto ? titulo.ValorDesconto : zero, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, sacado.Pessoa == TDODaPessoa::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, endereco, u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(327, 334, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, TrimCtrl(sacado.Cidade), u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Fixo(352, 357, dataMulta, u"Data da multa"_s)
        .Num(358, 367, valorMulta, u"Valor da multa"_s)
        .Alfa(368, 389, sacado.SacadoAvalista().NomeAvalista, u"Sacador avalista"_s)
        .Num(390, 391, titulo.Instrucao3, u"Instrução 3"_s)
        .Num(392, 393, QString::number(dias).left(2), u"Dias de protesto ou baixa"_s)
        .Fixo(394, 394, u"1"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));

    if (!titulo.Mensagem.isEmpty()) {
        QString mensagens;
        for (int i = 0; i < 6; ++i)
            mensagens += PadRight(titulo.Mensagem.value(i), 40);
        TDODaRegistroCNAB m = Registro(u"Mensagens CNAB 400"_s, 400);
        m.Fixo(1, 1, u"2"_s)
            .Fixo(2, 3, tipoCedente, u"Tipo de inscrição da empresa"_s)
            .Num(4, 17, documentoCedente, u"CNPJ/CPF da empresa"_s)
            .Alfa(18, 21, agencia, u"Agência"_s)
            .Alfa(22, 28, codigo, u"Código do beneficiário"_s)
            .Brancos(29, 31)
            .Brancos(32, 56)
            .Fixo(57, 58, modalidade, u"Modalidade"_s)
            .Num(59, 73, nossoNumero, u"Nosso número"_s)
            .Brancos(74, 106)
            .Fixo(107, 108, u"01"_s)
            .Fixo(109, 110, comando, u"Código do comando"_s)
            .Brancos(111, 139)
            .Fixo(140, 142, u"104"_s)
            .Fixo(143, 382, mensagens, u"Mensagens 1 a 6"_s)
            .Brancos(383, 394)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(m.Texto()));
    }

    if (!sacado.Email.isEmpty()) {
        TDODaRegistroCNAB e = Registro(u"E-mail CNAB 400"_s, 400);
        e.Fixo(1, 3, u"302"_s)
            .Num(4, 17, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
            .Alfa(18, 21, agencia, u"Agência"_s)
            .Fixo(22, 28, doda::PadRight(codigo, 7, u'0'), u"Código do beneficiário"_s)
            .Brancos(29, 53)
            .Alfa(54, 103, sacado.Email, u"E-mail do pagador"_s)
            .Brancos(104, 394)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(e.Texto()));
    }
}


} // namespace doda
