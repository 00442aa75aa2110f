#include "DODaBancoUniprime.h"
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

struct UniprimeMotivo {
    TDODaTipoOcorrencia tipo;
    int numero;
    const char* texto;
};

const UniprimeMotivo kUniprimeMotivos[] = {
    {T::toRetornoBaixadoInstAgencia, 0, "00-Baixado conforme instrucoes na agencia"},
    {T::toRetornoBaixadoInstAgencia, 14, "14-Titulo protestado"},
    {T::toRetornoBaixadoInstAgencia, 15, "15-Titulo excluido"},
    {T::toRetornoBaixadoInstAgencia, 16, "16-Titulo baixado pelo banco por decurso de prazo"},
    {T::toRetornoBaixadoInstAgencia, 20, "20-Titulo baixado e transferido para desconto"},
    {T::toRetornoBaixadoViaArquivo, 0, "00-Ocorrencia aceita"},
    {T::toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
    {T::toRetornoBaixaRejeitada, 4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {T::toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
    {T::toRetornoBaixaRejeitada, 8, "08-Nosso numero invalido"},
    {T::toRetornoBaixaRejeitada, 10, "10-Carteira invalida"},
    {T::toRetornoBaixaRejeitada, 15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {T::toRetornoBaixaRejeitada, 40, "40-Titulo com ordem de protesto emitido"},
    {T::toRetornoBaixaRejeitada, 42, "42-Codigo para baixa/devolucao invalido"},
    {T::toRetornoBaixaRejeitada, 60, "60-Movimento para titulo nao cadastrado"},
    {T::toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
    {T::toRetornoBaixaRejeitada, 85, "85-Titulo com pagamento vinculado"},
    {T::toRetornoDesagendamentoDebitoAutomatico, 81, "81-Tentativas esgotadas, baixado"},
    {T::toRetornoDesagendamentoDebitoAutomatico, 82, "82-Tentativas esgotadas, pendente"},
    {T::toRetornoDesagendamentoDebitoAutomatico, 83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {T::toRetornoDesagendamentoDebitoAutomatico, 84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
    {T::toRetornoEntradaRejeitaCEPIrregular, 48, "48-CEP invalido"},
    {T::toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
    {T::toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
    {T::toRetornoLiquidado, 42, "42-Rateio nao efetuado"},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, "00-Pago com dinheiro"},
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, "15-Pago com cheque"},
    {T::toRetornoLiquidadoEmCartorio, 0, "00-Pago com dinheiro"},
    {T::toRetornoLiquidadoEmCartorio, 15, "15-Pago com cheque"},
    {T::toRetornoOcorrenciasDoSacado, 78, "78-Sacado alega que faturamento e indevido"},
    {T::toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 1, "01-Código do Banco inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 4, "04-Código de Movimento Não Permitido para Carteira"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 5, "05-Código de Movimento Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 8, "08-Nosso Número Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 15, "15-Características da Cobrança Incompatíveis"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 16, "16-Data de Vencimento Inválida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 18, "18-Vencimento Fora do Prazo de Operação"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 24, "24-Data de Emissão Inválida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 26, "26-Código de Juros de Mora Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 27, "27-Valor/Taxa de Juros de Mora Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 28, "28-Código do Desconto Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 30, "30-Desconto a Conceder Não Confere"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 32, "32-Valor do IOF Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 33, "33-Valor do Abatimento Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 38, "38-Prazo para Protesto Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 39, "39-Pedido de Protesto Não Permitido para o Título"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 40, "40-Título com Ordem de Protesto Emitida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 42, "42-Código para Baixa/Devolução Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 46, "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 48, "48-CEP Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 54, "54-Sacador/Avalista Não Informado"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 57, "57-Código da Multa Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 58, "58-Data da Multa Inválida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 60, "60-Movimento para Título Não Cadastrado"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 79, "79-Data Juros de Mora Inválido"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 80, "80-Data do Desconto Inválida"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 85, "85-Título com Pagamento Vinculado."},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 88, "88-E-mail Sacado não lido no prazo 5 dias"},
    {T::toRetornoAlteracaoOutrosDadosRejeitada, 91, "91-e-mail/número do celular do sacado não informado"},
    {T::toRetornoComandoRecusado, 1, "01-Código do Banco Inválido"},
    {T::toRetornoComandoRecusado, 2, "02-Código do Registro Detalhe Inválido"},
    {T::toRetornoComandoRecusado, 4, "04-Código de Movimento Não Permitido para Carteira"},
    {T::toRetornoComandoRecusado, 5, "05-Código de Movimento Inválido"},
    {T::toRetornoComandoRecusado, 7, "07-Agência/Conta/dígito inválidos"},
    {T::toRetornoComandoRecusado, 8, "08-Nosso Número Inválido"},
    {T::toRetornoComandoRecusado, 10, "10-Carteira Inválida"},
    {T::toRetornoComandoRecusado, 15, "15-Características da Cobrança Incompatíveis"},
    {T::toRetornoComandoRecusado, 16, "16-Data de Vencimento Inválida"},
    {T::toRetornoComandoRecusado, 17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {T::toRetornoComandoRecusado, 18, "18-Vencimento Fora do Prazo de Operação"},
    {T::toRetornoComandoRecusado, 20, "20-Valor do Título Inválido"},
    {T::toRetornoComandoRecusado, 21, "21-Espécie do Título Inválida"},
    {T::toRetornoComandoRecusado, 22, "22-Espécie do Título Não Permitida para a Carteira"},
    {T::toRetornoComandoRecusado, 24, "24-Data de Emissão Inválida"},
    {T::toRetornoComandoRecusado, 28, "28-Código do Desconto Inválido"},
    {T::toRetornoComandoRecusado, 29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {T::toRetornoComandoRecusado, 30, "30-Desconto a Conceder Não Confere"},
    {T::toRetornoComandoRecusado, 31, "31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {T::toRetornoComandoRecusado, 33, "33-Valor do Abatimento Inválido"},
    {T::toRetornoComandoRecusado, 34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {T::toRetornoComandoRecusado, 36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {T::toRetornoComandoRecusado, 38, "38-Prazo para Protesto Inválido"},
    {T::toRetornoComandoRecusado, 39, "39-Pedido de Protesto Não Permitido para o Título"},
    {T::toRetornoComandoRecusado, 40, "40-Título com Ordem de Protesto Emitida"},
    {T::toRetornoComandoRecusado, 41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {T::toRetornoComandoRecusado, 42, "42-Código para Baixa/Devolução Inválido"},
    {T::toRetornoComandoRecusado, 45, "45-Nome do Sacado Não Informado"},
    {T::toRetornoComandoRecusado, 46, "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {T::toRetornoComandoRecusado, 47, "47-Endereço do Sacado Não Informado"},
    {T::toRetornoComandoRecusado, 48, "48-CEP Inválido"},
    {T::toRetornoComandoRecusado, 50, "50-CEP Referente a um Banco Correspondente"},
    {T::toRetornoComandoRecusado, 53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {T::toRetornoComandoRecusado, 60, "60-Movimento para Título Não Cadastrado"},
    {T::toRetornoComandoRecusado, 85, "85-Título com Pagamento Vinculado"},
    {T::toRetornoComandoRecusado, 86, "86-Seu Número Inválido"},
    {T::toRetornoComandoRecusado, 94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {T::toRetornoDebitoTarifas, 2, "02-Tarifa de permanência título cadastrado"},
    {T::toRetornoDebitoTarifas, 3, "03-Tarifa de Sustação"},
    {T::toRetornoDebitoTarifas, 4, "04-Tarifa de Protesto"},
    {T::toRetornoDebitoTarifas, 5, "05-Tarifa de Outras Instruções"},
    {T::toRetornoDebitoTarifas, 6, "06-Tarifa de Outras Ocorrências"},
    {T::toRetornoDebitoTarifas, 8, "08-Custas de Protesto"},
    {T::toRetornoDebitoTarifas, 12, "12-Tarifa Sobre Devolução de Título Vencido"},
    {T::toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no Uniprime"},
    {T::toRetornoDebitoTarifas, 14, "14-Tarifa Sobre Reapresentação Automática"},
    {T::toRetornoDebitoTarifas, 15, "15-Tarifa Sobre Rateio de Crédito"},
    {T::toRetornoDebitoTarifas, 16, "16-Tarifa Sobre Informações Via Fax"},
    {T::toRetornoDebitoTarifas, 17, "17-Tarifa Sobre Prorrogação de Vencimento"},
    {T::toRetornoDebitoTarifas, 18, "18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {T::toRetornoDebitoTarifas, 19, "19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {T::toRetornoDebitoTarifas, 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {T::toRetornoDebitoTarifas, 21, "21-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 22, "22-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 23, "23-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 24, "24-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 25, "25-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 26, "26-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 27, "27-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 28, "28-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 29, "29-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 30, "30-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 31, "31-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 32, "32-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 33, "33-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 34, "34-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 35, "35-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 36, "36-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 37, "37-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 38, "38-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 39, "39-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 40, "40-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 41, "41-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 42, "42-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 43, "43-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 44, "44-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 45, "45-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 46, "46-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 47, "47-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 48, "48-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 49, "49-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 50, "50-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 51, "51-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 52, "52-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 53, "53-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 54, "54-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 55, "55-BIFAX"},
    {T::toRetornoDebitoTarifas, 56, "56-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 57, "57-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 58, "58-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 59, "59-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 60, "60-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 61, "61-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 62, "62-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 63, "63-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 64, "64-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 65, "65-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 66, "66-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 67, "67-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 68, "68-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 69, "69-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 70, "70-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 71, "71-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 72, "72-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 73, "73-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 74, "74-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 75, "75-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 76, "76-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 77, "77-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 78, "78-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 79, "79-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 80, "80-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 81, "81-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 82, "82-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 83, "83-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 84, "84-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 85, "85-Sem uso"},
    {T::toRetornoDebitoTarifas, 86, "86-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 87, "87-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 88, "88-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 89, "89-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 90, "90-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 91, "91-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 92, "92-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 93, "93-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 94, "94-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 95, "95-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 96, "96-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 97, "97-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 98, "98-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 99, "99-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 100, "100-Arquivo Retorno Antecipado"},
    {T::toRetornoDebitoTarifas, 101, "101-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 102, "102-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 103, "103-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 104, "104-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 105, "105-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 106, "106-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 107, "107-Tarifa de cobrança"},
    {T::toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Uniprime"},
    {T::toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    {T::toRetornoRegistroConfirmado, 1, "01-Código do Banco Inválido"},
    {T::toRetornoRegistroConfirmado, 4, "04-Código de Movimento Não Permitido para Carteira"},
    {T::toRetornoRegistroConfirmado, 15, "15-Caracteristicas de Cobranca Imcompativeis"},
    {T::toRetornoRegistroConfirmado, 17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {T::toRetornoRegistroConfirmado, 21, "21-Espécie do Título Inválida"},
    {T::toRetornoRegistroConfirmado, 24, "24-Data de Emissão Inválida"},
    {T::toRetornoRegistroConfirmado, 38, "38-Prazo para Protesto Inválido"},
    {T::toRetornoRegistroConfirmado, 39, "39-Pedido de Protesto Não Permitido para o Título"},
    {T::toRetornoRegistroConfirmado, 43, "43-Prazo para Baixa/Devolução Inválida"},
    {T::toRetornoRegistroConfirmado, 45, "45-Nome do Sacado Não Informado"},
    {T::toRetornoRegistroConfirmado, 46, "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {T::toRetornoRegistroConfirmado, 47, "47-Endereço do Sacado Não Informado"},
    {T::toRetornoRegistroConfirmado, 48, "48-CEP Inválido"},
    {T::toRetornoRegistroConfirmado, 50, "50-CEP Referente a um Banco Correspondente"},
    {T::toRetornoRegistroConfirmado, 53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {T::toRetornoRegistroConfirmado, 54, "54-Sacador/Avalista Não Informado"},
    {T::toRetornoRegistroConfirmado, 67, "67-Débito automático agendado"},
    {T::toRetornoRegistroConfirmado, 68, "68-Débito Automático Agendado"},
    {T::toRetornoRegistroConfirmado, 69, "69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {T::toRetornoRegistroConfirmado, 70, "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {T::toRetornoRegistroConfirmado, 71, "71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {T::toRetornoRegistroConfirmado, 72, "72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {T::toRetornoRegistroConfirmado, 73, "73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
    {T::toRetornoRegistroConfirmado, 75, "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {T::toRetornoRegistroConfirmado, 86, "86-Seu Número Inválido"},
    {T::toRetornoRegistroConfirmado, 89, "89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {T::toRetornoRegistroConfirmado, 90, "90-e-mail devolvido - caixa postal cheia"},
    {T::toRetornoRegistroRecusado, 2, "02-Codigo do registro detalhe invalido"},
    {T::toRetornoRegistroRecusado, 3, "03-Código do Segmento Inválido"},
    {T::toRetornoRegistroRecusado, 4, "04-Código de Movimento Não Permitido para Carteira"},
    {T::toRetornoRegistroRecusado, 5, "05-Codigo de Ocorrencia nao numerico"},
    {T::toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
    {T::toRetornoRegistroRecusado, 8, "Nosso Número Inválido"},
    {T::toRetornoRegistroRecusado, 9, "Nosso numero duplicado"},
    {T::toRetornoRegistroRecusado, 10, "Carteira Inválida"},
    {T::toRetornoRegistroRecusado, 13, "Idetificacao da emissao do boleto invalida"},
    {T::toRetornoRegistroRecusado, 16, "Data de Vencimento Inválida"},
    {T::toRetornoRegistroRecusado, 18, "Vencimento Fora do Prazo de Operação"},
    {T::toRetornoRegistroRecusado, 20, "Valor do Título Inválido"},
    {T::toRetornoRegistroRecusado, 21, "Espécie do Título Inválida"},
    {T::toRetornoRegistroRecusado, 22, "Espécie do Título Não Permitida para a Carteira"},
    {T::toRetornoRegistroRecusado, 24, "Data de Emissão Inválida"},
    {T::toRetornoRegistroRecusado, 28, "Código do Desconto Inválido"},
    {T::toRetornoRegistroRecusado, 38, "Prazo para Protesto Inválido"},
    {T::toRetornoRegistroRecusado, 44, "Código da Moeda Inválido"},
    {T::toRetornoRegistroRecusado, 45, "Nome do Sacado Não Informado"},
    {T::toRetornoRegistroRecusado, 46, "Tipo/Número de Inscrição do Sacado Inválido"},
    {T::toRetornoRegistroRecusado, 47, "Endereço do Sacado Não Informado"},
    {T::toRetornoRegistroRecusado, 48, "CEP invalido"},
    {T::toRetornoRegistroRecusado, 50, "CEP Referente a um Banco Correspondente"},
    {T::toRetornoRegistroRecusado, 63, "Entrada para Título já Cadastrado"},
    {T::toRetornoRegistroRecusado, 65, "Código do Banco para Débito Inválido"},
    {T::toRetornoRegistroRecusado, 66, "Agência/Conta/DV para Débito Inválido"},
    {T::toRetornoRegistroRecusado, 68, "Débito Automático Agendado"},
    {T::toRetornoRegistroRecusado, 69, "Débito Não Agendado - Erro nos Dados da Remessa"},
    {T::toRetornoRegistroRecusado, 70, "Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {T::toRetornoRegistroRecusado, 71, "Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {T::toRetornoRegistroRecusado, 72, "Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {T::toRetornoRegistroRecusado, 73, "Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
    {T::toRetornoRegistroRecusado, 74, "Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {T::toRetornoRegistroRecusado, 75, "Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
};

int Estrito(const QString& texto)
{
    qint64 valor = 0;
    if (texto.trimmed() != texto || !StrIsInteger(texto, &valor))
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(texto));
    return int(valor);
}

// A file cut before its trailer would lose its last slip unseen.
void UniprimeConferirTrailer(const QStringList& linhas, bool c240, const QString& arquivo)
{
    const bool trailer = linhas.size() >= 2
                         && (c240 ? TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) == u"9"_s : linhas.last().startsWith(u'9'));
    if (!trailer)
        throw EDODaBoleto(arquivo + u": a última linha não é o trailer do arquivo de retorno"_s);
}

} // namespace

TDODaBancoUniprime::TDODaBancoUniprime(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 99;
    Digito = 10;
    Nome = u"Uniprime"_s;
    TamanhoMaximoNossoNum = 11;
    TamanhoAgencia = 4;
    TamanhoConta = 7;
    TamanhoCarteira = 2;
}

QString TDODaBancoUniprime::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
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

QString TDODaBancoUniprime::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.Carteira() + u'/' + titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoUniprime::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TDODaBancoUniprime::MontarCampoLivre(const TDODaTitulo& titulo)
{
    const TDODaCedente& cedente = Cedente();
    return doda::PadLeft(OnlyNumber(cedente.Agencia()), TamanhoAgencia, u'0') + titulo.Carteira() + titulo.NossoNumero()
           + doda::PadLeft(cedente.Conta().right(7), 7, u'0') + u'0';
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoUniprime::CodigoParaTipoOcorrencia(int codigo)
{
    const Ocorrencia* o = correspondente::PorCodigo(IsCNAB240(), codigo);
    return o ? o->tipo : T::toRetornoOutrasOcorrencias;
}

QString TDODaBancoUniprime::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    const Ocorrencia* o = correspondente::PorTipo(IsCNAB240(), tipo);
    return o ? IntToStrZero(o->codigo, 2) : u"02"_s;
}

QString TDODaBancoUniprime::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    const Ocorrencia* o = correspondente::PorCodigo(IsCNAB240(), codigo);
    return o ? QString::fromUtf8(o->texto) : QString();
}

QString TDODaBancoUniprime::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    for (const UniprimeMotivo& m : kUniprimeMotivos)
        if (m.tipo == tipo && m.numero == motivo)
            return QString::fromUtf8(m.texto);
    return doda::PadLeft(QString::number(motivo), 2, u'0').left(2) + u" - Outros Motivos"_s;
}

TDODaTipoOcorrencia TDODaBancoUniprime::CodigoParaTipoOcorrenciaRemessa(int codigo)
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
    case 18: return T::toRemessaCancelarInstrucaoProtestoBaixa;
    case 19: return T::toRemessaCancelarInstrucaoProtesto;
    case 22: return T::toRemessaTransfCessaoCreditoIDProd10;
    case 23: return T::toRemessaTransferenciaCarteira;
    case 24: return T::toRemessaDevTransferenciaCarteira;
    case 31: return T::toRemessaOutrasOcorrencias;
    case 68: return T::toRemessaAcertarRateioCredito;
    case 69: return T::toRemessaCancelarRateioCredito;
    default: return T::toRemessaRegistrar;
    }
}

QString TDODaBancoUniprime::CodigoOcorrenciaRemessa(TDODaTipoOcorrencia tipo)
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
    case T::toRemessaCancelarInstrucaoProtestoBaixa: return u"18"_s;
    case T::toRemessaCancelarInstrucaoProtesto: return u"19"_s;
    case T::toRemessaAlterarValorTitulo: return u"20"_s;
    case T::toRemessaTransferenciaCarteira: return u"23"_s;
    case T::toRemessaDevTransferenciaCarteira: return u"24"_s;
    case T::toRemessaOutrasOcorrencias: return u"31"_s;
    default: return u"01"_s;
    }
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoUniprime::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Literal do serviço"_s)
        .Num(27, 46, cedente.CodigoCedente, u"Código da empresa"_s)
        .Alfa(47, 76, cedente.Nome, u"Nome da empresa"_s)
        .Fixo(77, 79, u"099"_s)
        .Alfa(80, 94, u"UNIPRIME"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 108)
        .Fixo(109, 110, u"MX"_s)
        .Num(111, 117, numeroRemessa, u"Número da remessa"_s)
        .Brancos(118, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoUniprime::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    QString nossoNumero, digito;
    const QString digitos = OnlyNumber(titulo.NossoNumero());
    if (cedente.ResponEmissao == TDODaResponEmissao::tbBancoEmite && digitos.count(u'0') == digitos.size()) {
        nossoNumero = QString(11, u'0');
        digito = u"0"_s;
    } else {
        nossoNumero = titulo.NossoNumero();
        // A slip the payee numbers without a number gets zeros, never a shifted record.
        digito = nossoNumero.isEmpty() ? u"0"_s : CalcularDigitoNossoNumero(titulo);
    }
    const qint64 carteira = StrToIntDef(titulo.Carteira().trimmed(), 0);
    const qint64 agencia = StrToIntDef(OnlyNumber(cedente.Agencia()), 0);
    const qint64 conta = StrToIntDef(OnlyNumber(cedente.Conta()), 0);
    const QString ocorrencia = CodigoOcorrenciaRemessa(titulo.OcorrenciaOriginal().Tipo);

    static const struct {
        const char *especie, *codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"REC", "05"},
                     {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"Outros", "99"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : kEspecies)
        if (titulo.EspecieDoc.trimmed() == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);
    QString instrucoes;
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > titulo.Vencimento())
        instrucoes = u"06"_s + IntToStrZero(titulo.Vencimento().daysTo(titulo.DataProtesto()), 2);
    else if (ocorrencia == u"31"_s)
        instrucoes = u"9999"_s;
    else
        instrucoes = doda::PadLeft(titulo.Instrucao1.trimmed(), 2, u'0') + doda::PadLeft(titulo.Instrucao2.trimmed(), 2, u'0');
    const QString pagador = sacado.Pessoa == TDODaPessoa::pFisica     ? u"01"_s
                            : sacado.Pessoa == TDODaPessoa::pJuridica ? u"02"_s
                                                                      : u"99"_s;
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
        .Fixo(63, 65, u"000"_s)
        .Fixo(66, 66, titulo.PercentualMulta > 0 ? u"2"_s : u"0"_s, u"Código da multa"_s)
        .Num(67, 70, RoundToEven(titulo.PercentualMulta * 100), u"Percentual da multa"_s)
        .Num(71, 81, nossoNumero, u"Nosso número"_s)
        .Fixo(82, 82, digito, u"Dígito do nosso número"_s)
        .Valor(83, 92, titulo.ValorDescontoAntDia, u"Desconto por dia"_s)
        .Fixo(93, 93, titulo.EmissaoBanco ? u"1"_s : u"2"_s, u"Emissão do boleto"_s)
        .Brancos(94, 105)
        .Fixo(106, 106, u"2"_s)
        .Brancos(107, 108)
        .Fixo(109, 110, ocorrencia, u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 147)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 160, instrucoes, u"Instruções"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, titulo.DataDesconto >= QDate(2000, 1, 1) ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, pagador, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, endereco, u"Endereço do pagador"_s)
        .Brancos(315, 326)
        .Alfa(327, 334, sacado.CEP, u"CEP do pagador"_s)
        .Alfa(335, 394, titulo.Mensagem.value(0), u"Mensagem"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    const QString detalhe = Maiusculas(r.Texto());

    QString mensagem;
    if (titulo.Mensagem.size() >= 2) {
        TDODaRegistroCNAB m = Registro(u"Mensagem CNAB 400"_s, 400);
        m.Fixo(1, 1, u"2"_s)
            .Alfa(2, 81, titulo.Mensagem.value(1), u"Mensagem 2"_s)
            .Alfa(82, 161, titulo.Mensagem.value(2), u"Mensagem 3"_s)
            .Alfa(162, 241, titulo.Mensagem.value(3), u"Mensagem 4"_s)
            .Alfa(242, 321, titulo.Mensagem.value(4), u"Mensagem 5"_s)
            .Brancos(322, 366)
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

// ---------------------------------------------------------------- return files

void TDODaBancoUniprime::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != 99)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    UniprimeConferirTrailer(linhas, false, boleto.NomeArqRetorno);

    const QString codigoEmpresa = h.Alfa(27, 46).trimmed();
    const QString nome = h.Alfa(47, 76).trimmed();
    boleto.NumeroArquivo = h.Num(109, 113);
    boleto.DataArquivo = h.Data(95, 100);
    boleto.DataCreditoLanc = h.Data(380, 385);
    const TDODaLinhaCNAB d(linhas.at(1), 1);
    const QString agencia = d.Alfa(26, 29).trimmed();
    const QString conta = d.Alfa(30, 36).trimmed();
    const QString contaDigito = d.Alfa(37, 37);
    const bool fisica = d.Num(2, 3) == 11;
    const QString documento = fisica ? d.Alfa(7, 17) : d.Alfa(4, 17);

    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (!boleto.LeCedenteRetorno && doda::PadLeft(cedente.CodigoCedente, 20, u'0') != codigoEmpresa)
        throw EDODaBoleto(u"Código da Empresa do arquivo inválido"_s);
    cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const EDODaBoleto&) {
        }
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = u"0"_s;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }

    boleto.LimparListadeBoletos();
    auto motivo = [](TDODaTitulo& titulo, const QString& codigo, const QString& texto) {
        titulo.MotivoRejeicaoComando.append(codigo);
        titulo.DescricaoMotivoRejeicaoComando.append(texto);
    };
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(38, 62);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        titulo.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
        const int ocorrencia = Estrito(l.Alfa(109, 110));
        const TDODaTipoOcorrencia tipo = titulo.OcorrenciaOriginal().Tipo;
        if (ocorrencia == 19) {
            const QString aceite = l.Alfa(295, 295);
            motivo(titulo, aceite, aceite == u"A"_s ? u"A - Aceito"_s : u"D - Desprezado"_s);
        } else {
            static const int kSempre[] = {2, 6, 9, 10, 15, 17};
            const bool sempre = std::find(std::begin(kSempre), std::end(kSempre), ocorrencia) != std::end(kSempre);
            for (int coluna = 319; coluna <= 327; coluna += 2) {
                const QString par = l.Alfa(coluna, coluna + 1);
                const int numero = Estrito(par);
                if (coluna == 319 && !sempre && numero == 0)
                    motivo(titulo, par, u"Sem Motivo"_s);
                else if (coluna == 319 ? (sempre || numero != 0) : numero != 0)
                    motivo(titulo, par, DescricaoMotivoRejeicao(tipo, numero));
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

void TDODaBancoUniprime::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != 99)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    UniprimeConferirTrailer(linhas, true, boleto.NomeArqRetorno);

    boleto.DataArquivo = h.Data(144, 151);
    boleto.NumeroArquivo = h.Num(158, 163);
    const QString nome = h.Alfa(73, 102).trimmed();
    const QString documento = OnlyAlphaNum(h.Alfa(19, 32)).toUpper();
    const QString convenio = h.Alfa(33, 52).trimmed();
    if (!boleto.LeCedenteRetorno && documento != OnlyAlphaNum(cedente.CNPJCPF()).toUpper())
        throw EDODaBoleto(u"CNPJ\\CPF do arquivo inválido"_s);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
    }
    cedente.TipoInscricao = h.Num(18, 18) == 1 ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;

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
                titulo->SetVencimento(l.Data(74, 81));
            titulo->SetValorDocumento(l.Valor(82, 96));
            titulo->SetNossoNumero(l.Alfa(38, 48));
            titulo->ValorDespesaCobranca = l.Valor(199, 213);
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(16, 17));
            for (int coluna = 214; coluna <= 222; coluna += 2) {
                const QString par = l.Alfa(coluna, coluna + 1);
                if (TrimCtrl(par).isEmpty())
                    continue;
                titulo->MotivoRejeicaoComando.append(par);
                titulo->DescricaoMotivoRejeicaoComando.append(
                    DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(par, 0)));
            }
        } else if (titulo) {
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorRecebido = l.Valor(78, 92);
            if (l.Alfa(138, 145) != u"00000000"_s)
                titulo->DataOcorrencia = l.Data(138, 145);
            if (l.Alfa(146, 153) != u"00000000"_s)
                titulo->DataCredito = l.Data(146, 153);
        }
    }
}

} // namespace doda
