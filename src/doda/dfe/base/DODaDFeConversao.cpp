#include "doda/dfe/base/DODaDFeConversao.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

namespace doda {

namespace {

QString ErroValorInvalido(const char* tipo, const QString& texto)
{
    return QString(QStringLiteral("Valor string inválido para ") + QLatin1String(tipo)
                   + QStringLiteral(": ") + texto);
}

// Code tables indexed by the ordinal: ToStr indexes, Try/StrTo search in value order and stop at
// the first exactly equal entry.
template <typename E, std::size_t N>
QString CodigoPorOrdinal(const char* const (&tabela)[N], E valor)
{
    const auto i = static_cast<std::size_t>(valor);
    return i < N ? QString::fromUtf8(tabela[i]) : QString();
}

template <typename E, std::size_t N>
bool BuscaCodigoExato(const char* const (&tabela)[N], const QString& texto, E& valor)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (texto == QString::fromUtf8(tabela[i])) {
            valor = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

template <typename E, std::size_t N>
E CodigoParaValor(const char* const (&tabela)[N], const QString& texto, const char* tipo)
{
    E valor{};
    if (!BuscaCodigoExato(tabela, texto, valor))
        throw EDODaException(ErroValorInvalido(tipo, texto));
    return valor;
}

// ---------------------------------------------------------------------------------------------
const char* const kTipoImpressao[] = {"0", "1", "2", "3", "4", "5", "6"};
const char* const kTipoEmissao[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
const char* const kTipoAmbiente[] = {"1", "2"};
const char* const kProcessoEmissao[] = {"0", "1", "2", "3", "4"};
const char* const kModal[] = {"01", "02", "03", "04", "05", "06"};
const char* const kIndicador[] = {"1", "0"};
const char* const kIndicadorEx[] = {"", "1", "0"};
const char* const kSituacaoDFe[] = {"1", "2", "3", "4"};
const char* const kTipoNFe[] = {"0", "1"};
const char* const kOrigemMercadoria[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ""};
const char* const kCSOSNIcms[] = {"",    "101", "102", "103", "201", "202",
                                  "203", "300", "400", "500", "900"};
const char* const kTipoRodado[] = {"00", "01", "02", "03", "04", "05", "06"};
const char* const kTipoCarroceria[] = {"00", "01", "02", "03", "04", "05"};
const char* const ktpIntegra[] = {"", "1", "2"};
const char* const kUnidTransp[] = {"1", "2", "3", "4", "5", "6", "7"};
const char* const kUnidCarga[] = {"1", "2", "3", "4"};
const char* const kTpProp[] = {"0", "1", "2"};
const char* const kUnidMed[] = {"00", "01", "02", "03", "04", "05"};
const char* const kTipoNavegacao[] = {"0", "1"};
const char* const kIndIEDest[] = {"1", "2", "9"};
const char* const kRegTribISSQN[] = {"1", "2", "3", "4", "5", "6", "0"};
const char* const kindIncentivo[] = {"1", "2"};
const char* const ktpNFDebito[] = {"", "01", "02", "03", "04", "05", "06", "07", "08"};
const char* const kTpEnteGov[] = {"", "1", "2", "3", "4", "5", "6"};
const char* const ktpOperGov[] = {"", "1", "2", "3", "4"};
const char* const kCSTIBSCBS[] = {"",    "000", "010", "011", "200", "220", "221",
                                  "222", "400", "410", "510", "515", "550", "620",
                                  "800", "810", "811", "820", "830"};
const char* const kCCredPres[] = {"",   "01", "02", "03", "04", "05", "06",
                                  "07", "08", "09", "10", "11", "12", "13"};
const char* const kIndAceitacao[] = {"0", "1"};
const char* const kTpCredPresIBSZFM[] = {"", "0", "1", "2", "3", "4"};
const char* const ktpALCZFMCBS[] = {"1", "2"};

const char* const kDescricaoOrigemMercadoria[] = {
    "0 - Nacional, exceto as indicadas nos códigos 3, 4, 5 e 8. ",
    "1 - Estrangeira - Importação direta, exceto a indicada no código 6.",
    "2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7.",
    "3 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40% e inferior ou igual a 70%.",
    "4 - Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos básicos de que tratam as legislações citadas nos Ajustes.",
    "5 - Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40%. ",
    "6 - Estrangeira - Importação direta, sem similar nacional, constante em lista da CAMEX e gás natural. ",
    "7 - Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista da CAMEX e gás natural.",
    "8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%.",
    "9",
    "",
};
static_assert(std::size(kDescricaoOrigemMercadoria) == std::size(kOrigemMercadoria));

const char* const kDescricaoCSOSNIcms[] = {
    "VAZIO",
    "101 - Tributada pelo Simples Nacional com permissão de crédito",
    "102 - Tributada pelo Simples Nacional sem permissão de crédito",
    "103 - Isenção do ICMS no Simples Nacional para faixa de receita bruta",
    "201 - Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por substituição tributária",
    "202 - Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por substituição tributária",
    "203 - Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por substituição tributária",
    "300 - Imune",
    "400 - Não tributada pelo Simples Nacional",
    "500 - ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação",
    "900 - Outros",
};
static_assert(std::size(kDescricaoCSOSNIcms) == std::size(kCSOSNIcms));

const char* const kGrupoICMSSN[] = {"",    "101", "102", "102", "201", "202",
                                    "202", "102", "102", "500", "900"};
static_assert(std::size(kGrupoICMSSN) == std::size(kCSOSNIcms));

// ---------------------------------------------------------------------------------------------
struct TLinhaEvento {
    const char* codigo;
    const char* nome;
};

const TLinhaEvento kTipoEvento[] = {
    {"-99999", "NaoMapeado"},
    {"110110", "CCe"},
    {"110111", "Cancelamento"},
    {"210200", "ManifDestConfirmacao"},
    {"210210", "ManifDestCiencia"},
    {"210220", "ManifDestDesconhecimento"},
    {"210240", "ManifDestOperNaoRealizada"},
    {"110112", "Encerramento"},
    {"110113", "EPEC"},
    {"110114", "InclusaoCondutor"},
    {"110160", "MultiModal"},
    {"310620", "RegistroPassagem"},
    {"510620", "RegistroPassagemBRId"},
    {"110140", "EPECNFe"},
    {"610600", "RegistroCTe"},
    {"610501", "RegistroPassagemNFeCancelado"},
    {"610550", "RegistroPassagemNFeRFID"},
    {"610601", "CTeCancelado"},
    {"610611", "MDFeCancelado"},
    {"990900", "VistoriaSuframa"},
    {"111500", "PedProrrog1"},
    {"111501", "PedProrrog2"},
    {"111502", "CanPedProrrog1"},
    {"111503", "CanPedProrrog2"},
    {"411500", "EventoFiscoPP1"},
    {"411501", "EventoFiscoPP2"},
    {"411502", "EventoFiscoCPP1"},
    {"411503", "EventoFiscoCPP2"},
    {"610500", "RegistroPassagemNFe"},
    {"990910", "ConfInternalizacao"},
    {"000000", "CTeAutorizado"},
    {"610610", "MDFeAutorizado"},
    {"610110", "PrestDesacordo"},
    {"110170", "GTV"},
    {"310610", "MDFeAutorizado2"},
    {"110115", "NaoEmbarque"},
    {"310611", "MDFeCancelado2"},
    {"610614", "MDFeAutorizadoComCTe"},
    {"610510", "RegPasNfeProMDFe"},
    {"610514", "RegPasNfeProMDFeCte"},
    {"610554", "RegPasAutMDFeComCte"},
    {"610615", "CancelamentoMDFeAutComCTe"},
    {"790700", "AverbacaoExportacao"},
    {"240130", "AutCteComplementar"},
    {"240131", "CancCteComplementar"},
    {"240140", "CTeSubstituicao"},
    {"240150", "CTeAnulacao"},
    {"240160", "LiberacaoEPEC"},
    {"240170", "LiberacaoPrazoCanc"},
    {"440130", "AutorizadoRedespacho"},
    {"440140", "AutorizadoRedespIntermed"},
    {"440150", "AutorizadoSubcontratacao"},
    {"440160", "AutorizadoServMultimodal"},
    {"110112", "CancelamentoPorSubstituicao"},
    {"110116", "AlteracaoPoltrona"},
    {"110180", "ComprEntrega"},
    {"110181", "CancComprEntrega"},
    {"110115", "InclusaoDFe"},
    {"240140", "AutorizadoSubstituicao"},
    {"240150", "AutorizadoAjuste"},
    {"240170", "LiberacaoPrazoCancelado"},
    {"110116", "PagamentoOperacao"},
    {"110117", "ExcessoBagagem"},
    {"310112", "EncerramentoFisco"},
    {"110130", "ComprEntregaNFe"},
    {"110131", "CancComprEntregaNFe"},
    {"110150", "AtorInteressadoNFe"},
    {"610130", "ComprEntregaCTe"},
    {"610131", "CancComprEntregaCTe"},
    {"110117", "ConfirmaServMDFe"},
    {"110118", "AlteracaoPagtoServMDFe"},
    {"610111", "CancPrestDesacordo"},
    {"110190", "InsucessoEntregaCTe"},
    {"110191", "CancInsucessoEntregaCTe"},
    {"110192", "InsucessoEntregaNFe"},
    {"110193", "CancInsucessoEntregaNFe"},
    {"110750", "ConcFinanceira"},
    {"110751", "CancConcFinanceira"},
    {"510630", "RegistroPassagemMDFe"},
    {"110001", "CancGenerico"},
    {"112110", "PagIntegLibCredPresAdq"},
    {"112120", "ImporALCZFM"},
    {"112130", "PerecPerdaRouboFurtoTranspContratFornec"},
    {"112140", "FornecNaoRealizPagAntec"},
    {"211110", "SolicApropCredPres"},
    {"211120", "DestItemConsPessoal"},
    {"211124", "PerecPerdaRouboFurtoTranspContratAqu"},
    {"211128", "AceiteDebitoApuracaoNotaCredito"},
    {"211130", "ImobilizacaoItem"},
    {"211140", "SolicApropCredCombustivel"},
    {"211150", "SolicApropCredBensServicos"},
    {"212110", "ManifPedTransfCredIBSSucessao"},
    {"212120", "ManifPedTransfCredCBSSucessao"},
    {"112150", "AtualizacaoDataPrevisaoEntrega"},
    {"110300", "VinculoPagamento"},
    {"110301", "CancVinculoPgto"},
};
static_assert(std::size(kTipoEvento) == static_cast<std::size_t>(TDODaTipoEvento::teCancVinculoPgto) + 1);

// ---------------------------------------------------------------------------------------------
struct TLinhaCSTIcms {
    const char* escrito;
    const char* aceito;
    const char* descricao;
};

const TLinhaCSTIcms kCSTIcms[] = {
    {"", "", "VAZIO"},
    {"00", "00", "00 - TRIBUTAÇÃO NORMAL DO ICMS"},
    {"10", "10", "10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {"20", "20", "20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS"},
    {"30", "30", "30 - TRIBUTAÇÃO ISENTA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {"40", "40", "40 - ICMS ISENÇÃO"},
    {"41", "41", "41 - ICMS NÃO TRIBUTADO"},
    {"45", "45", "45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO"},
    {"50", "50", "50 - ICMS SUSPENSÃO"},
    {"51", "51", "51 - ICMS DIFERIDO"},
    {"60", "60", "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"},
    {"70", "70", "70 - TRIBUTAÇÃO COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {"80", "80", "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST"},
    {"81", "81", "81 - ICMS DEVIDO À OUTRA UF"},
    {"90", "90", "90 - ICMS OUTROS"},
    {"90", "91", "90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE"},
    {"SN", "SN", "90 - SIMPLES NACIONAL"},
    {"10", "10part", "10 - TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA - PARTILHA"},
    {"90", "90part", "90 - OUTROS - PARTILHA"},
    {"41", "41rep", "41 - NÃO TRIBUTADO - REPASSE"},
    {"60", "60rep", "60 - COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA - REPASSE"},
    {"02", "02", "02 - Tributação monofásica própria sobre combustíveis"},
    {"15", "15", "15 - Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis"},
    {"53", "53", "53 - Tributação monofásica sobre combustíveis com recolhimento diferido"},
    {"61", "61", "61 - Tributação monofásica sobre combustíveis cobrada anteriormente"},
    {"01", "01", "01"},
    {"12", "12", "12"},
    {"13", "13", "13"},
    {"14", "14", "14"},
    {"21", "21", "21"},
    {"72", "72", "72"},
    {"73", "73", "73"},
    {"74", "74", "74"},
    {"20", "20part", "20"},
};
static_assert(std::size(kCSTIcms) == static_cast<std::size_t>(TCSTIcms::cstPart20) + 1);

// PIS and COFINS share codes and descriptions, value by value.
struct TLinhaCSTPisCofins {
    const char* codigo;
    const char* descricao;
};

const TLinhaCSTPisCofins kCSTPisCofins[] = {
    {"01", "01 - Operação Tributável com Alíquota Básica"},
    {"02", "02 - Operação Tributável com Alíquota Diferenciada"},
    {"03", "03 - Operação Tributável com Alíquota por Unidade de Medida de Produto"},
    {"04", "04 - Operação Tributável Monofásica - Revenda a Alíquota Zero"},
    {"05", "05 - Operação Tributável por Substituição Tributária"},
    {"06", "06 - Operação Tributável a Alíquota Zero"},
    {"07", "07 - Operação Isenta da Contribuição"},
    {"08", "08 - Operação sem Incidência da Contribuição"},
    {"09", "09 - Operação com Suspensão da Contribuição"},
    {"49", "49 - Outras Operações de Saída"},
    {"50", "50 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
    {"51", "51 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno"},
    {"52", "52 - Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação"},
    {"53", "53 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
    {"54", "54 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
    {"55", "55 - Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
    {"56", "56 - Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
    {"60", "60 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
    {"61", "61 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno"},
    {"62", "62 - Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação"},
    {"63", "63 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
    {"64", "64 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
    {"65", "65 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
    {"66", "66 - Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
    {"67", "67 - Crédito Presumido - Outras Operações"},
    {"70", "70 - Operação de Aquisição sem Direito a Crédito"},
    {"71", "71 - Operação de Aquisição com Isenção"},
    {"72", "72 - Operação de Aquisição com Suspensão"},
    {"73", "73 - Operação de Aquisição a Alíquota Zero"},
    {"74", "74 - Operação de Aquisição sem Incidência da Contribuição"},
    {"75", "75 - Operação de Aquisição por Substituição Tributária"},
    {"98", "98 - Outras Operações de Entrada"},
    {"99", "99 - Outras Operações"},
};
static_assert(std::size(kCSTPisCofins) == static_cast<std::size_t>(TCSTPis::pis99) + 1);
static_assert(std::size(kCSTPisCofins) == static_cast<std::size_t>(TCSTCofins::cof99) + 1);

template <typename E>
QString CodigoPisCofins(E valor)
{
    const auto i = static_cast<std::size_t>(valor);
    return i < std::size(kCSTPisCofins) ? QString::fromUtf8(kCSTPisCofins[i].codigo) : QString();
}

template <typename E>
QString DescricaoPisCofins(E valor)
{
    const auto i = static_cast<std::size_t>(valor);
    return i < std::size(kCSTPisCofins) ? QString::fromUtf8(kCSTPisCofins[i].descricao) : QString();
}

template <typename E>
bool BuscaPisCofins(const QString& texto, E& valor)
{
    for (std::size_t i = 0; i < std::size(kCSTPisCofins); ++i) {
        if (texto == QLatin1String(kCSTPisCofins[i].codigo)) {
            valor = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
const char* const kSchemaDFe[] = {
    "schresNFe",  "schresEvento",      "schprocNFe", "schprocEventoNFe", "schresCTe",
    "schprocCTe", "schprocCTeOS",      "schprocEventoCTe", "schresMDFe", "schprocMDFe",
    "schprocEventoMDFe", "schresBPe",  "schprocBPe", "schprocEventoBPe", "schprocGTVe",
    "schprocCTeSimp",
};
static_assert(std::size(kSchemaDFe) == static_cast<std::size_t>(TSchemaDFe::schprocCTeSimp) + 1);

QString ParaMaiusculasAscii(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return r;
}

struct TRegistroConversor {
    QString modelo;
    TConversorTipoEvento conversor;
};

std::vector<TRegistroConversor>& RegistroConversores()
{
    static std::vector<TRegistroConversor> registro;
    return registro;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The families: ToStr, TryStrTo and StrTo over one code table, checked against the enumeration.
#define DODA_CONVERSAO_TOSTR(Stem, Tipo, Tabela, Ultimo)                                          \
    static_assert(std::size(Tabela) == static_cast<std::size_t>(Tipo::Ultimo) + 1);              \
    QString Stem##ToStr(Tipo t) { return CodigoPorOrdinal(Tabela, t); }

#define DODA_CONVERSAO_STRTO(Stem, Tipo, Tabela, NomeTipo)                                        \
    Tipo StrTo##Stem(const QString& s) { return CodigoParaValor<Tipo>(Tabela, s, NomeTipo); }

#define DODA_CONVERSAO_TRY(Stem, Tipo, Tabela)                                                    \
    bool TryStrTo##Stem(const QString& s, Tipo& t) { return BuscaCodigoExato(Tabela, s, t); }

#define DODA_CONVERSAO(Stem, Tipo, Tabela, Ultimo)                                                \
    DODA_CONVERSAO_TOSTR(Stem, Tipo, Tabela, Ultimo)                                              \
    DODA_CONVERSAO_TRY(Stem, Tipo, Tabela)                                                        \
    DODA_CONVERSAO_STRTO(Stem, Tipo, Tabela, #Tipo)

DODA_CONVERSAO(TipoImpressao, TDODaTipoImpressao, kTipoImpressao, tiSimplificadoTipo2)
DODA_CONVERSAO(TipoEmissao, TDODaTipoEmissao, kTipoEmissao, teOffLine)
DODA_CONVERSAO(TipoAmbiente, TDODaTipoAmbiente, kTipoAmbiente, taHomologacao)
DODA_CONVERSAO(ProcessoEmissao, TDODaProcessoEmissao, kProcessoEmissao, peProvedorAssinaturaAutorizacao)
DODA_CONVERSAO(Modal, TModal, kModal, mdMultimodal)
DODA_CONVERSAO(Indicador, TIndicador, kIndicador, tiNao)
DODA_CONVERSAO(IndicadorEx, TIndicadorEx, kIndicadorEx, tieNao)
DODA_CONVERSAO(TipoNFe, TTipoNFe, kTipoNFe, tnSaida)
DODA_CONVERSAO(OrigemMercadoria, TOrigemMercadoria, kOrigemMercadoria, oeVazio)
DODA_CONVERSAO(CSOSNIcms, TCSOSNIcms, kCSOSNIcms, csosn900)
DODA_CONVERSAO(TipoRodado, TTipoRodado, kTipoRodado, trOutros)
DODA_CONVERSAO(TipoCarroceria, TTipoCarroceria, kTipoCarroceria, tcSider)
DODA_CONVERSAO(tpIntegra, TtpIntegra, ktpIntegra, tiPagNaoIntegrado)
DODA_CONVERSAO(UnidTransp, TUnidTransp, kUnidTransp, utOutros)
DODA_CONVERSAO(UnidCarga, TUnidCarga, kUnidCarga, ucOutros)
DODA_CONVERSAO(TpProp, TtpProp, kTpProp, tpOutros)
DODA_CONVERSAO(UnidMed, TUnidMed, kUnidMed, uMMBTU)
DODA_CONVERSAO(TipoNavegacao, TTipoNavegacao, kTipoNavegacao, tnCabotagem)
DODA_CONVERSAO(IndIEDest, TindIEDest, kIndIEDest, inNaoContribuinte)
DODA_CONVERSAO(RegTribISSQN, TRegTribISSQN, kRegTribISSQN, RTISSNenhum)
DODA_CONVERSAO(indIncentivo, TindIncentivo, kindIncentivo, iiNao)
DODA_CONVERSAO(TpEnteGov, TtpEnteGov, kTpEnteGov, tcgComiteGestorIBS)
DODA_CONVERSAO(tpOperGov, TtpOperGov, ktpOperGov, togRecebimentoPagFornecPosterior)
DODA_CONVERSAO(CSTIBSCBS, TCSTIBSCBS, kCSTIBSCBS, cst830)
DODA_CONVERSAO(CCredPres, TcCredPres, kCCredPres, cp13)
DODA_CONVERSAO(IndAceitacao, TIndAceitacao, kIndAceitacao, iaAceite)
DODA_CONVERSAO(tpALCZFMCBS, TtpALCZFMCBS, ktpALCZFMCBS, tpALCZFMCBSOpInd)

// No ToStr for the situation; no separate Try for the two below.
static_assert(std::size(kSituacaoDFe) == static_cast<std::size_t>(TSituacaoDFe::snEncerrado) + 1);
DODA_CONVERSAO_TRY(SituacaoDFe, TSituacaoDFe, kSituacaoDFe)
DODA_CONVERSAO_STRTO(SituacaoDFe, TSituacaoDFe, kSituacaoDFe, "TSituacaoDFe")
DODA_CONVERSAO_TOSTR(tpNFDebito, TtpNFDebito, ktpNFDebito, tdDesenquadramentodoSN)
DODA_CONVERSAO_STRTO(tpNFDebito, TtpNFDebito, ktpNFDebito, "TtpNFDebito")
DODA_CONVERSAO_TOSTR(TpCredPresIBSZFM, TTpCredPresIBSZFM, kTpCredPresIBSZFM, tcpBensInformaticaOutros)
DODA_CONVERSAO_STRTO(TpCredPresIBSZFM, TTpCredPresIBSZFM, kTpCredPresIBSZFM, "TTpCredPresIBSZFM")

#undef DODA_CONVERSAO
#undef DODA_CONVERSAO_TRY
#undef DODA_CONVERSAO_STRTO
#undef DODA_CONVERSAO_TOSTR

QString OrigemMercadoriaToDescricao(TOrigemMercadoria t)
{
    return CodigoPorOrdinal(kDescricaoOrigemMercadoria, t);
}

QString CSOSNIcmsToDescricao(TCSOSNIcms t) { return CodigoPorOrdinal(kDescricaoCSOSNIcms, t); }

QString CSOSNIcmsToGrupoICMSSN(TCSOSNIcms t) { return CodigoPorOrdinal(kGrupoICMSSN, t); }

QString indIncentivoToDescricao(TindIncentivo t)
{
    switch (t) {
    case TindIncentivo::iiSim: return QStringLiteral("1 - Sim");
    case TindIncentivo::iiNao: return QStringLiteral("2 - Não");
    }
    return QString();
}

// ---------------------------------------------------------------------------------------------
QString TipoEventoToStr(TDODaTipoEvento t)
{
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(kTipoEvento) ? QString::fromLatin1(kTipoEvento[i].codigo) : QString();
}

QString TipoEventoToNome(TDODaTipoEvento t)
{
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(kTipoEvento) ? QString::fromLatin1(kTipoEvento[i].nome) : QString();
}

// ---------------------------------------------------------------------------------------------
QString CSTIcmsToStr(TCSTIcms t)
{
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(kCSTIcms) ? QString::fromLatin1(kCSTIcms[i].escrito) : QString();
}

bool TryStrToCSTIcms(const QString& s, TCSTIcms& t)
{
    for (std::size_t i = 0; i < std::size(kCSTIcms); ++i) {
        if (s == QLatin1String(kCSTIcms[i].aceito)) {
            t = static_cast<TCSTIcms>(i);
            return true;
        }
    }
    return false;
}

TCSTIcms StrToCSTIcms(const QString& s)
{
    TCSTIcms t{};
    if (!TryStrToCSTIcms(s, t))
        throw EDODaException(ErroValorInvalido("TCSTIcms", s));
    return t;
}

QString CSTIcmsToDescricao(TCSTIcms t)
{
    const auto i = static_cast<std::size_t>(t);
    return i < std::size(kCSTIcms) ? QString::fromUtf8(kCSTIcms[i].descricao) : QString();
}

QString CSTPisToStr(TCSTPis t) { return CodigoPisCofins(t); }
bool TryStrToCSTPis(const QString& s, TCSTPis& t) { return BuscaPisCofins(s, t); }
QString CSTPisToDescricao(TCSTPis t) { return DescricaoPisCofins(t); }

TCSTPis StrToCSTPis(const QString& s)
{
    TCSTPis t{};
    if (!BuscaPisCofins(s, t))
        throw EDODaException(ErroValorInvalido("TCSTPIS", s));
    return t;
}

QString CSTCofinsToStr(TCSTCofins t) { return CodigoPisCofins(t); }
bool TryStrToCSTCofins(const QString& s, TCSTCofins& t) { return BuscaPisCofins(s, t); }
QString CSTCofinsToDescricao(TCSTCofins t) { return DescricaoPisCofins(t); }

TCSTCofins StrToCSTCofins(const QString& s)
{
    TCSTCofins t{};
    if (!BuscaPisCofins(s, t))
        throw EDODaException(ErroValorInvalido("TCSTCofins", s));
    return t;
}

// ---------------------------------------------------------------------------------------------
TSchemaDFe StrToSchemaDFe(const QString& s)
{
    const qsizetype sublinhado = s.indexOf(u'_');
    QString nome = sublinhado >= 0 ? s.left(sublinhado) : s;
    if (!nome.startsWith(QLatin1String("sch"), Qt::CaseSensitive))
        nome.prepend(QLatin1String("sch"));
    for (std::size_t i = 0; i < std::size(kSchemaDFe); ++i) {
        if (nome.compare(QLatin1String(kSchemaDFe[i]), Qt::CaseInsensitive) == 0)
            return static_cast<TSchemaDFe>(i);
    }
    throw EDODaException(QString(QStringLiteral("\"") + nome + QStringLiteral("\" não é um valor TSchemaDFe válido.")));
}

// ---------------------------------------------------------------------------------------------
const char* const DFeUF[DFeUFCount] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                       "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                       "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
const int DFeUFCodigo[DFeUFCount] = {12, 27, 16, 13, 29, 23, 53, 32, 52, 21, 51, 50, 31, 15,
                                     25, 41, 26, 22, 33, 24, 43, 11, 14, 42, 35, 28, 17};

int UFToCodigoUF(const QString& uf)
{
    for (int i = 0; i < DFeUFCount; ++i) {
        if (uf == QLatin1String(DFeUF[i]))
            return DFeUFCodigo[i];
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
void RegistraConversorTipoEvento(TConversorTipoEvento conversor, const QString& modelo)
{
    const QString chave = ParaMaiusculasAscii(modelo);
    auto& registro = RegistroConversores();
    for (const auto& r : registro) {
        if (r.modelo == chave)
            return;
    }
    registro.push_back({chave, std::move(conversor)});
}

TDODaTipoEvento StrToTipoEvento(bool& ok, const QString& codigo, const QString& modelo)
{
    const QString chave = ParaMaiusculasAscii(modelo);
    TDODaTipoEvento resultado = TDODaTipoEvento::teNaoMapeado;
    for (const auto& r : RegistroConversores()) {
        if (r.modelo == chave && r.conversor)
            resultado = r.conversor(ok, codigo);
    }
    return resultado;
}

} // namespace doda
