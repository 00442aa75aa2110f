#include "DODaBancoAilos.h"
#include "DODaBancoApoio.h"
#include "DODaBancoMotivosAmazonia.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::RestaurarTamanho;
using apoio::Ocorrencia;
using apoio::TextoDe;
using apoio::TipoDe;
using apoio::CodigoDe;
using apoio::Texto;

const Ocorrencia kAilosOcorrencias240[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, T::toRetornoBaixado, "09-Baixa"},
    {12, T::toRetornoAbatimentoConcedido, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, T::toRetornoAbatimentoCancelado, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, T::toRetornoVencimentoAlterado, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {22, T::toRetornoEntradaEmCartorio, "22-Título Enviado ao Cartório"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Remessa a Cartório (Aponte em Cartório)"},
    {24, T::toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, T::toRetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, T::toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {27, T::toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, T::toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {36, T::toRetornoConfirmacaoEmailSMS, "36-Confirmação de envio de e-mail e SMS"},
    {37, T::toRetornoEmailSMSRejeitado, "37-Envio de e-mail/SMS rejeitado"},
    {42, T::toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Confirmação da alteração dos dados do Sacado"},
    {46, T::toRetornoProtestoOuSustacaoEstornado, "46-Instrução para cancelar protesto confirmada"},
    {51, T::toRetornoTituloDDAReconhecidoPagador, "51-Título DDA reconhecido pelo Pagador"},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não reconhecido pelo Pagador"},
    {76, T::toRetornoLiquidado, "06-Liquidação"},
    {77, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {89, T::toRetornoDevolvidoPeloCartorio, "89-Rejeição cartorária"},
    {91, T::toRetornoPagadorDDA, "91-Título em aberto não enviado ao pagador"},
    {92, T::toRetornoEntradaNegativacaoRejeitada, "92-Inconsistência Negativação Serasa"},
    {93, T::toRetornoInclusaoNegativacao, "93-Inclusão Negativação via Serasa"},
    {94, T::toRetornoExclusaoNegativacao, "94-Exclusão Negativação Serasa"},
    {95, T::toRetornoConfirmacaoEmailSMS, "36-Confirmação de envio de e-mail e SMS"},
    {96, T::toRetornoEmailSMSRejeitado, "37-Envio de e-mail/SMS rejeitado"},
    {97, T::toRetornoConfirmacaoInstrucaoAnuencia, "97-Confirmação de instrução automática de anuência"},
};
const Ocorrencia kAilosOcorrencias400[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Confirmação de entrada de título"},
    {3, T::toRetornoComandoRecusado, "03-Comando recusado (Motivo indicado na posição 087/088)"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação de recebimento da instrução de desconto"},
    {9, T::toRetornoBaixado, "09-Baixa de Título"},
    {12, T::toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {13, T::toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {14, T::toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Alteração de Vencimento do título"},
    {15, T::toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {16, T::toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação de título não registrado"},
    {19, T::toRetornoConfInstrucaoProtesto, "19-Confirmação de recebimento de instruções para protesto"},
    {23, T::toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório"},
    {24, T::toRetornoConfInstrucaoSustarProtesto, "24-Sustar Protesto"},
    {25, T::toRetornoProtestado, "25-Protestado e baixado"},
    {26, T::toRetornoInstrucaoRejeitada, "26-Instrução rejeitada"},
    {28, T::toRetornoDebitoTarifas, "28–Débito de tarifas/custas"},
};
const Texto kAilosLiquidacao[] = {
    {1, "01-Por Saldo"},
    {2, "02-Por Conta"},
    {3, "03-Liquidação no Guichê de Caixa em Dinheiro"},
    {4, "04-Compensação Eletrônica"},
    {5, "05-Compensação Convencional"},
    {6, "06-Por Meio Eletrônico"},
    {7, "07-Após Feriado Local"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente Arquivo"},
    {11, "11-Comandada Cliente On-line"},
    {12, "12-Decurso Prazo - Cliente"},
    {13, "13-Decurso Prazo - Banco"},
    {14, "14-Protestado"},
    {15, "15-Título Excluído"},
    {30, "30-Liquidação no Guichê de Caixa em Cheque"},
    {31, "31-Liquidação em banco correspondente"},
    {32, "32-Liquidação Terminal de Auto-Atendimento"},
    {33, "33-Liquidação na Internet (Home banking)"},
    {34, "34-Liquidado Office Banking"},
    {35, "35-Liquidado Correspondente em Dinheiro"},
    {36, "36-Liquidado Correspondente em Cheque"},
    {37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
};
const Texto kAilosRecusa400[] = {
    {1, "01-Identificação inválida"},
    {4, "04-Valor do desconto inválido"},
    {5, "05-Espécie de título inválida para carteira"},
    {8, "08-Valor do título/apólice inválido"},
    {9, "09-Data de vencimento inválida"},
    {18, "18-Endereço do sacado não localizado ou incompleto"},
    {24, "24-Valor do abatimento inválido"},
    {27, "27-Nome do sacado/cedente inválido ou não informado"},
    {28, "28-Data do novo vencimento inválida"},
    {30, "30-Registro de título já liquidado"},
    {36, "36-Dias para fichamento de protesto inválido"},
    {37, "37-Data de emissão do título inválida"},
    {38, "38-Data do vencimento anterior a data da emissão do título"},
    {39, "39-Comando de alteração indevido para a carteira"},
    {41, "41-Abatimento não permitido"},
    {42, "42-CEP/UF inválido/não compatíveis (ECT)"},
    {52, "52-Abatimento igual ou maior que o valor do título"},
    {68, "68-Código/Data/Percentual de multa inválido"},
    {69, "69-Valor/Percentual de juros inválido"},
    {80, "80-Nosso número inválido"},
    {81, "81-Data para concessão do desconto inválida"},
    {82, "82-CEP do sacado inválido"},
    {84, "84-Título não localizado na existencia"},
    {99, "99-Outros motivos"},
};
const Texto kAilosRejeicao240[] = {
    {1, "01-Código do Banco Inválido"},
    {2, "02-Código do Registro Detalhe Inválido"},
    {3, "03-Código do Segmento Inválido"},
    {4, "04-Código de Movimento Não Permitido para Carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {7, "07-Agência/Conta/DV Inválido"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira Inválida"},
    {11, "11-Forma de Cadastramento do Título Inválido"},
    {12, "12-Tipo de Documento Inválido"},
    {13, "13-Identificação de Emissão do Bloqueto Inválida"},
    {14, "14-Identificação da Distribuição do Bloqueto Inválida"},
    {15, "15-Características da Cobrança Incompatíveis"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {18, "18-Vencimento Fora do Prazo de Operação"},
    {19, "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, "20-Valor do Título Inválido"},
    {21, "21-Espécie do Título Inválida"},
    {22, "22-Espécie do Título Não Permitida para a Carteira"},
    {23, "23-Aceite Inválido"},
    {24, "24-Data de Emissão Inválida"},
    {25, "25-Data da Emissão Posterior a Data de Entrada"},
    {26, "26-Código de Juros de Mora Inválido"},
    {27, "27-Valor/Taxa de Juros de Mora Inválido"},
    {28, "28-Código do Desconto Inválido"},
    {29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "30-Desconto a Conceder Não Confere"},
    {31, "31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, "32-Valor do IOF Inválido"},
    {33, "33-Valor do Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "35-Valor a Conceder Não Confere"},
    {36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, "42-Código para Baixa/Devolução Inválido"},
    {43, "43-Prazo para Baixa/Devolução Inválida"},
    {44, "44-Código da Moeda Inválido"},
    {45, "45-Nome do Sacado Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {47, "47-Endereço do Sacado Não Informado"},
    {48, "48-CEP Inválido"},
    {49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, "50-CEP Referente a um Banco Correspondente"},
    {51, "51-CEP imcompatível com a Unidade da Federação"},
    {52, "52-Registro de Título já liquidado Cart. 17"},
    {53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "54-Sacador/Avalista Não Informado"},
    {55, "55-Nosso Número no Banco Correspondente Não Informado"},
    {56, "56-Código do Banco Correspondente Não Informado"},
    {57, "57-Código da Multa Inválido"},
    {58, "58-Data da Multa Inválida"},
    {59, "59-Valor/Percentual da Multa Inválido"},
    {60, "60-Movimento para Título Não Cadastrado"},
    {61, "61-Alteração da Agência Cobradora/DV Inválida"},
    {62, "62-Tipo de Impressão Inválido"},
    {63, "63-Entrada para Título já Cadastrado"},
    {64, "64-Número da Linha Inválido"},
    {65, "65-Código do Banco para Débito Inválido"},
    {66, "66-Agência/Conta/DV para Débito Inválido"},
    {67, "67-Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    {68, "68-Débito Automático Agendado"},
    {69, "69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {71, "71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {72, "72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {73, "73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
    {74, "74-Débito Não Agendado - Data Vencimento Inválida"},
    {75, "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, "77-Transferência para Desconto Não Permitida para a Cateira do Título"},
    {78, "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, "79-Data Juros de Mora Inválido"},
    {80, "80-Data do Desconto Inválida"},
    {81, "81-Tentativas de Débito Esgotadas - Baixado"},
    {82, "82-Tentativas de Débito Esgotadas - Pendente"},
    {83, "83-Limite Excedido"},
    {84, "84-Número Autorização Inexistente"},
    {85, "85-Título com Pagamento Vinculado"},
    {86, "86-Seu Número Inválido"},
    {87, "87-e-mail/SMS enviado"},
    {88, "88-e-mail Lido"},
    {89, "89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, "90-e-mail devolvido - caixa postal cheia"},
    {91, "91-e-mail/número do celular do sacado não informado"},
    {92, "92-Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    {93, "93-Código para emissão de bloqueto não permite envio de e-mail"},
    {94, "94-Código da Carteira inválido para envio e-mail."},
    {95, "95-Contrato não permite o envio de e-mail"},
};
const Texto kCartorio[] = {
    {1, "01-Data da apresentação inferior à data de vencimento"},
    {2, "02-Falta de comprovante da prestação de serviço"},
    {3, "03-Nome do sacado incompleto/incorreto"},
    {4, "04-Nome do cedente incompleto/incorreto"},
    {5, "05-Nome do sacador incompleto/incorreto"},
    {6, "06-Endereço do sacado insuficiente"},
    {7, "07-CNPJ/CPF do sacado inválido/incorreto"},
    {8, "08-CNPJ/CPF incompatível c/ o nome do sacado/sacador/avalista"},
    {9, "09-CNPJ/CPF do sacado incompatível com o tipo de documento"},
    {10, "10-CNPJ/CPF do sacador incompatível com a espécie"},
    {11, "11-Título aceito sem a assinatura do sacado"},
    {12, "12-Título aceito rasurado ou rasgado"},
    {13, "13-Título aceito – falta título (ag ced: enviar)"},
    {14, "14-CEP incorreto"},
    {15, "15-Praça de pagamento incompatível com endereço"},
    {16, "16-Falta número do título"},
    {17, "17-Título sem endosso do cedente ou irregular"},
    {18, "18-Falta data de emissão do título"},
    {19, "19-Título aceito: valor por extenso diferente do valor numérico"},
    {20, "20-Data de emissão posterior ao vencimento"},
    {21, "21-Espécie inválida para protesto"},
    {22, "22-CEP do sacado incompatível com a praça de protesto"},
    {23, "23-Falta espécie do título"},
    {24, "24-Saldo maior que o valor do título"},
    {25, "25-Tipo de endosso inválido"},
    {26, "26-Devolvido por ordem judicial"},
    {27, "27-Dados do título não conferem com disquete"},
    {28, "28-Sacado e Sacador/Avalista são a mesma pessoa"},
    {29, "29-Corrigir a espécie do título"},
    {30, "30-Aguardar um dia útil após o vencimento para protestar"},
    {31, "31-Data do vencimento rasurada"},
    {32, "32-Vencimento – extenso não confere com número"},
    {33, "33-Falta data de vencimento no título"},
    {34, "34-DM/DMI sem comprovante autenticado ou declaração"},
    {35, "35-Comprovante ilegível para conferência e microfilmagem"},
    {36, "36-Nome solicitado não confere com emitente ou sacado"},
    {37, "37-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {38, "38-Endereço do sacado igual ao do sacador ou do portador"},
    {39, "39-Endereço do apresentante incompleto ou não informado"},
    {40, "40-Rua / Número inexistente no endereço"},
    {41, "41-Informar a qualidade do endosso (M ou T)"},
    {42, "42-Falta endosso do favorecido para o apresentante"},
    {43, "43-Data da emissão rasurada"},
    {44, "44-Protesto de cheque proibido - motivo 20/25/28/30 ou 35"},
    {45, "45-Falta assinatura do emitente no cheque"},
    {46, "46-Endereço do emitente no cheque igual ao do banco sacado"},
    {47, "47-Falta o motivo da devolução no cheque ou motivo ilegível"},
    {48, "48-Falta assinatura do sacador no título"},
    {49, "49-Nome do apresentante não informado/incompleto/incorreto"},
    {50, "50-Erro de preenchimento do título"},
    {51, "51-Título com direito de regresso vencido"},
    {52, "52-Título apresentado em duplicidade"},
    {53, "53-Título já protestado"},
    {54, "54-Letra de Câmbio vencida – falta aceite do sacado"},
    {55, "55-Título – falta tradução por tradutor público"},
    {56, "56-Falta declaração de saldo assinada no título"},
    {57, "57-Contrato de Câmbio – falta conta gráfica"},
    {58, "58-Ausência do documento físico"},
    {59, "59-Sacado Falecido"},
    {60, "60-Sacado Apresentou Quitação do Título"},
    {61, "61-Título de outra jurisdição territorial"},
    {62, "62-Título com emissão anterior à concordata do sacado"},
    {63, "63-Sacado consta na lista de falência"},
    {64, "64-Apresentante não aceita publicação de edital"},
    {65, "65-Dados do sacador em branco ou inválido"},
    {66, "66-Título sem autorização para protesto por edital"},
    {67, "67-Valor divergente entre título e comprovante"},
    {68, "68-Condomínio não pode ser protestado para fins falimentares"},
    {70, "70-Dados do cedente em branco ou inválido"},
    {89, "89-Comarca bloqueada"},
    {90, "90-Rejeição cartorária"},
    {99, "99-Estorno por rejeição cartorária"},
};

template <std::size_t N>
const char* AilosDeTabela(const Texto (&tabela)[N], int codigo)
{
    for (const Texto& t : tabela)
        if (t.codigo == codigo)
            return t.texto;
    return nullptr;
}

QString OuPadrao(const char* texto, const char* padrao)
{
    return QString::fromUtf8(texto ? texto : padrao);
}

// A whole number of the digits of a text; a text without digits is no number.
qint64 Inteiro64(const QString& texto)
{
    qint64 valor = 0;
    const QString digitos = OnlyNumber(texto);
    if (!StrIsInteger(digitos, &valor))
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(digitos));
    return valor;
}

// The digits of a text as a whole number of 32 bits; 0 when empty or larger.
qint64 Inteiro32(const QString& texto)
{
    qint64 valor = 0;
    if (!StrIsInteger(OnlyNumber(texto), &valor) || valor > 2147483647)
        return 0;
    return valor;
}

QString Zeros(qint64 valor, int largura)
{
    return doda::PadLeft(QString::number(valor), largura, u'0');
}

} // namespace

TDODaBancoAilos::TDODaBancoAilos(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 0;
    Nome = u"AILOS"_s;
    Numero = 85;
    TamanhoMaximoNossoNum = 17;
    TamanhoConta = 8;
    TamanhoAgencia = 4;
    TamanhoCarteira = 2;
    LayoutVersaoArquivo = 87;
    LayoutVersaoLote = 45;
}

QString TDODaBancoAilos::TextoLocalPagamento()
{
    return u"Pagar preferencialmente nas cooperativas do Sistema Ailos."_s;
}

QString TDODaBancoAilos::CodigoProtesto(const TDODaTitulo& titulo)
{
    switch (static_cast<int>(titulo.CodigoNegativacao)) {
    case 1:
    case 2: return u"1"_s;
    case 4: return u"2"_s;
    default: return u"3"_s;
    }
}

void TDODaBancoAilos::ValidarDigitoConta() {}

int TDODaBancoAilos::AjustarNossoNumero(const QString&, const QString&, const QString&)
{
    if (Cedente().Conta().isEmpty())
        throw platform::Exception(u"Banco Cecred requer que a Conta seja informada."_s);
    return 17;
}

QString TDODaBancoAilos::MontarNossoNumeroAilos(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    return Zeros(Inteiro64(cedente.Conta() + cedente.ContaDigito), 8) + Zeros(Inteiro64(titulo.NossoNumero()), 9);
}

QString TDODaBancoAilos::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorInicial = 9;
    CalcDigito.MultiplicadorFinal = 2;
    CalcDigito.Documento = MontarNossoNumeroAilos(titulo);
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal();
    return resto == 10 ? u"1"_s : QString::number(resto);
}

void TDODaBancoAilos::DefinirProtestoNegativacao(const TDODaTitulo& titulo)
{
    const QString codigo = CodigoProtesto(titulo);
    if (codigo == u"1"_s) {
        DataProtestoNegativacao = titulo.DataProtesto();
        DiasProtestoNegativacao = QString::number(titulo.DiasDeProtesto());
    } else if (codigo == u"2"_s) {
        DataProtestoNegativacao = titulo.DataNegativacao;
        DiasProtestoNegativacao = QString::number(titulo.DiasDeNegativacao);
    } else {
        DataProtestoNegativacao = QDate();
        DiasProtestoNegativacao = u"3"_s;
    }
}

QString TDODaBancoAilos::MontarCampoLivre(const TDODaTitulo& titulo)
{
    // Convênio, account and digit, slip number and carteira; the base builds the barcode around
    // it and refuses one that is not 25 digits.
    const TDODaCedente& cedente = Cedente();
    qint64 convenio = 0;
    if (!StrIsInteger(OnlyNumber(cedente.Convenio), &convenio))
        convenio = 0;
    return Zeros(convenio, 6) + Zeros(Inteiro32(cedente.Conta() + cedente.ContaDigito), 8)
           + Zeros(Inteiro32(titulo.NossoNumero()), 9) + doda::PadRight(titulo.Carteira(), TamanhoCarteira, u'0');
}

QString TDODaBancoAilos::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return MontarNossoNumeroAilos(titulo);
}

QString TDODaBancoAilos::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    qint64 conta = 0;
    if (!StrIsInteger(c.Conta(), &conta))
        conta = 0;
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + QString::number(conta) + u'-' + c.ContaDigito;
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoAilos::CodigoParaTipoOcorrencia(int codigo)
{
    return IsCNAB240() ? TipoDe(kAilosOcorrencias240, codigo, T::toRetornoOutrasOcorrencias)
                       : TipoDe(kAilosOcorrencias400, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoAilos::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    return IsCNAB240() ? CodigoDe(kAilosOcorrencias240, tipo, QString()) : CodigoDe(kAilosOcorrencias400, tipo, QString());
}

QString TDODaBancoAilos::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    return IsCNAB240() ? TextoDe(kAilosOcorrencias240, codigo) : TextoDe(kAilosOcorrencias400, codigo);
}

QString TDODaBancoAilos::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    if (IsCNAB240()) {
        switch (tipo) {
        case T::toRetornoInstrucaoRejeitada:
        case T::toRetornoRegistroConfirmado:
        case T::toRetornoRegistroRecusado:
            return OuPadrao(AilosDeTabela(kAilosRejeicao240, motivo), "Ocorrencia(02,03,26)- retorno não mapeado");
        case T::toRetornoDebitoTarifas: return OuPadrao(AilosDeTabela(apoio::amazonia::kMotivosTarifas, motivo), "Tarifas, retorno não mapeado");
        case T::toRetornoBaixado:
        case T::toRetornoLiquidado:
        case T::toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return OuPadrao(AilosDeTabela(kAilosLiquidacao, motivo), "Liquidado, retorno não mapeado");
        case T::toRetornoDevolvidoPeloCartorio:
            return OuPadrao(AilosDeTabela(kCartorio, motivo), "Devolvido Cartorio, retorno não mapeado");
        default: return QString();
        }
    }
    switch (tipo) {
    case T::toRetornoBaixado: {
        const char* t = motivo == 0 ? "00-Solicitada pelo cliente"
                        : motivo == 15 ? "15-Protestado"
                        : motivo == 90 ? "90-Baixa automática"
                                       : nullptr;
        return OuPadrao(t, "Baixado, Motivo não mapeado");
    }
    case T::toRetornoComandoRecusado: return OuPadrao(AilosDeTabela(kAilosRecusa400, motivo), "Recusado, Motivo não mapeado");
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoEmCartorio: {
        const char* t = motivo == 1 ? "01-Liquidação normal" : motivo == 9 ? "09-Liquidação em cartório" : nullptr;
        return OuPadrao(t, "Liquidado, retorno não mapeado");
    }
    case T::toRetornoRegistroConfirmado: {
        const char* t = motivo == 0 ? "00-Por meio magnético" : motivo == 50 ? "50-Sacado DDA" : nullptr;
        return OuPadrao(t, "Confirmado, retorno não mapeado");
    }
    default: return QString();
    }
}

TDODaTipoOcorrencia TDODaBancoAilos::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    switch (codigo) {
    case 2: return T::toRemessaBaixar;
    case 4: return T::toRemessaConcederAbatimento;
    case 5: return T::toRemessaCancelarAbatimento;
    case 6: return T::toRemessaAlterarVencimento;
    case 7: return T::toRemessaAlterarControleParticipante;
    case 8: return T::toRemessaAlterarNumeroControle;
    case 9: return T::toRemessaProtestar;
    case 10: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 11: return T::toRemessaDispensarJuros;
    case 12: return T::toRemessaAlterarNomeEnderecoSacado;
    case 31: return T::toRemessaOutrasOcorrencias;
    case 32: return T::toRemessaCancelarDesconto;
    default: return T::toRemessaRegistrar;
    }
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoAilos::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    QtdeSegmentoR = 0;
    QtdeSegmentoS = 0;
    ValorTotalTitulos = platform::Currency();
    // A file that failed half-way leaves no numbering behind.
    SequencialLote = 0;
    const TDODaCedente& cedente = Cedente();
    const QDateTime agora = Boleto().Agora();
    const QString pessoa = cedente.TipoInscricao == TDODaPessoaCedente::pJuridica ? u"2"_s : u"1"_s;
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, pessoa, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Alfa(33, 52, cedente.Convenio, u"Convênio"_s)
        .Num(53, 57, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Fixo(58, 58, doda::PadRight(cedente.AgenciaDigito, 1, u'0'), u"Dígito da agência"_s)
        .Num(59, 70, OnlyNumber(cedente.Conta()), u"Conta"_s)
        .Fixo(71, 71, doda::PadRight(cedente.ContaDigito, 1, u'0'), u"Dígito da conta"_s)
        .Alfa(72, 72, cedente.DigitoVerificadorAgenciaConta, u"Dígito da agência e conta"_s)
        .Alfa(73, 102, TiraAcentos(doda::PadRight(cedente.Nome, 30)).toUpper(), u"Nome da empresa"_s)
        .Alfa(103, 132, Nome, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, LayoutVersaoArquivo, u"Versão do layout do arquivo"_s)
        .Zeros(167, 171)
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
        .Fixo(18, 18, pessoa, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Alfa(34, 53, cedente.Convenio, u"Convênio"_s)
        .Num(54, 58, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Fixo(59, 59, doda::PadRight(cedente.AgenciaDigito, 1, u'0'), u"Dígito da agência"_s)
        .Num(60, 71, OnlyNumber(cedente.Conta()), u"Conta"_s)
        .Fixo(72, 72, doda::PadRight(cedente.ContaDigito, 1, u'0'), u"Dígito da conta"_s)
        .Alfa(73, 73, cedente.DigitoVerificadorAgenciaConta, u"Dígito da agência e conta"_s)
        .Alfa(74, 103, cedente.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaBancoAilos::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const platform::Currency zero;
    const QString nossoNumero = MontarNossoNumeroAilos(titulo);

    QString movimento = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: movimento = u"02"_s; break;
    case T::toRemessaConcederAbatimento: movimento = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: movimento = u"05"_s; break;
    case T::toRemessaAlterarVencimento: movimento = u"06"_s; break;
    case T::toRemessaConcederDesconto: movimento = u"07"_s; break;
    case T::toRemessaCancelarDesconto: movimento = u"08"_s; break;
    case T::toRemessaProtestar: movimento = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa: movimento = u"10"_s; break;
    case T::toRemessaCancelarInstrucaoProtesto: movimento = u"11"_s; break;
    case T::toRemessaAlterarNomeEnderecoSacado: movimento = u"31"_s; break;
    case T::toRemessaNegativacaoSerasa: movimento = u"93"_s; break;
    case T::toRemessaExcluirNegativacaoSerasa: movimento = u"94"_s; break;
    default: break;
    }
    const QString especie = titulo.EspecieDoc == u"DM"_s ? u"02"_s : u"04"_s;
    QString juros = titulo.CodigoMoraJuros == TDODaCodigoJuros::cjValorDia     ? u"1"_s
                    : titulo.CodigoMoraJuros == TDODaCodigoJuros::cjTaxaMensal ? u"2"_s
                                                                               : u"3"_s;
    const QString desconto = titulo.TipoDesconto == TDODaTipoDesconto::tdNaoInformado ? u"0"_s : u"1"_s;
    const QString protesto = CodigoProtesto(titulo);
    DefinirProtestoNegativacao(titulo);

    const bool multa = titulo.PercentualMulta > 0;
    QString codigoMulta = u"2"_s;
    qint64 valorMulta = 0;
    if (titulo.CodigoMulta == TDODaCodigoMulta::cmPercentual || titulo.MultaValorFixo) {
        codigoMulta = u"1"_s;
        if (multa)
            valorMulta = CurrencyToCents(titulo.ValorDocumento() * platform::Currency(titulo.PercentualMulta)
                                         / platform::Currency(100));
    } else if (multa) {
        valorMulta = RoundToEven(titulo.PercentualMulta * 100);
    }

    QString emissao;
    switch (cedente.ResponEmissao) {
    case TDODaResponEmissao::tbCliEmite: emissao = u"22"_s; break;
    case TDODaResponEmissao::tbBancoEmite: emissao = u"11"_s; break;
    case TDODaResponEmissao::tbBancoReemite: emissao = u"41"_s; break;
    case TDODaResponEmissao::tbBancoNaoReemite: emissao = u"52"_s; break;
    default: emissao = u"12"_s; break; // pre-issued by the bank, handed out by the beneficiary
    }
    QString carteira = u"1"_s;
    switch (titulo.CaracTitulo) {
    case TDODaCaracTitulo::tcVinculada: carteira = u"2"_s; break;
    case TDODaCaracTitulo::tcCaucionada: carteira = u"3"_s; break;
    case TDODaCaracTitulo::tcDescontada: carteira = u"4"_s; break;
    default: break;
    }
    const bool comJuros = titulo.ValorMoraJuros > 0 && titulo.DataMoraJuros.isValid();
    if (!comJuros)
        juros = u"3"_s;
    const bool comDesconto = Positivo(titulo.ValorDesconto) && titulo.DataDesconto.isValid();
    ValorTotalTitulos = ValorTotalTitulos + titulo.ValorDocumento();

    if (SequencialLote == 0)
        for (int i = 0; i < Boleto().ListadeBoletosCount(); ++i)
            if (&Boleto().ListadeBoletos(i) == &titulo)
                SequencialLote = 3 * i;

    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        return apoio::InicioSegmento(r, Numero, ++SequencialLote, segmento, movimento);
    };

    const bool diasProtesto = DataProtestoNegativacao.isValid() && DataProtestoNegativacao > titulo.Vencimento();
    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Num(18, 22, cedente.Agencia(), u"Agência"_s)
        .Fixo(23, 23, doda::PadRight(cedente.AgenciaDigito, 1, u'0'), u"Dígito da agência"_s)
        .Num(24, 35, cedente.Conta(), u"Conta"_s)
        .Fixo(36, 36, doda::PadRight(cedente.ContaDigito, 1, u'0'), u"Dígito da conta"_s)
        .Brancos(37, 37)
        .Alfa(38, 57, nossoNumero, u"Nosso número"_s)
        .Fixo(58, 58, carteira, u"Carteira"_s)
        .Fixo(59, 60, u"11"_s)
        .Fixo(61, 62, emissao, u"Emissão e distribuição"_s)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 106, u"00000 "_s)
        .Fixo(107, 108, especie, u"Espécie do título"_s)
        .Fixo(109, 109, CodigoAceite(titulo), u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, juros, u"Código de juros"_s)
        .Data(119, 126, comJuros ? titulo.DataMoraJuros : QDate(), u"Data de juros"_s)
        .Num(127, 141, titulo.ValorMoraJuros > 0 ? RoundToEven(titulo.ValorMoraJuros * 100) : 0, u"Juros"_s)
        .Fixo(142, 142, desconto, u"Código do desconto"_s)
        .Data(143, 150, comDesconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 165, Positivo(titulo.ValorDesconto) ? titulo.ValorDesconto : zero, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(221, 221, protesto, u"Código de protesto"_s)
        .Num(222, 223, diasProtesto ? DiasProtestoNegativacao : u"0"_s, u"Dias de protesto"_s)
        .Fixo(224, 224, u"2"_s)
        .Brancos(225, 227)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);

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
        .Fixo(154, 154, u"0"_s)
        .Zeros(155, 169)
        .Brancos(170, 209)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 240);
    QString texto = p.Texto() + u"\r\n"_s + q.Texto();

    if (multa) {
        ++QtdeSegmentoR;
        TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
        inicio(r, u"R"_s)
            .Fixo(18, 18, u"0"_s)
            .Zeros(19, 41)
            .Fixo(42, 42, u"0"_s)
            .Zeros(43, 65)
            .Fixo(66, 66, codigoMulta, u"Código da multa"_s)
            .Data(67, 74, titulo.DataMoraJuros, u"Data da multa"_s)
            .Num(75, 89, valorMulta, u"Multa"_s)
            .Brancos(90, 199)
            .Zeros(200, 215)
            .Brancos(216, 216)
            .Zeros(217, 228)
            .Brancos(229, 230)
            .Fixo(231, 231, u"0"_s)
            .Brancos(232, 240);
        texto += u"\r\n"_s + r.Texto();
    }
    if (!titulo.Mensagem.isEmpty()) {
        QString mensagem;
        for (const QString& linha : titulo.Mensagem)
            mensagem += TrimCtrl(linha) + u' ';
        mensagem = TrimCtrl(mensagem);
        ++QtdeSegmentoS;
        TDODaRegistroCNAB s = Registro(u"Segmento S CNAB 240"_s, 240);
        inicio(s, u"S"_s)
            .Fixo(18, 18, u"3"_s)
            .Alfa(19, 58, mensagem.mid(0, 40), u"Mensagem 1"_s)
            .Alfa(59, 98, mensagem.mid(40, 40), u"Mensagem 2"_s)
            .Alfa(99, 138, mensagem.mid(80, 40), u"Mensagem 3"_s)
            .Alfa(139, 178, mensagem.mid(120, 40), u"Mensagem 4"_s)
            .Alfa(179, 218, mensagem.mid(160, 40), u"Mensagem 5"_s)
            .Brancos(219, 240);
        texto += u"\r\n"_s + s.Texto();
    }
    return texto;
}

QString TDODaBancoAilos::GerarTrailerRemessaCNAB240(QStringList& linhas)
{
    const qsizetype titulos = linhas.size() - 1;
    const qint64 registrosLote = 2 + 2 * titulos + QtdeSegmentoR + QtdeSegmentoS;
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, registrosLote, u"Quantidade de registros do lote"_s)
        .Num(24, 29, titulos, u"Quantidade de títulos"_s)
        .Valor(30, 46, ValorTotalTitulos, u"Valor dos títulos"_s)
        .Zeros(47, 115)
        .Brancos(116, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, registrosLote + 2, u"Quantidade de registros do arquivo"_s)
        .Zeros(30, 35)
        .Brancos(36, 240);
    SequencialLote = 0;
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoAilos::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 19, u"01REMESSA01COBRANCA"_s)
        .Brancos(20, 26)
        .Num(27, 30, Inteiro32(cedente.Agencia()), u"Agência"_s)
        .Alfa(31, 31, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(32, 39, Inteiro32(cedente.Conta()), u"Conta"_s)
        .Alfa(40, 40, cedente.ContaDigito, u"Dígito da conta"_s)
        .Zeros(41, 46)
        .Alfa(47, 76, cedente.Nome, u"Nome da empresa"_s)
        .Alfa(77, 94, IntToStrZero(Numero, 3) + Nome, u"Banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Num(101, 107, numeroRemessa, u"Número da remessa"_s)
        .Brancos(108, 129)
        .Num(130, 136, Inteiro32(cedente.Convenio), u"Convênio"_s)
        .Brancos(137, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoAilos::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const QString nossoNumero = MontarNossoNumeroAilos(titulo);
    qint64 carteiraNumero = 0;
    if (!StrIsInteger(titulo.Carteira(), &carteiraNumero))
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(titulo.Carteira()));

    QString comando = u"01"_s;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: comando = u"02"_s; break;
    case T::toRemessaConcederAbatimento: comando = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: comando = u"05"_s; break;
    case T::toRemessaCancelarDesconto: comando = u"32"_s; break;
    case T::toRemessaAlterarVencimento: comando = u"06"_s; break;
    case T::toRemessaProtestar: comando = u"09"_s; break;
    case T::toRemessaCancelarInstrucaoProtestoBaixa:
    case T::toRemessaCancelarInstrucaoProtesto: comando = u"10"_s; break;
    case T::toRemessaDispensarJuros: comando = u"11"_s; break;
    case T::toRemessaAlterarNomeEnderecoSacado: comando = u"12"_s; break;
    case T::toRemessaAlterarNumeroControle: comando = u"08"_s; break;
    case T::toRemessaOutrasOcorrencias: comando = u"31"_s; break;
    case T::toRemessaAlterarControleParticipante: comando = u"07"_s; break;
    default: break;
    }
    static const struct {
        const char *especie, *codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
    QString especie;
    for (const auto& e : kEspecies)
        if (titulo.EspecieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);
    QString cobranca = u"     "_s;
    if (carteiraNumero == 11 || carteiraNumero == 17) {
        switch (titulo.CaracTitulo) {
        case TDODaCaracTitulo::tcVinculada: cobranca = u"02VIN"_s; break;
        case TDODaCaracTitulo::tcDescontada: cobranca = u"04DSC"_s; break;
        case TDODaCaracTitulo::tcVendor: cobranca = u"08VDR"_s; break;
        default: break;
        }
    }
    QString instrucao;
    qint64 dias = -1;
    if ((comando == u"01"_s || comando == u"09"_s) && titulo.DataProtesto().isValid()
        && titulo.DataProtesto() > titulo.Vencimento()) {
        instrucao = u"06"_s;
        dias = titulo.Vencimento().daysTo(titulo.DataProtesto());
    } else if (comando == u"02"_s) {
        instrucao = u"44"_s;
    }
    const QString pagador = sacado.Pessoa == TDODaPessoa::pFisica     ? u"01"_s
                            : sacado.Pessoa == TDODaPessoa::pJuridica ? u"02"_s
                                                                      : u"00"_s;
    const QString beneficiario = cedente.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s;
    qint64 modalidade = 0;
    if (!StrIsInteger(cedente.Modalidade.trimmed(), &modalidade))
        modalidade = 0;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"7"_s)
        .Fixo(2, 3, beneficiario, u"Tipo de inscrição"_s)
        .Num(4, 17, OnlyAlphaNum(cedente.CNPJCPF()).toUpper(), u"CNPJ/CPF"_s)
        .Num(18, 21, Inteiro32(cedente.Agencia()), u"Agência"_s)
        .Alfa(22, 22, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Num(23, 30, Inteiro32(cedente.Conta()), u"Conta"_s)
        .Alfa(31, 31, cedente.ContaDigito, u"Dígito da conta"_s)
        .Num(32, 38, OnlyNumber(cedente.Convenio), u"Convênio"_s)
        .Alfa(39, 63, titulo.SeuNumero, u"Seu número"_s)
        .Fixo(64, 80, nossoNumero, u"Nosso número"_s)
        .Zeros(81, 84)
        .Brancos(85, 91)
        .Num(92, 94, modalidade, u"Modalidade"_s)
        .Zeros(95, 101)
        .Fixo(102, 106, cobranca, u"Tipo de cobrança"_s)
        .Alfa(107, 108, titulo.Carteira(), u"Carteira"_s)
        .Fixo(109, 110, comando, u"Comando"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"085"_s)
        .Zeros(143, 146)
        .Brancos(147, 147)
        .Num(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, CodigoAceite(titulo), u"Aceite"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, instrucao, u"Instrução de protesto"_s)
        .Zeros(159, 160)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Zeros(174, 179)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Zeros(193, 205)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, pagador, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 271, sacado.NomeSacado, u"Nome do pagador"_s)
        .Brancos(272, 274)
        .Alfa(275, 314, sacado.Logradouro.trimmed() + u", "_s + sacado.Numero.trimmed(), u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro.trimmed(), u"Bairro do pagador"_s)
        .AlfaDireita(327, 334, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, sacado.Cidade.trimmed(), u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Alfa(352, 391, titulo.Mensagem.value(0), u"Mensagem"_s);
    if (dias >= 0)
        r.Num(392, 393, dias, u"Dias de protesto"_s);
    else
        r.Brancos(392, 393);
    r.Brancos(394, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    const QString detalhe = Maiusculas(r.Texto());
    QString multa;
    if (titulo.PercentualMulta > 0) {
        TDODaRegistroCNAB m = Registro(u"Multa CNAB 400"_s, 400);
        m.Fixo(1, 1, u"5"_s)
            .Fixo(2, 3, u"99"_s)
            .Fixo(4, 4, u"2"_s)
            .Data(5, 10, titulo.DataMoraJuros, u"Data da multa"_s)
            .Num(11, 22, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
            .Brancos(23, 394)
            .Num(395, 400, linhas.size() + 2, u"Sequência do registro"_s);
        multa = Maiusculas(m.Texto());
    }
    linhas.append(detalhe);
    if (!multa.isEmpty())
        linhas.append(multa);
}

// ---------------------------------------------------------------- return files

namespace {

// A file cut before its trailer would lose its last slip unseen.
void AilosConferirTrailer(const QStringList& linhas, bool c240, const QString& arquivo)
{
    const bool trailer = linhas.size() >= 2
                         && (c240 ? TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) == u"9"_s : linhas.last().startsWith(u'9'));
    if (!trailer)
        throw EDODaBoleto(arquivo + u": a última linha não é o trailer do arquivo de retorno"_s);
}

} // namespace

void TDODaBancoAilos::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    AilosConferirTrailer(linhas, true, boleto.NomeArqRetorno);

    boleto.DataArquivo = h.Data(144, 151);
    boleto.NumeroArquivo = h.Num(158, 163);
    const QString nome = h.Alfa(73, 102).trimmed();
    const QString documento = OnlyAlphaNum(h.Alfa(19, 32)).toUpper();
    const QString conta = OnlyNumber(h.Alfa(60, 70));
    ValidarCedenteRetorno(QString(), QString(), documento, false);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.SetConta(conta);
        cedente.SetAgencia(OnlyNumber(h.Alfa(53, 57)));
        cedente.Convenio = OnlyNumber(h.Alfa(33, 52).trimmed());
        cedente.TipoInscricao = h.Alfa(18, 18) == u"1"_s ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    }

    boleto.LimparListadeBoletos();
    // The width the layout had comes back when the reading ends, failed or not: the slips of
    // this bank have 17 digits.
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = 20;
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
                titulo->SetVencimento(l.Data(74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->SetNossoNumero(l.Alfa(38, 57));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            for (int coluna = 214; coluna <= 222; coluna += 2) {
                const QString motivo = l.Alfa(coluna, coluna + 1);
                if (TrimCtrl(motivo).isEmpty())
                    continue;
                titulo->MotivoRejeicaoComando.append(motivo);
                titulo->DescricaoMotivoRejeicaoComando.append(
                    DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
            }
        } else if (titulo) {
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            titulo->ValorRecebido = l.Valor(78, 92);
            if (l.Alfa(138, 145) != u"00000000"_s)
                titulo->DataOcorrencia = l.Data(138, 145);
            if (l.Alfa(146, 153) != u"00000000"_s)
                titulo->DataCredito = l.Data(146, 153);
        }
    }
}

void TDODaBancoAilos::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = 17;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    AilosConferirTrailer(linhas, false, boleto.NomeArqRetorno);

    const QString nome = h.Alfa(47, 76).trimmed();
    const QString agencia = h.Alfa(27, 30).trimmed();
    const QString agenciaDigito = h.Alfa(31, 31);
    const QString conta = h.Alfa(32, 39).trimmed();
    const QString contaDigito = h.Alfa(40, 40);
    const QString codigo = h.Alfa(41, 46);
    boleto.NumeroArquivo = StrToIntDef(codigo, 0);
    boleto.DataArquivo = h.Data(95, 100);
    ValidarCedenteRetorno(agencia, conta, QString(), false);
    cedente.Nome = nome;
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = agenciaDigito;
    cedente.SetConta(conta);
    cedente.ContaDigito = contaDigito;
    cedente.CodigoCedente = codigo;

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"7"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(39, 63);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const int ocorrencia = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        if (ocorrencia == 5 || ocorrencia == 6 || ocorrencia == 7 || ocorrencia == 8 || ocorrencia == 15
            || ocorrencia == 46) {
            titulo.CodigoLiquidacao = l.Alfa(109, 110);
            titulo.CodigoLiquidacaoDescricao = DescricaoTipoOcorrencia(titulo.OcorrenciaOriginal().Tipo);
        }
        if (ocorrencia >= 2 && ocorrencia <= 10) {
            const QString motivo = l.Alfa(87, 88);
            qint64 numero = 0;
            if (!StrIsInteger(motivo, &numero))
                throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(motivo));
            titulo.MotivoRejeicaoComando.append(motivo);
            titulo.DescricaoMotivoRejeicaoComando.append(DescricaoMotivoRejeicao(titulo.OcorrenciaOriginal().Tipo, int(numero)));
        }
        titulo.DataOcorrencia = l.Data(111, 116);
        titulo.SetVencimento(l.Data(147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorRecebido = l.Valor(306, 318);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.SetNossoNumero(l.Alfa(64, 80));
        titulo.SetCarteira(l.Alfa(107, 108));
        titulo.ValorDespesaCobranca = l.Valor(182, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        if (l.Num(176, 181) != 0)
            titulo.DataCredito = l.Data(176, 181);
    }
}

} // namespace doda
