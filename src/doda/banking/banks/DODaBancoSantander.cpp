#include "DODaBancoSantander.h"
#include "DODaBancoApoio.h"

#include "doda/banking/boleto/DODaBoleto.h"
#include "doda/banking/pix/DODaPIXUtil.h"
#include "platform/base/Exceptions.h"

#include <cmath>

namespace doda {

using namespace DODaBoletoUtil;
using namespace Qt::StringLiterals;
using T = TDODaTipoOcorrencia;

namespace {

using apoio::RestaurarTamanho;
using apoio::CodigoTipo;
using apoio::Texto;
using apoio::TextoDe;
using apoio::TipoDe;
using apoio::CodigoDe;

struct SantanderTipoCodigo {
    T tipo;
    const char* codigo;
};

// Return occurrences that read the same in both layouts.
const CodigoTipo kSantanderComuns[] = {
    {1, T::toRetornoTituloNaoExiste},
    {2, T::toRetornoRegistroConfirmado},
    {3, T::toRetornoRegistroRecusado},
    {4, T::toRetornoTransferenciaCarteiraEntrada},
    {5, T::toRetornoTransferenciaCarteiraBaixa},
    {6, T::toRetornoLiquidado},
    {7, T::toRetornoLiquidadoPorConta},
    {8, T::toRetornoLiquidadoSaldoRestante},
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
    {32, T::toRetornoIOFInvalido},
    {38, T::toRetornoRecebimentoInstrucaoNaoProtestar},
    {61, T::toRetornoConfirmacaoAlteracaoValorNominal},
};

const CodigoTipo kProprios240[] = {
    {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, T::toRetornoRetiradoDeCartorio},
    {25, T::toRetornoBaixaPorProtesto},
    {26, T::toRetornoInstrucaoRejeitada},
    {35, T::toRetornoTituloDDAReconhecidoPagador},
    {36, T::toRetornoTituloDDANaoReconhecidoPagador},
    {37, T::toRetornoTituloDDARecusadoCIP},
    {51, T::toRetornoOutrasOcorrencias},
    {52, T::toRetornoOutrasOcorrencias},
    {53, T::toRetornoOutrasOcorrencias},
    {62, T::toRetornoOutrasOcorrencias},
    {63, T::toRetornoOutrasOcorrencias},
    {91, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {92, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};

const CodigoTipo kProprios400[] = {
    {17, T::toRetornoLiquidadoEmCartorio},
    {24, T::toRetornoCustasCartorio},
    {25, T::toRetornoRecebimentoInstrucaoProtestar},
    {26, T::toRetornoRecebimentoInstrucaoSustarProtesto},
    {35, T::toRetornoOutrasOcorrencias},
    {36, T::toRetornoOutrasOcorrencias},
    {37, T::toRetornoOutrasOcorrencias},
    {51, T::toRetornoTituloDDAReconhecidoPagador},
    {52, T::toRetornoTituloDDANaoReconhecidoPagador},
    {53, T::toRetornoTituloDDARecusadoCIP},
    {62, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {63, T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
    {91, T::toRetornoOutrasOcorrencias},
    {92, T::toRetornoOutrasOcorrencias},
};

// Kind to return code: the per-layout lists win over the common one.
const SantanderTipoCodigo kCodigos240[] = {
    {T::toRetornoLiquidadoAposBaixaOuNaoRegistro, "17"},
    {T::toRetornoRetiradoDeCartorio, "24"},
    {T::toRetornoBaixaPorProtesto, "25"},
    {T::toRetornoInstrucaoRejeitada, "26"},
    {T::toRetornoTituloDDAReconhecidoPagador, "35"},
    {T::toRetornoTituloDDANaoReconhecidoPagador, "36"},
    {T::toRetornoTituloDDARecusadoCIP, "37"},
    {T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, "91"},
    {T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, "92"},
};

const SantanderTipoCodigo kCodigos400[] = {
    {T::toRetornoLiquidadoEmCartorio, "17"},
    {T::toRetornoCustasCartorio, "24"},
    {T::toRetornoRecebimentoInstrucaoProtestar, "25"},
    {T::toRetornoRecebimentoInstrucaoSustarProtesto, "26"},
    {T::toRetornoTituloDDAReconhecidoPagador, "51"},
    {T::toRetornoTituloDDANaoReconhecidoPagador, "52"},
    {T::toRetornoTituloDDARecusadoCIP, "53"},
    {T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, "62"},
    {T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, "63"},
};

const Texto kTextosComuns[] = {
    {1, "01-Título Não Existe"},
    {2, "02-Entrada Tít.Confirmada"},
    {3, "03-Entrada Tít.Rejeitada"},
    {4, "04-Transf. de Carteira/Entrada"},
    {5, "05-Transf. de Carteira/Baixa"},
    {6, "06-Liquidação"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {9, "09-Baixa Automática"},
    {10, "10-Tít.Baix.Conf.Instrução"},
    {11, "11-Em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Prorrogação de Vencimento"},
    {15, "15-Confirmação de Protesto"},
    {16, "16-Tít.Já Baixado/Liquidado"},
    {19, "19-Recebimento da Instrução Protesto"},
    {20, "20-Recebimento da Instrução Não Protestar"},
    {21, "21-Tít. Enviado a Cartório"},
    {22, "22-Tít. Retirado de Cartório"},
    {23, "23-Remessa a Cartório"},
    {27, "27-Confirmação alt.de outros dados"},
    {28, "28-Débito de tarifas e custas"},
    {29, "29-Ocorrência do sacado"},
    {30, "30-Alteração de dados rejeitada"},
    {32, "32-Código IOF Inválido"},
    {38, "38-Recebimento da Instrução Não Protestar"},
};

// The DDA kinds are described under the code each layout gives them.
const Texto kSantanderTextos240[] = {
    {17, "17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    {24, "24-Retirada de Cartório/Manutenção em Carteira"},
    {25, "25-Protestado e Baixado"},
    {26, "26-Instrução Rejeitada"},
    {35, "35-Título DDA Reconhecido Pelo Sacado"},
    {36, "36-Título DDA Não Reconhecido Pelo Sacado"},
    {37, "37-Título DDA Recusado Pela CIP"},
};

const Texto kSantanderTextos400[] = {
    {17, "17-Liquidado em Cartório"},
    {24, "24-Custas de Cartório"},
    {25, "25-Protestar Título"},
    {26, "26-Sustar Protesto"},
    {51, "51-Título DDA Reconhecido Pelo Sacado"},
    {52, "52-Título DDA Não Reconhecido Pelo Sacado"},
    {53, "53-Título DDA Recusado Pela CIP"},
};

// CNAB 240 refusals (entries without the code).
const Texto kRecusas240[] = {
    {1, "Codigo do banco invalido"},
    {2, "Codigo do registro detalhe invalido"},
    {3, "Codigo do segmento invalido"},
    {4, "Codigo do movimento nao permitido para carteira"},
    {5, "Codigo do movimento invalido"},
    {6, "Tipo/numero de inscricao do beneficiário invalidos"},
    {7, "Agencia/conta/DV invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {11, "Forma de cadastramento do titulo invalido"},
    {12, "Tipo de documento invalido"},
    {13, "Identificacao da emissao do boleto invalida"},
    {14, "Identificacao da distribuicao do boleto invalida"},
    {15, "Caracteristicas da cobranca incompativeis"},
    {16, "Data de vencimento invalida"},
    {17, "Data de vencimento anterior a data de emissao"},
    {18, "Vencimento fora do prazo de operacao"},
    {19, "Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {23, "Aceite invalido"},
    {24, "Data da emissao invalida"},
    {25, "Data da emissao posterior a data"},
    {26, "Codigo de juros de mora invalido"},
    {27, "Valor/taxa de juros de mora invalido"},
    {28, "Codigo do desconto invalido"},
    {29, "Valor do desconto maior ou igual ao valor do titulo "},
    {30, "Desconto a conceder nao confere"},
    {31, "Concessao de desconto - ja existe desconto anterior"},
    {32, "Valor do IOF invalido"},
    {33, "Valor do abatimento invalido"},
    {34, "Valor do abatimento maior ou igual ao valor do titulo"},
    {35, "Abatimento a conceder nao confere"},
    {36, "Concessao de abatimento - ja existe abatimento anterior"},
    {37, "Codigo para protesto invalido"},
    {38, "Prazo para protesto invalido"},
    {39, "Pedido de protesto nao permitido para o titulo"},
    {40, "Titulo com ordem de protesto emitida"},
    {41, "Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, "Codigo para baixa/devolucao invalido"},
    {43, "Prazo para baixa/devolucao invalido"},
    {44, "Codigo da moeda invalido"},
    {45, "Nome do pagador nao informado"},
    {46, "Tipo/numero de inscricao do pagador invalidos"},
    {47, "Endereco do pagador nao informado"},
    {48, "CEP invalido"},
    {49, "CEP sem praca de cobranca"},
    {50, "CEP referente a um Banco Correspondente"},
    {51, "CEP incompativel com a unidade da federacao"},
    {52, "Unidade da federacao invalida"},
    {53, "Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, "Sacador/avalista nao informado"},
    {55, "Nosso numero no Banco Correspondente nao informado"},
    {56, "Codigo do Banco Correspondente nao informado"},
    {57, "Codigo da multa invalido"},
    {58, "Data da multa invalida"},
    {59, "Valor/percentual da multa invalido"},
    {60, "Movimento para titulo nao cadastrado"},
    {61, "Alteracao da agencia cobradora/DV invalida"},
    {62, "Tipo de impressao invalido"},
    {63, "Entrada para titulo ja cadastrado"},
    {64, "Numero da linha invalido"},
    {65, "A espécie de título não permite a instrução"},
    {72, "Entrada de título Sem Registro"},
    {90, "Identificador/Quantidade de Parcelas de carnê invalido"},
    {92, "Data de Desconto Inválida"},
};

const Texto kLiquidacoes240[] = {
    {1, "01-Por saldo"},
    {2, "02-Por conta"},
    {3, "03-No próprio banco"},
    {4, "04-Compensação eletrônica"},
    {5, "05-Compensação convencional"},
    {6, "06-Arquivo magnético"},
    {7, "07-Após feriado local"},
    {8, "08-Em cartório"},
    {9, "09-Pagamento Parcial"},
};

// CNAB 400 motives, the same for every occurrence.
const Texto kSantanderMotivos400[] = {
    {1, "001-NOSSO NUMERO NAO NUMERICO"},
    {15, "015-DATA EMISSAO NÃO NUMERICA"},
    {22, "022-CODIGO OCORRENCIA INVALIDO"},
    {30, "030-DT VENC MENOR DE 15 DIAS DA DT PROCES"},
    {43, "043-NAO BAIXAR,  COMPL. INFORMADO INVALIDO"},
    {51, "051-TITULO NAO ENCONTRADO"},
    {52, "052-OCOR.  NAO ACATADA, TITULO  LIQUIDADO"},
    {92, "092-NOSSO NUMERO JA CADASTRADO"},
    {99, "099-REGISTRO DUPLICADO NO MOVIMENTO DIÁRIO"},
    {101, "101-NOME DO SACADO NÃO INFORMADO"},
    {102, "102-ENDERECO DO SACADO NÃO INFORMADO"},
    {105, "105-TIPO INSCRICAO NÃO EXISTE"},
    {111, "111-DATA  DESCONTO NAO NUMERICA"},
    {218, "218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
    {226, "226-NUM.BCO COMPENSACAO NAO NUMERICO (D3R)"},
    {246, "246-COD.BCO COMPENSACAO NAO NUMERICO (D3S)"},
    {258, "258-VL.MORA NAO NUMERICO P.COD=4(D3P)"},
    {260, "260-VL.TIT(REAL).INV.P.COD.MORA = 1(DEP)"},
    {261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};

const CodigoTipo kSantanderRemessa[] = {
    {2, T::toRemessaBaixar},
    {4, T::toRemessaConcederAbatimento},
    {5, T::toRemessaCancelarAbatimento},
    {6, T::toRemessaAlterarVencimento},
    {7, T::toRemessaAlterarControleParticipante},
    {8, T::toRemessaAlterarNumeroControle},
    {9, T::toRemessaProtestar},
    {10, T::toRemessaConcederDesconto},
    {11, T::toRemessaCancelarDesconto},
    {18, T::toRemessaCancelarInstrucaoProtesto},
    {31, T::toRemessaAlterarOutrosDados},
    {47, T::toRemessaAlteracaoValorNominal},
    {48, T::toRemessaAlterarValorMinimo},
    {49, T::toRemessaAlterarValorMaximo},
    {98, T::toRemessaNaoProtestar},
};

QString SantanderOutrosMotivos(int motivo, int largura)
{
    return QString::number(motivo).rightJustified(largura, u'0').left(largura) + u" - Outros Motivos"_s;
}

QString CodigoChavePix(TDODaPIXTipoChave tipo)
{
    switch (tipo) {
    case TDODaPIXTipoChave::tchEmail: return u"4"_s;
    case TDODaPIXTipoChave::tchCPF: return u"1"_s;
    case TDODaPIXTipoChave::tchCNPJ: return u"2"_s;
    case TDODaPIXTipoChave::tchCelular: return u"3"_s;
    case TDODaPIXTipoChave::tchAleatoria: return u"5"_s;
    default: return u"0"_s;
    }
}

qint64 SantanderDiasEntre(const QDate& a, const QDate& b)
{
    return std::llabs(a.daysTo(b));
}

void SantanderAdicionarMotivo(TDODaTitulo& titulo, const QString& codigo, const QString& descricao)
{
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao.isEmpty() ? codigo : descricao);
}

} // namespace

TDODaBancoSantander::TDODaBancoSantander(TDODaBanco* AOwner) : TDODaBancoClass(AOwner)
{
    Digito = 7;
    Nome = u"BANCO SANTANDER"_s;
    Numero = 33;
    TamanhoMaximoNossoNum = 12;
    TamanhoCarteira = 3;
    TamanhoConta = 11;
    CodigosMoraAceitos = u"123456"_s;
    LayoutVersaoArquivo = 40;
    LayoutVersaoLote = 30;
    DensidadeGravacao = u"0"_s;
    ModuloMultiplicadorFinal = 9;
}

// ---------------------------------------------------------------- nosso número and barcode

QString TDODaBancoSantander::MontarTextoCalculoNossoNumero(TDODaTitulo& titulo)
{
    const QString n = titulo.NossoNumero();
    if (IsCNAB240())
        return n;
    return doda::PadLeft(n.right(7), 7, u'0');
}

QString TDODaBancoSantander::NossoNumeroFormatado(TDODaTitulo& titulo)
{
    const int carteira = StrToIntDef(titulo.Carteira().trimmed(), 0);
    if (carteira == 4)
        titulo.SetCarteira(u"102"_s);
    else if (carteira == 5)
        titulo.SetCarteira(u"101"_s);
    else if (carteira == 6)
        titulo.SetCarteira(u"201"_s);
    const QString n = doda::PadLeft(titulo.NossoNumero(), 12, u'0');
    if (Boleto().Configuracoes().WebService().VersaoDF == u"V1"_s)
        return n;
    return n + u' ' + CalcularDigitoNossoNumero(titulo);
}

QString TDODaBancoSantander::MontarCampoLivre(const TDODaTitulo& titulo)
{
    // The printed nosso número moves carteiras 4, 5 and 6 to their new codes on the slip itself;
    // the slips are the component's own (never const) objects.
    TDODaTitulo& t = const_cast<TDODaTitulo&>(titulo);
    const TDODaCedente& c = Cedente();
    return u"9"_s + doda::PadLeft(TrimCtrl(c.CodigoCedente), 7, u'0')
           + doda::PadLeft(OnlyNumber(NossoNumeroFormatado(t)), 13, u'0') + u'0'
           + doda::PadLeft(TrimCtrl(c.Modalidade), 3, u'0');
}

QString TDODaBancoSantander::AgenciaCodigoCedenteFormatado(const TDODaTitulo&)
{
    const TDODaCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.CodigoCedente;
}

// ---------------------------------------------------------------- codes of the remittances

QString TDODaBancoSantander::CodigoEspecieDocumento(const TDODaTitulo& titulo)
{
    static const struct {
        const char* especie;
        const char* c240;
        const char* c400;
    } tabela[] = {
        {"DM", "02", "01"},  {"NP", "12", "02"}, {"NS", nullptr, "03"}, {"RC", "17", "05"}, {"DS", "04", "06"},
        {"LC", nullptr, "07"}, {"BDP", "32", "08"}, {"BCC", "31", "19"}, {"NR", "13", nullptr},
        {"AP", "20", nullptr}, {"BDA", "33", nullptr}, {"CH", "97", nullptr}, {"ND", "98", nullptr},
    };
    const bool c240 = IsCNAB240();
    const QString especie = TrimCtrl(titulo.EspecieDoc);
    for (const auto& e : tabela) {
        const char* codigo = c240 ? e.c240 : e.c400;
        if (codigo && especie == QLatin1String(e.especie))
            return QLatin1String(codigo);
    }
    if (!c240)
        return titulo.EspecieDoc;
    static const QStringList aceitos = {u"02"_s, u"04"_s, u"12"_s, u"13"_s, u"17"_s, u"20"_s, u"97"_s, u"98"_s};
    if (aceitos.contains(titulo.EspecieDoc))
        return titulo.EspecieDoc;
    throw platform::Exception(u"Espécie de documento informada incorretamente!"_s);
}

QString TDODaBancoSantander::CodigoTipoPessoaSacado(const TDODaTitulo& titulo)
{
    switch (titulo.Sacado().Pessoa) {
    case TDODaPessoa::pFisica: return u"01"_s;
    case TDODaPessoa::pJuridica: return u"02"_s;
    case TDODaPessoa::pOutras: return u"99"_s;
    default: return u"00"_s;
    }
}

QString TDODaBancoSantander::CodigoCaracteristicaTitulo(const TDODaTitulo& titulo)
{
    switch (titulo.CaracTitulo) {
    case TDODaCaracTitulo::tcVinculada:
    case TDODaCaracTitulo::tcDireta:
    case TDODaCaracTitulo::tcSimplesRapComReg: return u"5"_s;
    case TDODaCaracTitulo::tcCaucionada: return u"3"_s;
    case TDODaCaracTitulo::tcDescontada: return u"4"_s;
    case TDODaCaracTitulo::tcCaucionadaRapComReg: return u"6"_s;
    default: return u"1"_s;
    }
}

QString TDODaBancoSantander::CodigoTipoDiasProtesto(const TDODaTitulo& titulo)
{
    return titulo.TipoDiasProtesto() == TDODaTipoDias::diUteis ? u"2"_s : u"1"_s;
}

QString TDODaBancoSantander::CodigoInstrucoesProtestoBaixa(const TDODaTitulo& titulo)
{
    // The bank's instructions are written back into the slip (a component-owned object).
    return InstrucoesProtestoBaixa(const_cast<TDODaTitulo&>(titulo));
}

QString TDODaBancoSantander::InstrucoesProtestoBaixa(TDODaTitulo& titulo)
{
    if (IsCNAB240()) {
        titulo.Instrucao1 = TrimCtrl(titulo.Instrucao1);
        titulo.Instrucao2 = TrimCtrl(titulo.Instrucao2);
        QString dias;
        if (titulo.DataProtesto().isValid() && titulo.DiasDeProtesto() > 0) {
            static const QStringList protesto = {u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"9"_s};
            if (!protesto.contains(titulo.Instrucao1))
                titulo.Instrucao1 = CodigoTipoDiasProtesto(titulo);
            dias = QString::number(titulo.DiasDeProtesto()).rightJustified(2, u'0').left(2);
        } else {
            titulo.Instrucao1 = u"0"_s;
            dias = u"00"_s;
        }
        if (titulo.Instrucao2.isEmpty())
            titulo.Instrucao2 = u"2"_s;
        else if (titulo.Instrucao2 != u"1"_s && titulo.Instrucao2 != u"2"_s && titulo.Instrucao2 != u"3"_s)
            throw platform::Exception(u"Código de Baixa/Devolução informado incorretamente!"_s);
        return titulo.Instrucao1 + dias + titulo.Instrucao2;
    }
    if (titulo.DataProtesto().isValid() && titulo.DataProtesto() > titulo.Vencimento()) {
        const QString dias = QString::number(SantanderDiasEntre(titulo.Vencimento(), titulo.DataProtesto())).rightJustified(2, u'0');
        if (TrimCtrl(titulo.Instrucao1) != u"06"_s && TrimCtrl(titulo.Instrucao2) != u"06"_s) {
            if (TrimCtrl(titulo.Instrucao1).isEmpty())
                titulo.Instrucao1 = u"06"_s;
            else
                titulo.Instrucao2 = u"06"_s;
        }
        return dias;
    }
    return u"00"_s;
}

QString TDODaBancoSantander::CodigoCarteiraRemessa(const TDODaTitulo& titulo)
{
    const QString& carteira = titulo.Carteira();
    const bool c5 = carteira == u"101"_s || carteira == u"005"_s;
    if (c5 && Cedente().ResponEmissao == TDODaResponEmissao::tbBancoEmite)
        return u"1"_s;
    if (c5)
        return u"5"_s;
    if (carteira == u"201"_s || carteira == u"006"_s)
        return u"6"_s;
    if (carteira == u"102"_s || carteira == u"004"_s)
        return u"4"_s;
    return carteira.isEmpty() ? u"0"_s : carteira.left(1);
}

// ---------------------------------------------------------------- code book

TDODaTipoOcorrencia TDODaBancoSantander::CodigoParaTipoOcorrencia(int codigo)
{
    const T comum = TipoDe(kSantanderComuns, codigo, T::toRetornoOutrasOcorrencias);
    return IsCNAB240() ? TipoDe(kProprios240, codigo, comum) : TipoDe(kProprios400, codigo, comum);
}

QString TDODaBancoSantander::TipoOcorrenciaParaCodigo(TDODaTipoOcorrencia tipo)
{
    auto procurar = [tipo](const auto& lista) -> QString {
        for (const SantanderTipoCodigo& t : lista)
            if (t.tipo == tipo)
                return QLatin1String(t.codigo);
        return QString();
    };
    QString codigo = IsCNAB240() ? procurar(kCodigos240) : procurar(kCodigos400);
    return codigo.isEmpty() ? CodigoDe(kSantanderComuns, tipo, u"02"_s) : codigo;
}

QString TDODaBancoSantander::DescricaoTipoOcorrencia(TDODaTipoOcorrencia tipo)
{
    const int codigo = StrToIntDef(TipoOcorrenciaParaCodigo(tipo), 0);
    const QString proprio = IsCNAB240() ? TextoDe(kSantanderTextos240, codigo) : TextoDe(kSantanderTextos400, codigo);
    return proprio.isEmpty() ? TextoDe(kTextosComuns, codigo) : proprio;
}

QString TDODaBancoSantander::DescricaoMotivoRejeicao(TDODaTipoOcorrencia tipo, int motivo)
{
    if (!IsCNAB240()) {
        const QString texto = TextoDe(kSantanderMotivos400, motivo);
        return texto.isEmpty() ? SantanderOutrosMotivos(motivo, 3) : texto;
    }
    QString texto;
    switch (tipo) {
    case T::toRetornoComandoRecusado:
    case T::toRetornoRegistroRecusado: texto = TextoDe(kRecusas240, motivo); break;
    case T::toRetornoLiquidado:
    case T::toRetornoLiquidadoEmCartorio:
    case T::toRetornoLiquidadoPorConta:
    case T::toRetornoLiquidadoSaldoRestante:
    case T::toRetornoLiquidadoSemRegistro: texto = TextoDe(kLiquidacoes240, motivo); break;
    default: break;
    }
    // A code the bank's lists do not hold is named as such, like every other motive.
    return texto.isEmpty() ? SantanderOutrosMotivos(motivo, 2) : texto;
}

TDODaTipoOcorrencia TDODaBancoSantander::CodigoParaTipoOcorrenciaRemessa(int codigo)
{
    return TipoDe(kSantanderRemessa, codigo, T::toRemessaRegistrar);
}

QString TDODaBancoSantander::TipoOcorrenciaRemessaParaCodigo(TDODaTipoOcorrencia tipo)
{
    if (!IsCNAB240()
        && (tipo == T::toRemessaConcederDesconto || tipo == T::toRemessaCancelarDesconto
            || tipo == T::toRemessaAlterarOutrosDados))
        return u"01"_s;
    return CodigoDe(kSantanderRemessa, tipo, u"01"_s);
}

// ---------------------------------------------------------------- CNAB 240 remittance

QString TDODaBancoSantander::GerarHeaderRemessaCNAB240(int numeroRemessa)
{
    const TDODaCedente& cedente = Cedente();
    const QDate hoje = Boleto().Agora().date();
    const QString inscricao = CodigoTipoInscricaoCedente();
    const QString documento = TrimCtrl(OnlyAlphaNum(cedente.CNPJCPF()).toUpper());
    RegistrosLote = 0;

    TDODaRegistroCNAB a = Registro(u"Header de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0000"_s)
        .Fixo(8, 8, u"0"_s)
        .Brancos(9, 16)
        .Fixo(17, 17, inscricao, u"Tipo de inscrição"_s)
        .Num(18, 32, documento, u"CNPJ/CPF"_s)
        .AlfaDireita(33, 47, cedente.CodigoTransmissao, u"Código de transmissão"_s)
        .Brancos(48, 72)
        .Alfa(73, 102, cedente.Nome, u"Nome da empresa"_s)
        .Alfa(103, 132, Nome, u"Nome do banco"_s)
        .Brancos(133, 142)
        .Fixo(143, 143, u"1"_s)
        .Data(144, 151, hoje, u"Data de geração"_s)
        .Brancos(152, 157)
        .Num(158, 163, numeroRemessa, u"Número da remessa"_s)
        .Num(164, 166, LayoutVersaoArquivo, u"Versão do layout do arquivo"_s)
        .Brancos(167, 240);

    TDODaRegistroCNAB l = Registro(u"Header de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"1"_s)
        .Fixo(9, 9, u"R"_s)
        .Fixo(10, 11, u"01"_s)
        .Brancos(12, 13)
        .Num(14, 16, LayoutVersaoLote, u"Versão do layout do lote"_s)
        .Brancos(17, 17)
        .Fixo(18, 18, inscricao, u"Tipo de inscrição"_s)
        .Num(19, 33, documento, u"CNPJ/CPF"_s)
        .Brancos(34, 53)
        .AlfaDireita(54, 68, cedente.CodigoTransmissao, u"Código de transmissão"_s)
        .Brancos(69, 73)
        .Alfa(74, 103, cedente.Nome, u"Nome da empresa"_s)
        .Brancos(104, 183)
        .Num(184, 191, numeroRemessa, u"Número da remessa"_s)
        .Data(192, 199, hoje, u"Data de gravação"_s)
        .Brancos(200, 240);
    return a.Texto() + u"\r\n"_s + l.Texto();
}

QString TDODaBancoSantander::GerarDetalheRemessaCNAB240(TDODaTitulo& titulo)
{
    TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const TDODaSacadoAvalista& avalista = sacado.SacadoAvalista();

    const QString movimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString agencia = doda::PadLeft(OnlyNumber(cedente.Agencia()) + cedente.AgenciaDigito, 5, u'0');
    const QString conta = OnlyNumber(cedente.Conta()).right(9) + OnlyNumber(cedente.ContaDigito);
    const QString digito = CalcularDigitoNossoNumero(titulo);
    QString nossoNumero = titulo.NossoNumero() + digito;
    while (nossoNumero.startsWith(u'0'))
        nossoNumero.remove(0, 1);
    const QString carac = CodigoCaracteristicaTitulo(titulo);
    const QString forma = cedente.TipoCarteira == TDODaTipoCarteira::tctRegistrada ? u"1"_s : u"2"_s;
    const QString tipoDocumento = cedente.TipoDocumento == TDODaTipoDocumento::Escritural ? u"2"_s : u"1"_s;
    const QString especie = CodigoEspecieDocumento(titulo);

    QString codigoMora = CodigoMora(titulo);
    QString dataMora = u"00000000"_s;
    const double fator = std::pow(10.0, CasasDecimaisMoraJuros);
    if (std::trunc(titulo.ValorMoraJuros * fator) / fator > 0)
        dataMora = FormatarDataValorMora(titulo, u"ddmmyyyy"_s);
    else
        codigoMora = u"3"_s;
    const QString valorMora = codigoMora == u"2"_s ? FormatarValorMoraJuros(15, titulo)
                                                   : IntToStrZero(RoundToEven(titulo.ValorMoraJuros * 100), 15);
    const QString codigoDesconto = CodigoDesconto(titulo);
    const QString dataDesconto = FormatarDataValorDesconto(titulo, u"ddmmyyyy"_s);
    const QString instrucoes = InstrucoesProtestoBaixa(titulo);
    const qint64 diasBaixa = titulo.DataBaixa.isValid() ? SantanderDiasEntre(titulo.Vencimento(), titulo.DataBaixa) : 0;
    const QString pessoaSacado = CodigoTipoPessoaSacado(titulo);
    const QString pessoaAvalista = CodigoTipoPessoaAvalista(titulo);
    const bool pix = cedente.PIX().TipoChavePIX != TDODaPIXTipoChave::tchNenhuma;
    const bool registro = movimento == u"01"_s;
    const bool multa = titulo.PercentualMulta > 0;

    // Segments run on from the batch's previous slip, so a batch mixing registrations (four to
    // six segments) with other requests (one) stays numbered without gaps or overlaps.
    QStringList segmentos;
    auto inicio = [&](TDODaRegistroCNAB& r, const QString& segmento) -> TDODaRegistroCNAB& {
        ++RegistrosLote;
        return apoio::InicioSegmento(r, Numero, RegistrosLote, segmento, movimento);
    };

    TDODaRegistroCNAB p = Registro(u"Segmento P CNAB 240"_s, 240);
    inicio(p, u"P"_s)
        .Fixo(18, 21, agencia.left(4), u"Agência"_s)
        .Fixo(22, 22, agencia.mid(4, 1), u"Dígito da agência"_s)
        .Fixo(23, 31, conta.left(9), u"Conta"_s)
        .Fixo(32, 32, conta.mid(9, 1), u"Dígito da conta"_s)
        .Fixo(33, 41, conta.left(9), u"Conta"_s)
        .Fixo(42, 42, conta.mid(9, 1), u"Dígito da conta"_s)
        .Brancos(43, 44)
        .Num(45, 57, nossoNumero, u"Nosso número"_s)
        .Fixo(58, 58, carac, u"Tipo de cobrança"_s)
        .Fixo(59, 59, forma, u"Forma de cadastramento"_s)
        .Fixo(60, 60, tipoDocumento, u"Tipo de documento"_s)
        .Brancos(61, 62)
        .Alfa(63, 77, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(78, 85, especie == u"31"_s ? QDate() : titulo.Vencimento(), u"Vencimento"_s)
        .Valor(86, 100, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(101, 104, u"0000"_s)
        .Fixo(105, 105, u"0"_s)
        .Brancos(106, 106)
        .Fixo(107, 108, especie, u"Espécie do título"_s)
        .Fixo(109, 109, titulo.Aceite == TDODaAceiteTitulo::atSim ? u"A"_s : u"N"_s, u"Aceite"_s)
        .Data(110, 117, titulo.DataDocumento, u"Data de emissão"_s)
        .Fixo(118, 118, codigoMora, u"Código de juros"_s)
        .Fixo(119, 126, dataMora, u"Data de juros"_s)
        .Fixo(127, 141, valorMora, u"Juros"_s)
        .Fixo(142, 142, codigoDesconto, u"Código do desconto"_s)
        .Fixo(143, 150, dataDesconto, u"Data do desconto"_s)
        .Valor(151, 165, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(166, 180, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(181, 195, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Alfa(196, 220, titulo.SeuNumero, u"Seu número"_s)
        .Alfa(221, 224, instrucoes, u"Protesto e baixa"_s)
        .Fixo(225, 225, u"0"_s)
        .Num(226, 227, diasBaixa, u"Dias para baixa"_s)
        .Fixo(228, 229, u"00"_s)
        .Brancos(230, 240);
    segmentos.append(p.Texto());

    if (registro) {
        const QString cep = OnlyNumber(sacado.CEP);
        TDODaRegistroCNAB q = Registro(u"Segmento Q CNAB 240"_s, 240);
        inicio(q, u"Q"_s)
            .Fixo(18, 18, pessoaSacado.mid(1, 1), u"Tipo de inscrição do pagador"_s)
            .Num(19, 33, TrimCtrl(OnlyAlphaNum(sacado.CNPJCPF).toUpper()), u"CNPJ/CPF do pagador"_s)
            .Alfa(34, 73, TrimCtrl(sacado.NomeSacado), u"Nome do pagador"_s)
            .Alfa(74, 113, sacado.Logradouro + u' ' + sacado.Numero + u' ' + sacado.Complemento, u"Endereço do pagador"_s)
            .Alfa(114, 128, TrimCtrl(sacado.Bairro), u"Bairro do pagador"_s)
            .Num(129, 133, cep.left(5), u"CEP do pagador"_s)
            .Num(134, 136, cep.mid(5, 3), u"Sufixo do CEP do pagador"_s)
            .Alfa(137, 151, TrimCtrl(sacado.Cidade), u"Cidade do pagador"_s)
            .Alfa(152, 153, sacado.UF, u"UF do pagador"_s)
            .Fixo(154, 154, pessoaAvalista, u"Tipo de inscrição do avalista"_s)
            .Num(155, 169, OnlyAlphaNum(avalista.CNPJCPF).toUpper(), u"CNPJ/CPF do avalista"_s)
            .Alfa(170, 209, avalista.NomeAvalista, u"Nome do avalista"_s)
            .Fixo(210, 221, u"000000000000"_s)
            .Brancos(222, 240);
        segmentos.append(q.Texto());

        const QStringList& m = titulo.Mensagem;
        if (multa) {
            auto desconto = [&](TDODaRegistroCNAB& r, int de, TDODaTipoDesconto tipo, const QDate& data,
                                platform::Currency valor) {
                const bool com = tipo != TDODaTipoDesconto::tdNaoInformado;
                r.Fixo(de, de, CodigoCarteira(int(tipo)), u"Código do desconto"_s)
                    .Data(de + 1, de + 8, com ? data : QDate(), u"Data do desconto"_s)
                    .Valor(de + 9, de + 23, com && Positivo(valor) ? valor : platform::Currency(), u"Valor do desconto"_s);
            };
            TDODaRegistroCNAB r = Registro(u"Segmento R CNAB 240"_s, 240);
            inicio(r, u"R"_s);
            desconto(r, 18, titulo.TipoDesconto2, titulo.DataDesconto2, titulo.ValorDesconto2);
            desconto(r, 42, titulo.TipoDesconto3, titulo.DataDesconto3, titulo.ValorDesconto3);
            r.Fixo(66, 66, titulo.MultaValorFixo ? u"1"_s : u"2"_s, u"Código da multa"_s)
                .Data(67, 74, titulo.DataMulta, u"Data da multa"_s)
                .Num(75, 89, RoundToEven(titulo.PercentualMulta * 100), u"Multa"_s)
                .Brancos(90, 99)
                .Alfa(100, 139, m.value(0), u"Mensagem 1"_s)
                .Alfa(140, 179, m.size() >= 2 ? m.at(1) : QString(), u"Mensagem 2"_s)
                .Brancos(180, 240);
            segmentos.append(r.Texto());
        }

        if (pix) {
            TDODaRegistroCNAB y = Registro(u"Segmento Y-03 CNAB 240"_s, 240);
            inicio(y, u"Y"_s)
                .Fixo(18, 19, u"03"_s)
                .Brancos(20, 80)
                .Fixo(81, 81, CodigoChavePix(cedente.PIX().TipoChavePIX), u"Tipo de chave Pix"_s)
                .Alfa(82, 158, cedente.PIX().Chave, u"Chave Pix"_s)
                .Alfa(159, 193, titulo.QrCode().txId, u"TXID"_s)
                .Brancos(194, 240);
            segmentos.append(y.Texto());
        }

        TDODaRegistroCNAB s = Registro(u"Segmento S CNAB 240"_s, 240);
        inicio(s, u"S"_s).Fixo(18, 18, u"2"_s);
        for (int i = 0; i < 5; ++i)
            s.Alfa(19 + 40 * i, 58 + 40 * i, m.size() > 2 ? m.value(i + 2) : QString(), u"Mensagem %1"_s.arg(i + 3));
        s.Brancos(219, 240);
        segmentos.append(s.Texto());
    }
    return segmentos.join(u"\r\n"_s);
}

QString TDODaBancoSantander::GerarTrailerRemessaCNAB240(QStringList&)
{
    const int registros = RegistrosLote;
    RegistrosLote = 0;
    QtdRegsLote = 0;
    QtdRegsCobranca = 0;
    VlrRegsCobranca = platform::Currency();

    TDODaRegistroCNAB l = Registro(u"Trailer de lote CNAB 240"_s, 240);
    l.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"0001"_s)
        .Fixo(8, 8, u"5"_s)
        .Brancos(9, 17)
        .Num(18, 23, registros + 2, u"Quantidade de registros do lote"_s)
        .Brancos(24, 240);
    TDODaRegistroCNAB a = Registro(u"Trailer de arquivo CNAB 240"_s, 240);
    a.Num(1, 3, Numero, u"Número do banco"_s)
        .Fixo(4, 7, u"9999"_s)
        .Fixo(8, 8, u"9"_s)
        .Brancos(9, 17)
        .Fixo(18, 23, u"000001"_s)
        .Num(24, 29, registros + 4, u"Quantidade de registros do arquivo"_s)
        .Brancos(30, 240);
    return l.Texto() + u"\r\n"_s + a.Texto();
}

// ---------------------------------------------------------------- CNAB 400 remittance

void TDODaBancoSantander::GerarHeaderRemessaCNAB400(int, QStringList& linhas)
{
    const TDODaCedente& cedente = Cedente();
    ValorTotalTitulos = platform::Currency();
    TDODaRegistroCNAB r = Registro(u"Header CNAB 400"_s, 400);
    r.Fixo(1, 11, u"01REMESSA01"_s)
        .Alfa(12, 26, u"COBRANCA"_s, u"Serviço"_s)
        .Num(27, 46, cedente.CodigoTransmissao, u"Código de transmissão"_s)
        .Alfa(47, 76, cedente.Nome, u"Nome da empresa"_s)
        .Num(77, 79, Numero, u"Número do banco"_s)
        .Alfa(80, 94, u"SANTANDER"_s, u"Nome do banco"_s)
        .Data(95, 100, Boleto().Agora().date(), u"Data de gravação"_s)
        .Zeros(101, 116)
        .Brancos(117, 391)
        .Fixo(392, 394, u"000"_s)
        .Fixo(395, 400, u"000001"_s);
    linhas.append(Maiusculas(r.Texto()));
}

void TDODaBancoSantander::GerarDetalheRemessaCNAB400(TDODaTitulo& titulo, QStringList& linhas)
{
    TDODaCedente& cedente = Cedente();
    const TDODaSacado& sacado = titulo.Sacado();
    const QDate ano2000(2000, 1, 1);

    const QString carteira = CodigoCarteiraRemessa(titulo);
    const int numeroCarteira = carteira.at(0).isDigit() ? carteira.at(0).digitValue() : 0;
    const QString agenciaCobradora =
        carteira == u"5"_s ? doda::PadLeft(OnlyNumber(cedente.Agencia()) + cedente.AgenciaDigito, 5, u'0') : u"00000"_s;
    ValorTotalTitulos = ValorTotalTitulos + titulo.ValorDocumento();

    const QString digito = CalcularDigitoNossoNumero(titulo);
    const QString movimento = TipoOcorrenciaRemessaParaCodigo(titulo.OcorrenciaOriginal().Tipo);
    const QString especie = CodigoEspecieDocumento(titulo);
    const QString diasProtesto = InstrucoesProtestoBaixa(titulo);
    const QString pessoa = CodigoTipoPessoaSacado(titulo);
    const QString transmissao = TrimCtrl(cedente.CodigoTransmissao);
    const QString contaFinal = cedente.Conta().right(1);
    const bool multa = titulo.PercentualMulta > 0;

    TDODaRegistroCNAB r = Registro(u"Detalhe CNAB 400"_s, 400);
    r.Fixo(1, 1, u"1"_s)
        .Fixo(2, 3, cedente.TipoInscricao == TDODaPessoaCedente::pJuridica ? u"02"_s : u"01"_s, u"Tipo de inscrição"_s)
        .Num(4, 17, TrimCtrl(OnlyAlphaNum(cedente.CNPJCPF()).toUpper()), u"CNPJ/CPF da empresa"_s)
        .Fixo(18, 37, doda::PadRight(transmissao, 20, u'0'), u"Código de transmissão"_s)
        .Alfa(38, 62, titulo.SeuNumero, u"Seu número"_s)
        .Num(63, 69, titulo.NossoNumero().right(7), u"Nosso número"_s)
        .Fixo(70, 70, digito, u"Dígito do nosso número"_s)
        .Data(71, 76, titulo.DataAbatimento >= ano2000 ? titulo.DataAbatimento : QDate(), u"Data do abatimento"_s)
        .Brancos(77, 77)
        .Fixo(78, 78, multa ? u"4"_s : u"0"_s, u"Código da multa"_s)
        .Num(79, 82, RoundToEven(titulo.PercentualMulta * 100), u"Percentual da multa"_s)
        .Fixo(83, 84, u"00"_s)
        .Zeros(85, 97)
        .Brancos(98, 101)
        .Data(102, 107, titulo.DataMulta, u"Data da multa"_s)
        .Num(108, 108, numeroCarteira, u"Código da carteira"_s)
        .Fixo(109, 110, movimento, u"Código de movimento"_s)
        .Alfa(111, 120, titulo.NumeroDocumento, u"Número do documento"_s)
        .Data(121, 126, titulo.Vencimento(), u"Vencimento"_s)
        .Valor(127, 139, titulo.ValorDocumento(), u"Valor do título"_s)
        .Fixo(140, 142, u"033"_s)
        .Fixo(143, 147, agenciaCobradora, u"Agência cobradora"_s)
        .AlfaDireita(148, 149, especie, u"Espécie do título"_s)
        .Fixo(150, 150, u"N"_s)
        .Data(151, 156, titulo.DataDocumento, u"Data de emissão"_s)
        .Num(157, 158, TrimCtrl(titulo.Instrucao1), u"Instrução 1"_s)
        .Num(159, 160, TrimCtrl(titulo.Instrucao2), u"Instrução 2"_s)
        .Num(161, 173, RoundToEven(titulo.ValorMoraJuros * 100), u"Juros"_s)
        .Data(174, 179, titulo.DataDesconto >= ano2000 ? titulo.DataDesconto : QDate(), u"Data do desconto"_s)
        .Valor(180, 192, titulo.ValorDesconto, u"Valor do desconto"_s)
        .Valor(193, 205, titulo.ValorIOF, u"Valor do IOF"_s)
        .Valor(206, 218, titulo.ValorAbatimento, u"Valor do abatimento"_s)
        .Fixo(219, 220, pessoa, u"Tipo de inscrição do pagador"_s)
        .Num(221, 234, OnlyAlphaNum(sacado.CNPJCPF).toUpper(), u"CNPJ/CPF do pagador"_s)
        .Alfa(235, 274, sacado.NomeSacado, u"Nome do pagador"_s)
        .Alfa(275, 314, sacado.Logradouro + u' ' + sacado.Numero, u"Endereço do pagador"_s)
        .Alfa(315, 326, sacado.Bairro, u"Bairro do pagador"_s)
        .Alfa(327, 334, OnlyNumber(sacado.CEP), u"CEP do pagador"_s)
        .Alfa(335, 349, sacado.Cidade, u"Cidade do pagador"_s)
        .Alfa(350, 351, sacado.UF, u"UF do pagador"_s)
        .Brancos(352, 382)
        .Fixo(383, 383, u"I"_s)
        // An empty account is written as "0", as in the message record.
        .Num(384, 384, contaFinal, u"Conta"_s)
        .AlfaDireita(385, 385, cedente.ContaDigito, u"Dígito da conta"_s)
        .Brancos(386, 391)
        .Num(392, 393, diasProtesto.toLongLong(), u"Dias de protesto"_s)
        .Brancos(394, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));

    if (cedente.PIX().TipoChavePIX != TDODaPIXTipoChave::tchNenhuma) {
        TDODaRegistroCNAB x = Registro(u"Registro Pix CNAB 400"_s, 400);
        x.Fixo(1, 1, u"8"_s)
            .Num(2, 3, titulo.TipoPagamento + 1, u"Tipo de pagamento"_s)
            .Num(4, 5, titulo.QtdePagamentoParcial, u"Quantidade de pagamentos"_s)
            .Fixo(6, 6, u"2"_s)
            .Valor(7, 19, titulo.ValorDocumento(), u"Valor máximo"_s)
            .Fixo(20, 24, u"00000"_s)
            .Valor(25, 37, titulo.ValorDocumento(), u"Valor mínimo"_s)
            .Fixo(38, 42, u"00000"_s)
            .Fixo(43, 43, CodigoChavePix(cedente.PIX().TipoChavePIX), u"Tipo de chave Pix"_s)
            .Alfa(44, 120, cedente.PIX().Chave, u"Chave Pix"_s)
            .Alfa(121, 155, titulo.QrCode().txId, u"TXID"_s)
            .Brancos(156, 394)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(x.Texto()));
    }

    auto mensagens = [&](int primeira) {
        TDODaRegistroCNAB m = Registro(u"Mensagens CNAB 400"_s, 400);
        m.Fixo(1, 1, u"2"_s)
            .Brancos(2, 17)
            .Num(18, 37, cedente.CodigoTransmissao, u"Código de transmissão"_s)
            .Brancos(38, 47)
            .Fixo(48, 49, u"01"_s)
            .Alfa(50, 99, TiraAcentos(titulo.Mensagem.value(primeira)), u"Mensagem"_s)
            .Fixo(100, 101, u"02"_s)
            .Alfa(102, 151, TiraAcentos(titulo.Mensagem.value(primeira + 1)), u"Mensagem"_s)
            .Fixo(152, 153, u"02"_s)
            .Alfa(154, 203, TiraAcentos(titulo.Mensagem.value(primeira + 2)), u"Mensagem"_s)
            .Brancos(204, 382)
            .Fixo(383, 383, u"I"_s)
            .Num(384, 384, contaFinal, u"Conta"_s)
            .Num(385, 385, cedente.ContaDigito, u"Dígito da conta"_s)
            .Brancos(386, 394)
            .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
        linhas.append(Maiusculas(m.Texto()));
    };
    mensagens(0);
    if (!TiraAcentos(titulo.Mensagem.value(3)).isEmpty() || !TiraAcentos(titulo.Mensagem.value(4)).isEmpty()
        || !TiraAcentos(titulo.Mensagem.value(5)).isEmpty())
        mensagens(3);
}

void TDODaBancoSantander::GerarTrailerRemessaCNAB400(QStringList& linhas)
{
    qint64 ultimo = 0;
    if (linhas.isEmpty() || !StrIsInteger(linhas.last().right(6), &ultimo) || linhas.last().size() < 6)
        throw platform::Exception(u"'%1' is not a valid integer value"_s.arg(linhas.isEmpty() ? QString() : linhas.last().right(6)));
    TDODaRegistroCNAB r = Registro(u"Trailer CNAB 400"_s, 400);
    r.Fixo(1, 1, u"9"_s)
        .Num(2, 7, ultimo + 1, u"Quantidade de registros"_s)
        .Num(8, 20, CurrencyToCents(ValorTotalTitulos), u"Valor total dos títulos"_s)
        .Zeros(21, 394)
        .Num(395, 400, linhas.size() + 1, u"Sequência do registro"_s);
    linhas.append(Maiusculas(r.Texto()));
}

// ---------------------------------------------------------------- return files

QString TDODaBancoSantander::ExtrairNossoNumeroRetorno(const QString& linha)
{
    const int tamanho = Boleto().LerNossoNumeroCompleto ? 13 : 12;
    DODaBanco->SetTamanhoMaximoNossoNum(tamanho);
    return Copy(linha, PosicaoNossoNumeroRetorno(), tamanho);
}

int TDODaBancoSantander::PosicaoNossoNumeroRetorno()
{
    return IsCNAB240() ? 41 : 63;
}

QString TDODaBancoSantander::CodigoParaEspecieDoc(const QString& codigo)
{
    switch (StrToIntDef(codigo.trimmed(), 0)) {
    case 1: return u"DM"_s;
    case 2: return u"NP"_s;
    case 3: return u"NS"_s;
    case 5: return u"RC"_s;
    case 6: return u"DS"_s;
    case 7: return u"LS"_s;
    case 8: return u"BDP"_s;
    case 19: return u"BCC"_s;
    default: return QString();
    }
}

void TDODaBancoSantander::LerArquivoRetornoCNAB240(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    if (h.Num(1, 3, -1) != Numero)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do banco\r\n"_s + Nome);
    // A file cut before its trailer would lose its last slip unseen.
    if (linhas.size() < 2 || TDODaLinhaCNAB(linhas.last()).Alfa(8, 8) != u"9"_s)
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);
    // The reading widens the nosso número to 13 digits for LerNossoNumeroCompleto; the width
    // the layout had comes back afterwards, also when the file fails.
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};

    const bool cpf = h.Num(17, 17) == 1;
    const QString documento = cpf ? h.Alfa(22, 32) : h.Alfa(19, 32);
    const QString agencia = h.Alfa(33, 36);
    const QString conta = doda::PadLeft(OnlyNumber(h.Alfa(38, 46)), TamanhoConta, u'0');
    ValidarCedenteRetorno(agencia, conta, documento, false);

    cedente.TipoInscricao = cpf ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    cedente.SetCNPJCPF(documento);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = h.Alfa(37, 37);
    cedente.SetConta(conta);
    cedente.ContaDigito = h.Alfa(47, 47);
    cedente.CodigoCedente = h.Alfa(53, 61);
    cedente.Nome = h.Alfa(73, 102);

    boleto.LimparListadeBoletos();
    boleto.DataArquivo = h.Data(144, 151);
    boleto.NumeroArquivo = h.Num(158, 163);

    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString segmento = l.Alfa(14, 14);
        if (segmento == u"T"_s) {
            titulo = &boleto.AdicionarTitulo();
            titulo->SetNossoNumero(ExtrairNossoNumeroRetorno(l.Texto()));
            TamanhoMaximoNossoNum = restaurar.tamanho;
            titulo->NumeroDocumento = l.Alfa(55, 69);
            titulo->SeuNumero = l.Alfa(101, 125);
            titulo->SetCarteira(l.Alfa(54, 54));
            titulo->SetVencimento(l.Data(70, 77));
            titulo->SetValorDocumento(l.Valor(78, 92));
            titulo->ValorDespesaCobranca = l.Valor(194, 208);
            const bool pagadorCpf = l.Alfa(128, 128) == u"1"_s;
            titulo->Sacado().Pessoa = pagadorCpf ? TDODaPessoa::pFisica : TDODaPessoa::pJuridica;
            titulo->Sacado().CNPJCPF = TrimCtrl(pagadorCpf ? l.Alfa(133, 143) : l.Alfa(129, 143));
            titulo->Sacado().NomeSacado = TrimCtrl(l.Alfa(144, 183));

            const QString codigo = l.Alfa(16, 17);
            static const QStringList comMotivos = {u"03"_s, u"06"_s, u"09"_s, u"17"_s, u"26"_s, u"30"_s};
            static const QStringList semMotivos = {u"02"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s};
            static const struct {
                const char* codigo;
                T tipo;
            } proprios[] = {
                {"04", T::toRetornoTransferenciaCarteiraEntrada},
                {"05", T::toRetornoTransferenciaCarteiraBaixa},
                {"19", T::toRetornoRecebimentoInstrucaoProtestar},
                {"20", T::toRetornoRecebimentoInstrucaoSustarProtesto},
                {"23", T::toRetornoEntradaEmCartorio},
                {"24", T::toRetornoRetiradoDeCartorio},
                {"25", T::toRetornoBaixaPorProtesto},
                {"27", T::toRetornoAlteracaoUsoCedente},
                {"28", T::toRetornoDebitoTarifas},
                {"29", T::toRetornoOcorrenciasDoSacado},
                {"32", T::toRetornoIOFInvalido},
                {"51", T::toRetornoTituloDDAReconhecidoPagador},
                {"52", T::toRetornoTituloDDANaoReconhecidoPagador},
                {"53", T::toRetornoTituloDDARecusadoCIP},
            };
            T& tipo = titulo->OcorrenciaOriginal().Tipo;
            if (comMotivos.contains(codigo)) {
                if (codigo == u"03"_s)
                    tipo = T::toRetornoRegistroRecusado;
                else if (codigo == u"26"_s)
                    tipo = T::toRetornoInstrucaoRejeitada;
                else if (codigo == u"30"_s)
                    tipo = T::toRetornoAlteracaoDadosRejeitados;
                else if (codigo == u"17"_s)
                    tipo = T::toRetornoLiquidadoAposBaixaOuNaoRegistro;
                else
                    tipo = CodigoParaTipoOcorrencia(codigo.toInt());
                for (int c = 209; c <= 217; c += 2) {
                    const QString motivo = l.Alfa(c, c + 1);
                    if (const int valor = StrToIntDef(motivo, 0); valor > 0)
                        SantanderAdicionarMotivo(*titulo, motivo, DescricaoMotivoRejeicao(tipo, valor));
                }
            } else if (semMotivos.contains(codigo)) {
                tipo = CodigoParaTipoOcorrencia(codigo.toInt());
            } else {
                for (const auto& p : proprios)
                    if (codigo == QLatin1String(p.codigo))
                        tipo = p.tipo;
            }
        } else if (segmento == u"U"_s && titulo) {
            titulo->ValorMoraJuros = l.Valor(18, 32).toDouble();
            titulo->ValorDesconto = l.Valor(33, 47);
            titulo->ValorAbatimento = l.Valor(48, 62);
            titulo->ValorIOF = l.Valor(63, 77);
            titulo->ValorPago = l.Valor(78, 92);
            titulo->ValorRecebido = l.Valor(93, 107);
            titulo->ValorOutrasDespesas = l.Valor(108, 122);
            titulo->ValorOutrosCreditos = l.Valor(123, 137);
            titulo->DataOcorrencia = l.Data(138, 145);
            titulo->DataCredito = l.Data(146, 153);
        } else if (segmento == u"Y"_s && titulo && l.Alfa(18, 19) == u"03"_s) {
            const QString url = TrimCtrl(l.Alfa(82, 158));
            const QString txId = TrimCtrl(l.Alfa(159, 193));
            if (!url.isEmpty() && !txId.isEmpty())
                titulo->QrCode().GerarQRCodeDinamico(url, txId, *titulo);
        }
    }
}

void TDODaBancoSantander::LerArquivoRetornoCNAB400(const QStringList& linhas)
{
    TDODaBoleto& boleto = Boleto();
    TDODaCedente& cedente = Cedente();
    if (linhas.isEmpty())
        return;
    const TDODaLinhaCNAB h(linhas.first(), 0);
    const int banco = h.Num(77, 79, -1);
    if (banco != Numero && banco != 353)
        throw EDODaBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + Nome);
    // The beneficiary comes from the first detail, and a file cut before its trailer would lose
    // its last slip unseen.
    if (linhas.size() < 2 || !linhas.last().startsWith(u'9'))
        throw EDODaBoleto(boleto.NomeArqRetorno + u": a última linha não é o trailer do arquivo de retorno"_s);
    const RestaurarTamanho restaurar{this, TamanhoMaximoNossoNum};
    const TDODaLinhaCNAB d(linhas.at(1), 1);

    const QString nome = TrimCtrl(h.Alfa(47, 76));
    const QDate data = h.Data(95, 100);
    const bool cpf = d.Num(2, 3) == 1;
    const QString documento = cpf ? d.Alfa(7, 17) : d.Alfa(4, 17);
    const QString agencia = TrimCtrl(d.Alfa(18, 21));
    const QString conta = doda::PadLeft(OnlyNumber(TrimCtrl(d.Alfa(22, 29)) + d.Alfa(384, 384)), TamanhoConta, u'0');
    boleto.DataCreditoLanc = data;
    boleto.NumeroArquivo = h.Num(392, 394);
    ValidarCedenteRetorno(agencia, conta, documento, false);

    cedente.TipoInscricao = cpf ? TDODaPessoaCedente::pFisica : TDODaPessoaCedente::pJuridica;
    cedente.Nome = nome;
    cedente.SetCNPJCPF(documento);
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = u"0"_s;
    cedente.SetConta(conta);
    cedente.ContaDigito = d.Alfa(385, 385);
    cedente.CodigoCedente = h.Alfa(109, 117);
    boleto.DataArquivo = data;
    boleto.LimparListadeBoletos();

    TDODaTitulo* titulo = nullptr;
    for (qsizetype i = 1; i < linhas.size() - 1; ++i) {
        const TDODaLinhaCNAB l(linhas.at(i), i);
        const QString registro = l.Alfa(1, 1);
        if (registro == u"1"_s) {
            titulo = &boleto.AdicionarTitulo();
            titulo->SeuNumero = l.Alfa(38, 62);
            titulo->SetNossoNumero(boleto.LerNossoNumeroCompleto ? l.Alfa(63, 70) : l.Alfa(63, 69));
            titulo->SetCarteira(l.Alfa(108, 108));
            titulo->OcorrenciaOriginal().Tipo = CodigoParaTipoOcorrencia(l.Num(109, 110));
            titulo->DataOcorrencia = l.Data(111, 116);
            titulo->NumeroDocumento = l.Alfa(117, 126);
            if (l.Num(135, 136) > 0)
                for (int c = 137; c <= 143; c += 3) {
                    const QString motivo = l.Alfa(c, c + 2);
                    if (motivo != u"   "_s)
                        SantanderAdicionarMotivo(*titulo, motivo,
                                        DescricaoMotivoRejeicao(titulo->OcorrenciaOriginal().Tipo, StrToIntDef(motivo, 0)));
                }
            titulo->SetVencimento(l.Data(147, 152));
            titulo->SetValorDocumento(l.Valor(153, 165));
            titulo->EspecieDoc = CodigoParaEspecieDoc(l.Alfa(174, 175));
            titulo->ValorDespesaCobranca = l.Valor(176, 188);
            titulo->ValorOutrasDespesas = l.Valor(189, 201);
            titulo->ValorMoraJuros = (l.Valor(202, 214) + l.Valor(267, 279)).toDouble();
            titulo->ValorIOF = l.Valor(215, 227);
            titulo->ValorAbatimento = l.Valor(228, 240);
            titulo->ValorDesconto = l.Valor(241, 253);
            titulo->ValorRecebido = l.Valor(254, 266);
            titulo->ValorOutrosCreditos = l.Valor(280, 292);
            titulo->Aceite = l.Alfa(294, 294) == u"N"_s ? TDODaAceiteTitulo::atNao : TDODaAceiteTitulo::atSim;
            if (l.Num(296, 301) > 0)
                titulo->DataCredito = l.Data(296, 301);
            titulo->Sacado().NomeSacado = l.Alfa(302, 337);
        } else if (registro == u"2"_s && titulo) {
            const QString url = TrimCtrl(l.Alfa(3, 79));
            const QString txId = TrimCtrl(l.Alfa(80, 114));
            if (!url.isEmpty() && !txId.isEmpty())
                titulo->QrCode().GerarQRCodeDinamico(url, txId, *titulo);
        }
    }
}

} // namespace doda
