#include "DODaBancoABCBrasil.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "platform/base/Exceptions.h"

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;
using apoio::DataDe;

namespace {

const apoio::CodigoTipo kGeral[] = {
    {1, T::toRetornoTituloNaoExiste},
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, T::toRetornoBaixaAutomatica},
    {10, T::toRetornoBaixadoInstAgencia},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {15, T::toRetornoProtestado},
    {16, T::toRetornoTituloJaBaixado},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, T::toRetornoEncaminhadoACartorio},
    {22, T::toRetornoRetiradoDeCartorio},
    {23, T::toRetornoEntradaEmCartorio},
    {27, T::toRetornoAlteracaoUsoCedente},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {53, T::toRetornoTituloDDARecusadoCIP},
    {94, T::toRemessaAlterarVencSustarProtesto},
    {96, T::toRemessaAlterarSeuNumero},
    {98, T::toRetornoConfirmacaoAlteracaoJurosMora},
};

// Codes read differently in the two layouts.
const apoio::CodigoTipo k240[] = {
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
    {35, T::toRetornoTituloDDAReconhecidoPagador},
    {36, T::toRetornoTituloDDANaoReconhecidoPagador},
    {37, T::toRetornoTituloDDARecusadoCIP},
};
const apoio::CodigoTipo k400[] = {
    {17, T::toRetornoLiquidadoEmCartorio},
    {24, T::toRetornoCustasCartorio},
    {25, T::toRetornoRecebimentoInstrucaoProtestar},
    {26, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {51, T::toRetornoTituloDDAReconhecidoPagador},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador},
    {53, T::toRetornoTituloDDARecusadoCIP},
};

// The kinds that have a code of their own in each layout (the way back from a kind to a code).
const apoio::CodigoTipo kCodigo240[] = {
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
};
const apoio::CodigoTipo kCodigo400[] = {
    {17, T::toRetornoLiquidadoEmCartorio},
    {24, T::toRetornoCustasCartorio},
    {25, T::toRetornoRecebimentoInstrucaoProtestar},
    {26, T::toRetornoRecebimentoInstrucaoSustarProtesto},
};
const apoio::CodigoTipo kCodigoGeral[] = {
    {1, T::toRetornoTituloNaoExiste},
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, T::toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, T::toRetornoBaixaAutomatica},
    {11, T::toRetornoTituloEmSer},
    {12, T::toRetornoAbatimentoConcedido},
    {13, T::toRetornoAbatimentoCancelado},
    {14, T::toRetornoVencimentoAlterado},
    {19, T::toRetornoRecebimentoInstrucaoProtestar},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, T::toRetornoEntradaEmCartorio},
    {27, T::toRetornoAlteracaoUsoCedente},
    {28, T::toRetornoDebitoTarifas},
    {29, T::toRetornoOcorrenciasDoSacado},
    {30, T::toRetornoAlteracaoDadosRejeitados},
    {53, T::toRetornoTituloDDARecusadoCIP},
    {94, T::toRemessaAlterarVencSustarProtesto},
    {96, T::toRemessaAlterarSeuNumero},
    {98, T::toRetornoConfirmacaoAlteracaoJurosMora},
};

const apoio::Texto kABCBrasilDescricoes[] = {
    {1, "01-Título Não Existe"},
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Transferência de Carteira/Entrada"},
    {5, "05-Transferência de Carteira/Baixa"},
    {6, "06-Liquidação"},
    {7, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, "09-Baixa"},
    {11, "11-Títulos em Carteira (Em Ser)"},
    {12, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "23-Remessa a Cartório (Aponte em Cartório)"},
    {24, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, "26-Instrução Rejeitada"},
    {27, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28-Débito de Tarifas/Custas"},
    {29, "29-Ocorrências do Sacado"},
    {30, "30-Alteração de Dados Rejeitada"},
    {53, "53-Título DDA recusado pela CIP"},
    {94, "94-Confirma Recebimento de Instrução de Sustar e Alterar Vencimento"},
    {95, "95-Confirma Recebimento de Instrução de Alteração do ‘Campo Livre’"},
    {96, "96-Confirma Recebimento de Instrução de Alteração do ‘Seu Número’"},
    {97, "97-Confirma Recebimento de Instrução de Agendamento de Devolução"},
    {98, "98-Confirma Recebimento de Instrução de Alteração de Mora"},
    {99, "99-Confirma Recebimento de Instrução de Alteração de Multa"},
};

struct Motivo {
    const char* codigo;
    const char* texto;
};

// Rejections (occurrences 02, 03, 26 and 30), looked up by the code as the file writes it.
const Motivo kABCBrasilRejeicoes[] = {
    {"01", "BANCO INVÁLIDO"},
    {"02", "CÓDIGO DO REGISTRO DETALHE INVÁLIDO"},
    {"03", "CÓDIGO DO SEGMENTO INVÁLIDO"},
    {"04", "CÓDIGO DO MOVIMENTO NAO PERMITIDO PARA CARTEIRA"},
    {"05", "CÓDIGO DE MOVIMENTO INVÁLIDO"},
    {"06", "TIPO/NÚMERO DE INSCRIÇÃO DO CEDENTE INVÁLIDOS"},
    {"07", "AGÊNCIA/CONTA/DV INVÁLIDO"},
    {"08", "NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
    {"09", "NOSSO NÚMERO DUPLICADO"},
    {"10", "CARTEIRA INVÁLIDA"},
    {"11", "FORMA DE CADASTRAMENTO DO TÍTULO INVÁLIDA"},
    {"12", "TIPO DE DOCUMENTO INVÁLIDO"},
    {"13", "IDENTIFICAÇÃO DA EMISSÃO DO BLOQUETO INVÁLIDA"},
    {"14", "IDENTIFICAÇÃO DA DISTRIBUIÇÃO DO BLOQUETO INVÁLIDA"},
    {"15", "CARACTERÍSTICAS DA COBRANÇA INCOMPATÍVEIS"},
    {"16", "DATA DE VENCIMENTO INVÁLIDA OU IGUAL A ATUAL"},
    {"17", "DATA DE VENCIMENTO INVÁLIDA"},
    {"18", "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {"19", "TÍTULO A CARGO DE BANCO CORRESPONDENTE COM VENCIMENTO INFERIOR A XX DIAS"},
    {"20", "VALOR DO TÍTULO INVÁLIDO"},
    {"21", "ESPÉCIE DO TÍTULO INVÁLIDA"},
    {"22", "ESPÉCIE DO TÍTULO NÃO PERMITIDA PARA A CARTEIRA"},
    {"23", "ACEITE INVÁLIDO"},
    {"24", "DATA DA EMISSÃO INVÁLIDA"},
    {"25", "DATA DA EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    {"26", "CÓDIGO DE JUROS DE MORA INVÁLIDO"},
    {"27", "VALOR/TAXA DE JUROS DE MORA INVÁLIDO"},
    {"28", "CÓDIGO DO DESCONTO INVÁLIDO"},
    {"29", "VALOR DO DESCONTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {"30", "DESCONTO A CONCEDER NÃO CONFERE"},
    {"31", "CONCESSÃO DE DESCONTO - JÁ EXISTE DESCONTO ANTERIOR"},
    {"32", "VALOR DO IOF INVÁLIDO"},
    {"33", "VALOR DO ABATIMENTO INVÁLIDO"},
    {"34", "VALOR DO ABATIMENTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {"35", "ABATIMENTO A CONCEDER NÃO CONFERE"},
    {"36", "CONCESSÃO DE ABATIMENTO - JÁ EXISTE ABATIMENTO ANTERIOR"},
    {"37", "CÓDIGO PARA PROTESTO INVÁLIDO"},
    {"38", "PRAZO PARA PROTESTO INVÁLIDO"},
    {"39", "PEDIDO DE PROTESTO NÃO PERMITIDO PARA O TÍTULO"},
    {"40", "TÍTULO COM ORDEM DE PROTESTO EMITIDA"},
    {"41", "PEDIDO DE CANCEL/SUSTAÇÃO  P/ TÍTULO SEM INSTRUÇÃO"},
    {"42", "CÓDIGO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {"43", "PRAZO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {"44", "CÓDIGO DA MOEDA INVÁLIDO"},
    {"45", "NOME DO SACADO NÃO INFORMADO"},
    {"46", "TIPO/NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDOS"},
    {"47", "ENDEREÇO DO SACADO NÃO INFORMADO"},
    {"48", "CEP INVÁLIDO"},
    {"49", "CEP SEM PRAÇA DE COBRANÇA"},
    {"50", "CEP REFERENTE A UM BANCO CORRESPONDENTE"},
    {"51", "CEP INCOMPATÍVEL COM A UNIDADE DA FEDERAÇÃO"},
    {"52", "UNIDADE DA FEDERAÇÃO INVÁLIDA"},
    {"53", "TIPO/NÚMERO DE INSCRIÇÃO DO SACADOR/AVALISTA INVÁLIDOS"},
    {"54", "SACADOR/AVALISTA NÃO INFORMADO"},
    {"55", "NOSSO NÚMERO NO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {"56", "CÓDIGO DO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {"57", "CÓDIGO DA MULTA INVÁLIDO"},
    {"58", "DATA DA MULTA INVÁLIDA"},
    {"59", "VALOR/PERCENTUAL DA MULTA INVÁLIDO"},
    {"60", "MOVIMENTO PARA TÍTULO NÃO CADASTRADO"},
    {"61", "ALTERAÇÃO DA AGÊNCIA COBRADORA/DV INVÁLIDA"},
    {"62", "TIPO DE IMPRESSÃO INVÁLIDO"},
    {"63", "ENTRADA PARA TÍTULO JÁ CADASTRADO"},
    {"64", "NÚMERO DA LINHA INVÁLIDO"},
    {"65", "CÓDIGO DO BANCO PARA DÉBITO INVÁLIDO"},
    {"66", "AGÊNCIA/CONTA/DV PARA DÉBITO INVÁLIDO"},
    {"67", "DADOS PARA DÉBITO INCOMPATÍVEIS COM A IDENTIFICAÇÃO DA EMISSÃO"},
    {"68", "DÉBITO AUTOMÁTICO AGENDADO"},
    {"69", "DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {"70", "DÉBITO NÃO AGENDADO - SACADO NÃO CONSTA DO CADASTRO DE AUTORIZANTE"},
    {"71", "DÉBITO NÃO AGENDADO - CEDENTE NÃO AUTORIZADO PELO SACADO"},
    {"72", "DÉBITO NÃO AGENDADO - CEDENTE NÃO PARTICIPA DA MODALIDADE DÉBITO AUTOMÁTICO"},
    {"73", "DÉBITO NÃO AGENDADO - CÓDIGO DE MOEDA DIFERENTE DE REAL"},
    {"74", "DÉBITO NÃO AGENDADO - DATA DE VENCIMENTO INVÁLIDA"},
    {"75", "DÉBITO NÃO AGENDADO - TÍTULO NÃO REGISTRADO"},
    {"76", "DÉBITO NÃO AGENDADO - TIPO/NÚMERO DE INSCRIÇÃO DO DEBITADO INVÁLIDO"},
    {"78", "DATA INFERIOR OU IGUAL AO VENCIMENTO PARA DÉBITO AUTOMÁTICO"},
    {"79", "DATA DE JUROS DE MORA INVÁLIDA"},
    {"80", "DATA DO DESCONTO INVÁLIDA"},
    {"81", "TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {"82", "TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {"83", "LIMITE EXCEDIDO"},
    {"84", "NÚMERO DE AUTORIZAÇÃO INEXISTENTE"},
    {"85", "TÍTULO COM PAGAMENTO VINCULADO"},
    {"86", "SEU NÚMERO INVÁLIDO (TODO BRANCO)"},
    {"87", "EXCEDE PRAZO MÁXIMO ENTRE EMISSÃO E VENCTO"},
    {"AA", "SERVIÇO DE COBRANÇA INVÁLIDO"},
    {"AB", "SERVIÇO DE 0800 INVÁLIDO"},
    {"AC", "TÍTULO EM CARTEIRA DESCONTADA"},
    {"AD", "SERVIÇO NÃO CONTRATADO"},
    {"AE", "TÍTULO JÁ BAIXADO"},
    {"AF", "TÍTULO JÁ LIQUIDADO"},
    {"AG", "TÍTULO EM CARTÓRIO"},
    {"AH", "TÍTULO PROTESTADO"},
    {"AI", "INSTRUÇÃO NÃO PERMITIDA PARA O TÍTULO"},
    {"AJ", "CARTEIRA NÃO PERMITE A INSTRUÇÃO"},
    {"AK", "TÍTULO SEM INSTRUÇÃO DE PROTESTO"},
    {"AL", "SACADO IMPEDIDO DE RECEBER O TÍTULO"},
    {"AM", "VALOR DE DESCONTO INVÁLIDO"},
    {"AN", "DATA DE DESCONTO INVÁLIDA"},
    {"AO", "VALOR DE ABATIMENTO INVÁLIDO"},
    {"AP", "NOVO VENCIMENTO INVÁLIDO"},
    {"AQ", "NOVO VENCIMENTO IGUAL AO ATUAL"},
    {"AR", "VALOR DO TÍTULO ALTERADO INVÁLIDO"},
    {"AS", "SEU NÚMERO ALTERADO INVÁLIDO"},
    {"AU", "DADOS DO SACADO ALTERADOS INVÁLIDOS"},
    {"AV", "DADOS DO SACADOR/AVALISTA ALTERADOS INVÁLIDOS"},
    {"AX", "INSTRUÇÃO JÁ REGISTRADA PARA O TÍTULO"},
    {"AY", "INSTRUÇÃO EM DUPLICIDADE NO ARQUIVO"},
    {"AZ", "SEU NÚMERO DUPLICADO"},
    {"BC", "CÓDIGO DO CEDENTE INVÁLIDO"},
    {"BD", "CEDENTE NÃO CADASTRADO"},
    {"BE", "CEDENTE BLOQUEADO"},
    {"BF", "CONTA DO CEDENTE ENCERRADA"},
    {"BG", "OPERAÇÃO INVÁLIDA"},
    {"BH", "OPERAÇÃO VENCIDA"},
    {"BI", "LIMITE DA OPERAÇÃO EXCEDIDO"},
    {"CB", "TÍTULO POSSUI PROTESTO EFETIVADO/A EFETIVAR"},
    {"CC", "VALOR DE IOF INCOMPATÍVEL COM A ESPÉCIE DO DOCUMENTO"},
    {"CD", "EFETIVAÇÃO DE PROTESTO SEM AGENDA VÁLIDA"},
    {"CE", "TÍTULO NÃO ACEITO - PESSOA FÍSICA"},
    {"CF", "EXCEDE PRAZO MÁXIMO DA ENTRADA AO VENCIMENTO"},
    {"CG", "TÍTULO NÃO ACEITO - POR ANÁLISE DE CRÉDITO"},
    {"CH", "TÍTULO EM ESPERA - EM ANÁLISE PELO BANCO"},
    {"CJ", "ANÁLISE COMERCIAL - SACADO SEM LIMITE"},
    {"CK", "ANÁLISE COMERCIAL - TÍTULO RECUSADO"},
    {"CL", "ANÁLISE COMERCIAL - SACADO COM RESTRIÇÃO"},
    {"CM", "ANÁLISE COMERCIAL - CEDENTE COM RESTRIÇÃO"},
    {"CN", "ANÁLISE COMERCIAL - CONCENTRAÇÃO EXCEDIDA"},
    {"CO", "ANÁLISE COMERCIAL - PRAZO EXCEDIDO"},
    {"CS", "TÍTULO RECUSADO PELA ANÁLISE DE CRÉDITO"},
    {"CT", "TÍTULO EM ANÁLISE DE CRÉDITO"},
    {"CW", "TÍTULO REJEITADO POR DOCUMENTAÇÃO PENDENTE"},
    {"DA", "ANÁLISE COMERCIAL - SACADO DO GRUPO DO CEDENTE"},
    {"DB", "ANÁLISE COMERCIAL - SACADO EM RECUPERAÇÃO JUDICIAL"},
    {"DC", "ANÁLISE COMERCIAL - SACADO COM TÍTULOS VENCIDOS"},
    {"DD", "ANÁLISE COMERCIAL - DOCUMENTO NÃO CONFERE"},
    {"DE", "ANÁLISE COMERCIAL - LASTRO NÃO COMPROVADO"},
    {"DF", "ANÁLISE COMERCIAL - NOTA FISCAL INVÁLIDA"},
    {"DG", "ANÁLISE COMERCIAL - NOTA FISCAL CANCELADA"},
    {"DH", "ANÁLISE COMERCIAL - NOTA FISCAL JÁ UTILIZADA"},
    {"DI", "ANÁLISE COMERCIAL - CHAVE DA NOTA FISCAL INVÁLIDA"},
    {"DJ", "ANÁLISE COMERCIAL - VALOR DA NOTA FISCAL NÃO CONFERE"},
    {"DM", "ANÁLISE COMERCIAL - CEDENTE SEM LIMITE"},
    {"DN", "ANÁLISE COMERCIAL - SACADO NÃO CONFIRMOU A OPERAÇÃO"},
    {"DO", "ANÁLISE COMERCIAL - SACADO CONTESTOU A OPERAÇÃO"},
    {"DP", "DATA DEREFERÊNCIA MENOR QUE DATA DE EMISSÃO DO TÍTULO"},
    {"DT", "DATA DE REFERÊNCIA INVÁLIDA"},
    {"EB", "HSBC NÃO ACEITA ENDEREÇO SACADO COM MAIS DE 38 CARACTERES"},
    {"G1", "ENDEREÇO DO SACADOR/AVALISTA NÃO INFORMADO"},
    {"G2", "CEP DO SACADOR/AVALISTA INVÁLIDO"},
    {"G3", "CIDADE DO SACADOR/AVALISTA NÃO INFORMADA"},
    {"G4", "UNIDADE DA FEDERAÇÃO DO SACADOR/AVALISTA INVÁLIDA"},
    {"HA", "TÍTULO SEM ACEITE"},
    {"HB", "TÍTULO AGUARDANDO ACEITE"},
    {"HC", "TÍTULO COM ACEITE RECUSADO"},
    {"HD", "TÍTULO COM ACEITE"},
};

const Motivo kABCBrasilTarifas[] = {
    {"01", "Tarifa de Extrato de Posição"},
    {"02", "Tarifa de Manutenção de Título Vencido"},
    {"03", "Tarifa de Sustação"},
    {"04", "Tarifa de Protesto"},
    {"05", "Tarifa de Outras Instruções"},
    {"06", "Tarifa de Outras Ocorrências"},
    {"07", "Tarifa de Envio de Duplicata ao Sacado"},
    {"08", "Custas de Protesto"},
    {"09", "Custas de Sustação de Protesto"},
    {"10", "Custas de Cartório Distribuidor"},
    {"11", "Custas de Edital"},
    {"12", "Tarifa Sobre Devolução de Título Vencido"},
    {"13", "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {"16", "Tarifa Sobre Informações Via Fax"},
    {"17", "Tarifa Sobre Prorrogação de Vencimento"},
    {"18", "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {"20", "Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {"96", "Tarifa Sobre Instruções – Mês anterior"},
    {"97", "Tarifa Sobre Baixas – Mês anterior"},
    {"98", "Tarifa Sobre Entradas – Mês anterior"},
    {"99", "Tarifa Sobre Instruções de Protesto/Sustação – Mês anterior"},
};

const Motivo kABCBrasilLiquidacoes[] = {
    {"01", "Por Saldo"},
    {"02", "Por Conta"},
    {"03", "No Próprio Banco"},
    {"04", "Compensação Eletrônica"},
    {"05", "Compensação Convencional"},
    {"06", "Por Meio Eletrônico"},
    {"07", "Após Feriado Local"},
    {"08", "Em Cartório"},
    {"09", "Comandada Banco"},
    {"10", "Comandada Cliente Arquivo"},
    {"11", "Comandada Cliente On-line"},
    {"12", "Decurso Prazo - Cliente"},
    {"13", "Decurso Prazo - Banco"},
    {"14", "Protestado"},
    {"15", "Título Excluído"},
};

template <std::size_t N>
QString Procurar(const Motivo (&tabela)[N], const QString& codigo)
{
    for (const Motivo& m : tabela)
        if (codigo == QLatin1String(m.codigo))
            return QString::fromUtf8(m.texto);
    return QString();
}

// Each row of a CNAB 240 segment begins alike; the counter numbers the segments of the batch.
const QString kCRLF = u"\r\n"_s;

// The face value in ten-thousandths added to a running total.
void Somar(platform::Currency& total, platform::Currency valor)
{
    total = total + valor;
}

QString Dias(qint64 dias, int largura)
{
    // The text of the count filled with zeros on the left; a longer one keeps its first digits.
    return doda::PadLeft(QString::number(dias), largura, u'0');
}

QString Cep(const QString& cep)
{
    return OnlyNumber(cep);
}

QString CodigoPessoa(TDODaPessoa pessoa)
{
    switch (pessoa) {
    case TDODaPessoa::pFisica: return u"1"_s;
    case TDODaPessoa::pJuridica: return u"2"_s;
    case TDODaPessoa::pOutras: return u"9"_s;
    default: return u"0"_s;
    }
}

} // namespace

TDODaBancoABCBrasil::TDODaBancoABCBrasil(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Numero = 246;
    Digito = 2;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 8;
    TamanhoCarteira = 3;
    Nome = u"ABC Brasil"_s;
    ContadorRegistrosLote = 0;
}

QString TDODaBancoABCBrasil::TextoLocalPagamento()
{
    return u"Pagavel em toda rede bancaria"_s;
}

QString TDODaBancoABCBrasil::CalcularDigitoNossoNumero(TDODaTitulo& titulo)
{
    CalcDigito.Reset();
    CalcDigito.FormulaDigito = TDODaCalcDigFormula::frModulo10;
    CalcDigito.MultiplicadorInicial = 2;
    CalcDigito.MultiplicadorFinal = 1;
    CalcDigito.Documento = Cedente().Agencia() + titulo.Carteira()
                           + doda::PadLeft(titulo.NossoNumero(), TamanhoMaximoNossoNum, u'0');
    CalcDigito.Calcular();
    return QString::number(CalcDigito.DigitoFinal());
}

QString TDODaBancoABCBrasil::MontarCampoLivre(const TDODaTitulo& titulo)
{
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const TDODaCedente& c = Cedente();
    return doda::PadLeft(c.Agencia(), 4, u'0') + doda::PadLeft(titulo.Carteira(), 3, u'0')
           + doda::PadLeft(c.Operacao, 7, u'0') + doda::PadLeft(titulo.NossoNumero(), 10, u'0')
           + CalcularDigitoNossoNumero(t);
}

QString TDODaBancoABCBrasil::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + titulo.Carteira() + u'/'
           + doda::PadLeft(titulo.NossoNumero(), 10, u'0') + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoABCBrasil::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoABCBrasil::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    ContadorRegistrosLote = 0;
    QuantidadeSimples = QuantidadeVinculada = QuantidadeCaucionada = QuantidadeDescontada = 0;
    ValorSimples = ValorVinculada = ValorCaucionada = ValorDescontada = platform::Currency();

    const TDODaCedente& c = Cedente();
    const QDateTime agora = Boleto().Agora();
    const QString inscricao = c.TipoInscricao == TDODaPessoaCedente::pJuridica ? u"2"_s : u"1"_s;
    const QString documento = OnlyCPFCNPJAlphaNum(c.CNPJCPF());
    const QString nome = Maiusculas(TiraAcentos(c.Nome.left(30)));

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Fixo(1, 8, u"24600000"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, inscricao, u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF do cedente"_s)
        .Alfa(33, 52, c.Convenio, u"Convênio"_s)
        .Alfa(53, 72, c.Convenio, u"Convênio"_s)
        .Alfa(73, 102, nome, u"Nome do cedente"_s)
        .Alfa(103, 132, u"BANCO ABC BRASIL"_s, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Fixo(164, 166, u"040"_s)
        .Fixo(167, 171, u"00000"_s)
        .Brancos(172, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Fixo(1, 3, u"246"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Fixo(14, 16, u"030"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, inscricao, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF do cedente"_s)
        .Alfa(34, 53, c.Convenio, u"Convênio"_s)
        .Alfa(54, 73, c.Convenio, u"Convênio"_s)
        .Alfa(74, 103, nome, u"Nome do cedente"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Brancos(208, 240);
    return a.Texto() + kCRLF + l.Texto();
}

QString TDODaBancoABCBrasil::MontarMensagemSegmentoS(const TDODaTitulo& titulo) const
{
    if (titulo.Mensagem.isEmpty())
        return QString(140, u' ');
    return PadRight(titulo.Mensagem.at(0), 70) + PadRight(titulo.Mensagem.value(1), 70);
}

QString TDODaBancoABCBrasil::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    QString movimento;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: movimento = u"02"_s; break;
    case T::toRemessaConcederAbatimento: movimento = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: movimento = u"05"_s; break;
    case T::toRemessaAlterarVencimento: movimento = u"06"_s; break;
    case T::toRemessaConcederDesconto: movimento = u"07"_s; break;
    case T::toRemessaCancelarDesconto: movimento = u"08"_s; break;
    case T::toRemessaProtestar: movimento = u"09"_s; break;
    case T::toRemessaSustarProtestoBaixarTitulo: movimento = u"10"_s; break;
    case T::toRemessaSustarProtestoManterCarteira: movimento = u"11"_s; break;
    case T::toRemessaRecusaAlegacaoSacado: movimento = u"30"_s; break;
    default: movimento = u"01"_s; break;
    }
    const QString digito = CalcularDigitoNossoNumero(titulo);

    // Kinds of collection the bank does not know are written and counted as simple collection.
    QString carteira;
    switch (titulo.CaracTitulo) {
    case TDODaCaracTitulo::tcVinculada:
        carteira = u"5"_s;
        ++QuantidadeVinculada;
        Somar(ValorVinculada, titulo.ValorDocumento());
        break;
    case TDODaCaracTitulo::tcCaucionada:
        carteira = u"3"_s;
        ++QuantidadeCaucionada;
        Somar(ValorCaucionada, titulo.ValorDocumento());
        break;
    case TDODaCaracTitulo::tcDescontada:
        carteira = u"4"_s;
        ++QuantidadeDescontada;
        Somar(ValorDescontada, titulo.ValorDocumento());
        break;
    default:
        carteira = u"1"_s;
        ++QuantidadeSimples;
        Somar(ValorSimples, titulo.ValorDocumento());
        break;
    }

    c.TipoCarteira = TDODaTipoCarteira::tctRegistrada;
    c.TipoDocumento = TDODaTipoDocumento::Escritural;
    c.ResponEmissao = TDODaResponEmissao::tbCliEmite;
    const QString distribuicao = c.IdentDistribuicao == TDODaIdentDistribuicao::tbBancoDistribui ? u"1"_s : u"2"_s;

    titulo.Instrucao1 = TrimCtrl(titulo.Instrucao1);
    titulo.Instrucao2 = TrimCtrl(titulo.Instrucao2);

    const bool juros = titulo.ValorMoraJuros > 0;
    const QDate dataJuros = juros ? titulo.DataMoraJuros : QDate();
    const bool desconto = Positivo(titulo.ValorDesconto) && titulo.DataDesconto.isValid();

    QString diasProtesto = u"00"_s;
    if (titulo.DataProtesto().isValid() && titulo.Vencimento().isValid() && titulo.DataProtesto() > titulo.Vencimento()) {
        if (titulo.Instrucao1.isEmpty())
            titulo.Instrucao1 = u"1"_s;
        else if (!QStringList{u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"9"_s}.contains(titulo.Instrucao1))
            throw platform::Exception(u"Código de protesto informado incorretamente!"_s);
        diasProtesto = Dias(titulo.Vencimento().daysTo(titulo.DataProtesto()), 2);
    } else {
        titulo.Instrucao1 = u"3"_s;
    }
    if (titulo.Instrucao2.isEmpty())
        titulo.Instrucao2 = u"2"_s;
    else if (!QStringList{u"1"_s, u"2"_s, u"3"_s}.contains(titulo.Instrucao2))
        throw platform::Exception(u"Código de Baixa/Devolução informado incorretamente!"_s);
    QString diasBaixa = u"000"_s;
    if (titulo.DataBaixa.isValid() && titulo.Vencimento().isValid())
        diasBaixa = Dias(std::abs(titulo.Vencimento().daysTo(titulo.DataBaixa)), 3);

    const QString tipoSacado = CodigoPessoa(sacado.Pessoa);
    QString tipoAvalista = u"0"_s;
    if (!avalista.CNPJCPF.isEmpty())
        tipoAvalista = avalista.Pessoa == TDODaPessoa::pNenhum ? u" "_s : CodigoPessoa(avalista.Pessoa);
    const QString endereco =
        TrimCtrl(TrimCtrl(sacado.Logradouro) + u' ' + TrimCtrl(sacado.Numero) + TrimCtrl(sacado.Complemento)).left(40);
    const QString cep = Cep(sacado.CEP);

    auto segmento = [this, &movimento](const QString& letra) {
        ++ContadorRegistrosLote;
        TDODaRegistroCNAB r = Registro(u"Segmento "_s + letra + u" CNAB 240"_s, 240);
        r.Fixo(1, 3, u"246"_s)
            .Fixo(4, 7, u"0001"_s)
            .Fixo(8, 8, u"3"_s)
            .Num(9, 13, ContadorRegistrosLote, u"Número do registro no lote"_s)
            .Fixo(14, 14, letra)
            .Brancos(15, 15)
            .Fixo(16, 17, movimento, u"Código de movimento"_s);
        return r;
    };

    TDODaRegistroCNAB p = segmento(u"P"_s);
    p.Alfa(18, 37, c.Convenio, u"Convênio"_s)
        .Fixo(38, 38, u"5"_s)
        .Fixo(39, 41, u"000"_s)
        .Fixo(42, 43, u"00"_s)
        .Num(44, 46, c.Modalidade, u"Modalidade"_s)
        .Num(47, 56, titulo.NossoNumero(), u"Nosso número"_s)
        .Fixo(57, 57, digito, u"Dígito do nosso número"_s)
        .Fixo(58, 58, carteira, u"Carteira"_s)
        .Fixo(59, 59, u"1"_s)
        .Fixo(60, 60, u"2"_s)
        .Fixo(61, 61, u"2"_s)
        .Fixo(62, 62, distribuicao, u"Distribuição"_s)
        .Alfa(63, 77, titulo.SeuNumero.left(15), u"Seu número"_s)
        .Data(78, 85, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 105, u"00000"_s)
        .Fixo(106, 106, u"0"_s)
        .Fixo(107, 108, u"02"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"S"_s : u"N"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, juros ? u"1"_s : u"3"_s, u"Código de juros"_s)
        .Data(119, 126, dataJuros, u"Data de juros"_s)
        .Num(127, 141, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Fixo(142, 142, desconto ? u"1"_s : u"0"_s, u"Código do desconto"_s)
        .Data(143, 150, desconto ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.NossoNumero() + digito, u"Identificação do título na empresa"_s)
        .Fixo(221, 221, titulo.Instrucao1, u"Código de protesto"_s)
        .Fixo(222, 223, diasProtesto, u"Prazo de protesto"_s)
        .Fixo(224, 224, titulo.Instrucao2, u"Código de baixa"_s)
        .Fixo(225, 227, diasBaixa, u"Prazo de baixa"_s)
        .Fixo(228, 229, u"09"_s)
        .Zeros(230, 239)
        .Brancos(240, 240);

    TDODaRegistroCNAB q = segmento(u"Q"_s);
    q.Fixo(18, 18, tipoSacado, u"Tipo de inscrição do sacado"_s)
        .Num(19, 33, TrimCtrl(OnlyCPFCNPJAlphaNum(sacado.CNPJCPF)), u"CNPJ/CPF do sacado"_s)
        .Alfa(34, 73, TrimCtrl(sacado.NomeSacado), u"Nome do sacado"_s)
        .Alfa(74, 113, endereco, u"Endereço do sacado"_s)
        .Alfa(114, 128, TrimCtrl(sacado.Bairro), u"Bairro do sacado"_s)
        .Num(129, 133, cep.left(5), u"CEP do sacado"_s)
        .Num(134, 136, cep.mid(5, 3), u"Sufixo do CEP do sacado"_s)
        .Alfa(137, 151, TrimCtrl(sacado.Cidade), u"Cidade do sacado"_s)
        .Alfa(152, 153, sacado.UF, u"UF do sacado"_s)
        .Fixo(154, 154, tipoAvalista, u"Tipo de inscrição do avalista"_s)
        .Num(155, 169, TrimCtrl(OnlyCPFCNPJAlphaNum(avalista.CNPJCPF)), u"CNPJ/CPF do avalista"_s)
        .Alfa(170, 209, avalista.NomeAvalista, u"Nome do avalista"_s)
        .Fixo(210, 212, u"000"_s)
        .Brancos(213, 240);

    const bool multa = titulo.PercentualMulta > 0;
    TDODaRegistroCNAB r = segmento(u"R"_s);
    r.Fixo(18, 18, u"0"_s)
        .Zeros(19, 41)
        .Fixo(42, 42, u"0"_s)
        .Zeros(43, 65)
        .Fixo(66, 66, multa ? u"2"_s : u"0"_s, u"Código da multa"_s)
        .Data(67, 74, multa ? titulo.DataMulta : QDate(), u"Data da multa"_s)
        .Num(75, 89, multa ? RoundToEven(titulo.PercentualMulta * 10000) : 0, u"Multa"_s)
        .Brancos(90, 240);

    TDODaRegistroCNAB s = segmento(u"S"_s);
    s.Fixo(18, 18, u"1"_s)
        .Fixo(19, 20, u"01"_s)
        .Fixo(21, 160, MontarMensagemSegmentoS(titulo), u"Mensagem"_s)
        .Fixo(161, 162, u"01"_s)
        .Brancos(163, 240);

    QString texto = p.Texto() + kCRLF + q.Texto() + kCRLF + r.Texto() + kCRLF + s.Texto();

    const TDODaListadeNFes& nfes = titulo.ListaDadosNFe();
    if (nfes.Count() > 0) {
        TDODaRegistroCNAB y = segmento(u"Y"_s);
        y.Fixo(18, 19, u"52"_s);
        for (int i = 0; i < 2; ++i) {
            const int de = 20 + i * 82;
            if (i < nfes.Count()) {
                const TDODaDadosNFe& n = nfes[i];
                y.Alfa(de, de + 14, n.NumNFe, u"Número da nota fiscal"_s)
                    .Valor(de + 15, de + 29, n.ValorNFe, u"Valor da nota fiscal"_s)
                    .Data(de + 30, de + 37, n.EmissaoNFe, u"Emissão da nota fiscal"_s)
                    .Alfa(de + 38, de + 81, n.ChaveNFe, u"Chave da nota fiscal"_s);
            } else {
                y.Brancos(de, de + 14).Zeros(de + 15, de + 81);
            }
        }
        y.Brancos(184, 240);
        texto += kCRLF + y.Texto();
    }
    return texto;
}

QString TDODaBancoABCBrasil::GerarTrailerRemessaCNAB240(QStringList&)
{
    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Fixo(1, 8, u"24600015"_s)
        .Brancos(9, 17)
        .Num(18, 23, ContadorRegistrosLote + 2, u"Registros do lote"_s)
        .Num(24, 29, QuantidadeSimples, u"Títulos em cobrança simples"_s)
        .Valor(30, 46, ValorSimples, u"Valor em cobrança simples"_s)
        .Num(47, 52, QuantidadeVinculada, u"Títulos em cobrança vinculada"_s)
        .Valor(53, 69, ValorVinculada, u"Valor em cobrança vinculada"_s)
        .Num(70, 75, QuantidadeCaucionada, u"Títulos em cobrança caucionada"_s)
        .Valor(76, 92, ValorCaucionada, u"Valor em cobrança caucionada"_s)
        .Num(93, 98, QuantidadeDescontada, u"Títulos em cobrança descontada"_s)
        .Valor(99, 115, ValorDescontada, u"Valor em cobrança descontada"_s)
        .Brancos(116, 240);

    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Fixo(1, 3, u"246"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, ContadorRegistrosLote + 4, u"Registros do arquivo"_s)
        .Fixo(30, 35, u"000000"_s)
        .Brancos(36, 240);
    return l.Texto() + kCRLF + a.Texto();
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoABCBrasil::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Alfa(27, 46, c.CodigoTransmissao, u"Código de transmissão"_s)
        .Alfa(47, 76, c.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, Nome, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Brancos(101, 394)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoABCBrasil::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& c = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    QString inscricao, documento;
    if (!avalista.CNPJCPF.isEmpty()) {
        inscricao = avalista.Pessoa == TDODaPessoa::pFisica ? u"03"_s : u"04"_s;
        documento = OnlyCPFCNPJAlphaNum(avalista.CNPJCPF);
    } else {
        inscricao = c.TipoInscricao == TDODaPessoaCedente::pFisica ? u"01"_s : u"02"_s;
        documento = OnlyCPFCNPJAlphaNum(c.CNPJCPF());
    }

    // A fine of fixed value holds the amount; a percentage is written with four decimals.
    QString codigoMulta = u"0"_s;
    qint64 multa = 0;
    if (titulo.MultaValorFixo) {
        codigoMulta = u"1"_s;
        multa = RoundToEven(titulo.PercentualMulta * 100);
    } else if (titulo.PercentualMulta > 0) {
        codigoMulta = u"2"_s;
        multa = RoundToEven(titulo.PercentualMulta * 10000);
    }

    QString carteira = u"0"_s;
    switch (StrToIntDef(titulo.Carteira().trimmed(), 0)) {
    case 4:
    case 110: carteira = u"4"_s; break;
    case 6:
    case 121: carteira = u"6"_s; break;
    default: break;
    }

    QString ocorrencia;
    switch (titulo.OcorrenciaOriginal().Tipo) {
    case T::toRemessaBaixar: ocorrencia = u"02"_s; break;
    case T::toRemessaConcederAbatimento: ocorrencia = u"04"_s; break;
    case T::toRemessaCancelarAbatimento: ocorrencia = u"05"_s; break;
    case T::toRemessaAlterarVencimento: ocorrencia = u"06"_s; break;
    case T::toRemessaProtestar: ocorrencia = u"09"_s; break;
    case T::toRemessaNaoProtestar: ocorrencia = u"10"_s; break;
    case T::toRemessaSustarProtesto: ocorrencia = u"18"_s; break;
    case T::toRemessaAlterarValorTitulo: ocorrencia = u"47"_s; break;
    default: ocorrencia = u"01"_s; break;
    }

    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"}, {"RC", "05"},
                     {"AS", "08"}, {"DS", "12"}, {"CC", "31"},  {"OUT", "99"}};
    QString especie = titulo.EspecieDoc;
    for (const auto& e : kEspecies)
        if (titulo.EspecieDoc == QLatin1String(e.especie))
            especie = QLatin1String(e.codigo);

    qint64 diasProtesto = titulo.DiasDeProtesto();
    if (diasProtesto == 0 && titulo.DataProtesto().isValid() && titulo.Vencimento().isValid())
        diasProtesto = titulo.Vencimento().daysTo(titulo.DataProtesto());

    const QString endereco =
        TiraAcentos(sacado.Logradouro) + u' ' + sacado.Numero + u' ' + sacado.Complemento;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, inscricao, u"Tipo de inscrição"_s)
        .Num(4, 17, documento, u"CNPJ/CPF"_s)
        .Alfa(18, 37, c.CodigoTransmissao, u"Código de transmissão"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 72, titulo.NossoNumero(), u"Nosso número"_s)
        .Fixo(73, 73, CalcularDigitoNossoNumero(titulo), u"Dígito do nosso número"_s)
        .Brancos(74, 89)
        .Fixo(90, 90, codigoMulta, u"Código da multa"_s)
        .Num(91, 103, multa, u"Multa"_s)
        .Fixo(104, 105, multa > 0 ? u"01"_s : u"00"_s, u"Dias da multa"_s)
        .Brancos(106, 107)
        .Fixo(108, 108, carteira, u"Carteira"_s)
        .Fixo(109, 110, ocorrencia, u"Ocorrência"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Num(140, 142, Numero, u"Banco cobrador"_s)
        .Fixo(143, 146, u"0000"_s)
        .Fixo(147, 147, u"0"_s)
        .Alfa(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 158, diasProtesto > 0 ? u"00"_s : u"10"_s, u"Instrução 1"_s)
        .Fixo(159, 160, u"00"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros de mora"_s)
        .Data(174, 179, titulo.DataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, sacado.Pessoa == TDODaPessoa::pFisica ? u"01"_s : u"02"_s, u"Tipo de inscrição do sacado"_s)
        .Num(221, 234, OnlyCPFCNPJAlphaNum(sacado.CNPJCPF), u"CNPJ/CPF do sacado"_s)
        .Alfa(235, 264, TiraAcentos(sacado.NomeSacado), u"Nome do sacado"_s)
        .Brancos(265, 274)
        .Alfa(275, 314, endereco, u"Endereço do sacado"_s)
        .Alfa(315, 326, TiraAcentos(sacado.Bairro), u"Bairro do sacado"_s)
        .Num(327, 334, Cep(sacado.CEP), u"CEP do sacado"_s)
        .Alfa(335, 349, TiraAcentos(sacado.Cidade), u"Cidade do sacado"_s)
        .Alfa(350, 351, TiraAcentos(sacado.UF), u"UF do sacado"_s)
        .AlfaDireita(352, 381, avalista.NomeAvalista, u"Nome do avalista"_s)
        .Brancos(382, 391)
        .Num(392, 393, diasProtesto > 0 ? diasProtesto : 0, u"Dias de protesto"_s)
        .Fixo(394, 394, u"0"_s)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));

    if (!avalista.CNPJCPF.isEmpty())
        GerarRegistroAvalista400(titulo, linhas);
    GerarRegistroMensagens400(titulo, linhas);
    if (titulo.ListaDadosNFe().Count() > 0)
        GerarRegistrosNFe400(titulo, linhas);
}

void TDODaBancoABCBrasil::GerarRegistroAvalista400(const TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaSacadoAvalista& a = titulo.Sacado().SacadoAvalista();
    TDODaRegistroCNAB r = Registro(u"Avalista CNAB 400"_s, 400);
    r.Fixo(1, 1, u"5"_s)
        .Brancos(2, 121)
        .Fixo(122, 123, a.Pessoa == TDODaPessoa::pFisica ? u"03"_s : u"04"_s, u"Tipo de inscrição do avalista"_s)
        .Num(124, 137, OnlyCPFCNPJAlphaNum(a.CNPJCPF), u"CNPJ/CPF do avalista"_s)
        .Alfa(138, 177, TiraAcentos(a.Logradouro) + u' ' + a.Numero + u' ' + a.Complemento, u"Endereço do avalista"_s)
        .Alfa(178, 189, TiraAcentos(a.Bairro), u"Bairro do avalista"_s)
        .Num(190, 197, Cep(a.CEP), u"CEP do avalista"_s)
        .Alfa(198, 212, TiraAcentos(a.Cidade), u"Cidade do avalista"_s)
        .Alfa(213, 214, TiraAcentos(a.UF), u"UF do avalista"_s)
        .Brancos(215, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoABCBrasil::GerarRegistroMensagens400(const TDODaTitulo& titulo, QStringList& linhas)
{
    const QStringList& lista = titulo.Informativo.join(QString()).isEmpty() ? titulo.Mensagem : titulo.Informativo;
    if (lista.join(QString()).isEmpty())
        return;
    TDODaRegistroCNAB r = Registro(u"Mensagem CNAB 400"_s, 400);
    r.Fixo(1, 2, u"20"_s);
    for (int i = 0; i < 5; ++i)
        r.Alfa(3 + i * 69, 71 + i * 69, TiraAcentos(lista.value(i)), u"Mensagem %1"_s.arg(i + 1));
    r.Brancos(348, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoABCBrasil::GerarRegistrosNFe400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaListadeNFes& nfes = titulo.ListaDadosNFe();
    for (int primeira = 0; primeira < nfes.Count(); primeira += 3) {
        TDODaRegistroCNAB r = Registro(u"Notas fiscais CNAB 400"_s, 400);
        r.Fixo(1, 1, u"4"_s);
        for (int i = 0; i < 3; ++i) {
            const int de = 2 + i * 80;
            if (primeira + i < nfes.Count()) {
                const TDODaDadosNFe& n = nfes[primeira + i];
                r.Alfa(de, de + 14, n.NumNFe, u"Número da nota fiscal"_s)
                    .Valor(de + 15, de + 27, n.ValorNFe, u"Valor da nota fiscal"_s)
                    .Data(de + 28, de + 35, n.EmissaoNFe, u"Emissão da nota fiscal"_s)
                    .Num(de + 36, de + 79, n.ChaveNFe, u"Chave da nota fiscal"_s);
            } else {
                r.Brancos(de, de + 14).Zeros(de + 15, de + 79);
            }
        }
        r.Brancos(242, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(r.Texto());
    }
}

void TDODaBancoABCBrasil::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s).Brancos(2, 394).Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- return files

void TDODaBancoABCBrasil::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    if (!linhas.first().startsWith(u"246"_s))
        throw platform::Exception(boleto.NomeArqRetorno + u" não é um arquivo de retorno do banco"_s + kCRLF
                                  + u"Banco ABC Brasil"_s);
    apoio::ConferirTrailer(linhas, boleto.NomeArqRetorno, true);

    const TDODaLinhaCNAB h(linhas.first(), 0);
    const QString nome = h.Alfa(73, 102);
    const QString documento = OnlyCPFCNPJAlphaNum(h.Alfa(19, 32)).right(14);
    const QString convenio = h.Alfa(33, 52);
    const bool fisica = StrToIntDef(h.Alfa(18, 18), 0) == 1;

    // The beneficiary takes the file's data only when asked to; otherwise the file must be its own.
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.CodigoCedente = convenio;
        cedente.SetCNPJCPF(documento);
        cedente.TipoInscricao = fisica ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    } else if (documento != OnlyCPFCNPJAlphaNum(cedente.CNPJCPF())) {
        throw platform::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    }

    boleto.LimparListadeBoletos();
    boleto.DataArquivo = DataDe(h.Alfa(144, 145), h.Alfa(146, 147), h.Alfa(148, 151));
    boleto.NumeroArquivo = StrToIntDef(h.Alfa(158, 163).trimmed(), 0);

    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s) {
            TDODaTitulo& t = boleto.AdicionarTitulo();
            titulo = &t;
            t.SetNossoNumero(l.Alfa(47, 46 + TamanhoMaximoNossoNum));
            t.SetCarteira(l.Alfa(58, 58));
            t.SeuNumero = l.Alfa(59, 73);
            t.NumeroDocumento = t.SeuNumero;
            t.SetVencimento(DataDe(l.Alfa(74, 75), l.Alfa(76, 77), l.Alfa(78, 81)));
            t.SetValorDocumento(l.Valor(82, 96));
            t.Sacado().Pessoa = l.Alfa(133, 133) == u"1"_s ? TDODaPessoa::pFisica : TDODaPessoa::pJuridica;
            t.Sacado().CNPJCPF = l.Alfa(134, 148).trimmed();
            t.Sacado().NomeSacado = l.Alfa(149, 188).trimmed();
            t.ValorDespesaCobranca = l.Valor(199, 213);

            // The occurrence and its motives (a DDA refusal carries one eight-character code).
            t.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(16, 17), 0));
            t.MotivoRejeicaoComando.clear();
            t.DescricaoMotivoRejeicaoComando.clear();
            if (t.OcorrenciaOriginal().Tipo == T::toRetornoTituloDDARecusadoCIP) {
                apoio::AdicionarMotivo(t, l.Alfa(214, 221), l.Alfa(214, 221));
            } else {
                for (int coluna = 214; coluna <= 222; coluna += 2) {
                    const QString codigo = l.Alfa(coluna, coluna + 1);
                    if (codigo.trimmed().isEmpty() || codigo.trimmed() == u"00"_s)
                        continue;
                    apoio::AdicionarMotivo(t, codigo, DescricaoMotivoRejeicaoCNAB240(t.OcorrenciaOriginal().Tipo, codigo));
                }
            }
        } else if (segmento == u"U"_s && titulo) {
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorPago = l.Valor(78, 92);
            titulo->ValorRecebido = titulo->ValorPago;
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            titulo->DataOcorrencia = DataDe(l.Alfa(138, 139), l.Alfa(140, 141), l.Alfa(142, 145));
            titulo->DataCredito = DataDe(l.Alfa(146, 147), l.Alfa(148, 149), l.Alfa(150, 153));
        }
    }
}

void TDODaBancoABCBrasil::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw platform::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    apoio::ConferirTrailer(linhas, boleto.NomeArqRetorno, false);

    const TDODaLinhaCNAB d(linhas.at(1), 1);
    const QString codigo = d.Alfa(18, 37);
    boleto.DataArquivo = DataDe(h.Alfa(95, 96), h.Alfa(97, 98), h.Alfa(99, 100));
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = TrimCtrl(h.Alfa(47, 76));
        cedente.SetCNPJCPF(TrimCtrl(d.Alfa(4, 17)));
        cedente.CodigoCedente = TrimCtrl(codigo);
        cedente.TipoInscricao = StrToIntDef(d.Alfa(2, 3), 0) == 1 ? TDODaPessoaCedente::pFisica
                                                                  : TDODaPessoaCedente::pJuridica;
    }
    if (TrimCtrl(cedente.CodigoCedente) != TrimCtrl(codigo))
        throw platform::Exception(u"O Código de cedente do arquivo %1 não é o mesmo do componente %2."_s.arg(
            codigo, cedente.CodigoCedente));

    boleto.LimparListadeBoletos();
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& t = boleto.AdicionarTitulo();
        t.SeuNumero = l.Alfa(38, 62);
        t.SetNossoNumero(l.Alfa(63, 62 + TamanhoMaximoNossoNum));
        t.SetCarteira(l.Alfa(83, 85));
        t.NumeroDocumento = l.Alfa(117, 126);
        t.OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(StrToIntDef(l.Alfa(109, 110), 0));
        t.DataOcorrencia = DataDe(l.Alfa(111, 112), l.Alfa(113, 114), l.Alfa(115, 116));
        switch (StrToIntDef(l.Alfa(174, 175), 0)) {
        case 1: t.EspecieDoc = u"DM"_s; break;
        case 2: t.EspecieDoc = u"NP"_s; break;
        case 3: t.EspecieDoc = u"CH"_s; break;
        case 4: t.EspecieDoc = u"LC"_s; break;
        case 5: t.EspecieDoc = u"RC"_s; break;
        case 8: t.EspecieDoc = u"AS"_s; break;
        case 12: t.EspecieDoc = u"DS"_s; break;
        case 31: t.EspecieDoc = u"CC"_s; break;
        case 99: t.EspecieDoc = u"OUT"_s; break;
        default: break;
        }
        switch (apoio::NumeroEstrito(l.Alfa(108, 108))) {
        case 1: t.CaracTitulo = TDODaCaracTitulo::tcSimples; break;
        case 2: t.CaracTitulo = TDODaCaracTitulo::tcVinculada; break;
        case 3: t.CaracTitulo = TDODaCaracTitulo::tcCaucionada; break;
        case 4: t.CaracTitulo = TDODaCaracTitulo::tcDescontada; break;
        default: break;
        }
        if (StrToIntDef(l.Alfa(147, 152), 0) != 0)
            t.SetVencimento(DataDe(l.Alfa(147, 148), l.Alfa(149, 150), l.Alfa(151, 152)));
        t.SetValorDocumento(l.Valor(153, 165));
        t.ValorDespesaCobranca = l.Valor(176, 188);
        t.ValorIOF = l.Valor(215, 227);
        t.ValorAbatimento = l.Valor(228, 240);
        t.ValorDesconto = l.Valor(241, 253);
        t.ValorRecebido = l.Valor(254, 266);
        t.ValorMoraJuros = l.Valor(267, 279).toDouble();
        if (StrToIntDef(l.Alfa(386, 391), 0) != 0)
            t.DataCredito = DataDe(l.Alfa(386, 387), l.Alfa(388, 389), l.Alfa(390, 391));

        const T tipo = t.OcorrenciaOriginal().Tipo;
        if (tipo == T::toRetornoBaixaRejeitada || tipo == T::toRetornoInstrucaoRejeitada
            || tipo == T::toRetornoRegistroRecusado) {
            for (int coluna = 378; coluna <= 382; coluna += 2) {
                const QString motivo = l.Alfa(coluna, coluna + 1);
                if (motivo != u"00"_s)
                    apoio::AdicionarMotivo(t, motivo, DescricaoMotivoRejeicaoCNAB240(tipo, motivo));
            }
        }
    }
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoABCBrasil::CodigoParaTipoOcorrencia(int codigo)
{
    const T proprio = IsCNAB240() ? apoio::TipoDe(k240, codigo, T::toRetornoOutrasOcorrencias)
                                  : apoio::TipoDe(k400, codigo, T::toRetornoOutrasOcorrencias);
    if (proprio != T::toRetornoOutrasOcorrencias)
        return proprio;
    return apoio::TipoDe(kGeral, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoABCBrasil::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    QString codigo = IsCNAB240() ? apoio::CodigoDe(kCodigo240, tipo, QString()) : apoio::CodigoDe(kCodigo400, tipo, QString());
    if (codigo.isEmpty())
        codigo = apoio::CodigoDe(kCodigoGeral, tipo, QString());
    if (codigo.isEmpty())
        throw platform::Exception(u"Tipo de Ocorrência de Retorno não suportada!"_s);
    return codigo;
}

QString TDODaBancoABCBrasil::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    return apoio::TextoDe(kABCBrasilDescricoes, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0));
}

QString TDODaBancoABCBrasil::DescricaoMotivoRejeicaoCNAB240(TDODaTipoOcorrencia tipo, const QString& motivo)
{
    const QString codigo = TipoOcorrenciaParaCodigo(tipo);
    if (codigo == u"02"_s || codigo == u"03"_s || codigo == u"26"_s || codigo == u"30"_s)
        return Procurar(kABCBrasilRejeicoes, motivo);
    if (codigo == u"28"_s)
        return Procurar(kABCBrasilTarifas, motivo);
    if (codigo == u"06"_s || codigo == u"09"_s || codigo == u"17"_s)
        return Procurar(kABCBrasilLiquidacoes, motivo);
    return motivo + u" - Outros Motivos"_s;
}

} // namespace doda
