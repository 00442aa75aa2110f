#include "DODaBancoBocomBBM.h"

#include "DODaBancoApoio.h"
#include "DODaBancoMotivosComuns.h"
#include "doda/banking/boleto/DODaBoleto.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using namespace apoio;
using T = TDODaTipoOcorrencia;

namespace {

const Ocorrencia kBocomBBMOcorrencias[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {9, T::toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {10, T::toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {24, T::toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {27, T::toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {29, T::toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {30, T::toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {32, T::toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {35, T::toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
};

// Remittance codes read; the codes written differ (see kInstrucao).
const CodigoTipo kBocomBBMRemessa[] = {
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

const CodigoTipo kBocomBBMInstrucao[] = {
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
    {20, T::toRemessaAlterarValorTitulo},
    {23, T::toRemessaTransferenciaCarteira},
    {24, T::toRemessaDevTransferenciaCarteira},
    {31, T::toRemessaOutrasOcorrencias},
};

const Texto kBocomBBMRegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
    {1, "01-Codigo de banco inválido"},
    {4, "04-Código do movimentacao nao permitido para a carteira"},
    {15, "15-Caracteristicas de Cobranca Imcompativeis"},
    {17, "17-Data de vencimento anterior a data de emissão"},
    {21, "21-Espécie do Título inválido"},
    {24, "24-Data da emissão inválida"},
    {38, "38-Prazo para protesto inválido"},
    {39, "39-Pedido para protesto não permitido para título"},
    {43, "43-Prazo para baixa e devolução inválido"},
    {45, "45-Nome do Pagador inválido"},
    {46, "46-Tipo/num. de inscrição do Pagador inválidos"},
    {47, "47-Endereço do Pagador não informado"},
    {48, "48-CEP invalido"},
    {50, "50-CEP referente a Banco correspondente"},
    {53, "53-Nº de inscrição do Beneficiário Final inválidos (CPF/CNPJ)"},
    {54, "54-Beneficiário Final não informado"},
    {67, "67-Débito automático agendado"},
    {68, "68-Débito não agendado - erro nos dados de remessa"},
    {69, "69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {70, "70-Débito não agendado - Cedente não autorizado pelo Pagador"},
    {71, "71-Débito não agendado - Cedente não participa da modalidade de débito automático"},
    {72, "72-Débito não agendado - Código de moeda diferente de R$"},
    {73, "73-Débito não agendado - Data de vencimento inválida"},
    {75, "75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"},
    {76, "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as empresas cadastradas nessa condição"},
    {86, "86-Seu número do documento inválido"},
    {89, "89-Email pagador nao enviado - Titulo com debito automatico"},
    {90, "90-Email pagador nao enviado - Titulo com cobranca sem registro"},
};

const Texto kBocomBBMRegistroRecusado[] = {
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
    {46, "Tipo/numero inscricao pagador invalido"},
    {47, "Endereco pagador nao informado"},
    {48, "CEP invalido"},
    {50, "CEP irregular - Banco correspondente"},
    {63, "Entrada para titulo ja cadastrado"},
    {65, "Limite excedido"},
    {66, "Numero autorizacao inexistente"},
    {68, "Debito nao agendado - Erro nos dados da remessa"},
    {69, "Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
    {70, "Debito nao agendado - Cedente nao autorizado pelo pagador"},
    {71, "Debito nao agendado - Cedente nao participa de debito automatico"},
    {72, "Debito nao agendado - Codigo de moeda diferente de R$"},
    {73, "Debito nao agendado - Data de vencimento invalida"},
    {74, "Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {75, "Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};

const Texto kBocomBBMLiquidado[] = {
    {0, "00-Titulo pago com dinheiro"},
    {15, "15-Titulo pago com cheque"},
    {42, "42-Rateio não efetuado"},
};

const Texto kBocomBBMBaixadoViaArquivo[] = {
    {0, "00-Ocorrencia aceita"},
    {10, "10-Baixa comandada pelo cliente"},
};

const Texto kBocomBBMBaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia/Conta/Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira/Agencia/Conta/Nosso Numero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {70, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

const Texto kBocomBBMDebitoTarifas[] = {
    {2, "02-Tarifa de permanência título cadastrado"},
    {3, "03-Tarifa de sustação/Excl Negativação"},
    {4, "04-Tarifa de protesto/Incl Negativação"},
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
    {55, "55-Tarifa tentativa cons deb aut"},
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
};

const Texto kOcorrenciasDoSacado[] = {
    {78, "78-Pagador alega que faturamento e indevido"},
    {116, "116-Pagador aceita/reconhece o faturamento"},
};

const Texto kBocomBBMAlteracaoOutrosDadosRejeitada[] = {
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
    {46, "46-Tipo/número de inscrição do pagador inválidos"},
    {48, "48-Cep Inválido"},
    {53, "53-Tipo/Número de inscrição do beneficiário final inválidos"},
    {54, "54-Beneficiário Final não informado"},
    {57, "57-Código da multa inválido"},
    {58, "58-Data da multa inválida"},
    {60, "60-Movimento para Título não cadastrado"},
    {79, "79-Data de Juros de mora Inválida"},
    {80, "80-Data do desconto inválida"},
    {85, "85-Título com Pagamento Vinculado."},
    {88, "88-E-mail Pagador não lido no prazo 5 dias"},
    {91, "91-E-mail Pagador não recebido"},
};

const Texto kBocomBBMComandoRecusado[] = {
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
    {45, "45-Nome do Pagador não informado"},
    {46, "46-Tipo/número de inscrição do Pagador inválidos"},
    {47, "47-Endereço do Pagador não informado"},
    {48, "48-CEP Inválido"},
    {50, "50-CEP referente a um Banco correspondente"},
    {53, "53-Tipo de inscrição do Beneficiário Final inválidos"},
    {60, "60-Movimento para Título não cadastrado"},
    {85, "85-Título com pagamento vinculado"},
    {86, "86-Seu número inválido"},
    {94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {97, "97-Instrução não permitida título negativado"},
    {98, "98-Inclusão Bloqueada face a determinação Judicial"},
    {99, "99-Telefone beneficiário não informado / inconsistente"},
};

const Texto kBocomBBMDesagendamentoDebitoAutomatico[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo Pagador e baixado, conforme negociação"},
};

QString BocomBBMMotivoPorTipo(TDODaTipoOcorrencia tipo, int codigo)
{
    switch (tipo) {
    case T::toRetornoRegistroConfirmado: return TextoDe(kBocomBBMRegistroConfirmado, codigo);
    case T::toRetornoRegistroRecusado: return TextoDe(kBocomBBMRegistroRecusado, codigo);
    case T::toRetornoLiquidado: return TextoDe(kBocomBBMLiquidado, codigo);
    case T::toRetornoBaixadoViaArquivo: return TextoDe(kBocomBBMBaixadoViaArquivo, codigo);
    case T::toRetornoBaixadoInstAgencia: return TextoDe(motivos::kBaixadoInstAgencia, codigo);
    case T::toRetornoLiquidadoEmCartorio: return TextoDe(motivos::kLiquidadoEmCartorio, codigo);
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro: return TextoDe(motivos::kLiquidadoAposBaixaOuNaoRegistro, codigo);
    case T::toRetornoEntradaRejeitaCEPIrregular: return TextoDe(motivos::kEntradaRejeitaCEPIrregular, codigo);
    case T::toRetornoBaixaRejeitada: return TextoDe(kBocomBBMBaixaRejeitada, codigo);
    case T::toRetornoDebitoTarifas: return TextoDe(kBocomBBMDebitoTarifas, codigo);
    case T::toRetornoOcorrenciasDoSacado: return TextoDe(kOcorrenciasDoSacado, codigo);
    case T::toRetornoAlteracaoOutrosDadosRejeitada: return TextoDe(kBocomBBMAlteracaoOutrosDadosRejeitada, codigo);
    case T::toRetornoComandoRecusado: return TextoDe(kBocomBBMComandoRecusado, codigo);
    case T::toRetornoDesagendamentoDebitoAutomatico: return TextoDe(kBocomBBMDesagendamentoDebitoAutomatico, codigo);
    default: return QString();
    }
}

[[noreturn]] void NaoPermitido()
{
    throw platform::Exception(u"Não permitido para o layout deste banco."_s);
}

QString Carteira3(const TDODaTitulo& t)
{
    return IntToStrZeroCampo(StrToIntDef(t.Carteira().trimmed(), 0), 3, u"Carteira"_s);
}

QString Agencia5(const TDODaCedente& c)
{
    return IntToStrZeroCampo(StrToIntDef(OnlyNumber(c.Agencia()), 0), 5, u"Agência"_s);
}

// Puts the layout's name and number back when a reading ends, failed or not.
struct RestaurarBanco {
    TDODaBancoClass& layout;
    QString nome;
    ~RestaurarBanco()
    {
        layout.Nome = nome;
        layout.Numero = 237;
    }
};

} // namespace

TDODaBancoBocomBBM::TDODaBancoBocomBBM(TDODaBanco* AOwner) : TDODaBancoBradesco(AOwner)
{
    Numero = 237;
    NumeroCorrespondente = 107;
    DensidadeGravacao = u"01600000"_s;
    OrientacoesBanco.clear();
    OrientacoesBanco.append(u"Crédito cedido ao BANCO BOCOM BBM S/A. Pagamento somente por este boleto."_s);
}

QString TDODaBancoBocomBBM::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.Carteira() + u'/' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

qint64 TDODaBancoBocomBBM::PercentualMultaCNAB400(const TDODaTitulo& titulo) const
{
    double percentual = titulo.PercentualMulta;
    if (titulo.MultaValorFixo) {
        const double documento = titulo.ValorDocumento().toDouble();
        percentual = documento != 0 ? titulo.PercentualMulta / documento * 100 : 0;
    }
    return RoundToEven(percentual * 100);
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoBocomBBM::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    const TDODaCedente& c = Cedente();
    const QDate data = boleto.DataArquivo.isValid() ? boleto.DataArquivo : boleto.Agora().date();
    QString nome = c.Nome;
    if (boleto.ListadeBoletosCount() > 0 && !boleto.ListadeBoletos(0).Sacado().NomeSacadorAvalista().isEmpty())
        nome = boleto.ListadeBoletos(0).Sacado().NomeSacadorAvalista();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 46, c.CodigoCedente, u"Código da empresa"_s)
        .Alfa(47, 76, nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, Nome, u"Nome do banco"_s)
        .Data(95, 100, data, u"Data de gravação"_s)
        .Brancos(101, 108)
        .AlfaDireita(109, 110, CodigoSistemaCNAB400, u"Código do sistema"_s)
        .Num(111, 117, numeroRemessa, u"Número da remessa"_s)
        .Brancos(118, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoBocomBBM::GerarHeaderRemessaCNAB240(int)
{
    NaoPermitido();
}

QString TDODaBancoBocomBBM::GerarRegistroTransacaoCNAB400(TDODaTitulo& titulo, const QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& s = titulo.Sacado();
    const TDODaSacadoAvalista& a = s.SacadoAvalista();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    const QDate dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto >= QDate(2000, 1, 1)
                                   ? titulo.DataDesconto : QDate();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Zeros(2, 21)
        .Fixo(22, 24, Carteira3(titulo), u"Carteira"_s)
        .Fixo(25, 29, Agencia5(c), u"Agência"_s)
        .Num(30, 36, OnlyNumber(c.Conta()), u"Conta"_s)
        .Num(37, 37, c.ContaDigito.trimmed(), u"Dígito da conta"_s)
        .Alfa(38, 62, titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero, u"Uso da empresa"_s)
        .Fixo(63, 65, u"237"_s)
        .Fixo(66, 66, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s)
        .Num(67, 70, PercentualMultaCNAB400(titulo), u"Percentual de multa"_s)
        .Num(71, 81, nossoNumero, u"Nosso número"_s)
        .Alfa(82, 82, digito, u"Dígito do nosso número"_s)
        .Valor(83, 92, titulo.ValorDescontoAntDia, u"Desconto por dia de antecipação"_s)
        .Fixo(93, 93, CodigoEmissorBoleto(titulo))
        .Fixo(94, 94, u"N"_s)
        .Brancos(95, 108)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento,
              u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 147)
        .Alfa(148, 149, CodigoEspecieDocumento(titulo), u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, CodigoInstrucoesProtestoBaixa(titulo), u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo))
        .Num(221, 234, OnlyAlphaNum(s.CNPJCPF), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, s.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento + u' ' + s.Bairro,
              u"Endereço do pagador"_s)
        .Alfa(315, 326, s.Mensagem, u"Mensagem ao pagador"_s)
        .Alfa(327, 334, s.CEP, u"CEP do pagador"_s)
        .Num(335, 349, OnlyAlphaNum(a.CNPJCPF), u"CNPJ/CPF do avalista"_s)
        .Brancos(350, 351)
        .Alfa(352, 394, a.NomeAvalista, u"Sacador avalista"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    QString registro = r.Texto();
    // With an invoice its key follows the sequence number: the record has 444 characters.
    if (titulo.ListaDadosNFe().Count() > 0)
        registro += PadRight(titulo.ListaDadosNFe()[0].ChaveNFe, 44).left(44);
    return Maiusculas(registro);
}

QString TDODaBancoBocomBBM::GerarRegistroMensagemCNAB400(TDODaTitulo& titulo, int sequencia)
{
    if (titulo.Mensagem.size() <= 1)
        return QString();
    const TDODaCedente& c = Cedente();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);
    auto linha = [&titulo](int i) { return i < titulo.Mensagem.size() ? titulo.Mensagem.at(i) : QString(); };
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Fixo(1, 1, u"2"_s)
        .Alfa(2, 81, linha(1), u"Mensagem 1"_s)
        .Alfa(82, 161, linha(2), u"Mensagem 2"_s)
        .Alfa(162, 241, linha(3), u"Mensagem 3"_s)
        .Alfa(242, 321, linha(4), u"Mensagem 4"_s)
        .Data(322, 327, titulo.DataDesconto2, u"Data do desconto 2"_s)
        .Valor(328, 340, titulo.ValorDesconto2, u"Valor do desconto 2"_s)
        .Data(341, 346, titulo.DataDesconto3, u"Data do desconto 3"_s)
        .Valor(347, 359, titulo.ValorDesconto3, u"Valor do desconto 3"_s)
        .Brancos(360, 366)
        .Fixo(367, 369, Carteira3(titulo), u"Carteira"_s)
        .Fixo(370, 374, Agencia5(c), u"Agência"_s)
        .Num(375, 381, OnlyNumber(c.Conta()), u"Conta"_s)
        .Alfa(382, 382, c.ContaDigito, u"Dígito da conta"_s)
        .Num(383, 393, nossoNumero, u"Nosso número"_s)
        .Alfa(394, 394, digito, u"Dígito do nosso número"_s)
        .Num(395, 400, sequencia + 1, u"Sequência do registro"_s);
    return Maiusculas(r.Texto());
}

// ---------------------------------------------------------------- return files

void TDODaBancoBocomBBM::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    const RestaurarBanco restaurar{*this, Nome};
    Nome = u"BoComBBM"_s;
    Numero = 107;
    TDODaBancoBradesco::LerArquivoRetornoCNAB400(linhas);
}

void TDODaBancoBocomBBM::LerArquivoRetornoCNAB240(const QStringList&)
{
    NaoPermitido();
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoBocomBBM::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kBocomBBMOcorrencias, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoBocomBBM::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kBocomBBMOcorrencias, tipo, QString());
}

QString TDODaBancoBocomBBM::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const QString codigo = TipoOcorrenciaParaCodigo(tipo);
    return codigo.isEmpty() ? QString() : TextoDe(kBocomBBMOcorrencias, codigo.toInt());
}

TDODaTipoOcorrencia TDODaBancoBocomBBM::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kBocomBBMRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoBocomBBM::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return CodigoDe(kBocomBBMInstrucao, tipo, u"01"_s);
}

QString TDODaBancoBocomBBM::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    const QString texto = BocomBBMMotivoPorTipo(tipo, StrToIntDef(motivo, 999));
    return texto.isEmpty() ? motivo + u" - Outros Motivos"_s : texto;
}

} // namespace doda
