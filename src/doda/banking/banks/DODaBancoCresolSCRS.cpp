#include "DODaBancoCresolSCRS.h"
#include "DODaBancoApoio.h"
#include "DODaBancoOcorrenciasCorrespondente.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <iterator>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::Ocorrencia;
namespace correspondente = apoio::correspondente;

// A motive: a code compared as text (`letra`), or one compared as a number.
struct CresolSCRSMotivo {
    const char* letra;
    int numero;
    const char* texto;
};

const CresolSCRSMotivo kGrupo1[] = {
    {"A1", -1, "A1-Rejeição da alteração do número controle do participante"},
    {"A2", -1, "A2-Rejeição da alteração dos dados do sacado"},
    {"A3", -1, "A3-Rejeição da alteração dos dados do sacador/avalista"},
    {"A4", -1, "A4-Sacado DDA"},
    {"A5", -1, "A5-Registro Rejeitado - Título já Liquidado"},
    {"A6", -1, "A6-Código do Convenente Inválido ou Encerrado"},
    {"A7", -1, "A7-Título se já encontra na situação Pretendida"},
    {"A8", -1, "A8-Valor do Abatimento inválido para cancelamento"},
    {"A9", -1, "A9-Não autoriza pagamento parcial"},
    {"B1", -1, "B1-Autoriza recebimento parcial"},
    {nullptr, 0, "00-Ocorrência aceita, entrada confirmada"},
    {nullptr, 1, "01-Código do Banco Inválido"},
    {nullptr, 2, "02-Código do Registro Detalhe Inválido"},
    {nullptr, 3, "03-Código do Segmento Inválido"},
    {nullptr, 4, "04-Código de Movimento Não Permitido para Carteira"},
    {nullptr, 5, "05-Código de Movimento Inválido"},
    {nullptr, 6, "06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {nullptr, 7, "07-Agência/Conta/DV Inválido"},
    {nullptr, 8, "08-Nosso Número Inválido"},
    {nullptr, 9, "09-Nosso Número Duplicado"},
    {nullptr, 10, "10-Carteira Inválida"},
    {nullptr, 11, "11-Forma de Cadastramento do Título Inválido"},
    {nullptr, 12, "12-Tipo de Documento Inválido"},
    {nullptr, 13, "13-Identificação de Emissão do Bloqueto Inválida"},
    {nullptr, 14, "14-Identificação da Distribuição do Bloqueto Inválida"},
    {nullptr, 15, "15-Características da Cobrança Incompatíveis"},
    {nullptr, 16, "16-Data de Vencimento Inválida"},
    {nullptr, 17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {nullptr, 18, "18-Vencimento Fora do Prazo de Operação"},
    {nullptr, 19, "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {nullptr, 20, "20-Valor do Título Inválido"},
    {nullptr, 21, "21-Espécie do Título Inválida"},
    {nullptr, 22, "22-Espécie do Título Não Permitida para a Carteira"},
    {nullptr, 23, "23-Aceite Inválido"},
    {nullptr, 24, "24-Data de Emissão Inválida"},
    {nullptr, 25, "25-Data da Emissão Posterior a Data de Entrada"},
    {nullptr, 26, "26-Código de Juros de Mora Inválido"},
    {nullptr, 27, "27-Valor/Taxa de Juros de Mora Inválido"},
    {nullptr, 28, "28-Código do Desconto Inválido"},
    {nullptr, 29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {nullptr, 30, "30-Desconto a Conceder Não Confere"},
    {nullptr, 31, "31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {nullptr, 32, "32-Valor do IOF Inválido"},
    {nullptr, 33, "33-Valor do Abatimento Inválido"},
    {nullptr, 34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {nullptr, 35, "35-Valor a Conceder Não Confere"},
    {nullptr, 36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {nullptr, 37, "37-Código para Protesto Inválido"},
    {nullptr, 38, "38-Prazo para Protesto Inválido"},
    {nullptr, 39, "39-Pedido de Protesto Não Permitido para o Título"},
    {nullptr, 40, "40-Título com Ordem de Protesto Emitida"},
    {nullptr, 41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {nullptr, 42, "42-Código para Baixa/Devolução Inválido"},
    {nullptr, 43, "43-Prazo para Baixa/Devolução Inválida"},
    {nullptr, 44, "44-Código da Moeda Inválido"},
    {nullptr, 45, "45-Nome do Sacado Não Informado"},
    {nullptr, 46, "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {nullptr, 47, "47-Endereço do Sacado Não Informado"},
    {nullptr, 48, "48-CEP Inválido"},
    {nullptr, 49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {nullptr, 50, "50-CEP Referente a um Banco Correspondente"},
    {nullptr, 51, "51-CEP imcompatível com a Unidade da Federação"},
    {nullptr, 52, "52-Registro de Título já liquidado Cart. 17"},
    {nullptr, 53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {nullptr, 54, "54-Sacador/Avalista Não Informado"},
    {nullptr, 55, "55-Nosso Número no Banco Correspondente Não Informado"},
    {nullptr, 56, "56-Código do Banco Correspondente Não Informado"},
    {nullptr, 57, "57-Código da Multa Inválido"},
    {nullptr, 58, "58-Data da Multa Inválida"},
    {nullptr, 59, "59-Valor/Percentual da Multa Inválido"},
    {nullptr, 60, "60-Movimento para Título Não Cadastrado"},
    {nullptr, 61, "61-Alteração da Agência Cobradora/DV Inválida"},
    {nullptr, 62, "62-Tipo de Impressão Inválido"},
    {nullptr, 63, "63-Entrada para Título já Cadastrado"},
    {nullptr, 64, "64-Número da Linha Inválido"},
    {nullptr, 65, "65-Código do Banco para Débito Inválido"},
    {nullptr, 66, "66-Agência/Conta/DV para Débito Inválido"},
    {nullptr, 67, "67-Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    {nullptr, 68, "68-Débito Automático Agendado"},
    {nullptr, 69, "69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {nullptr, 70, "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {nullptr, 71, "71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {nullptr, 72, "72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {nullptr, 73, "73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
    {nullptr, 74, "74-Débito Não Agendado - Data Vencimento Inválida"},
    {nullptr, 75, "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {nullptr, 76, "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {nullptr, 77, "77-Transferência para Desconto Não Permitida para a Cateira do Título"},
    {nullptr, 78, "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {nullptr, 79, "79-Data Juros de Mora Inválido"},
    {nullptr, 80, "80-Data do Desconto Inválida"},
    {nullptr, 81, "81-Tentativas de Débito Esgotadas - Baixado"},
    {nullptr, 82, "82-Tentativas de Débito Esgotadas - Pendente"},
    {nullptr, 83, "83-Limite Excedido"},
    {nullptr, 84, "84-Número Autorização Inexistente"},
    {nullptr, 85, "85-Título com Pagamento Vinculado"},
    {nullptr, 86, "86-Seu Número Inválido"},
    {nullptr, 87, "87-e-mail/SMS enviado"},
    {nullptr, 88, "88-e-mail Lido"},
    {nullptr, 89, "89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {nullptr, 90, "90-e-mail devolvido - caixa postal cheia"},
    {nullptr, 91, "91-e-mail/número do celular do sacado não informado"},
    {nullptr, 92, "92-Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    {nullptr, 93, "93-Código para emissão de bloqueto não permite envio de e-mail"},
    {nullptr, 94, "94-Código da Carteira inválido para envio e-mail"},
    {nullptr, 95, "95-Contrato não permite o envio de e-mail"},
    {nullptr, 96, "96-Número de contrato inválido"},
    {nullptr, 97, "97-Rejeição da alteração do prazo limite de recebimento"},
    {nullptr, 98, "98-Rejeição de dispensa de prazo limite de recebimento"},
    {nullptr, 99, "99-Rejeição da alteração do número do título dado pelo cedente"},
};

const CresolSCRSMotivo kGrupo2[] = {
    {nullptr, 0, "00-Baixado conforme instrucoes na agencia"},
    {nullptr, 14, "14-Titulo protestado"},
    {nullptr, 15, "15-Titulo excluido"},
    {nullptr, 16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {nullptr, 20, "20-Titulo baixado e transferido para desconto"},
};

const CresolSCRSMotivo kGrupo3[] = {
    {nullptr, 0, "00-Ocorrência aceita, liquidação normal"},
    {nullptr, 1, "01-Por Saldo"},
    {nullptr, 2, "02-Por Conta"},
    {nullptr, 3, "03-Liquidação no Guichê de Caixa em Dinheiro"},
    {nullptr, 4, "04-Compensação Eletrônica"},
    {nullptr, 5, "05-Compensação Convencional"},
    {nullptr, 6, "06-Por Meio Eletrônico"},
    {nullptr, 7, "07-Após Feriado Local"},
    {nullptr, 8, "08-Em Cartório"},
    {nullptr, 9, "09-Comandada Banco"},
    {nullptr, 10, "10-Comandada Cliente Arquivo"},
    {nullptr, 11, "11-Comandada Cliente On-line"},
    {nullptr, 12, "12-Decurso Prazo - Cliente"},
    {nullptr, 13, "13-Decurso Prazo - Banco"},
    {nullptr, 14, "14-Protestado"},
    {nullptr, 15, "15-Título Excluído"},
    {nullptr, 30, "30-Liquidação no Guichê de Caixa em Cheque"},
    {nullptr, 31, "31-Liquidação em banco correspondente"},
    {nullptr, 32, "32-Liquidação Terminal de Auto-Atendimento"},
    {nullptr, 33, "33-Liquidação na Internet (Home banking)"},
    {nullptr, 34, "34-Liqudado Office Banking"},
    {nullptr, 35, "35-Liquidado Correspondente em Dinheiro"},
    {nullptr, 36, "36-Liquidado Correspondente em Cheque"},
    {nullptr, 37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
};

const CresolSCRSMotivo kGrupo4[] = {
    {nullptr, 0, "00-Ocorrência aceita, baixa rejeitada"},
    {nullptr, 4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {nullptr, 7, "07-Agencia\\Conta\\Digito invalidos"},
    {nullptr, 8, "08-Nosso numero invalido"},
    {nullptr, 10, "10-Carteira invalida"},
    {nullptr, 15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {nullptr, 40, "40-Titulo com ordem de protesto emitido"},
    {nullptr, 42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {nullptr, 60, "60-Movimento para titulo nao cadastrado"},
    {nullptr, 77, "70-Transferencia para desconto nao permitido para a carteira"},
    {nullptr, 85, "85-Titulo com pagamento vinculado"},
};

const CresolSCRSMotivo kGrupo5[] = {
    {nullptr, 1, "01-Tarifa de Extrato de Posição"},
    {nullptr, 2, "02-Tarifa de Manutenção de Título Vencido"},
    {nullptr, 3, "03-Tarifa de Sustação"},
    {nullptr, 4, "04-Tarifa de Protesto"},
    {nullptr, 5, "05-Tarifa de Outras Instruções"},
    {nullptr, 6, "06-Tarifa de Outras Ocorrências"},
    {nullptr, 7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {nullptr, 8, "08-Custas de Protesto"},
    {nullptr, 9, "09-Custas de Sustação de Protesto"},
    {nullptr, 10, "10-Custas de Cartório Distribuidor"},
    {nullptr, 11, "11-Custas de Edital"},
    {nullptr, 12, "12-Tarifa Sobre Devolução de Título Vencido"},
    {nullptr, 13, "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {nullptr, 14, "14-Tarifa Sobre Reapresentação Automática"},
    {nullptr, 15, "15-Tarifa Sobre Rateio de Crédito"},
    {nullptr, 16, "16-Tarifa Sobre Informações Via Fax"},
    {nullptr, 17, "17-Tarifa Sobre Prorrogação de Vencimento"},
    {nullptr, 18, "18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {nullptr, 19, "19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {nullptr, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};

const CresolSCRSMotivo kGrupo6[] = {
    {nullptr, 81, "81-Tentativas esgotadas, baixado"},
    {nullptr, 82, "82-Tentativas esgotadas, pendente"},
    {nullptr, 83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {nullptr, 84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};

const CresolSCRSMotivo kGrupo7[] = {
    {"G2", -1, "G2-Título aceito: sem a assinatura do sacado"},
    {"G3", -1, "G3-Título aceito: rasurado ou rasgado"},
    {"G4", -1, "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"G6", -1, "G6-Título aceito: sem endosso ou cedente irregular"},
    {"G7", -1, "G7-Título aceito: valor por extenso diferente do valor numérico"},
};

const CresolSCRSMotivo kGrupo8[] = {
    {nullptr, 48, "48-CEP irregular"},
};

const CresolSCRSMotivo kGrupo10[] = {
    {"M2", -1, "M2-Não reconhecimento da dívida pelo sacado"},
    {nullptr, 78, "78-Sacado alega que faturamento e indevido"},
    {nullptr, 116, "116-Sacado aceita/reconhece o faturamento"},
};

const CresolSCRSMotivo kGrupo11[] = {
    {"A", -1, "A-Aceito"},
    {"D", -1, "D-Desprezado"},
};

const CresolSCRSMotivo kGrupo13[] = {
    {"N1", -1, "N1-Decurso de Prazo"},
    {"N2", -1, "N2-Determinação Judicial"},
    {"N3", -1, "N3-Solicitação de Empresa Conveniada"},
    {"N4", -1, "N4-Devolução de Comunicado pelos Correios"},
    {"N5", -1, "N5-Diversos"},
};

const CresolSCRSMotivo kNegativacaoRejeitada[] = {
    {"S1", -1, "S1 – Rejeitado pela empresa de negativação parceira."},
};
const CresolSCRSMotivo kInfOutrosMotivos[] = {
    {"N4", -1, "N4-Devolução de Comunicado pelos Correios"},
    {"N5", -1, "N5-Diversos"},
};

template <std::size_t N>
const char* CresolSCRSProcurar(const CresolSCRSMotivo (&tabela)[N], const QString& codigo)
{
    for (const CresolSCRSMotivo& m : tabela)
        if (m.letra && codigo == QLatin1String(m.letra))
            return m.texto;
    const int numero = StrToIntDef(codigo, -1);
    for (const CresolSCRSMotivo& m : tabela)
        if (!m.letra && m.numero == numero)
            return m.texto;
    return nullptr;
}

QString Dois(const QString& codigo)
{
    return doda::PadLeft(codigo, 2, u'0');
}

} // namespace

TDODaBancoCresolSCRS::TDODaBancoCresolSCRS(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 2;
    Nome = u"Bradesco"_s;
    Numero = 237;
    NumeroCorrespondente = 133;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 5;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
}

QString TDODaBancoCresolSCRS::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.MultiplicadorFinal = 7;
    CalcDigito.Documento = titulo.Carteira() + titulo.NossoNumero();
    CalcDigito.Calcular();
    const int resto = CalcDigito.ModuloFinal();
    if (resto == 1)
        return u"P"_s;
    return resto == 0 ? u"0"_s : QString::number(11 - resto);
}

QString TDODaBancoCresolSCRS::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    return IntToStrZero(StrToIntDef(cedente.Agencia(), 0), 4).left(4) + titulo.Carteira() + titulo.NossoNumero()
           + doda::PadLeft(cedente.Conta().right(7), 7, u'0') + u'0';
}

QString TDODaBancoCresolSCRS::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.Carteira() + u'/' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoCresolSCRS::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return IntToStrZero(StrToIntDef(c.Agencia(), 0), 4).left(4) + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-'
           + c.ContaDigito;
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoCresolSCRS::CodigoParaTipoOcorrencia(int codigo)
{
    const Ocorrencia* o = correspondente::PorCodigo(IsCNAB240(), codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoCresolSCRS::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    const Ocorrencia* o = correspondente::PorTipo(IsCNAB240(), tipo);
    return o ? IntToStrZero(o->codigo, 2) : u"02"_s;
}

QString TDODaBancoCresolSCRS::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    const Ocorrencia* o = correspondente::PorCodigo(IsCNAB240(), codigo);
    return o ? QString::fromUtf8(o->texto) : QString();
}

TDODaTipoOcorrencia TDODaBancoCresolSCRS::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    switch (codigo) {
    case 2: return T::toRemessaBaixar;
    case 3: return T::toRemessaProtestoFinsFalimentares;
    case 4: return T::toRemessaConcederAbatimento;
    case 5: return T::toRemessaCancelarAbatimento;
    case 6: return T::toRemessaAlterarVencimento;
    case 7: return T::toRemessaAlterarControleParticipante;
    case 8: return T::toRemessaAlterarNumeroControle;
    case 9: return T::toRemessaProtestar;
    case 10: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 11: return T::toRemessaCancelarInstrucaoProtesto;
    case 22: return T::toRemessaTransfCessaoCreditoIDProd10;
    case 23: return T::toRemessaTransferenciaCarteira;
    case 24: return T::toRemessaDevTransferenciaCarteira;
    case 31: return T::toRemessaOutrasOcorrencias;
    case 68: return T::toRemessaAcertarRateioCredito;
    case 69: return T::toRemessaCancelarRateioCredito;
    default: return T::toRemessaRegistrar;
    }
}

QString TDODaBancoCresolSCRS::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    switch (tipo) {
    case T::toRemessaBaixar: return u"02"_s;
    case T::toRemessaProtestoFinsFalimentares: return u"03"_s;
    case T::toRemessaConcederAbatimento: return u"04"_s;
    case T::toRemessaCancelarAbatimento: return u"05"_s;
    case T::toRemessaAlterarVencimento: return u"06"_s;
    case T::toRemessaAlterarControleParticipante: return u"07"_s;
    case T::toRemessaAlterarNumeroControle: return u"08"_s;
    case T::toRemessaProtestar: return u"09"_s;
    case T::toRemessaCancelarInstrucaoProtestoBaixa: return u"10"_s;
    case T::toRemessaCancelarInstrucaoProtesto: return u"11"_s;
    case T::toRemessaAlterarValorTitulo: return u"20"_s;
    case T::toRemessaTransferenciaCarteira: return u"23"_s;
    case T::toRemessaDevTransferenciaCarteira: return u"24"_s;
    case T::toRemessaOutrasOcorrencias: return u"31"_s;
    default: return u"01"_s;
    }
}

QString TDODaBancoCresolSCRS::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    const char* texto = nullptr;
    bool listado = true;
    switch (tipo) {
    case T::toRetornoAlteracaoDadosRejeitados:
    case T::toRetornoAlteracaoOutrosDadosRejeitada:
    case T::toRetornoComandoRecusado:
    case T::toRetornoInstrucaoRejeitada:
    case T::toRetornoRegistroConfirmado:
    case T::toRetornoRegistroRecusado: texto = CresolSCRSProcurar(kGrupo1, motivo); break;
    case T::toRetornoBaixadoInstAgencia: texto = CresolSCRSProcurar(kGrupo2, motivo); break;
    case T::toRetornoBaixadoViaArquivo:
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoAposBaixaOuNaoRegistro: texto = CresolSCRSProcurar(kGrupo3, motivo); break;
    case T::toRetornoBaixaRejeitada: texto = CresolSCRSProcurar(kGrupo4, motivo); break;
    case T::toRetornoDebitoTarifas: texto = CresolSCRSProcurar(kGrupo5, motivo); break;
    case T::toRetornoDesagendamentoDebitoAutomatico: texto = CresolSCRSProcurar(kGrupo6, motivo); break;
    case T::toRetornoEntradaEmCartorio: texto = CresolSCRSProcurar(kGrupo7, motivo); break;
    case T::toRetornoEntradaRejeitaCEPIrregular: texto = CresolSCRSProcurar(kGrupo8, motivo); break;
    case T::toRetornoAbatimentoCancelado:
        texto = StrToIntDef(motivo, -1) == 0 ? "00-Ocorrência aceita, abatimento cancelado" : nullptr;
        break;
    case T::toRetornoAbatimentoConcedido:
        texto = StrToIntDef(motivo, -1) == 0 ? "00-Ocorrência aceita, abatimento concedido" : nullptr;
        break;
    case T::toRetornoLiquidadoEmCartorio:
        texto = StrToIntDef(motivo, -1) == 0 ? "00-Ocorrência aceita, liquidação em cartório" : nullptr;
        break;
    case T::toRetornoRecebimentoInstrucaoSustarProtesto:
        texto = StrToIntDef(motivo, -1) == 0 ? "00-Ocorrência aceita, sustação de protesto" : nullptr;
        break;
    case T::toRetornoVencimentoAlterado:
        texto = StrToIntDef(motivo, -1) == 0 ? "00-Ocorrência aceita, vencimento alterado" : nullptr;
        break;
    case T::toRetornoOcorrenciasDoSacado: texto = CresolSCRSProcurar(kGrupo10, motivo); break;
    case T::toRetornoRecebimentoInstrucaoProtestar: texto = CresolSCRSProcurar(kGrupo11, motivo); break;
    case T::toRetornoEntradaNegativacaoRejeitada:
    case T::toRetornoExclusaoNegativacaoRejeitada:
        texto = CresolSCRSProcurar(kNegativacaoRejeitada, motivo);
        listado = texto != nullptr;
        break;
    case T::toRetornoExcusaoNegativacaoOutrosMotivos: texto = CresolSCRSProcurar(kGrupo13, motivo); break;
    case T::toRetornoOcorrenciaInfOutrosMotivos: texto = CresolSCRSProcurar(kInfOutrosMotivos, motivo); break;
    default: listado = false; break;
    }
    if (texto)
        return QString::fromUtf8(texto);
    return Dois(motivo) + (listado ? u" - Outros Motivos"_s : u" - Motivos não identificados"_s);
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoCresolSCRS::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Literal do serviço"_s)
        .Num(27, 46, cedente.Convenio, u"Código da empresa"_s)
        .AlfaDireita(47, 76, cedente.Nome.left(30), u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, Nome, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 110)
        .Num(111, 117, numeroRemessa, u"Número da remessa"_s)
        .Brancos(118, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

QString TDODaBancoCresolSCRS::CodigoEspecieCNAB400(const TDODaTitulo& titulo)
{
    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {{"CH", "01"}, {"DM", "02"}, {"DS", "04"}, {"DR", "06"},  {"LC", "07"},
                     {"NP", "12"}, {"RC", "17"}, {"ND", "19"}, {"WR", "26"},  {"DE", "27"},
                     {"DAM", "28"}, {"DU", "29"}, {"EC", "30"}, {"OU", "99"}};
    const QString especie = TrimCtrl(titulo.EspecieDoc);
    for (const auto& e : kEspecies)
        if (especie == QLatin1String(e.especie))
            return QLatin1String(e.codigo);
    return titulo.EspecieDoc;
}

void TDODaBancoCresolSCRS::NossoNumeroRemessa(TDODaTitulo& titulo, QString& nossoNumero, QString& digito)
{
    const QString digitos = doda::PadLeft(OnlyNumber(titulo.NossoNumero()), 11, u'0');
    if (Cedente().ResponEmissao == TDODaResponEmissao::tbBancoEmite && digitos.count(u'0') == digitos.size()) {
        nossoNumero = digitos;
        digito = u"0"_s;
        return;
    }
    nossoNumero = titulo.NossoNumero();
    digito = nossoNumero.isEmpty() ? u"0"_s : CalcularDigitoNossoNumero(titulo);
}

void TDODaBancoCresolSCRS::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    QString nossoNumero, digito;
    NossoNumeroRemessa(titulo, nossoNumero, digito);

    const int carteira = StrToIntDef(titulo.Carteira().trimmed(), 0);
    const qint64 agencia = StrToIntDef(OnlyNumber(cedente.Agencia()), 0);
    const qint64 conta = StrToIntDef(OnlyNumber(cedente.Conta()), 0);
    const bool multa = titulo.PercentualMulta > 0;
    double percentual = titulo.PercentualMulta;
    if (titulo.MultaValorFixo) {
        const double valor = titulo.ValorDocumento().toDouble();
        percentual = valor > 0 ? titulo.PercentualMulta * 100 / valor : 0;
    }
    const QString endereco = sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Bairro + u' ' + sacado.Cidade
                             + u' ' + sacado.UF;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Brancos(2, 20)
        .Fixo(21, 21, u"0"_s)
        .Num(22, 24, carteira, u"Carteira"_s)
        .Num(25, 29, agencia, u"Agência"_s)
        .Num(30, 36, conta, u"Conta"_s)
        .Fixo(37, 37, cedente.ContaDigito, u"Dígito da conta"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Brancos(63, 65)
        .Fixo(66, 66, multa ? u"2"_s : u"0"_s, u"Código da multa"_s)
        .Num(67, 70, RoundToEven(percentual * 100), u"Percentual da multa"_s)
        .Num(71, 81, nossoNumero, u"Nosso número"_s)
        .Fixo(82, 82, digito, u"Dígito do nosso número"_s)
        .Brancos(83, 92)
        .Fixo(93, 93, titulo.EmissaoBanco ? u"1"_s : u"2"_s, u"Emissão do boleto"_s)
        .Brancos(94, 105)
        .Fixo(106, 106, u"2"_s)
        .Brancos(107, 108)
        .Fixo(109, 110, TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo), u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Brancos(140, 147)
        .Alfa(148, 149, CodigoEspecieCNAB400(titulo), u"Espécie do título"_s)
        .Brancos(150, 150)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Brancos(157, 160)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, titulo.DataDesconto >= QDate(2000, 1, 1) ? titulo.DataDesconto : QDate(),
              u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo), u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, endereco, u"Endereço do pagador"_s)
        .Brancos(315, 326)
        .Alfa(327, 334, sacado.CEP, u"CEP do pagador"_s)
        .Brancos(335, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    const QString detalhe = Maiusculas(r.Texto());

    QString mensagem;
    if (titulo.Mensagem.size() >= 2) {
        auto linha = [&titulo](int i) { return i < titulo.Mensagem.size() ? titulo.Mensagem.at(i) : QString(); };
        TDODaRegistroCNAB m = Registro(u"Mensagem CNAB 400"_s, 400);
        m.Fixo(1, 1, u"2"_s)
            .Alfa(2, 81, linha(1), u"Mensagem 2"_s)
            .Alfa(82, 161, linha(2), u"Mensagem 3"_s)
            .Alfa(162, 241, linha(3), u"Mensagem 4"_s)
            .Alfa(242, 321, linha(4), u"Mensagem 5"_s)
            .Zeros(322, 327)
            .Zeros(328, 340)
            .Zeros(341, 346)
            .Zeros(347, 359)
            .Brancos(360, 366)
            .Num(367, 369, carteira, u"Carteira"_s)
            .Num(370, 374, agencia, u"Agência"_s)
            .Num(375, 381, conta, u"Conta"_s)
            .Fixo(382, 382, cedente.ContaDigito, u"Dígito da conta"_s)
            .Num(383, 393, nossoNumero, u"Nosso número"_s)
            .Fixo(394, 394, digito, u"Dígito do nosso número"_s)
            .Num(395, 400, linhas.size() + 2, u"Sequência do registro"_s);
        mensagem = Maiusculas(m.Texto());
    }
    linhas.append(detalhe);
    if (!mensagem.isEmpty())
        linhas.append(mensagem);
}

QString TDODaBancoCresolSCRS::GerarDetalheRemessaCNAB240(TDODaTitulo&)
{
    throw platform::Exception(u"CNAB 240 não implementado para esse Banco!"_s);
}

// ---------------------------------------------------------------- CNAB 400 return

void TDODaBancoCresolSCRS::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // A file cut before its trailer would lose its last slip unseen.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);

    const QString codigoEmpresa = h.Alfa(27, 46).trimmed();
    const QString nome = h.Alfa(47, 76).trimmed();
    const TDODaLinhaCNAB d(linhas.at(1), 1);
    const QString agencia = d.Alfa(25, 24 + TamanhoAgencia).trimmed();
    const QString conta = d.Alfa(30, 29 + TamanhoConta).trimmed();
    const QString contaDigito = d.Alfa(37, 37);
    boleto.NumeroArquivo = h.Num(109, 113);
    boleto.DataArquivo = h.Data(95, 100);
    boleto.DataCreditoLanc = h.Data(380, 385);
    const bool fisica = d.Num(2, 3) == 11;
    const QString documento = fisica ? d.Alfa(7, 17) : d.Alfa(4, 17);

    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (!boleto.LeCedenteRetorno && codigoEmpresa != doda::PadLeft(OnlyNumber(cedente.Convenio), 20, u'0'))
        throw EDODaBoleto(u"Código da Empresa do arquivo inválido"_s);
    cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const EDODaBoleto&) {
        }
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = u"0"_s;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }
    boleto.LimparListadeBoletos();

    auto motivo = [this](TDODaTitulo& titulo, const QString& codigo, const QString& texto) {
        titulo.MotivoRejeicaoComando.append(codigo);
        titulo.DescricaoMotivoRejeicaoComando.append(
            texto.isNull() ? DescricaoMotivoRejeicaoCNAB240(titulo.OcorrenciaOriginal().Tipo, codigo) : texto);
    };
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const int ocorrencia = l.Num(109, 110);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(ocorrencia);
        if (ocorrencia == 19) {
            const QString aceite = l.Alfa(295, 295);
            motivo(titulo, aceite, aceite == u"A"_s ? u"A - Aceito"_s : u"D - Desprezado"_s);
        } else {
            const QString primeiro = l.Alfa(319, 320);
            static const int kSempreComTexto[] = {2, 6, 9, 10, 15, 17};
            const bool comTexto =
                std::find(std::begin(kSempreComTexto), std::end(kSempreComTexto), ocorrencia) != std::end(kSempreComTexto);
            if (!comTexto && primeiro == u"00"_s)
                motivo(titulo, primeiro, u"Sem Motivo"_s);
            else
                motivo(titulo, primeiro, QString());
            for (int coluna = 321; coluna <= 327; coluna += 2) {
                const QString codigo = l.Alfa(coluna, coluna + 1);
                if (codigo != u"00"_s && !codigo.trimmed().isEmpty())
                    motivo(titulo, codigo, QString());
            }
        }
        titulo.DataOcorrencia = l.Data(111, 116);
        if (l.Alfa(147, 148) != u"00"_s)
            titulo.SetVencimento(l.Data(147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorIOF = l.Valor(215, 227);
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorOutrosCreditos = l.Valor(280, 292);
        titulo.ValorRecebido = l.Valor(254, 266);
        titulo.SetNossoNumero(l.Alfa(71, 81));
        titulo.SetCarteira(l.Alfa(22, 24));
        titulo.ValorDespesaCobranca = l.Valor(176, 188);
        titulo.ValorOutrasDespesas = l.Valor(189, 201);
        if (l.Num(296, 301) != 0)
            titulo.DataCredito = l.Data(296, 301);
    }
}

} // namespace doda
