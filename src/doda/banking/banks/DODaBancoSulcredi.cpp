#include "DODaBancoSulcredi.h"

#include "DODaBancoApoio.h"

#include <cmath>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const Ocorrencia kOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação normal"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {11, T::toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos pendentes"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {18, T::toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, T::toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {22, T::toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Sacado"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, T::toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {33, T::toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, T::toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {99, T::toRetornoRegistroRecusado, ""},
};

const Texto kMotivoAlteracaoOutrosDadosRejeitada[] = {
    {1, "01-Código do Banco inválido"},
    {4, "04-Código de ocorrência não permitido para a carteira"},
    {5, "05-Código da ocorrência não numérico"},
    {8, "08-Nosso número inválido"},
    {15, "15-Característica da cobrança incompatível"},
    {16, "16-Data de vencimento inválido"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {18, "18-Vencimento fora do prazo de operação"},
    {24, "24-Data de emissão Inválida"},
    {26, "26-Código de juros de mora inválido"},
    {27, "27-Valor/taxa de juros de mora inválido"},
    {28, "28-Código de desconto inválido"},
    {29, "29-Valor do desconto maior/igual ao valor do Título"},
    {30, "30-Desconto a conceder não confere"},
    {31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {32, "32-Valor do IOF inválido"},
    {33, "33-Valor do abatimento inválido"},
    {34, "34-Valor do abatimento maior/igual ao valor do Título"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido de protesto não permitido para o Título"},
    {40, "40-Título com ordem de protesto emitido"},
    {42, "42-Código para baixa/devolução inválido"},
    {46, "46-Tipo/número de inscrição do sacado inválidos"},
    {48, "48-Cep Inválido"},
    {53, "53-Tipo/Número de inscrição do sacador/avalista inválidos"},
    {54, "54-Sacador/avalista não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {60, "60-Movimento para Título não cadastrado"},
    {79, "79-Data de Juros de mora Inválida"},
    {80, "80-Data do desconto inválida"},
    {85, "85-Título com Pagamento Vinculado."},
    {88, "88-E-mail Sacado não lido no prazo 5 dias"},
    {91, "91-E-mail sacado não recebido"},
};

const Texto kMotivoBaixadoInstAgencia[] = {
    {0, "00-Baixado conforme instrucoes na agencia"},
    {14, "14-Titulo protestado"},
    {15, "15-Titulo excluido"},
    {16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {20, "20-Titulo baixado e transferido para desconto"},
};

const Texto kMotivoBaixadoViaArquivo[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10=Baixa comandada pelo cliente"},
};

const Texto kMotivoBaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

const Texto kMotivoComandoRecusado[] = {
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
    {28, "28-Código de desconto via Telebradesco inválido"},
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
    {50, "50-CEP referente a um Banco correspondente"},
    {53, "53-Tipo de inscrição do sacador avalista inválidos"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
    {94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
};

const Texto kMotivoDebitoTarifas[] = {
    {2, "02-Tarifa de permanência título cadastrado"},
    {3, "03-Tarifa de sustação"},
    {4, "04-Tarifa de protesto"},
    {5, "05-Tarifa de outras instrucoes"},
    {6, "06-Tarifa de outras ocorrências"},
    {8, "08-Custas de protesto"},
    {12, "12-Tarifa de registro"},
    {13, "13-Tarifa titulo pago no Bradesco"},
    {14, "14-Tarifa titulo pago compensacao"},
    {15, "15-Tarifa título baixado não pago"},
    {16, "16-Tarifa alteracao de vencimento"},
    {17, "17-Tarifa concessão abatimento"},
    {18, "18-Tarifa cancelamento de abatimento"},
    {19, "19-Tarifa concessão desconto"},
    {20, "20-Tarifa cancelamento desconto"},
    {21, "21-Tarifa título pago cics"},
    {22, "22-Tarifa título pago Internet"},
    {23, "23-Tarifa título pago term. gerencial serviços"},
    {24, "24-Tarifa título pago Pág-Contas"},
    {25, "25-Tarifa título pago Fone Fácil"},
    {26, "26-Tarifa título Déb. Postagem"},
    {27, "27-Tarifa impressão de títulos pendentes"},
    {28, "28-Tarifa título pago BDN"},
    {29, "29-Tarifa título pago Term. Multi Funcao"},
    {30, "30-Impressão de títulos baixados"},
    {31, "31-Impressão de títulos pagos"},
    {32, "32-Tarifa título pago Pagfor"},
    {33, "33-Tarifa reg/pgto – guichê caixa"},
    {34, "34-Tarifa título pago retaguarda"},
    {35, "35-Tarifa título pago Subcentro"},
    {36, "36-Tarifa título pago Cartao de Credito"},
    {37, "37-Tarifa título pago Comp Eletrônica"},
    {38, "38-Tarifa título Baix. Pg. Cartorio"},
    {39, "39-Tarifa título baixado acerto BCO"},
    {40, "40-Baixa registro em duplicidade"},
    {41, "41-Tarifa título baixado decurso prazo"},
    {42, "42-Tarifa título baixado Judicialmente"},
    {43, "43-Tarifa título baixado via remessa"},
    {44, "44-Tarifa título baixado rastreamento"},
    {45, "45-Tarifa título baixado conf. Pedido"},
    {46, "46-Tarifa título baixado protestado"},
    {47, "47-Tarifa título baixado p/ devolucao"},
    {48, "48-Tarifa título baixado franco pagto"},
    {49, "49-Tarifa título baixado SUST/RET/CARTÓRIO"},
    {50, "50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
    {51, "51-Tarifa título transferido desconto"},
    {52, "52-Cobrado baixa manual"},
    {53, "53-Baixa por acerto cliente"},
    {54, "54-Tarifa baixa por contabilidade"},
    {55, "55-BIFAX"},
    {56, "56-Consulta informações via internet"},
    {57, "57-Arquivo retorno via internet"},
    {58, "58-Tarifa emissão Papeleta"},
    {59, "59-Tarifa fornec papeleta semi preenchida"},
    {60, "60-Acondicionador de papeletas (RPB)S"},
    {61, "61-Acond. De papelatas (RPB)s PERSONAL"},
    {62, "62-Papeleta formulário branco"},
    {63, "63-Formulário A4 serrilhado"},
    {64, "64-Fornecimento de softwares transmiss"},
    {65, "65-Fornecimento de softwares consulta"},
    {66, "66-Fornecimento Micro Completo"},
    {67, "67-Fornecimento MODEN"},
    {68, "68-Fornecimento de máquina FAX"},
    {69, "69-Fornecimento de maquinas oticas"},
    {70, "70-Fornecimento de Impressoras"},
    {71, "71-Reativação de título"},
    {72, "72-Alteração de produto negociado"},
    {73, "73-Tarifa emissao de contra recibo"},
    {74, "74-Tarifa emissao 2ª via papeleta"},
    {75, "75-Tarifa regravação arquivo retorno"},
    {76, "76-Arq. Títulos a vencer mensal"},
    {77, "77-Listagem auxiliar de crédito"},
    {78, "78-Tarifa cadastro cartela instrução permanente"},
    {79, "79-Canalização de Crédito"},
    {80, "80-Cadastro de Mensagem Fixa"},
    {81, "81-Tarifa reapresentação automática título"},
    {82, "82-Tarifa registro título déb. Automático"},
    {83, "83-Tarifa Rateio de Crédito"},
    {84, "84-Emissão papeleta sem valor"},
    {85, "85-Sem uso"},
    {86, "86-Cadastro de reembolso de diferença"},
    {87, "87-Relatório fluxo de pagto"},
    {88, "88-Emissão Extrato mov. Carteira"},
    {89, "89-Mensagem campo local de pagto"},
    {90, "90-Cadastro Concessionária serv. Publ."},
    {91, "91-Classif. Extrato Conta Corrente"},
    {92, "92-Contabilidade especial"},
    {93, "93-Realimentação pagto"},
    {94, "94-Repasse de Créditos"},
    {95, "95-Tarifa reg. pagto Banco Postal"},
    {96, "96-Tarifa reg. Pagto outras mídias"},
    {97, "97-Tarifa Reg/Pagto – Net Empresa"},
    {98, "98-Tarifa título pago vencido"},
    {99, "99-TR Tít. Baixado por decurso prazo"},
    {100, "100-Arquivo Retorno Antecipado"},
    {101, "101-Arq retorno Hora/Hora"},
    {102, "102-TR. Agendamento Déb Aut"},
    {103, "103-TR. Tentativa cons Déb Aut"},
    {104, "104-TR Crédito on-line"},
    {105, "105-TR. Agendamento rat. Crédito"},
    {106, "106-TR Emissão aviso rateio"},
    {107, "107-Extrato de protesto"},
    {110, "110-Tarifa reg/pagto Bradesco Expresso"},
};

const Texto kMotivoDesagendamentoDebitoAutomatico[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};

const Texto kMotivoEntradaRejeitaCEPIrregular[] = {
    {48, "48-CEP invalido"},
};

const Texto kMotivoLiquidado[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio nao efetuado"},
};

const Texto kMotivoLiquidadoAposBaixaOuNaoRegistro[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};

const Texto kMotivoLiquidadoEmCartorio[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};

const Texto kMotivoOcorrenciasDoSacado[] = {
    {78, "78-Sacado alega que faturamento e indevido"},
    {116, "116-Sacado aceita/reconhece o faturamento"},
};

const Texto kMotivoRegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
    {1, "01-Codigo de banco inválido"},
    {4, "04-Cod. movimentacao nao permitido p/ a carteira"},
    {15, "15-Caracteristicas de Cobranca Imcompativeis"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {21, "21-Espécie do Título inválido"},
    {24, "24-Data da emissão inválida"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido para protesto não permitido para título"},
    {43, "43-Prazo para baixa e devolução inválido"},
    {45, "45-Nome do Sacado inválido"},
    {46, "46-Tipo/num. de inscrição do Sacado inválidos"},
    {47, "47-Endereço do Sacado não informado"},
    {48, "48-CEP invalido"},
    {50, "50-CEP referente a Banco correspondente"},
    {53, "53-Nº de inscrição do Sacador/avalista inválidos (CPF/CNPJ)"},
    {54, "54-Sacador/avalista não informado"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados de remessa"},
    {69, "69-Débito não agendado - Sacado não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - Cedente não autorizado pelo Sacado"},
    {71, "71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {72, "72-Débito não agendado - Código de moeda diferente de R$"},
    {73, "73-Débito não agendado - Data de vencimento inválida"},
    {75, "75-Débito não agendado - Tipo do número de inscrição do sacado debitado inválido"},
    {86, "86-Seu número do documento inválido"},
    {89, "89-Email sacado nao enviado - Titulo com debito automatico"},
    {90, "90-Email sacado nao enviado - Titulo com cobranca sem registro"},
};

const Texto kMotivoRegistroRecusado[] = {
    {2, "02-Codigo do registro detalhe invalido"},
    {3, "03-Codigo da Ocorrencia Invalida"},
    {4, "04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, "05-Codigo de Ocorrencia nao numerico"},
    {7, "Agencia\\Conta\\Digito invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {13, "Idetificacao da emissao do boleto invalida"},
    {16, "Data de vencimento invalida"},
    {18, "Vencimento fora do prazo de operacao"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {24, "Data de emissao invalida"},
    {28, "Codigo de desconto invalido"},
    {38, "Prazo para protesto invalido"},
    {44, "Agencia cedente nao prevista"},
    {45, "Nome cedente nao informado"},
    {46, "Tipo/numero inscricao sacado invalido"},
    {47, "Endereco sacado nao informado"},
    {48, "CEP invalido"},
    {50, "CEP irregular - Banco correspondente"},
    {63, "Entrada para titulo ja cadastrado"},
    {65, "Limite excedido"},
    {66, "Numero autorizacao inexistente"},
    {68, "Debito nao agendado - Erro nos dados da remessa"},
    {69, "Debito nao agendado - Sacado nao consta no cadastro de autorizante"},
    {70, "Debito nao agendado - Cedente nao autorizado pelo sacado"},
    {71, "Debito nao agendado - Cedente nao participa de debito automatico"},
    {72, "Debito nao agendado - Codigo de moeda diferente de R$"},
    {73, "Debito nao agendado - Data de vencimento invalida"},
    {74, "Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {75, "Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};

QString MotivoPorTipo(TDODaTipoOcorrencia tipo, int codigo)
{
    switch (tipo) {
    case T::toRetornoAlteracaoOutrosDadosRejeitada: return TextoDe(kMotivoAlteracaoOutrosDadosRejeitada, codigo);
    case T::toRetornoBaixadoInstAgencia: return TextoDe(kMotivoBaixadoInstAgencia, codigo);
    case T::toRetornoBaixadoViaArquivo: return TextoDe(kMotivoBaixadoViaArquivo, codigo);
    case T::toRetornoBaixaRejeitada: return TextoDe(kMotivoBaixaRejeitada, codigo);
    case T::toRetornoComandoRecusado: return TextoDe(kMotivoComandoRecusado, codigo);
    case T::toRetornoDebitoTarifas: return TextoDe(kMotivoDebitoTarifas, codigo);
    case T::toRetornoDesagendamentoDebitoAutomatico: return TextoDe(kMotivoDesagendamentoDebitoAutomatico, codigo);
    case T::toRetornoEntradaRejeitaCEPIrregular: return TextoDe(kMotivoEntradaRejeitaCEPIrregular, codigo);
    case T::toRetornoLiquidado: return TextoDe(kMotivoLiquidado, codigo);
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro: return TextoDe(kMotivoLiquidadoAposBaixaOuNaoRegistro, codigo);
    case T::toRetornoLiquidadoEmCartorio: return TextoDe(kMotivoLiquidadoEmCartorio, codigo);
    case T::toRetornoOcorrenciasDoSacado: return TextoDe(kMotivoOcorrenciasDoSacado, codigo);
    case T::toRetornoRegistroConfirmado: return TextoDe(kMotivoRegistroConfirmado, codigo);
    case T::toRetornoRegistroRecusado: return TextoDe(kMotivoRegistroRecusado, codigo);
    default: return QString();
    }
}

const CodigoTipo kRemessa[] = {
    {2, T::toRemessaBaixar},
    {3, T::toRemessaProtestoFinsFalimentares},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaConcederDesconto},
    {8, T::toRemessaCancelarDesconto},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaSustarProtestoBaixarTitulo},
    {11, T::toRemessaSustarProtestoManterCarteira},
    {12, T::toRemessaAlterarJurosMora},
    {13, T::toRemessaDispensarJuros},
    {14, T::toRemessaAlterarMulta},
    {15, T::toRemessaDispensarMulta},
    {16, T::toRemessaAlterarDesconto},
    {17, T::toRemessaNaoConcederDesconto},
    {18, T::toRemessaAlterarValorAbatimento},
    {19, T::toRemessaAlterarPrazoLimiteRecebimento},
    {20, T::toRemessaDispensarPrazoLimiteRecebimento},
    {21, T::toRemessaAlterarNumeroTituloBeneficiario},
    {22, T::toRemessaAlterarNumeroControle},
    {23, T::toRemessaAlterarDadosPagador},
    {24, T::toRemessaAlterarDadosSacadorAvalista},
    {30, T::toRemessaRecusaAlegacaoPagador},
    {31, T::toRemessaAlterarOutrosDados},
    {33, T::toRemessaAlterarDadosRateioCredito},
    {34, T::toRemessaPedidoCancelamentoDadosRateioCredito},
    {35, T::toRemessaPedidoDesagendamentoDebietoAutom},
    {40, T::toRemessaAlterarProtestoDevolucao},
    {42, T::toRemessaAlterarEspecieTitulo},
    {43, T::toRemessaTransferenciaCarteira},
    {44, T::toRemessaAlterarContratoCobran},
    {45, T::toRemessaNegativacaoSemProtesto},
    {46, T::toRemessaBaixaTituloNegativadoSemProtesto},
    {47, T::toRemessaAlterarValorTitulo},
    {48, T::toRemessaAlterarValorMinimo},
    {49, T::toRemessaAlterarValorMaximo},
    {61, T::toRemessaHibrido},
};

// Zeroes the batch counters once the trailers are built, failed or not.
struct ZerarContadores {
    TDODaBancoClass& layout;
    ~ZerarContadores()
    {
        layout.QtdRegsLote = 0;
        layout.QtdRegsCobranca = 0;
        layout.VlrRegsCobranca = platform::Currency();
    }
};

} // namespace

TDODaBancoSulcredi::TDODaBancoSulcredi(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 322;
    Digito = 0;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 5;
    TamanhoCarteira = 2;
    DensidadeGravacao.clear();
    LayoutVersaoArquivo = 103;
    LayoutVersaoLote = 60;
    Nome = QStringLiteral("SULCREDI");
}

QString TDODaBancoSulcredi::TextoNossoNumero(const TDODaTitulo& titulo) const
{
    return doda::PadLeft(Cedente().Convenio.trimmed(), 7, u'0') + u'9'
           + doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
}

// Modulo 10 (weights 2 and 1 from the right, products above 9 adding their digits).
QString TDODaBancoSulcredi::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    const QString digitos = TextoNossoNumero(titulo);
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < u'0' || c > u'9')
            continue;
        const int p = (c.unicode() - u'0') * peso;
        soma += p > 9 ? p / 10 + p % 10 : p;
        peso = peso == 2 ? 1 : 2;
    }
    return QString::number((10 - soma % 10) % 10);
}

QString TDODaBancoSulcredi::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return TextoNossoNumero(titulo) + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoSulcredi::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    return Cedente().Agencia() + u'/' + Cedente().Conta();
}

QString TDODaBancoSulcredi::CodigoFormaCadastramento(const TDODaTitulo&) const
{
    return Cedente().TipoCarteira == TDODaTipoCarteira::tctSimples ? u"2"_s : u"1"_s;
}

QString TDODaBancoSulcredi::CodigoBarras44(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const QString campo = u"01"_s + doda::PadLeft(NossoNumeroFormatado(t).remove(u'-'), 23, u'0');
    const QString texto = QString::number(Numero) + u'9' + CalcularFatorVencimento(titulo.Vencimento())
                          + IntToStrZeroCampo(CurrencyToCents(titulo.ValorDocumento()), 10, u"Valor do documento"_s)
                          + campo;
    return texto.left(4) + CalcularDigitoModulo11(texto) + texto.mid(4);
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoSulcredi::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& c = Cedente();
    const QDateTime agora = Boleto().Agora();
    const QString documento = OnlyAlphaNum(c.CNPJCPF().trimmed());
    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente())
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .AlfaDireita(33, 52, c.Convenio, u"Convênio"_s)
        .Num(53, 57, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Brancos(58, 58)
        .Num(59, 70, OnlyNumber(c.Conta()), u"Conta"_s)
        .Fixo(71, 71, c.ContaDigito.isEmpty() ? u"0"_s : c.ContaDigito.left(1))
        .Alfa(72, 72, c.DigitoVerificadorAgenciaConta, u"Dígito da agência e conta"_s)
        .Alfa(73, 102, c.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, Nome, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"HHmmss"_s))
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, LayoutVersaoArquivo, u"Versão do layout do arquivo"_s)
        .Num(167, 171, DensidadeGravacao, u"Densidade de gravação"_s)
        .Brancos(172, 240);
    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Num(14, 16, LayoutVersaoLote, u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente())
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .AlfaDireita(34, 53, c.Convenio, u"Convênio"_s)
        .Num(54, 58, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Brancos(59, 59)
        .Num(60, 71, OnlyNumber(c.Conta()), u"Conta"_s)
        .Fixo(72, 72, c.ContaDigito.isEmpty() ? u"0"_s : c.ContaDigito.left(1))
        .Alfa(73, 73, c.DigitoVerificadorAgenciaConta, u"Dígito da agência e conta"_s)
        .Alfa(74, 103, c.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaBancoSulcredi::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();
    const QString movimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);

    QString codigoMora = CodigoMora(titulo);
    QString dataMora = u"00000000"_s;
    qint64 valorMora = 0;
    const double casas = std::pow(10.0, CasasDecimaisMoraJuros);
    if (RoundToEven(titulo.ValorMoraJuros * casas) > 0) {
        dataMora = FormatarDataValorMora(titulo, u"ddmmyyyy"_s);
        valorMora = codigoMora == u"2"_s ? RoundToEven(titulo.ValorMoraJuros * casas)
                                         : RoundToEven(titulo.ValorMoraJuros * 100);
    } else {
        codigoMora = u"3"_s;
    }
    const bool protesto = titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0;
    const bool baixa = titulo.DataBaixa.isValid() && titulo.DataBaixa > titulo.Vencimento();
    const QString nosso = NossoNumeroFormatado(titulo).remove(u'-');

    QtdRegsLote += 1;
    QtdRegsCobranca += 1;
    VlrRegsCobranca = VlrRegsCobranca + titulo.ValorDocumento();

    TDODaRegistroCNAB p = Registro(u"Segmento P"_s, 240);
    InicioSegmento(p, Numero, QtdRegsLote, u"P"_s, movimento)
        .Num(18, 22, OnlyNumber(c.Agencia()), u"Agência"_s)
        .Brancos(23, 23)
        .Num(24, 35, OnlyNumber(c.Conta()), u"Conta"_s)
        .Num(36, 36, c.ContaDigito, u"Dígito da conta"_s)
        .Alfa(37, 37, c.DigitoVerificadorAgenciaConta, u"Dígito da agência e conta"_s)
        .Num(38, 57, nosso, u"Nosso número"_s)
        .Fixo(58, 58, CodigoCaracteristicaTitulo(titulo), u"Característica do título"_s)
        .Fixo(59, 59, CodigoFormaCadastramento(titulo))
        .Fixo(60, 60, CodigoTipoDocumento(), u"Tipo de documento"_s)
        .Fixo(61, 62, u"22"_s)
        .Alfa(63, 77, titulo.NumeroDocumento.left(15), u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 105, u"00000"_s)
        .Fixo(106, 106, u"0"_s)
        .Num(107, 108, CodigoEspecieDocumento(titulo), u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, codigoMora, u"Código de mora"_s)
        .Fixo(119, 126, dataMora, u"Data de mora"_s)
        .Num(127, 141, valorMora, u"Juros de mora"_s)
        .Fixo(142, 142, CodigoDesconto(titulo), u"Código de desconto"_s)
        .Fixo(143, 150, FormatarDataValorDesconto(titulo, u"ddmmyyyy"_s), u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto ? CodigoTipoDiasProtesto(titulo) : u"3"_s, u"Código de protesto"_s)
        .Num(222, 223, protesto ? titulo.DiasDeProtesto() : 0, u"Dias de protesto"_s)
        .Fixo(224, 224, baixa ? u"1"_s : u" "_s)
        .Fixo(225, 227, baixa ? IntToStrZeroCampo(titulo.Vencimento().daysTo(titulo.DataBaixa), 3, u"Dias para baixa"_s)
                              : u"   "_s, u"Dias para baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Fixo(240, 240, u"1"_s);

    QtdRegsLote += 1;
    const QString cep = OnlyNumber(s.CEP);
    TDODaRegistroCNAB q = Registro(u"Segmento Q"_s, 240);
    InicioSegmento(q, Numero, QtdRegsLote, u"Q"_s, movimento)
        .Fixo(18, 18, CodigoTipoPessoaSacado(titulo).mid(1, 1), u"Tipo de inscrição do pagador"_s)
        .Num(19, 33, OnlyAlphaNum(s.CNPJCPF.trimmed()), u"CNPJ/CPF do pagador"_s)
        .Alfa(34, 73, s.NomeSacado.trimmed(), u"Nome do pagador"_s)
        .Alfa(74, 113, s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento, u"Endereço do pagador"_s)
        .Alfa(114, 128, s.Bairro.trimmed(), u"Bairro do pagador"_s)
        .Num(129, 133, cep.left(5), u"CEP do pagador"_s)
        .Num(134, 136, cep.mid(5, 3), u"Sufixo do CEP"_s)
        .Alfa(137, 151, s.Cidade.trimmed(), u"Cidade do pagador"_s)
        .Alfa(152, 153, s.UF, u"UF do pagador"_s)
        .Fixo(154, 154, CodigoTipoPessoaAvalista(titulo), u"Tipo de inscrição do avalista"_s)
        .Num(155, 169, a.CNPJCPF, u"CNPJ/CPF do avalista"_s)
        .Alfa(170, 209, a.NomeAvalista, u"Nome do avalista"_s)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 240);

    QtdRegsLote += 1;
    TDODaRegistroCNAB r = Registro(u"Segmento R"_s, 240);
    InicioSegmento(r, Numero, QtdRegsLote, u"R"_s, movimento)
        .Zeros(18, 65)
        .Fixo(66, 66, CodigoMulta(titulo), u"Código da multa"_s)
        .Fixo(67, 74, FormatarDataValorMulta(titulo, u"ddmmyyyy"_s), u"Data da multa"_s)
        .Num(75, 89, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
        .Brancos(90, 199)
        .Zeros(200, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Brancos(229, 230)
        .Fixo(231, 231, u"0"_s)
        .Brancos(232, 240);
    return p.Texto() + u"\r\n"_s + q.Texto() + u"\r\n"_s + r.Texto();
}

QString TDODaBancoSulcredi::GerarTrailerRemessaCNAB240(QStringList&)
{
    const ZerarContadores zerar{*this};
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, QtdRegsLote, u"Quantidade de registros do lote"_s)
        .Num(24, 29, QtdRegsCobranca, u"Quantidade de títulos"_s)
        .Valor(30, 46, VlrRegsCobranca, u"Valor total dos títulos"_s)
        .Zeros(47, 115)
        .Brancos(116, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, QtdRegsLote + 4, u"Quantidade de registros do arquivo"_s)
        .Fixo(30, 35, u"000000"_s)
        .Brancos(36, 240);
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- return file

void TDODaBancoSulcredi::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarLayout restaurar(*this);
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailer(linhas, boleto.NomeArqRetorno, true);
    boleto.DataArquivo = DataDe(h, 144, 151);
    boleto.NumeroArquivo = h.Num(158, 163);
    const QString nome = h.Alfa(73, 102).trimmed();
    const QString documento = OnlyAlphaNum(h.Alfa(19, 32));
    const QString convenio = h.Alfa(33, 52).trimmed();
    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyAlphaNum(cedente.CNPJCPF()))
            throw platform::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    }
    cedente.TipoInscricao = h.Alfa(18, 18) == u"1"_s ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
    }

    boleto.LimparListadeBoletos();
    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(8, 8) != u"3"_s)
            continue;
        if (l.Alfa(14, 14) == u"T"_s) {
            titulo = &boleto.AdicionarTitulo();
            titulo->SeuNumero = l.Alfa(106, 130);
            titulo->NumeroDocumento = l.Alfa(59, 73);
            titulo->SetCarteira(l.Alfa(58, 58));
            if (l.Alfa(74, 81) != u"00000000"_s)
                titulo->SetVencimento(DataDe(l, 74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->SetNossoNumero(l.Alfa(42, 52));
            if (titulo->NumeroDocumento.trimmed().isEmpty())
                titulo->NumeroDocumento = titulo->NossoNumero();
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            for (int col = 214; col <= 222; col += 2) {
                const QString motivo = l.Alfa(col, col + 1);
                if (motivo.trimmed().isEmpty())
                    continue;
                AdicionarMotivo(*titulo, motivo,
                                DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
            }
        } else if (titulo) {
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorRecebido = l.Valor(78, 92);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            if (l.Alfa(138, 145) != u"00000000"_s)
                titulo->DataOcorrencia = DataDe(l, 138, 145);
            if (l.Alfa(146, 153) != u"00000000"_s)
                titulo->DataCredito = DataDe(l, 146, 153);
        }
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoSulcredi::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kOcorrencias, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoSulcredi::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kOcorrencias, tipo, u"02"_s);
}

QString TDODaBancoSulcredi::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return TextoDe(kOcorrencias, TipoOcorrenciaParaCodigo(tipo).toInt());
}

QString TDODaBancoSulcredi::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    const QString texto = MotivoPorTipo(tipo, motivo);
    return texto.isEmpty() ? OutrosMotivos(motivo) : texto;
}

TDODaTipoOcorrencia TDODaBancoSulcredi::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoSulcredi::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kRemessa, tipo, u"01"_s);
}

} // namespace doda
