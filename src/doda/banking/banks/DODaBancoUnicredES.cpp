#include "DODaBancoUnicredES.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/boleto/EDODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::Literals::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::RestaurarTamanho;
using apoio::Texto;
using apoio::CodigoTipo;
using apoio::TipoDe;

struct TextoCodigo {
    const char* codigo;
    const char* texto;
};

// Texts of the remittance codes, then of the return codes.
const Texto kTextosRemessa[] = {
    {2, "02-Pedido de Baixa"},
    {4, "04-Concessão de Abatimento"},
    {5, "05-Cancelamento de Abatimento concedido"},
    {6, "06-Alteração de vencimento"},
    {9, "09-Pedido de protesto"},
    {11, "11-Sustar protesto e manter em carteira"},
    {22, "22-Alteração do seu número"},
    {23, "23-Alteração de dados do pagador"},
    {25, "25-Sustar protesto e baixar título"},
    {26, "26-Protesto automático"},
    {40, "40-Alteração de status desconto"},
};
const Texto kTextosRetorno[] = {
    {1, "01-Título Protestado Pago em Cartório"},
    {2, "02-Instrução Confirmada"},
    {3, "03-Instrução Rejeitada"},
    {4, "04-Título protestado sustado judicialmente"},
    {6, "06-Liquidação Normal"},
    {7, "07-Título Liquidado em Cartório Com Cheque do Próprio Devedor"},
    {8, "08-Título Protestado Sustado Judicialmente em Definitivo"},
    {9, "09-Liquidação de Título Descontado"},
    {10, "10-Protesto Solicitado"},
    {11, "11-Protesto em Cartório"},
    {12, "12-Sustação Solicitada"},
    {13, "13-Título Utilizado Como Garantia em Operação de Desconto"},
    {14, "14-Título Com Desistência de Garantia em Operação de Desconto"},
};

// Origin of the instruction a return line answers.
const Texto kOrigens[] = {
    {0, "00 – Sem Tipo de Instrução Origem a informar"},
    {1, "01 - Remessa"},
    {2, "02 - Pedido de Baixa"},
    {4, "04 - Concessão de Abatimento"},
    {5, "05 - Cancelamento de Abatimento"},
    {6, "06 - Alteração de vencimento"},
    {8, "08 - Alteração de Seu Número"},
    {9, "09 – Protestar"},
    {10, "10 - Baixa por Decurso de Prazo – Solicitação CIP"},
    {11, "11 - Sustar Protesto e Manter em Carteira"},
    {25, "25 - Sustar Protesto e Baixar Título"},
    {26, "26 – Protesto automático"},
    {31, "31 - Alteração de outros dados (Alteração de dados do pagador)"},
    {40, "40 - Alteração de Carteira"},
};

// Complements (motives) of the return files.
const Texto kComplementosNumericos[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04 - Código de Movimento não permitido para a carteira"},
    {5, "05 - Código de Movimento Inválido"},
    {6, "06 - Número de Inscrição do Beneficiário Inválido"},
    {7, "07 - Agência - Conta Inválida"},
    {8, "08 - Nosso Número Inválido"},
    {9, "09 - Nosso Número Duplicado"},
    {10, "10 - Carteira inválida"},
    {12, "12 - Tipo de Documento Inválido"},
    {15, "15 - Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16 - Data de Vencimento Inválida"},
    {17, "17 - Data de Vencimento Anterior à Data de Emissão"},
    {18, "18 - Vencimento fora do Prazo de Operação"},
    {20, "20 - Valor do Título Inválido"},
    {24, "24 - Data de Emissão Inválida"},
    {25, "25 - Data de Emissão Posterior à data de Entrega"},
    {26, "26 - Código de juros inválido"},
    {27, "27 – Valor de juros inválido"},
    {28, "28 – Código de Desconto inválido"},
    {29, "29 – Valor de Desconto inválido"},
    {30, "30 - Alteração de Dados Rejeitada"},
    {33, "33 - Valor de Abatimento Inválido"},
    {34, "34 - Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37 - Código para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {38, "38 - Prazo para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {39, "39 - Pedido de Protesto Não Permitido para o Título"},
    {40, "40 - Título com Ordem de Protesto Emitida"},
    {41, "41 - Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto ou Instrução de Protesto não confirmada pelo cartório"},
    {45, "45 - Nome do Pagador não informado"},
    {46, "46 - Número de Inscrição do Pagador Inválido"},
    {47, "47 - Endereço do Pagador Não Informado"},
    {48, "48 - CEP Inválido"},
    {52, "52 - Unidade Federativa Inválida"},
    {57, "57 – Código de Multa inválido"},
    {58, "58 – Data de Multa inválido"},
    {59, "59 – Valor / percentual de Multa inválido"},
    {60, "60 - Movimento para Título não Cadastrado"},
    {63, "63 - Entrada para Título já cadastrado"},
    {79, "79 – Data de Juros inválida"},
    {80, "80 – Data de Desconto inválida"},
    {86, "86 - Seu Número Inválido"},
    {101, "101 - Data da apresentação inferior à data de vencimento"},
    {102, "102 - Falta de comprovante da prestação de serviço"},
    {103, "103 - Nome do sacado incompleto/incorreto"},
    {104, "104 - Nome do cedente incompleto/incorreto"},
    {105, "105 - Nome do sacador incompleto/incorreto"},
    {106, "106 - Endereço do sacado insuficiente"},
    {107, "107 - CNPJ/CPF do sacado inválido/incorreto"},
    {108, "108 - CNPJ/CPF incompatível c/ o nome do sacado/sacador/avalista"},
    {109, "109 - CNPJ/CPF do sacado incompatível com o tipo de documento"},
    {110, "110 - CNPJ/CPF do sacador incompatível com a espécie"},
    {111, "111 - Título aceito sem a assinatura do sacado"},
    {112, "112 - Título aceito rasurado ou rasgado"},
    {113, "113 - Título aceito – falta título (ag ced: enviar)"},
    {114, "114 - CEP incorreto"},
    {115, "115 - Praça de pagamento incompatível com endereço"},
    {116, "116 - Falta número do título"},
    {117, "117 - Título sem endosso do cedente ou irregular"},
    {118, "118 - Falta data de emissão do título"},
    {119, "119 - Título aceito: valor por extenso diferente do valor por numérico"},
    {120, "120 - Data de emissão posterior ao vencimento"},
    {121, "121 - Espécie inválida para protesto"},
    {122, "122 - CEP do sacado incompatível com a praça de protesto"},
    {123, "123 - Falta espécie do título"},
    {124, "124 - Saldo maior que o valor do título"},
    {125, "125 - Tipo de endosso inválido"},
    {126, "126 - Devolvido por ordem judicial"},
    {127, "127 - Dados do título não conferem com disquete"},
    {128, "128 - Sacado e Sacador/Avalista são a mesma pessoa"},
    {129, "129 - Corrigir a espécie do título"},
    {130, "130 - Aguardar um dia útil após o vencimento para protestar"},
    {131, "131 - Data do vencimento rasurada"},
    {132, "132 - Vencimento – extenso não confere com número"},
    {133, "133 - Falta data de vencimento no título"},
    {134, "134 - DM/DMI sem comprovante autenticado ou declaração"},
    {135, "135 - Comprovante ilegível para conferência e microfilmagem"},
    {136, "136 - Nome solicitado não confere com emitente ou sacado"},
    {137, "137 - Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {138, "138 - Endereço do sacado igual ao do sacador ou do portador"},
    {139, "139 - Endereço do apresentante incompleto ou não informado"},
    {140, "140 - Rua / Número inexistente no endereço"},
    {141, "141 - Informar a qualidade do endosso (M ou T)"},
    {142, "142 - Falta endosso do favorecido para o apresentante"},
    {143, "143 - Data da emissão rasurada"},
    {144, "144 - Protesto de cheque proibido – motivo 20/25/28/30 ou 35"},
    {145, "145 - Falta assinatura do emitente no cheque"},
    {146, "146 - Endereço do emitente no cheque igual ao do banco sacado"},
    {147, "147 - Falta o motivo da devolução no cheque ou motivo ilegível"},
    {148, "148 - Falta assinatura do sacador no título"},
    {149, "149 - Nome do apresentante não informado/incompleto/incorreto"},
    {150, "150 - Erro de preenchimento do título"},
    {151, "151 - Título com direito de regresso vencido"},
    {152, "152 - Título apresentado em duplicidade"},
    {153, "153 - Título já protestado"},
    {154, "154 - Letra de Câmbio vencida – falta aceite do sacado"},
    {155, "155 - Título – falta tradução por tradutor público"},
    {156, "156 - Falta declaração de saldo assinada no título"},
    {157, "157 - Contrato de Câmbio – falta conta gráfica"},
    {158, "158 - Ausência do Documento Físico"},
    {159, "159 - Sacado Falecido"},
    {160, "160 - Sacado Apresentou Quitação do Título"},
    {161, "161 - Título de outra jurisdição territorial"},
    {162, "162 - Título com emissão anterior à concordata do sacado"},
    {163, "163 - Sacado consta na lista de falência"},
    {164, "164 - Apresentante não aceita publicação de edital"},
    {165, "165 - Dados do sacador em branco ou inválido"},
    {166, "166 - Título sem autorização para protesto por edital"},
    {167, "167 - Valor divergente entre título e comprovante"},
    {168, "168 - Condomínio não pode ser protestado para fins falimentares"},
    {169, "169 - Vedada a intimação por edital para protesto falimentar"},
    {170, "170 - Dados do Cedente em branco ou inválido"},
};
// Codes with letters, compared exactly.
const TextoCodigo kComplementosLetras[] = {
    {"A5", "A5 - Título Liquidado"},
    {"A8", "A8 - Valor do Abatimento Inválido para Cancelamento"},
    {"C0", "C0 – Sistema Intermitente – Entre em contato com sua Cooperativa"},
    {"C1", "C1 - Situação do título Aberto"},
    {"C3", "C3 - Status do Borderô Inválido"},
    {"C4", "C4 - Nome do Beneficiário Inválido"},
    {"C5", "C5 - Documento Inválido"},
    {"C6", "C6 - Instrução não Atualiza Cadastro do Título"},
    {"C7", "C7 – Título não registrado na CIP"},
    {"C8", "C8 – Situação do Borderô inválida"},
    {"C9", "C9 – Título inválido conforme situação CIP"},
    {"C10", "C10 - Protesto: Título precisa estar em Aberto"},
    {"D0", "D0 – Beneficiário não autorizado a operar com produto Desconto"},
    {"D1", "D1 – Alteração de status de desconto não permitido para título"},
    {"D2", "D2 – Operação de desconto não permitida para título vencido"},
    {"D3", "D3 - Alteração de status de desconto não permitido para situação do título"},
    {"E0", "E0 - CEP indicado para o endereço do Pagador não compatível com os Correios"},
    {"E1", "E1 - Logradouro para o endereço do Pagador não compatível com o CEP indicado"},
    {"E2", "E2 – Tipo de logradouro para o endereço do Pagador não compatível o CEP indicado"},
    {"E3", "E3 – Bairro para o endereço do Pagador não compatível com o CEP indicado"},
    {"E4", "E4 – Cidade para o endereço do Pagador não compatível com o CEP indicado"},
    {"E5", "E5 – UF para o endereço do Pagador não compatível com o CEP indicado"},
    {"E6", "E6 – Dados do segmento/registro opcional de endereço do pagador, incompletos no arquivo remessa"},
    {"E7", "E7 – Beneficiário não autorizado a enviar boleto por e-mail"},
    {"E8", "E8 – Indicativo para pagador receber boleto por e-mail sinalizado, porém sem o endereço do e-mail"},
    {"E9", "E9 – Beneficiário não autorizado a enviar títulos para protesto"},
    {"E12", "E12 - Cancelamento de protesto automático não permitido, título não possui configuração de protesto automático"},
    {"E13", "E13 - Configuração de Número de Dias para Protesto, foi informado para cancelamento de protesto automático"},
    {"E14", "E14 - Configuração de Número de Dias para Protesto, não foi informado para protesto automático"},
    {"E15", "E15 - Cancelamento de protesto automático não permitido, para protesto já enviado a cartório"},
    {"E16", "E16 - Código para Protesto inválido"},
    {"E17", "E17 – Instrução não permitida para título descontado"},
    {"E18", "E18 - Configuração de Número de Dias para Protesto, foi informado para opção de não protestar"},
    {"E19", "E19 – Baixa por decurso de prazo foi encaminhada em duplicidade pela CIP"},
    {"E20", "E20 – Títulos com múltiplos pagamentos devem ter permissão para receber qualquer valor de pagamento"},
    {"E21", "E21 – Instrução não permitida para títulos com múltiplos pagamentos"},
    {"E22", "E22 – Funcionalidade para títulos com múltiplos pagamentos não está habilitada"},
    {"E23", "E23 – Quantidade de pagamentos parciais, deve ser 99"},
    {"E24", "E24 – Quantidade de pagamentos parciais não deve ser informado"},
    {"E25", "E25 - Modelo de calculo invalido para titulo com pagamentos parciais"},
    {"E10", "E10 – Instrução \"09 – Protestar\", usada erroneamente para título a vencer ou ainda dentro do período de Carência de \"1 dia\" do vencimento, referente a liquidação por Compensação"},
    {"E11", "E11 - Instrução \"26 – Protesto Automático\", usada erroneamente para título vencido"},
};

// Channels a slip was paid through.
const Texto kUnicredESCanais[] = {
    {0, "000 Sem informação relevante"},
    {161, "161 Internet Banking"},
    {162, "162 ATM"},
    {163, "163 Caixa"},
    {164, "164 Retaguarda"},
    {165, "165 Monitor de TED"},
    {166, "166 Compe"},
    {167, "167 DDA"},
    {168, "168 Banco Correspondente"},
    {190, "190 Lotérica"},
    {234, "234 Agendamento"},
    {268, "268 Mobile"},
    {308, "308 Cartório"},
    {333, "333 Pix"},
};

template <std::size_t N>
const char* UnicredESDeTabela(const Texto (&tabela)[N], int codigo)
{
    for (const Texto& t : tabela)
        if (t.codigo == codigo)
            return t.texto;
    return nullptr;
}

const CodigoTipo kUnicredESRetorno[] = {
    {1, T::toRetornoLiquidadoEmCartorio},
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoInstrucaoRejeitada},
    {4, T::toRetornoSustadoJudicial},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor},
    {8, T::toRetornoProtestoSustadoDefinitivo},
    {9, T::toRetornoLiquidadoTituloDescontado},
    {10, T::toRetornoProtestado},
    {11, T::toRetornoProtestadoEmCartorio},
    {12, T::toRetornoSustacaoSolicitada},
    {13, T::toRetornoTituloDescontado},
    {14, T::toRetornoTituloDescontavel},
};

const CodigoTipo kUnicredESRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {9, T::toRemessaProtestar},
    {11, T::toRemessaSustarProtestoManterCarteira},
    {22, T::toRemessaAlterarSeuNumero},
    {23, T::toRemessaAlterarDadosPagador},
    {25, T::toRemessaSustarProtestoBaixarTitulo},
    {26, T::toRemessaProtestoAutomatico},
    {40, T::toRemessaAlterarStatusDesconto},
};

qint64 UnicredESCentavos(double valor)
{
    return RoundToEven(valor * 100);
}

} // namespace

TDODaBancoUnicredES::TDODaBancoUnicredES(TDODaBanco* AOwner) : TDODaBancoUnicredRS(AOwner)
{
    Digito = 8;
    Nome = u"UNICRED DO BRASIL"_s;
    Numero = 136;
    TamanhoMaximoNossoNum = 10;
    TamanhoAgencia = 4;
    TamanhoConta = 10;
    TamanhoCarteira = 2;
    CodigoSistemaCNAB400 = u"000"_s;
    CodigosMoraAceitos = u"125"_s;
    ModuloMultiplicadorFinal = 9;
    LayoutVersaoLote = 44;
    LayoutVersaoArquivo = 85;
}

QString TDODaBancoUnicredES::MontarTextoCalculoNossoNumero(TDODaTitulo& titulo)
{
    return titulo.NossoNumero();
}

QString TDODaBancoUnicredES::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    return titulo.NossoNumero() + u'-' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoUnicredES::CodigoProtesto(const TDODaTitulo& titulo)
{
    // By the ordinal of the protest kind: 4 is "4" and 5 is "6" at this bank.
    switch (static_cast<int>(titulo.CodigoNegativacao)) {
    case 1: return u"1"_s;
    case 2: return u"2"_s;
    case 3: return u"3"_s;
    case 4: return u"4"_s;
    case 5: return u"6"_s;
    case 7: return u"5"_s;
    default: return u"0"_s;
    }
}

int TDODaBancoUnicredES::PosicaoNossoNumeroRetorno()
{
    return IsCNAB240() ? 39 : 71;
}

QString TDODaBancoUnicredES::IndicadorTituloCaucionado(const TDODaTitulo& titulo)
{
    if (Numero != 136 || LayoutVersaoArquivo != 85)
        return u" "_s;
    if (titulo.EspecieDoc == u"31"_s || titulo.EspecieDoc == u"CC"_s)
        return u"N"_s;
    return titulo.CaracTitulo == TDODaCaracTitulo::tcCaucionada ? u"S"_s : u"N"_s;
}

// ---------------------------------------------------------------- code tables

TDODaTipoOcorrencia TDODaBancoUnicredES::CodigoParaTipoOcorrencia(int codigo)
{
    return TipoDe(kUnicredESRetorno, codigo, T::toRetornoOutrasOcorrencias);
}

QString TDODaBancoUnicredES::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    for (const CodigoTipo& c : kUnicredESRetorno)
        if (c.tipo == tipo && c.codigo != 2)
            return IntToStrZero(c.codigo, 2);
    return u"02"_s;
}

TDODaTipoOcorrencia TDODaBancoUnicredES::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kUnicredESRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoUnicredES::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    const bool c240 = IsCNAB240();
    auto par = [c240](const char* cnab240, const char* c400) { return QString::fromLatin1(c240 ? cnab240 : c400); };
    switch (tipo) {
    case T::toRemessaBaixar: return u"02"_s;
    case T::toRemessaConcederAbatimento: return u"04"_s;
    case T::toRemessaCancelarAbatimento: return u"05"_s;
    case T::toRemessaAlterarVencimento: return u"06"_s;
    case T::toRemessaProtestar: return u"09"_s;
    case T::toRemessaCancelarInstrucaoProtestoBaixa: return par("25", "01");
    case T::toRemessaCancelarInstrucaoProtesto: return par("11", "01");
    case T::toRemessaAlterarControleParticipante: return par("22", "01");
    case T::toRemessaAlterarSeuNumero: return par("01", "22");
    case T::toRemessaAlterarDadosPagador: return u"23"_s;
    case T::toRemessaSustarProtestoBaixarTitulo: return par("01", "25");
    case T::toRemessaSustarProtestoManterCarteira: return par("01", "11");
    case T::toRemessaProtestoAutomatico: return par("01", "26");
    case T::toRemessaAlterarStatusDesconto: return par("01", "40");
    default: return u"01"_s;
    }
}

QString TDODaBancoUnicredES::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    if (const char* t = UnicredESDeTabela(kTextosRemessa, StrToIntDef(TipoOcorrenciaRemessaParaCodigo(tipo), 0)))
        return QString::fromUtf8(t);
    if (const char* t = UnicredESDeTabela(kTextosRetorno, StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0)))
        return QString::fromUtf8(t);
    return QString();
}

QString TDODaBancoUnicredES::DescricaoMotivoRejeicao(TDODaTipoOcorrencia, int motivo)
{
    if (const char* t = UnicredESDeTabela(kOrigens, motivo))
        return QString::fromUtf8(t);
    return u"XX – Evento Não Mapeado"_s;
}

QString TDODaBancoUnicredES::DescricaoComplementoOcorrencia(const QString& codigo, bool& achou)
{
    achou = true;
    if (codigo == u"00"_s)
        return u"00 - Sem Complemento a informar"_s;
    qint64 valor = 0;
    if (StrIsInteger(codigo, &valor)) {
        if (valor > 0 && valor <= 999)
            if (const char* t = UnicredESDeTabela(kComplementosNumericos, int(valor)))
                return QString::fromUtf8(t);
    } else {
        for (const TextoCodigo& t : kComplementosLetras)
            if (codigo == QLatin1String(t.codigo))
                return QString::fromUtf8(t.texto);
    }
    achou = false;
    return QString();
}

QString TDODaBancoUnicredES::TextoCanalLiquidacao(int codigo, bool& achou)
{
    const char* t = UnicredESDeTabela(kUnicredESCanais, codigo);
    achou = t != nullptr;
    return achou ? QString::fromUtf8(t) : QString();
}

// ---------------------------------------------------------------- return hooks

QString TDODaBancoUnicredES::ExtrairCNPJRetorno(const QString& linha)
{
    return StrToIntDef(Copy(linha, 18, 1), 0) == 1 ? Copy(linha, 22, 11) : Copy(linha, 19, 14);
}

QString TDODaBancoUnicredES::ExtrairSeuNumeroRetorno(const QString& linha)
{
    return IsCNAB240() ? Copy(linha, 59, 15) : TDODaBancoUnicredRS::ExtrairSeuNumeroRetorno(linha);
}

QString TDODaBancoUnicredES::ExtrairNumeroDocumentoRetorno(const QString& linha)
{
    return IsCNAB240() ? Copy(linha, 59, 15) : TDODaBancoUnicredRS::ExtrairNumeroDocumentoRetorno(linha);
}

void TDODaBancoUnicredES::LerMotivosRejeicaoCNAB400(const QString& linha, TDODaTitulo& titulo)
{
    const QString bruto = doda::PadRight(Copy(linha, 214, 8), 8, u' ');
    const QString codigo = bruto.trimmed();
    bool achou = false;
    const QString texto = DescricaoComplementoOcorrencia(codigo, achou);
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(achou ? texto : bruto);
}

void TDODaBancoUnicredES::LerSegmentoComplementarCNAB240(const QString& linha, TDODaTitulo& titulo)
{
    titulo.CodigoLiquidacao = Copy(linha, 108, 3);
    bool achou = false;
    const QString texto = TextoCanalLiquidacao(StrToIntDef(titulo.CodigoLiquidacao, 0), achou);
    titulo.CodigoLiquidacaoDescricao = achou ? texto : titulo.CodigoLiquidacao;
    // Columns 108-122 hold the channel, not other expenses.
    titulo.ValorOutrasDespesas = platform::Currency();
}

// ---------------------------------------------------------------- CNAB 240

QString TDODaBancoUnicredES::NumeroDocumentoSegmentoP(const TDODaTitulo& titulo)
{
    if (Cedente().UF == u"SC"_s)
        return doda::PadLeft(titulo.NumeroDocumento.left(10), 15, u' ');
    return titulo.NumeroDocumento;
}

QString TDODaBancoUnicredES::IndicadorSegmentoP(const TDODaTitulo& titulo)
{
    return IndicadorTituloCaucionado(titulo);
}

qint64 TDODaBancoUnicredES::JurosSegmentoP(const TDODaTitulo& titulo)
{
    if (CodigoMora(titulo) == u"5"_s)
        return 0;
    return TDODaBancoUnicredRS::JurosSegmentoP(titulo);
}

void TDODaBancoUnicredES::ProtestoSegmentoP(const TDODaTitulo& titulo, QString& codigo, int& dias)
{
    codigo = CodigoProtesto(titulo);
    dias = 0;
    if (codigo == u"1"_s || codigo == u"2"_s) {
        if (titulo.DiasDeProtesto() <= 0)
            throw platform::Exception(u"Informar a propriedade DiasDeProtesto !"_s);
        dias = titulo.DiasDeProtesto();
    } else if (codigo == u"4"_s || codigo == u"5"_s) {
        if (titulo.DiasDeNegativacao <= 0)
            throw platform::Exception(u"Informar a propriedade DiasDeNegativacao !"_s);
        dias = titulo.DiasDeNegativacao;
    }
}

QString TDODaBancoUnicredES::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    ZerarContadoresLote();
    TDODaCedente& cedente = Cedente();
    if (cedente.ContaDigito.size() > 1 && cedente.DigitoVerificadorAgenciaConta.trimmed().isEmpty())
        cedente.DigitoVerificadorAgenciaConta = cedente.ContaDigito.right(1);
    const QString codigo = CodigoCedenteHeaderCNAB240().trimmed();
    const bool variante = LayoutVersaoLote == 944;
    const QString nomeBanco = variante ? u"UNICRED"_s : Nome;
    const int versaoLote = variante ? 44 : LayoutVersaoLote;
    const QDateTime agora = Boleto().Agora();
    const QString documento = OnlyAlphaNum(cedente.CNPJCPF()).toUpper();

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente(), u"Tipo de inscrição"_s)
        .Num(19, 32, documento, u"CNPJ/CPF"_s)
        .Brancos(33, 52)
        .Num(53, 57, OnlyNumber(cedente.Agencia()), u"Agência"_s)
        .Fixo(58, 58, FormatarDigitoAgencia(), u"Dígito da agência"_s)
        .Num(59, 72, codigo, u"Código do beneficiário"_s)
        .Alfa(73, 102, cedente.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, nomeBanco, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, agora.date(), u"Data de geração"_s)
        .Fixo(152, 157, agora.time().toString(u"hhmmss"_s), u"Hora de geração"_s)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, LayoutVersaoArquivo, u"Versão do layout do arquivo"_s)
        .Num(167, 171, DensidadeGravacao, u"Densidade de gravação"_s)
        .Fixo(172, 174, u"000"_s)
        .Fixo(175, 191, u"REMESSA-PRODUCAO "_s)
        .Brancos(192, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Num(14, 16, versaoLote, u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, CodigoTipoInscricaoCedente(), u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Brancos(34, 53)
        .Num(54, 58, cedente.Agencia(), u"Agência"_s)
        .Fixo(59, 59, FormatarDigitoAgencia(), u"Dígito da agência"_s)
        .Num(60, 72, cedente.Conta(), u"Conta"_s)
        .Fixo(73, 73, FormatarDigitoConta(), u"Dígito da conta"_s)
        .Alfa(74, 103, cedente.Nome, u"Nome da empresa"_s)
        .Brancos(104, 143)
        .Brancos(144, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, agora.date(), u"Data de gravação"_s)
        .Zeros(200, 207)
        .Zeros(208, 209)
        .Brancos(210, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

void TDODaBancoUnicredES::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    // The file's nosso números have 19 digits; the width the layout had comes back afterwards.
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = 19;
    TDODaBancoUnicredRS::LerArquivoRetornoCNAB240(linhas);
}

// ---------------------------------------------------------------- CNAB 400

void TDODaBancoUnicredES::GerarHeaderRemessaCNAB400(int numeroRemessa, QStringList& linhas)
{
    struct RestaurarNome {
        TDODaBancoClass* layout;
        QString nome;
        ~RestaurarNome() { layout->Nome = nome; }
    } restaurar{this, Nome};
    if (LayoutVersaoLote == 944)
        Nome = u"UNICRED"_s;
    TDODaBancoUnicredRS::GerarHeaderRemessaCNAB400(numeroRemessa, linhas);
}

void TDODaBancoUnicredES::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    QString nossoNumero, digito;
    MontarNossoNumeroComDigito(titulo, nossoNumero, digito);

    const qint64 agencia = StrToIntDef(OnlyNumber(cedente.Agencia()), 0);
    const QString conta = doda::PadLeft(IntToStrZero(StrToIntDef(OnlyNumber(cedente.Conta()), 0), 7).left(7), 12, u'0');
    const QString protesto = CodigoProtesto(titulo);

    if (titulo.MultaValorFixo)
        titulo.CodigoMulta = TDODaCodigoMulta::cmValorFixo;
    const bool multa = titulo.PercentualMulta > 0;
    const QString codigoMulta = multa ? CodigoMulta(titulo) : u"3"_s;
    const qint64 valorMulta = multa ? ValorMultaSegmentoR(titulo) : 0;

    QString mora = u"5"_s;
    if (std::round(titulo.ValorMoraJuros * 10000) != 0) {
        switch (static_cast<int>(titulo.CodigoMoraJuros)) {
        case 0: mora = u"1"_s; break;
        case 1: mora = u"2"_s; break;
        case 3: mora = u"3"_s; break;
        case 4: mora = u"4"_s; break;
        default: break;
        }
    }
    const QString movimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString desconto = titulo.TipoDesconto == TDODaTipoDesconto::tdValorFixoAteData ? u"1"_s : u"0"_s;
    const bool comProtesto = titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0;
    const QDate dataDesconto = titulo.DataDesconto.isValid() && titulo.DataDesconto >= QDate(2000, 1, 1)
                                   ? titulo.DataDesconto
                                   : QDate();

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Num(2, 6, agencia, u"Agência"_s)
        .Alfa(7, 7, cedente.AgenciaDigito, u"Dígito da agência"_s)
        .Fixo(8, 19, conta, u"Conta"_s)
        .Num(20, 20, cedente.ContaDigito, u"Dígito da conta"_s)
        .Fixo(21, 21, u"0"_s)
        .Num(22, 24, StrToIntDef(titulo.Carteira().trimmed(), 0), u"Carteira"_s)
        .Zeros(25, 37)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 65, Numero, u"Número do banco"_s)
        .Fixo(66, 67, u"00"_s)
        .Brancos(68, 92)
        .Fixo(93, 93, u"0"_s)
        .Fixo(94, 94, codigoMulta, u"Código da multa"_s)
        .Num(95, 104, valorMulta, u"Multa"_s)
        .Fixo(105, 105, mora, u"Código de juros"_s)
        .Fixo(106, 106, u"N"_s)
        .Fixo(107, 107, IndicadorTituloCaucionado(titulo), u"Título caucionado"_s)
        .Brancos(108, 108)
        .Fixo(109, 110, movimento, u"Código de movimento"_s)
        .Alfa(111, 120, titulo.SeuNumero, u"Seu número"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Zeros(140, 142)
        .Zeros(143, 147)
        .Zeros(148, 149)
        .Fixo(150, 150, desconto, u"Código do desconto"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(157, 157, u"0"_s)
        .Fixo(158, 158, comProtesto ? protesto : u"3"_s, u"Código de protesto"_s)
        .Num(159, 160, comProtesto ? titulo.DiasDeProtesto() : 0, u"Dias de protesto"_s)
        .Num(161, 173, UnicredESCentavos(titulo.ValorMoraJuros), u"Juros"_s)
        .Data(174, 179, dataDesconto, u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDescontoAntDia, u"Desconto por dia de antecipação"_s)
        .Num(193, 203, nossoNumero + digito, u"Nosso número"_s)
        .Fixo(204, 205, u"00"_s)
        .Valor(206, 218, movimento == u"04"_s ? titulo.ValorAbatimento : platform::Currency(), u"Valor do abatimento"_s)
        .Fixo(219, 220, CodigoTipoPessoaSacado(titulo), u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do pagador"_s)
        .Alfa(327, 334, sacado.CEP, u"CEP do pagador"_s)
        .Alfa(335, 354, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(355, 356, sacado.UF, u"UF do pagador"_s)
        .Brancos(357, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoUnicredES::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(77, 79, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    ConferirTrailerRetorno(linhas);

    const QString codigoEmpresa = h.Alfa(108, 121).trimmed();
    const QString nome = h.Alfa(47, 76).trimmed();
    boleto.NumeroArquivo = h.Num(101, 107);
    if (h.Num(95, 100) > 0)
        boleto.DataArquivo = h.Data(95, 100);

    const TDODaLinhaCNAB d(linhas.at(1), 1);
    const QString agencia = d.Alfa(18, 17 + TamanhoAgencia).trimmed();
    const QString agenciaDigito = d.Alfa(22, 22);
    const QString conta = d.Alfa(23, 30).trimmed();
    const QString contaDigito = d.Alfa(31, 31);
    const bool fisica = d.Num(2, 3) == 1;
    const QString documento = fisica ? d.Alfa(7, 17) : d.Alfa(4, 17);

    ValidarCedenteRetorno(agencia, conta, QString(), false);
    if (!boleto.LeCedenteRetorno && codigoEmpresa != doda::PadLeft(cedente.CodigoCedente, 14, u'0'))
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
        cedente.AgenciaDigito = agenciaDigito;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
    }

    boleto.LimparListadeBoletos();
    // The file's nosso números have 17 digits; the width the layout had comes back afterwards.
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    TamanhoMaximoNossoNum = 17;
    static const int kOrigensRetorno[] = {0, 1, 6, 7, 9, 13, 14};
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        if (l.Alfa(1, 1) != u"1"_s)
            continue;
        TDODaTitulo& titulo = boleto.AdicionarTitulo();
        titulo.SeuNumero = l.Alfa(280, 305);
        titulo.NumeroDocumento = l.Alfa(117, 126);
        const int origem = l.Num(327, 328);
        const bool retorno = std::find(std::begin(kOrigensRetorno), std::end(kOrigensRetorno), origem)
                             != std::end(kOrigensRetorno);
        titulo.OcorrenciaOriginal().Tipo =
            retorno ? CodigoParaTipoOcorrencia(l.Num(109, 110)) : CodigoParaTipoOcorrenciaRemessa(origem);
        for (int coluna = 319; coluna <= 325; coluna += 2) {
            QString codigo = l.Alfa(coluna, coluna + 1);
            if (codigo == u"  "_s || codigo.isEmpty())
                codigo = u"00"_s;
            bool achou = false;
            const QString texto = DescricaoComplementoOcorrencia(codigo, achou);
            // Every code gets its text, so that the two lists stay paired.
            titulo.MotivoRejeicaoComando.append(codigo);
            titulo.DescricaoMotivoRejeicaoComando.append(achou ? texto : codigo);
        }
        if (l.Num(111, 116) > 0)
            titulo.DataOcorrencia = l.Data(111, 116);
        if (l.Num(147, 152) > 0)
            titulo.SetVencimento(l.Data(147, 152));
        titulo.SetValorDocumento(l.Valor(153, 165));
        titulo.ValorAbatimento = l.Valor(228, 240);
        titulo.ValorDesconto = l.Valor(241, 253);
        titulo.ValorPago = l.Valor(254, 266);
        titulo.ValorMoraJuros = l.Valor(267, 279).toDouble();
        titulo.ValorRecebido = l.Valor(306, 318);
        titulo.SetNossoNumero(l.Alfa(46, boleto.LerNossoNumeroCompleto ? 62 : 61));
        titulo.ValorDespesaCobranca = l.Valor(182, 188);
        titulo.Liquidacao().Banco = l.Num(166, 168, -1);
        titulo.Liquidacao().Agencia = l.Alfa(169, 172);
        titulo.Liquidacao().Origem.clear();
        if (l.Num(176, 181) > 0)
            titulo.DataCredito = l.Data(176, 181);
    }
}

} // namespace doda
