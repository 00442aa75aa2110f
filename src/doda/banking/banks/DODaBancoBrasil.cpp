#include "DODaBancoBrasil.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <map>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using BrasilMotivos = std::map<int, QString>;

struct BrasilCodigoTipo {
    int codigo;
    T tipo;
};

struct TipoCodigo {
    T tipo;
    const char* codigo;
};

const BrasilCodigoTipo kCodigoTipo240[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado},
    {9, T::toRetornoBaixaAutomatica},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoBaixadoFrancoPagamento},
    {17, T::toRetornoLiquidadoSemRegistro},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, T::toRetornoEntradaEmCartorio},
    {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
    {27, T::toRetornoAlteracaoUsoCedente},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {44, T::toRetornoChequeDevolvido},
    {50, T::toRetornoChequePendenteCompensacao},
    {85, T::toRetornoInclusaoNegativacao},
    {86, T::toRetornoExclusaoNegativacao},
};

const BrasilCodigoTipo kCodigoTipo400[] = {
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoComandoRecusado},
    {5, T::toRetornoLiquidadoSemRegistro},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoLiquidadoPorConta},
    {8, T::toRetornoLiquidadoSaldoRestante},
    {9, T::toRetornoBaixaAutomatica},
    {10, T::toRetornoBaixaSolicitada},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoLiquidadoEmCartorio},
    {16, T::toRetornoConfirmacaoAlteracaoJurosMora},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoDebitoEmConta},
    {21, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {22, T::toRetornoRecebimentoInstrucaoAlterarEnderecoSacado},
    {23, T::toRetornoEncaminhadoACartorio},
    {24, T::toRetornoProtestoSustado},
    {25, T::toRetornoJurosDispensados},
    {28, T::toRetornoManutencaoTituloVencido},
    {31, T::toRetornoDescontoConcedido},
    {32, T::toRetornoDescontoCancelado},
    {33, T::toRetornoDescontoRetificado},
    {34, T::toRetornoAlterarDataDesconto},
    {35, T::toRetornoRecebimentoInstrucaoAlterarJuros},
    {36, T::toRetornoRecebimentoInstrucaoDispensarJuros},
    {37, T::toRetornoDispensarIndexador},
    {38, T::toRetornoDispensarPrazoLimiteRecebimento},
    {39, T::toRetornoAlterarPrazoLimiteRecebimento},
    {41, T::toRetornoAcertoControleParticipante},
    {44, T::toRetornoChequeDevolvido},
    {46, T::toRetornoChequePendenteCompensacao},
    {72, T::toRetornoTipoCobrancaAlterado},
    {85, T::toRetornoInclusaoNegativacao},
    {86, T::toRetornoExclusaoNegativacao},
    {96, T::toRetornoDespesasProtesto},
    {97, T::toRetornoDespesasSustacaoProtesto},
    {98, T::toRetornoDebitoCustasAntecipadas},
};

const TipoCodigo kTipoCodigo240[] = {
    {T::toRetornoAbatimentoCancelado, "13"},
    {T::toRetornoAbatimentoConcedido, "12"},
    {T::toRetornoAlteracaoDadosRejeitados, "30"},
    {T::toRetornoAlteracaoUsoCedente, "27"},
    {T::toRetornoBaixaAutomatica, "09"},
    {T::toRetornoBaixadoFrancoPagamento, "15"},
    {T::toRetornoBaixaPorProtesto, "25"},
    {T::toRetornoChequeDevolvido, "44"},
    {T::toRetornoChequePendenteCompensacao, "50"},
    {T::toRetornoDebitoTarifas, "28"},
    {T::toRetornoEntradaEmCartorio, "23"},
    {T::toRetornoExclusaoNegativacao, "86"},
    {T::toRetornoInclusaoNegativacao, "85"},
    {T::toRetornoInstrucaoRejeitada, "26"},
    {T::toRetornoLiquidado, "06"},
    {T::toRetornoLiquidadoSemRegistro, "17"},
    {T::toRetornoOcorrenciasDoSacado, "29"},
    {T::toRetornoRecebimentoInstrucaoProtestar, "19"},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, "20"},
    {T::toRetornoRegistroConfirmado, "02"},
    {T::toRetornoRegistroRecusado, "03"},
    {T::toRetornoRetiradoDeCartorio, "24"},
    {T::toRetornoTituloEmSer, "11"},
    {T::toRetornoTransferenciaCarteiraBaixa, "05"},
    {T::toRetornoTransferenciaCarteiraEntrada, "04"},
    {T::toRetornoVencimentoAlterado, "14"},
};

const TipoCodigo kTipoCodigo400[] = {
    {T::toRetornoAbatimentoCancelado, "13"},
    {T::toRetornoAbatimentoConcedido, "12"},
    {T::toRetornoAcertoControleParticipante, "41"},
    {T::toRetornoAlterarDataDesconto, "34"},
    {T::toRetornoAlterarPrazoLimiteRecebimento, "39"},
    {T::toRetornoBaixaAutomatica, "09"},
    {T::toRetornoBaixaSolicitada, "10"},
    {T::toRetornoChequeDevolvido, "44"},
    {T::toRetornoChequePendenteCompensacao, "46"},
    {T::toRetornoComandoRecusado, "03"},
    {T::toRetornoConfirmacaoAlteracaoJurosMora, "16"},
    {T::toRetornoDebitoCustasAntecipadas, "98"},
    {T::toRetornoDebitoEmConta, "20"},
    {T::toRetornoDescontoCancelado, "32"},
    {T::toRetornoDescontoConcedido, "31"},
    {T::toRetornoDescontoRetificado, "33"},
    {T::toRetornoDespesasProtesto, "96"},
    {T::toRetornoDespesasSustacaoProtesto, "97"},
    {T::toRetornoDispensarIndexador, "37"},
    {T::toRetornoDispensarPrazoLimiteRecebimento, "38"},
    {T::toRetornoEncaminhadoACartorio, "23"},
    {T::toRetornoEnderecoSacadoAlterado, "22"},
    {T::toRetornoEntradaEmCartorio, "23"},
    {T::toRetornoExclusaoNegativacao, "86"},
    {T::toRetornoInclusaoNegativacao, "85"},
    {T::toRetornoJurosDispensados, "25"},
    {T::toRetornoLiquidado, "06"},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17"},
    {T::toRetornoLiquidadoEmCartorio, "15"},
    {T::toRetornoLiquidadoPorConta, "07"},
    {T::toRetornoLiquidadoSaldoRestante, "08"},
    {T::toRetornoLiquidadoSemRegistro, "05"},
    {T::toRetornoManutencaoTituloVencido, "28"},
    {T::toRetornoNomeSacadoAlterado, "21"},
    {T::toRetornoProtestoSustado, "24"},
    {T::toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "22"},
    {T::toRetornoRecebimentoInstrucaoAlterarJuros, "35"},
    {T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "21"},
    {T::toRetornoRecebimentoInstrucaoDispensarJuros, "36"},
    {T::toRetornoRecebimentoInstrucaoProtestar, "19"},
    {T::toRetornoRegistroConfirmado, "02"},
    {T::toRetornoTipoCobrancaAlterado, "72"},
    {T::toRetornoTituloEmSer, "11"},
    {T::toRetornoTituloPagoEmCheque, "46"},
    {T::toRetornoVencimentoAlterado, "14"},
};

const std::map<int, QString>& Descricoes240()
{
    static const std::map<int, QString> m = {
        {2, u"02 – Entrada confirmada"_s},
        {3, u"03 – Entrada Rejeitada"_s},
        {4, u"04 – Transferência de Carteira/Entrada"_s},
        {5, u"05 – Transferência de Carteira/Baixa"_s},
        {6, u"06 – Liquidação"_s},
        {9, u"09 – Baixa"_s},
        {11, u"11 – Títulos em Carteira (em ser)"_s},
        {12, u"12 – Confirmação Recebimento Instrução de Abatimento"_s},
        {13, u"13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"_s},
        {14, u"14 – Confirmação Recebimento Instrução Alteração de Vencimento"_s},
        {15, u"15 – Franco de Pagamento"_s},
        {17, u"17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"_s},
        {19, u"19 – Confirmação Recebimento Instrução de Protesto"_s},
        {20, u"20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"_s},
        {23, u"23 – Remessa a Cartório"_s},
        {24, u"24 – Retirada de Cartório e Manutenção em Carteira"_s},
        {25, u"25 – Protestado e Baixado"_s},
        {26, u"26 – Instrução Rejeitada"_s},
        {27, u"27 – Confirmação do Pedido de Alteração de Outros Dados"_s},
        {28, u"28 – Débito de Tarifas/Custas"_s},
        {29, u"29 – Ocorrências do Sacado"_s},
        {30, u"30 – Alteração de Dados Rejeitada"_s},
        {44, u"44 – Título pago com cheque devolvido"_s},
        {50, u"50 – Título pago com cheque pendente de compensação"_s},
        {85, u"85 – Inclusão de Negativação"_s},
        {86, u"86 – Exclusão de Negativação"_s},
    };
    return m;
}

const std::map<int, QString>& Descricoes400()
{
    static const std::map<int, QString> m = {
        {2, u"02-Confirmação de Entrada de Título"_s},
        {3, u"03-Comando recusado"_s},
        {5, u"05-Liquidado sem registro"_s},
        {6, u"06-Liquidação Normal"_s},
        {7, u"07-Liquidação por Conta"_s},
        {8, u"08-Liquidação por Saldo"_s},
        {9, u"09-Baixa de Título"_s},
        {10, u"10-Baixa Solicitada"_s},
        {11, u"11-Titulos em Ser"_s},
        {12, u"12-Abatimento Concedido"_s},
        {13, u"13-Abatimento Cancelado"_s},
        {14, u"14-Alteração de Vencimento do Titulo"_s},
        {15, u"15-Liquidação em Cartório"_s},
        {16, u"16-Confirmação de alteração de juros de mora"_s},
        {17, u"17-Liquidação Após Baixa ou Liquidação de Título Não Registrado"_s},
        {19, u"19-Confirmação de recebimento de instruções para protesto"_s},
        {20, u"20-Débito em Conta"_s},
        {21, u"21-Alteração do Nome do Sacado"_s},
        {22, u"22-Alteração do Endereço do Sacado"_s},
        {23, u"23-Indicação de encaminhamento a cartório"_s},
        {24, u"24-Sustar Protesto"_s},
        {25, u"25-Dispensar Juros"_s},
        {28, u"28-Manutenção de titulo vencido"_s},
        {31, u"31-Conceder desconto"_s},
        {32, u"32-Não conceder desconto"_s},
        {33, u"33-Retificar desconto"_s},
        {34, u"34-Alterar data para desconto"_s},
        {35, u"35-Cobrar multa"_s},
        {36, u"36-Dispensar multa"_s},
        {37, u"37-Dispensar indexador"_s},
        {38, u"38-Dispensar prazo limite para recebimento"_s},
        {39, u"39-Alterar prazo limite para recebimento"_s},
        {41, u"41-Alteração do número do controle do participante (25 posições)"_s},
        {44, u"44-Título pago com cheque devolvido"_s},
        {46, u"46-Título pago com cheque, aguardando compensação"_s},
        {72, u"72-Alteração de tipo de cobrança"_s},
        {85, u"85 – Inclusão de Negativação"_s},
        {86, u"86 – Exclusão de Negativação"_s},
        {96, u"96-Despesas de Protesto"_s},
        {97, u"97-Despesas de Sustação de Protesto"_s},
        {98, u"98-Débito de Custas Antecipadas"_s},
    };
    return m;
}

const BrasilCodigoTipo kBrasilRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaCancelarInstrucaoProtestoBaixa},
    {11, T::toRemessaDispensarJuros},
    {12, T::toRemessaAlterarNomeEnderecoSacado},
    {31, T::toRemessaOutrasOcorrencias},
    {32, T::toRemessaCancelarDesconto},
    {40, T::toRemessaAlterarModalidade},
};

const BrasilMotivos& kLiquidacao400()
{
    static const BrasilMotivos m = {
        {1, u"01-Liquidação normal"_s},
        {2, u"02-Liquidação parcial"_s},
        {3, u"03-Liquidação por saldo"_s},
        {4, u"04-Liquidação com cheque a compensar"_s},
        {5, u"05-Liquidação de título sem registro (carteira 7 tipo 4)"_s},
        {7, u"07-Liquidação na apresentação"_s},
        {9, u"09-Liquidação em cartório"_s},
    };
    return m;
}

const BrasilMotivos& kRecusa400()
{
    static const BrasilMotivos m = {
        {1, u"01-Identificação inválida"_s},
        {2, u"02-Variação da carteira inválida"_s},
        {3, u"03-Valor dos juros por um dia inválido"_s},
        {4, u"04-Valor do desconto inválido"_s},
        {5, u"05-Espécie de título inválida para carteira"_s},
        {6, u"06-Espécie de valor variável inválido"_s},
        {7, u"07-Prefixo da agência usuária inválido"_s},
        {8, u"08-Valor do título/apólice inválido"_s},
        {9, u"09-Data de vencimento inválida"_s},
        {10, u"10-Fora do prazo"_s},
        {11, u"11-Inexistência de margem para desconto"_s},
        {12, u"12-O Banco não tem agência na praça do sacado"_s},
        {13, u"13-Razões cadastrais"_s},
        {14, u"14-Sacado interligado com o sacador"_s},
        {15, u"15-Título sacado contra orgão do Poder Público"_s},
        {16, u"16-Título preenchido de forma irregular"_s},
        {17, u"17-Título rasurado"_s},
        {18, u"18-Endereço do sacado não localizado ou incompleto"_s},
        {19, u"19-Código do cedente inválido"_s},
        {20, u"20-Nome/endereco do cliente não informado /ECT/"_s},
        {21, u"21-Carteira inválida"_s},
        {22, u"22-Quantidade de valor variável inválida"_s},
        {23, u"23-Faixa nosso número excedida"_s},
        {24, u"24-Valor do abatimento inválido"_s},
        {25, u"25-Novo número do título dado pelo cedente inválido"_s},
        {26, u"26-Valor do IOF de seguro inválido"_s},
        {27, u"27-Nome do sacado/cedente inválido ou não informado"_s},
        {28, u"28-Data do novo vencimento inválida"_s},
        {29, u"29-Endereco não informado"_s},
        {30, u"30-Registro de título já liquidado"_s},
        {31, u"31-Numero do bordero inválido"_s},
        {32, u"32-Nome da pessoa autorizada inválido"_s},
        {33, u"33-Nosso número já existente"_s},
        {34, u"34-Numero da prestação do contrato inválido"_s},
        {35, u"35-Percentual de desconto inválido"_s},
        {36, u"36-Dias para fichamento de protesto inválido"_s},
        {37, u"37-Data de emissão do título inválida"_s},
        {38, u"38-Data do vencimento anterior a data da emissão do título"_s},
        {39, u"39-Comando de alteração indevido para a carteira"_s},
        {40, u"40-Tipo de moeda inválido"_s},
        {41, u"41-Abatimento não permitido"_s},
        {42, u"42-CEP do sacado inválido /ECT/"_s},
        {43, u"43-Codigo de unidade variavel incompativel com a data emissão do título"_s},
        {44, u"44-Dados para debito ao sacado inválidos"_s},
        {45, u"45-Carteira"_s},
        {46, u"46-Convenio encerrado"_s},
        {47, u"47-Título tem valor diverso do informado"_s},
        {48, u"48-Motivo de baixa inválido para a carteira"_s},
        {49, u"49-Abatimento a cancelar não consta do título"_s},
        {50, u"50-Comando incompativel com a carteira"_s},
        {51, u"51-Codigo do convenente inválido"_s},
        {52, u"52-Abatimento igual ou maior que o valor do título"_s},
        {53, u"53-Título já se encontra situação pretendida"_s},
        {54, u"54-Título fora do prazo admitido para a conta 1"_s},
        {55, u"55-Novo vencimento fora dos limites da carteira"_s},
        {56, u"56-Título não pertence ao convenente"_s},
        {57, u"57-Variação incompativel com a carteira"_s},
        {58, u"58-Impossivel a transferencia para a carteira indicada"_s},
        {59, u"59-Título vencido em transferencia para a carteira 51"_s},
        {60, u"60-Título com prazo superior a 179 dias em transferencia para carteira 51"_s},
        {61, u"61-Título já foi fichado para protesto"_s},
        {62, u"62-Alteração da situação de debito inválida para o codigo de responsabilidade"_s},
        {63, u"63-DV do nosso número inválido"_s},
        {64, u"64-Título não passivel de debito/baixa - situação anormal"_s},
        {65, u"65-Título com ordem de não protestar-não pode ser encaminhado a cartorio"_s},
        {66, u"66-Número do documento do sacado (CNPJ/CPF) inválido"_s},
        {67, u"67-Título/carne rejeitado"_s},
        {68, u"68-Código/Data/Percentual de multa inválido"_s},
        {69, u"69-Valor/Percentual de Juros Inválido"_s},
        {70, u"70-Título já se encontra isento de juros"_s},
        {71, u"71-Código de Juros Inválido"_s},
        {72, u"72-Prefixo da Ag. cobradora inválido"_s},
        {73, u"73–Numero do controle do participante inválido"_s},
        {74, u"74–Cliente não cadastrado no CIOPE (Desconto/Vendor)"_s},
        {75, u"75–Qtde. de dias do prazo limite p/ recebimento de título vencido inválido"_s},
        {76, u"76–Titulo excluído automaticamente por decurso deprazo CIOPE (Desconto/Vendor)"_s},
        {77, u"77–Titulo vencido transferido para a conta 1 – Carteira vinculada"_s},
        {80, u"80-Nosso número inválido"_s},
        {81, u"81-Data para concessão do desconto inválida"_s},
        {82, u"82-CEP do sacado inválido"_s},
        {83, u"83-Carteira/variação não localizada no cedente"_s},
        {84, u"84-Título não localizado na existencia"_s},
        {99, u"99-Outros motivos"_s},
    };
    return m;
}

const BrasilMotivos& kExclusao()
{
    static const BrasilMotivos m = {
        {1, u"01-Exclusão cancelada"_s},
        {2, u"02-Negativação excluída no agente negativador"_s},
        {3, u"03-Negativação excluída - devolução pelos correios"_s},
        {4, u"04-Negativação excluída - data de ocorrência decursada"_s},
        {5, u"05-Negativação excluída - determinação judicial"_s},
        {6, u"06-Negativação excluída - contestação do interessado"_s},
        {7, u"07-Negativação excluída - carta não retornou do correio"_s},
        {8, u"08-Exclusão negativação recusada - registro inexistente"_s},
        {15, u"09-Exclusão negativação recusada - motivos diversos"_s},
    };
    return m;
}

const BrasilMotivos& kInclusao()
{
    static const BrasilMotivos m = {
        {1, u"01-Negativação aceita no BB"_s},
        {2, u"02-Negativação aceita no agente negativador"_s},
        {3, u"03-Inclusão cancelada"_s},
        {4, u"04-Negativação recusada - pagador menor de idade"_s},
        {5, u"05-Negativação recusada - espécie do boleto não permitida"_s},
        {6, u"06-Negativação recusada - beneficiário não é PJ"_s},
        {7, u"07-Negativação recusada - moeda do boleto não é Real"_s},
        {8, u"08-Negativação recusada - endereço do pagador inválido"_s},
        {9, u"09-Negativação recusada pelo agente negativado"_s},
        {10, u"10-Negativação recusada - situação do boleto não permite NGTV"_s},
        {11, u"11-Negativação recusada - cadastro do benef. desatualizado"_s},
        {12, u"12-Negativação recusada - boleto inexistente"_s},
        {13, u"13-Negativação recusada - pagador não identificado"_s},
        {14, u"14-Recusa de tarifação de negativação"_s},
        {15, u"15-Negativação recusada - motivos diversos"_s},
    };
    return m;
}

const BrasilMotivos& kTipoCobranca400()
{
    static const BrasilMotivos m = {
        {0, u"00-Transferência de título de cobrança simples para descontada ou vice-versa"_s},
        {52, u"52-Reembolso de título vendor ou descontado"_s},
    };
    return m;
}

const BrasilMotivos& kLiquidacaoBaixa240()
{
    static const BrasilMotivos m = {
        {1, u"01-Por saldo"_s},
        {2, u"02-Parcial"_s},
        {3, u"03-No proprio banco"_s},
        {4, u"04-Compensacao eletronica"_s},
        {5, u"05-Compensacao convencional"_s},
        {6, u"06-Por meio eletronico"_s},
        {7, u"07-Apos feriado local"_s},
        {8, u"08-Em cartorio"_s},
        {9, u"09-Comandada banco"_s},
        {10, u"10-Comandada cliente arquivo"_s},
        {11, u"11-Comandada cliente on-line"_s},
        {12, u"12-Decurso prazo - cliente"_s},
        {13, u"13-Decurso prazo - banco"_s},
        {30, u"30-Liquidação no Guichê de Caixa em cheque"_s},
        {99, u"99-Liquidado por agendamento"_s},
    };
    return m;
}

const BrasilMotivos& kTarifas240()
{
    static const BrasilMotivos m = {
        {1, u"01-Tarifa de Extrato de Posição"_s},
        {2, u"02-Tarifa de Manutenção de Título Vencido"_s},
        {3, u"03-Tarifa de Sustação"_s},
        {4, u"04-Tarifa de Protesto"_s},
        {5, u"05-Tarifa de Outras Instruções"_s},
        {6, u"06-Tarifa de Outras Ocorrências"_s},
        {7, u"07-Tarifa de Envio de Duplicata ao Sacado"_s},
        {8, u"08-Custas de Protesto"_s},
        {9, u"09-Custas de Sustação de Protesto"_s},
        {10, u"10-Custas de Cartório Distribuidor"_s},
        {11, u"11-Custas de Edital"_s},
        {12, u"12-Tarifa Sobre Devolução de Título Vencido"_s},
        {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"_s},
        {14, u"14-Tarifa Sobre Reapresentação Automática"_s},
        {15, u"15-Tarifa Sobre Rateio de Crédito"_s},
        {16, u"16-Tarifa Sobre Informações Via Fax"_s},
        {17, u"17-Tarifa Sobre Prorrogação de Vencimento"_s},
        {18, u"18-Tarifa Sobre Alteração de Abatimento/Desconto"_s},
        {19, u"19-Tarifa Sobre Arquivo mensal (Em Ser)"_s},
        {20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"_s},
    };
    return m;
}

const BrasilMotivos& kRejeicao240()
{
    static const BrasilMotivos m = {
        {1, u"01-Codigo do banco invalido"_s},
        {2, u"02-Codigo do registro detalhe invalido"_s},
        {3, u"03-Codigo do segmento invalido"_s},
        {4, u"04-Codigo do movimento nao permitido para carteira"_s},
        {5, u"05-Codigo de movimento invalido"_s},
        {6, u"06-Tipo/numero de inscricao do cedente Invalidos"_s},
        {7, u"07-Agencia/Conta/DV invalido"_s},
        {8, u"08-Nosso numero invalido"_s},
        {9, u"09-Nosso numero duplicado"_s},
        {10, u"10-Carteira invalida"_s},
        {11, u"11-Forma de cadastramento do titulo invalido"_s},
        {12, u"12-Tipo de documento invalido"_s},
        {13, u"13-Identificacao da emissao do bloqueto invalida"_s},
        {14, u"14-Identificacao da distribuicao do bloqueto invalida"_s},
        {15, u"15-Caracteristicas da cobranca incompativeis"_s},
        {16, u"16-Data de vencimento invalida"_s},
        {17, u"17-Data de vencimento anterior a data de emissao"_s},
        {18, u"18-Vencimento fora do prazo de operacao"_s},
        {19, u"19-Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"_s},
        {20, u"20-Valor do titulo invalido"_s},
        {21, u"21-Especie do titulo invalida"_s},
        {22, u"22-Especie nao permitida para a carteira"_s},
        {23, u"23-Aceite invalido"_s},
        {24, u"24-Data da emissao invalida"_s},
        {25, u"25-Data da emissao posterior a data"_s},
        {26, u"26-Codigo de juros de mora invalido"_s},
        {27, u"27-Valor/Taxa de juros de mora invalido"_s},
        {28, u"28-Codigo do desconto invalido"_s},
        {29, u"29-Valor do desconto maior ou igual ao valor do titulo "_s},
        {30, u"30-Desconto a conceder nao confere"_s},
        {31, u"31-Concessao de desconto - ja existe desconto anterior"_s},
        {32, u"32-Valor do IOF invalido"_s},
        {33, u"33-Valor do abatimento invalido"_s},
        {34, u"34-Valor do abatimento maior ou igual ao valor do titulo"_s},
        {35, u"35-Abatimento a conceder nao confere"_s},
        {36, u"36-Concessao de abatimento - ja existe abatimento anterior"_s},
        {37, u"37-Codigo para protesto invalido"_s},
        {38, u"38-Prazo para protesto invalido"_s},
        {39, u"39-Pedido de protesto nao permitido para o titulo"_s},
        {40, u"40-Titulo com ordem de protesto emitida"_s},
        {41, u"41-Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"_s},
        {42, u"42-Codigo para baixa/devolucao invalido"_s},
        {43, u"43-Prazo para baixa/devolucao invalido"_s},
        {44, u"44-Codigo da moeda invalido"_s},
        {45, u"45-Nome do sacado nao informado"_s},
        {46, u"46-Tipo/numero de inscricao do sacado invalidos"_s},
        {47, u"47-Endereco do sacado nao informado"_s},
        {48, u"48-CEP invalido"_s},
        {49, u"49-CEP sem praca de cobranca /nao localizado"_s},
        {50, u"50-CEP referente a um Banco Correspondente"_s},
        {51, u"51-CEP incompativel com a unidade da federacao"_s},
        {52, u"52-Unidade da federacao invalida"_s},
        {53, u"53-Tipo/numero de inscricao do sacador/avalista invalidos"_s},
        {54, u"54-Sacador/Avalista nao informado"_s},
        {55, u"55-Nosso numero no Banco Correspondente nao informado"_s},
        {56, u"56-Codigo do Banco Correspondente nao informado"_s},
        {57, u"57-Codigo da multa invalido"_s},
        {58, u"58-Data da multa invalida"_s},
        {59, u"59-Valor/Percentual da multa invalido"_s},
        {60, u"60-Movimento para titulo nao cadastrado"_s},
        {61, u"61-Alteracao da agencia cobradora/dv invalida"_s},
        {62, u"62-Tipo de impressao invalido"_s},
        {63, u"63-Entrada para titulo ja cadastrado"_s},
        {64, u"64-Numero da linha invalido"_s},
        {65, u"65-Codigo do banco para debito invalido"_s},
        {66, u"66-Agencia/conta/DV para debito invalido"_s},
        {67, u"67-Dados para debito incompativel com a identificacao da emissao do bloqueto"_s},
        {88, u"88-Arquivo em duplicidade"_s},
        {99, u"99-Contrato inexistente"_s},
        {101, u"Rejeição da alteração do número controle do participante"_s},
        {102, u"Rejeição da alteração dos dados do Pagador"_s},
        {103, u"Rejeição da alteração dos dados do Sacador/avalista"_s},
        {104, u"Pagador DDA"_s},
        {105, u"Registro Rejeitado – Título já Liquidado"_s},
        {106, u"Código do Convenente Inválido ou Encerrado"_s},
        {107, u"Título já se encontra na situação Pretendida"_s},
        {108, u"Valor do Abatimento inválido para cancelamento"_s},
        {109, u"Não autoriza pagamento parcial"_s},
    };
    return m;
}

const BrasilMotivos& kBaixa240()
{
    static const BrasilMotivos m = {
        {0, u"00-Solicitada pelo cliente"_s},
        {14, u"14-Protestado"_s},
        {15, u"15-Título Excluído"_s},
        {18, u"18-Por alteração de carteira"_s},
        {19, u"19-Débito automático"_s},
        {31, u"31-Liquidado anteriormente"_s},
        {32, u"32-Habilitado em processo"_s},
        {33, u"33-Incobrável por nosso intermédio"_s},
        {34, u"34-Transferido para créditos em liquidação"_s},
        {46, u"46-Por alteração da variação"_s},
        {47, u"47-Por alteração da variação"_s},
        {51, u"51-Acerto"_s},
        {90, u"90-Baixa automática"_s},
    };
    return m;
}

const BrasilMotivos& kEntrada240()
{
    static const BrasilMotivos m = {
        {0, u"00-Por meio magnético"_s},
        {11, u"11-Por via convencional"_s},
        {16, u"16-Por alteração do código do cedente"_s},
        {17, u"17-Por alteração da variação"_s},
        {18, u"18-Por alteração de carteira"_s},
    };
    return m;
}

QString BrasilUpperAZ(QString texto)
{
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return texto;
}

// The first character, or "0" when there is none.
QString BrasilUmOuZero(const QString& texto)
{
    return texto.isEmpty() ? u"0"_s : texto.left(1);
}

QString UltimosCaracteres(const QString& texto, int quantos)
{
    return texto.size() > quantos ? texto.right(quantos) : texto;
}

bool Em(int valor, std::initializer_list<int> valores)
{
    return std::find(valores.begin(), valores.end(), valor) != valores.end();
}

QString Mensagem1(const TDODaTitulo& titulo)
{
    return titulo.Mensagem.join(QString()).isEmpty() ? QString() : titulo.Mensagem.value(0);
}

// Whole days from the due date to the later of the write-off and payment-limit dates, when that
// comes after the due date.
qint64 DiasBaixa(const TDODaTitulo& titulo)
{
    const QDate d = std::max(titulo.DataBaixa, titulo.DataLimitePagto);
    return d.isValid() && d > titulo.Vencimento() ? titulo.Vencimento().daysTo(d) : -1;
}

QString BrasilOutrosMotivos(int motivo)
{
    return QString::number(motivo).rightJustified(2, u'0').left(2) + u" - Outros Motivos"_s;
}

} // namespace

TDODaBancoBrasil::TDODaBancoBrasil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 1;
    Digito = 9;
    Nome = u"Banco do Brasil"_s;
    TamanhoMaximoNossoNum = 0;
    TamanhoConta = 12;
    TamanhoAgencia = 4;
    TamanhoCarteira = 2;
    CodigosMoraAceitos = u"123"_s;
}

// ---------------------------------------------------------------- nosso número and barcode

int TDODaBancoBrasil::AjustarNossoNumero(const QString& carteira, const QString& nossoNumero, const QString&)
{
    const QString convenio = Cedente().Convenio.trimmed();
    if (convenio.isEmpty())
        throw platform::Exception(Nome + u" requer que o Convênio do Cedente "_s + u"seja informado."_s);
    if (carteira.isEmpty())
        throw platform::Exception(Nome + u" requer que a carteira seja "_s + u"informada antes do Nosso Número."_s);
    const QString k = carteira.trimmed();
    const qsizetype l = convenio.size();
    const qsizetype t = nossoNumero.trimmed().size();
    if (t > 10 && l == 6 && (k == u"16"_s || k == u"18"_s))
        return 17;
    if (t > 10 && l == 7 && (k == u"17"_s || k == u"18"_s))
        return 17;
    if (l <= 4)
        return 7;
    if (l == 5)
        return 5;
    if (l == 6)
        return (k == u"12"_s || k == u"15"_s || k == u"17"_s || k == u"18"_s) ? 5 : 11;
    return 10;
}

QString TDODaBancoBrasil::FormataNossoNumero(const TDODaTitulo& titulo)
{
    const QString convenio = Cedente().Convenio;
    const qsizetype l = convenio.size();
    const QString n = titulo.NossoNumero();
    const QString carteira = titulo.Carteira();
    if (DODaBanco->TipoCobranca() == TDODaTipoCobranca::cobBancoDoBrasilAPI) {
        // The registering service numbers its slips under a 7-digit agreement only.
        const QString c = convenio.trimmed();
        if (c.size() != 7 || OnlyNumber(c) != c)
            throw EDODaBoleto(Nome + u" API requer o Convênio do Cedente com 7 dígitos (informado: \"%1\")."_s.arg(c));
        return u"000"_s + c + doda::PadLeft(n, 10, u' ');
    }
    const int m = AjustarNossoNumero(carteira, n, QString());
    if ((carteira == u"16"_s || carteira == u"18"_s) && l == 6 && m == 17)
        return doda::PadLeft(n, 17, u'0');
    if (l <= 4)
        return doda::PadLeft(convenio, 4, u'0') + doda::PadLeft(n, 7, u'0');
    if (l <= 6)
        return doda::PadLeft(convenio, 6, u'0') + doda::PadLeft(n, 5, u'0');
    if (l == 7)
        return doda::PadLeft(convenio, 7, u'0') + UltimosCaracteres(n, 10);
    return n;
}

QString TDODaBancoBrasil::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorInicial = 9;
    CalcDigito.MultiplicadorFinal = 2;
    CalcDigito.Documento = FormataNossoNumero(titulo);
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal();
    return resto == 10 ? u"X"_s : QString::number(resto);
}

QString TDODaBancoBrasil::CodigoBarras44(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const QString convenio = cedente.Convenio;
    const qsizetype l = convenio.size();
    const QString carteira = titulo.Carteira();
    const int m = AjustarNossoNumero(carteira, titulo.NossoNumero(), QString());
    QString f = FormataNossoNumero(titulo);
    if (DODaBanco->TipoCobranca() == TDODaTipoCobranca::cobBancoDoBrasilAPI)
        f = f.mid(3);

    QString campoLivre;
    if ((carteira == u"18"_s || carteira == u"16"_s) && l == 6 && m == 17)
        campoLivre = convenio + f + u"21"_s;
    else if (l == 7)
        campoLivre = u"000000"_s + f + carteira;
    else if (l <= 6)
        campoLivre = f + doda::PadLeft(OnlyNumber(cedente.Agencia()), 4, u'0')
                     + IntToStrZero(StrToIntDef(OnlyNumber(cedente.Conta()), 0), 8) + carteira;
    else
        campoLivre = f + carteira;

    // A free field of another width would give a barcode no bank reads: refused, not printed.
    bool digitos = campoLivre.size() == 25;
    for (const QChar c : campoLivre)
        digitos = digitos && c >= u'0' && c <= u'9';
    if (!digitos)
        throw EDODaBoleto(u"O campo livre do código de barras do %1 tem de ter 25 dígitos: \"%2\" (convênio %3, carteira %4)"_s
                              .arg(Nome, campoLivre, convenio, carteira));
    const QString codigo = IntToStrZero(Numero, 3) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                           + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                           + campoLivre;
    return codigo.left(4) + CalcularDigitoModulo11(codigo) + codigo.mid(4);
}

QString TDODaBancoBrasil::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const QString f = FormataNossoNumero(titulo);
    const qsizetype l = Cedente().Convenio.size();
    const int m = AjustarNossoNumero(titulo.Carteira(), OnlyNumber(titulo.NossoNumero()), QString());
    if ((l == 6 && m == 17) || l == 7 || DODaBanco->TipoCobranca() == TDODaTipoCobranca::cobBancoDoBrasilAPI)
        return f;
    return f + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoBrasil::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + QString::number(StrToIntDef(c.Conta(), 0)) + u'-'
           + c.ContaDigito;
}

QString TDODaBancoBrasil::CarteiraFormatada(const TDODaTitulo& titulo)
{
    const QString modalidade = Cedente().Modalidade;
    return modalidade.isEmpty() ? titulo.Carteira() : titulo.Carteira() + u'/' + modalidade;
}

// ---------------------------------------------------------------- CNAB 240 remittance

namespace {

int VersaoArquivo(int versao)
{
    return Em(versao, {30, 40, 80, 82, 83, 84, 87}) ? versao : 30;
}

int VersaoLote(int versaoArquivo)
{
    switch (versaoArquivo) {
    case 40: return 30;
    case 80: return 40;
    case 82: return 41;
    case 83: return 42;
    case 84: return 43;
    case 87: return 45;
    default: return 20;
    }
}

} // namespace

QString TDODaBancoBrasil::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = boleto.Agora();
    const int versao = VersaoArquivo(LayoutVersaoArquivo);
    const QString carteira = boleto.ListadeBoletosCount() > 0 ? boleto.ListadeBoletos(0).Carteira() : QString();
    const QString tipoInscricao = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica ? u"2"_s : u"1"_s;
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF());
    FRegistrosLote = 0;
    QuantidadeSegmentosS = 0;

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Num(33, 41, cedente.Convenio, u"Convênio"_s)
        .Fixo(42, 45, u"0014"_s)
        .Alfa(46, 47, carteira, u"Carteira"_s)
        .Num(48, 50, cedente.Modalidade.trimmed(), u"Variação"_s)
        .Brancos(51, 52)
        .Num(53, 57, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Fixo(58, 58, BrasilUmOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Num(59, 70, OnlyNumber(cedente.Conta()), u"Conta"_s)
        .Fixo(71, 71, BrasilUmOuZero(cedente.ContaDigito), u"Dígito da conta"_s)
        .Brancos(72, 72)
        .Alfa(73, 102, TiraAcentos(cedente.Nome).toUpper(), u"Nome da empresa"_s)
        .Alfa(103, 132, Nome.toUpper(), u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, versao, u"Versão do layout do arquivo"_s)
        .Zeros(167, 171)
        .Brancos(172, 191)
        .Zeros(192, 211)
        .Brancos(212, 222)
        .Alfa(223, 225, versao == 30 ? u"CSP"_s : QString(), u"Uso do banco"_s)
        .Alfa(226, 228, versao == 30 ? u"000"_s : QString(), u"Uso do banco"_s)
        .Brancos(229, 230)
        .Brancos(231, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Num(14, 16, VersaoLote(versao), u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, tipoInscricao, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Num(34, 42, cedente.Convenio, u"Convênio"_s)
        .Fixo(43, 46, u"0014"_s)
        .Alfa(47, 48, carteira, u"Carteira"_s)
        .Num(49, 51, cedente.Modalidade.trimmed(), u"Variação"_s)
        .Alfa(52, 53, boleto.Homologacao ? u"TS"_s : QString(), u"Remessa de teste"_s)
        .Num(54, 58, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Fixo(59, 59, BrasilUmOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Num(60, 71, OnlyNumber(cedente.Conta()), u"Conta"_s)
        .Fixo(72, 72, BrasilUmOuZero(cedente.ContaDigito), u"Dígito da conta"_s)
        .Brancos(73, 73)
        .Alfa(74, 103, cedente.Nome, u"Nome da empresa"_s)
        .Brancos(104, 143)
        .Brancos(144, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaBancoBrasil::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    // 1-2: nosso número (raises before the slip is changed when convênio or carteira is missing).
    const QString n = FormataNossoNumero(titulo);
    const qsizetype l = cedente.Convenio.size();
    const int m = AjustarNossoNumero(titulo.Carteira(), titulo.NossoNumero(), QString());
    const int k = StrToIntDef(titulo.Carteira(), 0);
    QString campoNossoNumero;
    if (Em(k, {11, 31, 51, 12, 15, 17}) && cedente.ResponEmissao != TDODaResponEmissao::tbCliEmite
        && StrToIntDef(titulo.NossoNumero(), 0) == 0)
        campoNossoNumero = QString(20, u'0');
    else if (l == 7 || (l == 6 && m == 17))
        campoNossoNumero = n;
    else
        campoNossoNumero = n + CalcularDigitoNossoNumero(titulo);

    const bool segmentoS = titulo.TipoEmissao == 2;

    // 5: protest.
    QString protesto;
    switch (static_cast<int>(titulo.CodigoNegativacao)) {
    case 1: protesto = u"1"_s; break;
    case 2: protesto = u"2"_s; break;
    case 3: protesto = u"3"_s; break;
    case 4: protesto = u"8"_s; break;
    default: protesto = titulo.TipoDiasProtesto() == TDODaTipoDias::diCorridos ? u"1"_s : u"2"_s; break;
    }
    const int diasProtesto = protesto == u"8"_s ? titulo.DiasDeNegativacao : titulo.DiasDeProtesto();
    const bool comProtesto = protesto != u"3"_s && diasProtesto > 0;

    // 6: occurrence.
    QString ocorrencia = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaConcederDesconto: ocorrencia = u"07"_s; break;
    case T::toRemessaCancelarDesconto: ocorrencia = u"08"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtesto: ocorrencia = u"10"_s; break;
    case T::toRemessaDispensarJuros: ocorrencia = u"31"_s; break;
    case T::toRemessaAlterarNomeEnderecoSacado: ocorrencia = u"12"_s; break;
    default: break;
    }

    // 7: species, stored back in the slip as its code.
    static const char* const especies[] = {"CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR",
                                           "NP", "NPR", "TM", "TS", "NS", "RC", "FAT", "ND", "AP", "ME", "PC"};
    for (int i = 0; i < int(std::size(especies)); ++i)
        if (titulo.EspecieDoc == QLatin1String(especies[i])) {
            titulo.EspecieDoc = IntToStrZero(i + 1, 2);
            break;
        }

    // 9: issue and distribution.
    QString emissao = u"22"_s;
    switch (cedente.ResponEmissao) {
    case TDODaResponEmissao::tbBancoEmite: emissao = segmentoS ? u"13"_s : u"11"_s; break;
    case TDODaResponEmissao::tbBancoReemite: emissao = segmentoS ? u"43"_s : u"41"_s; break;
    case TDODaResponEmissao::tbBancoNaoReemite: emissao = u"52"_s; break;
    default: break;
    }

    // 10: carteira code.
    QString c = u"1"_s;
    switch (titulo.CaracTitulo) {
    case TDODaCaracTitulo::tcVinculada: c = u"2"_s; break;
    case TDODaCaracTitulo::tcCaucionada: c = u"3"_s; break;
    case TDODaCaracTitulo::tcDescontada: c = u"4"_s; break;
    case TDODaCaracTitulo::tcVendor: c = u"5"_s; break;
    case TDODaCaracTitulo::tcDiretaEspecial: c = u"7"_s; break;
    default: break;
    }
    QString codigoCarteira = u"7"_s;
    if ((k == 11 || k == 12) && c == u"1"_s)
        codigoCarteira = u"1"_s;
    else if (((k == 11 || k == 17) && (c == u"2"_s || c == u"3"_s)) || k == 31)
        codigoCarteira = c;
    else if (((k == 11 || k == 17) && c == u"4"_s) || k == 51)
        codigoCarteira = c;

    // 11-13: interest and discounts.
    const QDate dataMora = titulo.ValorMoraJuros > 0 ? titulo.DataMoraJuros : QDate();
    if (titulo.CodigoMora().isEmpty())
        titulo.SetCodigoMora(titulo.ValorMoraJuros > 0 ? u"1"_s : u"3"_s);
    const platform::Currency zero;
    QString codigoDesconto;
    QDate dataDesconto;
    if (titulo.ValorDesconto > zero && titulo.DataDesconto.isValid()) {
        codigoDesconto = titulo.TipoDesconto == TDODaTipoDesconto::tdPercentualAteData ? u"2"_s : u"1"_s;
        dataDesconto = titulo.DataDesconto;
    } else {
        codigoDesconto = titulo.ValorDesconto > zero ? u"3"_s : u"0"_s;
    }
    const QDate dataDesconto2 =
        titulo.ValorDesconto2 > zero && titulo.DataDesconto2 > titulo.DataDesconto ? titulo.DataDesconto2 : QDate();
    const QDate dataDesconto3 =
        titulo.ValorDesconto3 > zero && titulo.DataDesconto3 > titulo.DataDesconto2 ? titulo.DataDesconto3 : QDate();

    // 15: write-off days.
    QString diasBaixa = u"   "_s;
    if (ocorrencia == u"01"_s) {
        const qint64 dias = DiasBaixa(titulo);
        diasBaixa = IntToStrZeroCampo(std::max<qint64>(dias, 0), 3, u"Dias para baixa/devolução"_s);
    }

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++FRegistrosLote;
        return r.Num(1, 3, Numero, u"Número do banco"_s)
            .Fixo(4, 7, u"0001"_s)
            .Fixo(8, 8, u"3"_s)
            .Num(9, 13, FRegistrosLote, u"Número do registro no lote"_s)
            .Fixo(14, 14, segmento)
            .Brancos(15, 15)
            .Fixo(16, 17, ocorrencia, u"Código de movimento"_s);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Num(18, 22, cedente.Agencia(), u"Agência"_s)
        .Fixo(23, 23, BrasilUmOuZero(cedente.AgenciaDigito), u"Dígito da agência"_s)
        .Num(24, 35, cedente.Conta(), u"Conta"_s)
        .Fixo(36, 36, BrasilUmOuZero(cedente.ContaDigito), u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Alfa(38, 57, campoNossoNumero, u"Nosso número"_s)
        .Fixo(58, 58, codigoCarteira, u"Código da carteira"_s)
        .Fixo(59, 59, u"1"_s)
        .Fixo(60, 60, CodigoTipoDocumento(), u"Tipo de documento"_s)
        .Fixo(61, 62, emissao, u"Emissão e distribuição"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 106, u"00000 "_s)
        .Alfa(107, 108, titulo.EspecieDoc, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Alfa(118, 118, titulo.CodigoMora().trimmed(), u"Código de juros"_s)
        .Data(119, 126, dataMora, u"Data de juros"_s)
        .Num(127, 141, titulo.ValorMoraJuros > 0 ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Fixo(142, 142, codigoDesconto, u"Código do desconto"_s)
        .Data(143, 150, dataDesconto, u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto > zero ? titulo.ValorDesconto : zero, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, comProtesto ? protesto : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, comProtesto ? QString::number(diasProtesto) : u"00"_s, u"Dias de protesto"_s)
        .Fixo(224, 224, u"0"_s)
        .Fixo(225, 227, diasBaixa, u"Dias para baixa/devolução"_s)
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
        .Num(19, 33, OnlyAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, sacado.Bairro, u"Bairro do pagador"_s)
        .Num(129, 136, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(137, 151, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
        .Fixo(154, 154, tipoAvalista, u"Tipo de inscrição do sacador avalista"_s)
        .Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF), u"CNPJ/CPF do sacador avalista"_s)
        .Alfa(170, 209, avalista.NomeAvalista, u"Nome do sacador avalista"_s)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 232)
        .Brancos(233, 240);

    const bool multa = titulo.PercentualMulta > 0;
    TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
    inicio(r, u"R"_s)
        .Fixo(18, 18, codigoDesconto, u"Código do desconto 2"_s)
        .Data(19, 26, dataDesconto2, u"Data do desconto 2"_s)
        .Valor(27, 41, titulo.ValorDesconto2 > zero ? titulo.ValorDesconto2 : zero, u"Valor do desconto 2"_s)
        .Fixo(42, 42, codigoDesconto, u"Código do desconto 3"_s)
        .Data(43, 50, dataDesconto3, u"Data do desconto 3"_s)
        .Valor(51, 65, titulo.ValorDesconto3 > zero ? titulo.ValorDesconto3 : zero, u"Valor do desconto 3"_s)
        .Fixo(66, 66, !multa ? u"0"_s : (titulo.MultaValorFixo ? u"1"_s : u"2"_s), u"Código da multa"_s)
        .Data(67, 74, multa ? titulo.DataMulta : QDate(), u"Data da multa"_s)
        .Num(75, 89, multa ? RoundToEven(titulo.PercentualMulta * 100) : 0, u"Multa"_s)
        .Brancos(90, 99)
        .Alfa(100, 139, Mensagem1(titulo), u"Mensagem"_s)
        .Brancos(140, 199)
        .Zeros(200, 207)
        .Zeros(208, 231)
        .Brancos(232, 240);

    QString texto = p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
    if (segmentoS) {
        TDODaRegistroCNAB s = Registro(u"Segmento S CNAB 240"_s, 240);
        inicio(s, u"S"_s)
            .Fixo(18, 18, u"8"_s)
            .Fixo(19, 20, u"00"_s)
            .Alfa(21, 160, sacado.Email, u"E-mail do pagador"_s)
            .Fixo(161, 162, u"00"_s)
            .Brancos(163, 240);
        texto += u"\r\n"_s + s.Texto();
        ++QuantidadeSegmentosS;
    }
    return texto;
}

QString TDODaBancoBrasil::GerarTrailerRemessaCNAB240(QStringList&)
{
    // The counts are those of the records written, so a batch mixing slips with and without
    // segment S is counted right.
    const int registrosLote = FRegistrosLote + 2;
    FRegistrosLote = 0;
    QuantidadeSegmentosS = 0;
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, registrosLote, u"Quantidade de registros do lote"_s)
        .Zeros(24, 29)
        .Zeros(30, 46)
        .Zeros(47, 52)
        .Zeros(53, 69)
        .Zeros(70, 75)
        .Zeros(76, 92)
        .Zeros(93, 98)
        .Zeros(99, 115)
        .Brancos(116, 123)
        .Brancos(124, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, registrosLote + 2, u"Quantidade de registros do arquivo"_s)
        .Brancos(30, 35)
        .Brancos(36, 240);
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- CNAB 400 remittance

namespace {

bool ConvenioLargo(const TDODaCedente& cedente)
{
    return cedente.Convenio.trimmed().size() > 6;
}

QString P2(const QString& texto)
{
    return doda::PadLeft(texto, 2, u'0');
}

} // namespace

void TDODaBancoBrasil::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const bool largo = ConvenioLargo(cedente);
    const QString convenio = cedente.Convenio.trimmed();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Literal do serviço"_s)
        .Num(27, 30, UltimosCaracteres(cedente.Agencia(), 4), u"Agência"_s)
        .Alfa(31, 31, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(32, 39, UltimosCaracteres(cedente.Conta(), 8), u"Conta"_s)
        .Alfa(40, 40, cedente.ContaDigito, u"Dígito da conta"_s)
        .Num(41, 46, largo ? QString() : convenio, u"Convênio"_s)
        .Alfa(47, 76, cedente.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, QString(Nome).remove(u' ').toUpper(), u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Num(101, 107, numeroRemessa, u"Número da remessa"_s);
    if (largo)
        r.Brancos(108, 129).Num(130, 136, convenio, u"Convênio"_s).Brancos(137, 394);
    else
        r.Brancos(108, 394);
    r.Fixo(395, 400, u"000001"_s);
    linhas.append(BrasilUpperAZ(r.Texto()));
}

void TDODaBancoBrasil::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();
    const bool largo = ConvenioLargo(cedente);
    const QString convenio = cedente.Convenio.trimmed();
    auto seq = [&linhas] { return static_cast<qint64>(linhas.size()) + 1; };

    // 1: nosso número and digit.
    const int k = StrToIntDef(titulo.Carteira(), 0);
    QString nossoNumero, digito;
    if (Em(k, {11, 31, 51})
        || (Em(k, {12, 15, 17}) && cedente.ResponEmissao != TDODaResponEmissao::tbCliEmite)) {
        nossoNumero = QString(20, u'0');
        digito = u" "_s;
    } else {
        nossoNumero = FormataNossoNumero(titulo);
        digito = CalcularDigitoNossoNumero(titulo);
    }

    // 2-3.
    const QString convenioEstreito = convenio.size() == 4 ? doda::PadLeft(convenio, 6, u'0')
                                                         : doda::PadLeft(convenio, 6, u' ');
    const QString variacao = cedente.Modalidade.trimmed();

    // 4: occurrence.
    QString ocorrencia = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaConcederDesconto: ocorrencia = u"31"_s; break;
    case T::toRemessaCancelarDesconto: ocorrencia = u"32"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa:
    case T::toRemessaCancelarInstrucaoProtesto: ocorrencia = u"10"_s; break;
    case T::toRemessaDispensarJuros: ocorrencia = u"11"_s; break;
    case T::toRemessaAlterarNomeEnderecoSacado: ocorrencia = u"12"_s; break;
    case T::toRemessaAlterarNumeroControle: ocorrencia = u"08"_s; break;
    case T::toRemessaAlterarControleParticipante: ocorrencia = u"07"_s; break;
    case T::toRemessaAlterarModalidade: ocorrencia = u"40"_s; break;
    case T::toRemessaDispensarMulta: ocorrencia = u"36"_s; break;
    case T::toRemessaAlterarPrazoLimiteRecebimento: ocorrencia = u"39"_s; break;
    case T::toRemessaDispensarPrazoLimiteRecebimento: ocorrencia = u"38"_s; break;
    default: break;
    }

    // 6: species.
    static const std::map<QString, QString> especies = {{u"DM"_s, u"01"_s}, {u"NP"_s, u"02"_s}, {u"NS"_s, u"03"_s},
                                                        {u"RC"_s, u"05"_s}, {u"LC"_s, u"08"_s}, {u"DS"_s, u"12"_s},
                                                        {u"ND"_s, u"13"_s}};
    const auto especie = especies.find(titulo.EspecieDoc);

    // 7: kind of collection; the carteira must be a number here.
    bool carteiraNumerica = false;
    const int carteira = titulo.Carteira().trimmed().toInt(&carteiraNumerica);
    if (!carteiraNumerica)
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(titulo.Carteira()));
    QString tipoCobranca = u"     "_s;
    if (carteira == 11 || carteira == 17) {
        switch (cedente.CaracTitulo) {
        case TDODaCaracTitulo::tcVinculada: tipoCobranca = u"02VIN"_s; break;
        case TDODaCaracTitulo::tcDescontada: tipoCobranca = u"04DSC"_s; break;
        case TDODaCaracTitulo::tcVendor: tipoCobranca = u"08VDR"_s; break;
        default: break;
        }
    }

    // 8: instructions (stored back in the slip) and protest days.
    QString i1 = titulo.Instrucao1 == u"00"_s ? QString() : titulo.Instrucao1.trimmed();
    QString i2 = titulo.Instrucao2 == u"00"_s ? QString() : titulo.Instrucao2.trimmed();
    titulo.Instrucao1 = i1;
    titulo.Instrucao2 = i2;
    if ((!i1.isEmpty() || !i2.isEmpty()) && i1 == i2)
        throw platform::Exception(u"A Instrução1 não pode ser igual a Instrução2."_s);
    auto vazioOu = [](const QString& i, const QString& codigo) { return i.isEmpty() || i == codigo; };
    QString f, g;
    if (i1 == u"88"_s || i2 == u"88"_s) {
        if (i1 == u"06"_s)
            i1 = u"00"_s;
        if (i2 == u"06"_s)
            i2 = u"00"_s;
        g = QString::number(titulo.DiasDeProtesto());
        f = P2(i1) + P2(i2);
    } else {
        f = P2(i1) + P2(i2);
        const QDate vencimento = titulo.Vencimento();
        const QDate dataProtesto = titulo.DataProtesto();
        if (dataProtesto.isValid() && dataProtesto > vencimento) {
            g = u"  "_s;
            const qint64 d1 = vencimento.daysTo(dataProtesto);
            const bool corridos = titulo.TipoDiasProtesto() == TDODaTipoDias::diCorridos;
            const qint64 d2 = corridos ? d1 : BusinessDaysBetween(vencimento, dataProtesto);
            if (d2 >= 3 && d2 <= 5) {
                const QString t = P2(QString::number(d2));
                if (vazioOu(i1, t))
                    f = t + (i2 == t ? u"00"_s : P2(i2));
                else if (vazioOu(i2, t))
                    f = P2(i1) + t;
            } else {
                if (vazioOu(i1, u"06"_s))
                    f = u"06"_s + (i2 == u"06"_s ? u"00"_s : P2(i2));
                else if (vazioOu(i2, u"06"_s))
                    f = P2(i1) + u"06"_s;
                g = QString::number(d1);
            }
            if (corridos && d1 >= 6 && (vazioOu(i1, u"06"_s) || vazioOu(i2, u"06"_s))) {
                if (vazioOu(i1, u"06"_s))
                    f = u"06"_s + P2(i2);
                if (vazioOu(i2, u"06"_s) && i1 != u"06"_s)
                    f = P2(i1) + u"06"_s;
                g = QString::number(d1);
            }
        } else if (ocorrencia != u"02"_s) {
            g = u"  "_s;
        }
        const std::initializer_list<int> semProtesto = {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45};
        if (Em(StrToIntDef(i1, 0), semProtesto) || Em(StrToIntDef(i2, 0), semProtesto)) {
            if (i1 == u"06"_s)
                i1 = u"00"_s;
            if (i2 == u"06"_s)
                i2 = u"00"_s;
            g = u"  "_s;
            f = P2(i1) + P2(i2);
        }
    }
    titulo.Instrucao1 = i1;
    titulo.Instrucao2 = i2;

    // 9: discount date.
    QString dataDesconto = u"000000"_s;
    if (titulo.ValorDesconto > platform::Currency())
        dataDesconto = titulo.DataDesconto > QDate(2000, 1, 1) ? titulo.DataDesconto.toString(u"ddMMyy"_s) : u"777777"_s;

    // 10-11.
    QString tipoSacado = u"00"_s;
    if (sacado.Pessoa == TDODaPessoa::pFisica)
        tipoSacado = u"01"_s;
    else if (sacado.Pessoa == TDODaPessoa::pJuridica)
        tipoSacado = u"02"_s;
    const QString tipoCedente = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica ? u"02"_s : u"01"_s;
    QString avalistaMensagem;
    if (!avalista.CNPJCPF.isEmpty())
        avalistaMensagem = avalista.Pessoa == TDODaPessoa::pJuridica
                               ? avalista.NomeAvalista.left(21) + u" CNPJ"_s + avalista.CNPJCPF
                               : avalista.NomeAvalista.left(25) + u" CPF"_s + avalista.CNPJCPF;
    if (!titulo.Mensagem.join(QString()).isEmpty())
        avalistaMensagem = titulo.Mensagem.value(0);

    // 12-13: write-off days; occurrence 39 changes the payment limit only.
    QString w = u"   "_s;
    if (ocorrencia == u"01"_s || ocorrencia == u"39"_s) {
        const qint64 dias = DiasBaixa(titulo);
        if (dias >= 0)
            w = IntToStrZeroCampo(dias, 3, u"Dias para baixa/devolução"_s);
    }
    if (ocorrencia == u"39"_s) {
        titulo.Instrucao1 = u"00"_s;
        titulo.Instrucao2 = u"00"_s;
        f = u"0000"_s;
        dataDesconto = w + u"000"_s;
    }

    // 14-15.
    const QString dias = titulo.DiasDeNegativacao > 0 ? P2(QString::number(titulo.DiasDeNegativacao)) : P2(g);
    const QString coluna394 = largo ? (titulo.TipoPagamento == 2 ? u"N"_s : u"S"_s) : u" "_s;

    TDODaRegistroCNAB r = Registro(largo ? u"Detalhe 7 CNAB 400"_s : u"Detalhe 1 CNAB 400"_s, 400);
    r.Fixo(1, 1, largo ? u"7"_s : u"1"_s, u"Tipo de registro"_s)
        .Fixo(2, 3, tipoCedente, u"Tipo de inscrição da empresa"_s)
        .Num(4, 17, OnlyAlphaNum(cedente.CNPJCPF()), u"CNPJ/CPF da empresa"_s)
        .Num(18, 21, cedente.Agencia(), u"Agência"_s)
        .Alfa(22, 22, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(23, 30, UltimosCaracteres(cedente.Conta(), 8), u"Conta"_s)
        .Alfa(31, 31, cedente.ContaDigito, u"Dígito da conta"_s);
    if (largo) {
        r.AlfaDireita(32, 38, convenio, u"Convênio"_s)
            .Alfa(39, 63, titulo.SeuNumero, u"Seu número"_s)
            .Num(64, 80, nossoNumero, u"Nosso número"_s)
            .Fixo(81, 84, u"0000"_s)
            .Brancos(85, 87)
            .Fixo(88, 88, avalista.CNPJCPF.isEmpty() ? u" "_s : u"A"_s, u"Sacador avalista"_s)
            .Brancos(89, 91)
            .Num(92, 94, variacao, u"Variação"_s)
            .Zeros(95, 101);
    } else {
        r.Fixo(32, 37, convenioEstreito, u"Convênio"_s)
            .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
            .AlfaDireita(63, 73, nossoNumero, u"Nosso número"_s)
            .Fixo(74, 74, digito, u"Dígito do nosso número"_s)
            .Fixo(75, 78, u"0000"_s)
            .Brancos(79, 81)
            .Fixo(82, 82, avalista.CNPJCPF.isEmpty() ? u" "_s : u"A"_s, u"Sacador avalista"_s)
            .Brancos(83, 85)
            .Num(86, 88, variacao, u"Variação"_s)
            .Zeros(89, 101);
    }
    r.Fixo(102, 106, tipoCobranca, u"Tipo de cobrança"_s)
        .Alfa(107, 108, titulo.Carteira(), u"Carteira"_s)
        .Fixo(109, 110, ocorrencia, u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"001"_s)
        .Fixo(143, 146, u"0000"_s)
        .Brancos(147, 147)
        .Num(148, 149, especie == especies.end() ? QString() : especie->second, u"Espécie do título"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, f, u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Fixo(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, tipoSacado, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 271, sacado.NomeSacado, u"Nome do pagador"_s)
        .Brancos(272, 274)
        .Alfa(275, 314,
              sacado.Logradouro.trimmed() + u", "_s + sacado.Numero.trimmed() + u", "_s + sacado.Complemento.trimmed(),
              u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro.trimmed(), u"Bairro do pagador"_s)
        .AlfaDireita(327, 334, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, sacado.Cidade.trimmed(), u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Alfa(352, 391, avalistaMensagem, u"Sacador avalista ou mensagem"_s)
        .Fixo(392, 393, dias, u"Dias de protesto"_s)
        .Fixo(394, 394, coluna394, u"Pagamento parcial"_s)
        .Num(395, 400, seq(), u"Sequência do registro"_s);
    linhas.append(BrasilUpperAZ(r.Texto()));

    if (ocorrencia == u"01"_s) {
        const bool multa = titulo.PercentualMulta > 0;
        TDODaRegistroCNAB m = Registro(u"Multa CNAB 400"_s, 400);
        m.Fixo(1, 3, u"599"_s)
            .Fixo(4, 4, !multa ? u"9"_s : (titulo.MultaValorFixo ? u"1"_s : u"2"_s), u"Código da multa"_s)
            .Data(5, 10, multa ? titulo.DataMulta : QDate(), u"Data da multa"_s)
            .Num(11, 22, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
            .Fixo(23, 25, w, u"Dias para baixa/devolução"_s)
            .Brancos(26, 394)
            .Num(395, 400, seq(), u"Sequência do registro"_s);
        linhas.append(BrasilUpperAZ(m.Texto()));
        if (i1 == u"88"_s || i2 == u"88"_s) {
            // Numbered like every other record of the file.
            TDODaRegistroCNAB i = Registro(u"Instrução 88 CNAB 400"_s, 400);
            i.Fixo(1, 3, u"508"_s)
                .Fixo(4, 5, u"00"_s)
                .Brancos(6, 394)
                .Num(395, 400, seq(), u"Sequência do registro"_s);
            linhas.append(i.Texto());
        }
    }
    if (!sacado.Email.isEmpty()) {
        TDODaRegistroCNAB e = Registro(u"E-mail CNAB 400"_s, 400);
        e.Fixo(1, 3, u"501"_s)
            .Alfa(4, 139, sacado.Email, u"E-mail do pagador"_s)
            .Brancos(140, 394)
            .Num(395, 400, seq(), u"Sequência do registro"_s);
        linhas.append(BrasilUpperAZ(e.Texto()));
    }
}


// ---------------------------------------------------------------- returns

namespace {

// The nosso-número width while a return is read, put back however the reading ends.
struct TamanhoDuranteLeitura {
    TDODaBancoClass& layout;
    int anterior;
    TamanhoDuranteLeitura(TDODaBancoClass& l, int tamanho) : layout(l), anterior(l.TamanhoMaximoNossoNum)
    {
        layout.TamanhoMaximoNossoNum = tamanho;
    }
    ~TamanhoDuranteLeitura() { layout.TamanhoMaximoNossoNum = anterior; }
    TamanhoDuranteLeitura(const TamanhoDuranteLeitura&) = delete;
    TamanhoDuranteLeitura& operator=(const TamanhoDuranteLeitura&) = delete;
};

void BrasilAdicionarMotivo(TDODaTitulo& titulo, const QString& codigo, const QString& descricao)
{
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

} // namespace

QString TDODaBancoBrasil::ExtrairNossoNumeroSegmentoT(const QString& convenio, const QString& linha)
{
    const TDODaLinhaCNAB l(linha);
    const qsizetype tamanho = convenio.size();
    if (tamanho == 6 && l.Alfa(38, 57).trimmed().size() == 17)
        return l.Alfa(38, 54);
    if (tamanho <= 4)
        return l.Alfa(42, 48);
    if (tamanho <= 6)
        return l.Alfa(44, 48);
    if (tamanho == 7)
        return l.Alfa(45, 54);
    return l.Alfa(38, 57);
}

void TDODaBancoBrasil::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);

    const QDate dataArquivo = h.Data(144, 151);
    const int numeroArquivo = h.Num(158, 163);
    const QString nome = h.Alfa(73, 102).trimmed();
    const QString pessoa = h.Alfa(18, 18);
    const QString documento = OnlyAlphaNum(pessoa == u"1"_s ? h.Alfa(22, 32) : h.Alfa(19, 32));
    QString convenio = h.Alfa(33, 41);
    while (convenio.startsWith(u'0'))
        convenio.remove(0, 1);
    convenio = convenio.trimmed();

    ValidarCedenteRetorno(QString(), QString(), documento, false);
    boleto.DataArquivo = dataArquivo;
    boleto.NumeroArquivo = numeroArquivo;
    if (boleto.LeCedenteRetorno) {
        cedente.TipoInscricao = h.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
        cedente.Nome = nome;
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const EDODaBoleto&) {
        }
        cedente.Convenio = convenio;
        cedente.SetAgencia(h.Alfa(53, 57).trimmed());
        cedente.AgenciaDigito = h.Alfa(58, 58).trimmed();
        cedente.SetConta(h.Alfa(59, 70).trimmed());
        cedente.ContaDigito = h.Alfa(71, 71).trimmed();
    }

    const TamanhoDuranteLeitura tamanho(*this, 20);
    boleto.LimparListadeBoletos();
    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const QString& linha = linhas.at(i);
        const TDODaLinhaCNAB l(linha, i);
        if (l.Alfa(8, 8) != u"3"_s)
            continue;
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s)
            titulo = &boleto.AdicionarTitulo();
        if (!titulo)
            continue;
        if (segmento == u"T"_s) {
            titulo->SeuNumero = l.Alfa(106, 130);
            titulo->NumeroDocumento = l.Alfa(59, 73);
            titulo->SetCarteira(l.Alfa(58, 58));
            if (l.Alfa(74, 81) != u"00000000"_s)
                titulo->SetVencimento(l.Data(74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->SetNossoNumero(ExtrairNossoNumeroSegmentoT(cedente.Convenio, linha));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            for (int coluna = 214; coluna <= 222; coluna += 2) {
                const QString codigo = l.Alfa(coluna, coluna + 1);
                if (codigo.trimmed().isEmpty())
                    continue;
                int numero = StrToIntDef(codigo, 0);
                if (codigo.size() == 2 && codigo.at(0) == u'A' && codigo.at(1) >= u'1' && codigo.at(1) <= u'9')
                    numero = 100 + (codigo.at(1).unicode() - u'0');
                BrasilAdicionarMotivo(*titulo, codigo, DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, numero));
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
            if (l.Alfa(138, 145) != u"00000000"_s)
                titulo->DataOcorrencia = l.Data(138, 145);
            if (l.Alfa(146, 153) != u"00000000"_s)
                titulo->DataCredito = l.Data(146, 153);
        }
    }
}

void TDODaBancoBrasil::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (boleto.LeCedenteRetorno)
        cedente.Convenio = h.Num(41, 46) != 0 ? h.Alfa(41, 46).trimmed() : h.Alfa(150, 156);
    LerRetornoCNAB400(linhas, cedente.Convenio.trimmed().size() > 6);
}

void TDODaBancoBrasil::LerRetornoCNAB400(const QStringList& linhas, bool convenio7)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // The bank ends every file with its trailer: a file cut short is refused, not read without
    // its last detail.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer (registro 9) do arquivo de retorno do "_s
                          + Nome + u"; o arquivo está incompleto."_s);

    const QString nome = h.Alfa(47, 76).trimmed();
    const QString agencia = h.Alfa(27, 30).trimmed();
    const QString agenciaDigito = h.Alfa(31, 31);
    const QString conta = h.Alfa(32, 39).trimmed();
    const QString contaDigito = h.Alfa(40, 40);
    const QString codigo = convenio7 ? h.Alfa(150, 156) : h.Alfa(41, 46);
    boleto.NumeroArquivo = h.Num(101, 107);
    boleto.DataArquivo = h.Data(95, 100);

    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.AgenciaDigito = agenciaDigito;
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = codigo;
        cedente.Convenio = codigo;
    }

    const TamanhoDuranteLeitura tamanho(*this, convenio7 ? 20 : 11);
    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const QString& linha = linhas.at(i);
        const TDODaLinhaCNAB l(linha, i);
        const QString tipo = l.Alfa(1, 1);
        if (!(tipo == u"1"_s || (convenio7 && tipo == u"7"_s)))
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = convenio7 ? l.Alfa(39, 63) : l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const int c = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(c);

        if (convenio7 ? (c >= 2 && c <= 10) || c == 85 || c == 86 : (c >= 2 && c <= 10) || c >= 85) {
            QString motivo = convenio7 ? l.Alfa(87, 88) : l.Alfa(81, 82);
            int numero = 0;
            if (convenio7) {
                numero = StrToIntDef(motivo, 0);
            } else {
                // Blank motive columns mean no motive.
                if (motivo.trimmed().isEmpty())
                    motivo = u"00"_s;
                bool ok = false;
                numero = motivo.trimmed().toInt(&ok);
                if (!ok)
                    throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(motivo));
            }
            BrasilAdicionarMotivo(titulo, motivo, DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, numero));
        }

        titulo.DataOcorrencia = l.Data(111, 116);
        titulo.SetVencimento(l.Data(147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.SetCarteira(l.Alfa(107, 108));
        if (convenio7) {
            titulo.SetNossoNumero(l.Alfa(71, 80));
        } else {
            const int n = AjustarNossoNumero(titulo.Carteira(), QString(), h.Alfa(41, 46));
            titulo.SetNossoNumero(n == 11 ? l.Alfa(63, 73) : l.Alfa(69, 73));
        }
        titulo.ValorDespesaCobranca = l.Valor(182, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        if (l.Num(176, 181) != 0)
            titulo.DataCredito = l.Data(176, 181);
        if (convenio7 && tipo == u"7"_s) {
            switch (l.Num(81, 81)) {
            case 2: titulo.CaracTitulo = TDODaCaracTitulo::tcVinculada; break;
            case 4: titulo.CaracTitulo = TDODaCaracTitulo::tcDescontada; break;
            case 7: titulo.CaracTitulo = TDODaCaracTitulo::tcDiretaEspecial; break;
            case 8: titulo.CaracTitulo = TDODaCaracTitulo::tcVendor; break;
            default: titulo.CaracTitulo = TDODaCaracTitulo::tcSimples; break;
            }
        }
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoBrasil::CodigoParaTipoOcorrencia(int codigo)
{
    if (IsCNAB240()) {
        for (const BrasilCodigoTipo& c : kCodigoTipo240)
            if (c.codigo == codigo)
                return c.tipo;
    } else {
        for (const BrasilCodigoTipo& c : kCodigoTipo400)
            if (c.codigo == codigo)
                return c.tipo;
    }
    return T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoBrasil::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    if (IsCNAB240()) {
        for (const TipoCodigo& c : kTipoCodigo240)
            if (c.tipo == tipo)
                return QLatin1String(c.codigo);
    } else {
        for (const TipoCodigo& c : kTipoCodigo400)
            if (c.tipo == tipo)
                return QLatin1String(c.codigo);
    }
    return u"02"_s;
}

QString TDODaBancoBrasil::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    const std::map<int, QString>& textos = IsCNAB240() ? Descricoes240() : Descricoes400();
    const auto t = textos.find(codigo);
    return t == textos.end() ? QString() : t->second;
}

TDODaTipoOcorrencia TDODaBancoBrasil::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    for (const BrasilCodigoTipo& c : kBrasilRemessa)
        if (c.codigo == codigo)
            return c.tipo;
    return T::toRemessaRegistrar;
}

QString TDODaBancoBrasil::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    auto texto = [motivo](const BrasilMotivos& lista) {
        const auto t = lista.find(motivo);
        return t == lista.end() ? QString() : t->second;
    };
    if (!IsCNAB240()) {
        switch (tipo) {
        case T::toRetornoChequePendenteCompensacao:
        case T::toRetornoLiquidado:
        case T::toRetornoLiquidadoEmCartorio:
        case T::toRetornoLiquidadoPorConta:
        case T::toRetornoLiquidadoSaldoRestante:
        case T::toRetornoLiquidadoSemRegistro: return texto(kLiquidacao400());
        case T::toRetornoComandoRecusado: return texto(kRecusa400());
        case T::toRetornoConfirmacaoPedidoExclNegativacao:
        case T::toRetornoExclusaoNegativacao: return texto(kExclusao());
        case T::toRetornoConfirmacaoRecebPedidoNegativacao:
        case T::toRetornoInclusaoNegativacao: return texto(kInclusao());
        case T::toRetornoTipoCobrancaAlterado:
        case T::toRetornoTituloPagoEmCheque: return texto(kTipoCobranca400());
        default: return BrasilOutrosMotivos(motivo);
        }
    }
    QString resultado;
    switch (tipo) {
    case T::toRetornoBaixaAutomatica:
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoSemRegistro: resultado = texto(kLiquidacaoBaixa240()); break;
    case T::toRetornoConfirmacaoPedidoExclNegativacao:
    case T::toRetornoExclusaoNegativacao: resultado = texto(kExclusao()); break;
    case T::toRetornoConfirmacaoRecebPedidoNegativacao:
    case T::toRetornoInclusaoNegativacao: resultado = texto(kInclusao()); break;
    case T::toRetornoDebitoTarifas: resultado = texto(kTarifas240()); break;
    case T::toRetornoRegistroRecusado: resultado = texto(kRejeicao240()); break;
    default: resultado = BrasilOutrosMotivos(motivo); break;
    }
    QString segunda;
    if (tipo == T::toRetornoBaixaAutomatica || tipo == T::toRetornoBaixaSolicitada || tipo == T::toRetornoDebitoEmConta)
        segunda = texto(kBaixa240());
    else if (tipo == T::toRetornoRegistroConfirmado)
        segunda = texto(kEntrada240());
    return segunda.isEmpty() ? resultado : segunda;
}

} // namespace doda
