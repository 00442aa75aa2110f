#include "doda/nfse/DODaNFSeXEnumeracoes.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <iterator>

namespace doda {

namespace {

// One code per value, in value order; checked against the enumeration's length when used.
template <class E, std::size_t N>
QString CodigoDe(E valor, const char* const (&codigos)[N])
{
    static_assert(N == std::size_t(QuantidadeEnum<E>()), "one code per value");
    const auto i = std::size_t(valor);
    return i < N ? QString::fromUtf8(codigos[i]) : QString();
}

// Lenient lookup: letter case ignored, no trimming; the first value and false when nothing matches.
template <class E, std::size_t N>
E ValorLeniente(bool& ok, const QString& texto, const char* const (&codigos)[N])
{
    static_assert(N == std::size_t(QuantidadeEnum<E>()), "one code per value");
    for (std::size_t i = 0; i < N; ++i) {
        if (texto.compare(QString::fromUtf8(codigos[i]), Qt::CaseInsensitive) == 0) {
            ok = true;
            return E(i);
        }
    }
    ok = false;
    return E(0);
}

// Strict lookup: exact comparison; false when nothing matches.
template <class E, std::size_t N>
bool TryValorEstrito(const QString& texto, const char* const (&codigos)[N], E& valor)
{
    static_assert(N == std::size_t(QuantidadeEnum<E>()), "one code per value");
    for (std::size_t i = 0; i < N; ++i) {
        if (texto == QString::fromUtf8(codigos[i])) {
            valor = E(i);
            return true;
        }
    }
    return false;
}

[[noreturn]] void ValorInvalido(const char* tipo, const QString& texto)
{
    throw EDODaException(QStringLiteral("Valor string inválido para %1: %2").arg(QLatin1String(tipo), texto));
}

template <class E, std::size_t N>
E ValorEstrito(const QString& texto, const char* const (&codigos)[N], const char* tipo)
{
    E valor{};
    if (!TryValorEstrito(texto, codigos, valor)) ValorInvalido(tipo, texto);
    return valor;
}

// ---------------------------------------------------------------------------------------------
// Code tables
constexpr const char* kStatusNFSe[] = {"1", "2", "3"};
constexpr const char* kTipoEmissao[] = {"N", "C"};
constexpr const char* kEmpreitadaGlobal[] = {"1", "2"};
constexpr const char* kFrete[] = {"0", "1"};
constexpr const char* kCanhoto[] = {"0", "1", "2"};
constexpr const char* kRegRec[] = {"", "00", "02", "03", "04", "07", "08", "09", "11", "12"};
constexpr const char* kFrmRec[] = {"", "00", "01", "03", "04", "05", "06", "07"};
constexpr const char* kOperacao[] = {"A", "B", "C", "D", "J"};
constexpr const char* kUnidade[] = {"1", "2", "3", "4", "5", "6", "7"};
constexpr const char* kTpConsulta[] = {"1", "2", "3", "4", "5", "6", "7"};
constexpr const char* kTipoLancamento[] = {"N", "T", "P", "R", "C"};
constexpr const char* kTpEmit[] = {"1", "2", "3"};
constexpr const char* kOptanteSN[] = {"1", "2", "3"};
constexpr const char* kRegimeApuracaoSN[] = {"1", "2", "3"};
constexpr const char* kCMotivo[] = {"01", "02", "03", "04", "05", "99"};
constexpr const char* kMdPrestacao[] = {"0", "1", "2", "3", "4", ""};
constexpr const char* kVincPrest[] = {"0", "1", "2", "3", "4", "5", "6", "9"};
constexpr const char* kMecAFComexP[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08"};
constexpr const char* kMecAFComexT[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09",
                                        "10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
                                        "20", "21", "22", "23", "24", "25", "26"};
constexpr const char* kMovTempBens[] = {"0", "1", "2", "3"};
constexpr const char* kCateg[] = {"1", "2", "3", "4", "5"};
constexpr const char* kObjeto[] = {"1", "2", "3", "4", "5", "6"};
constexpr const char* kCategVeic[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
constexpr const char* kRodagem[] = {"1", "2"};
constexpr const char* kTribISSQN[] = {"1", "2", "3", "4"};
constexpr const char* kTpImunidade[] = {"", "0", "1", "2", "3", "4", "5"};
constexpr const char* kTpRetISSQN[] = {"1", "2", "3"};
constexpr const char* kTpBM[] = {"1", "2", "3", "4", ""};
constexpr const char* kTpSusp[] = {"", "1", "2"};
// TCST and TCSTPis: the two digits of the value name, the empty code first.
constexpr const char* kCST[] = {"",   "00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "49",
                                "50", "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64",
                                "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};
constexpr const char* kTpRetPisCofins[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ""};
constexpr const char* kIndTotTrib[] = {"0", "1"};
constexpr const char* kAmbGer[] = {"1", "2"};
constexpr const char* kTpEmis[] = {"1", "2"};
constexpr const char* kProcEmi[] = {"1", "2", "3"};
constexpr const char* kParamMunic[] = {"Aliquota", "HistoricoAliquota", "Convenio", "RegimesEspeciais",
                                       "Retencoes", "Beneficios"};
constexpr const char* kNaoNIF[] = {"0", "1", "2"};
constexpr const char* kLocalPrestacao[] = {"1", "2"};

// The digits of the value name; noNenhum has the empty code.
constexpr const char* kNaturezaOperacao[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "17",
    "18", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "60", "61", "62", "63", "64",
    "65", "66", "67", "68", "69", "70", "71", "72", "78", "79", "81", "91", "101", "102", "103",
    "104", "105", "106", "107", "108", "109", "110", "111", "112", "113", "114", "115", "116",
    "117", "118", "119", "121", "200", "201", "202", "203", "300", "301", "302", "304", "305",
    "400", "401", "501", "511", "512", "515", "521", "522", "539", "541", "549", "551", "601",
    "602", "603", "611", "612", "613", "615", "616", "621", "622", "701", "702", "704", "705",
    "711", "712", "901", "902", "911", "912", "921", "931", "951", "952", "971", "981", "991", ""};
constexpr const char* kLogradouroLocalPrestacaoServico[] = {"1", "2"};
constexpr const char* kCMotivoEmisTI[] = {"", "1", "2", "3", "4"};
constexpr const char* kServicoAPIPadraoNacional[] = {"ConsultarNFSeRPS", "ConsultarNFSePorChave",
                                                     "EnviarEvento",     "ConsultarEvento",
                                                     "ConsultarDFe",     "ConsultarParam",
                                                     "ObterDANFSE"};
constexpr const char* kIdLocalIncidencia[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
constexpr const char* kFinNFSe[] = {"0", "1", "2"};
constexpr const char* kIndFinal[] = {"1", "0"};
constexpr const char* kIndDest[] = {"0", "1"};
constexpr const char* kTipoChaveDFe[] = {"1", "2", "3", "9"};
constexpr const char* kTpReeRepRes[] = {"01", "02", "03", "04", "99"};
constexpr const char* kTpOperGovNFSe[] = {"", "1", "2", "3", "4", "5"};

constexpr const char* kVersaoNFSe[] = {"1.00", "1.01", "1.02", "1.03", "2.00",
                                       "2.01", "2.02", "2.03", "2.04", "3.02"};
// teNenhum has neither code nor description.
constexpr const char* kTpEvento[] = {"e101101", "e105102", "e101103", "e105104", "e105105", "e202201",
                                     "e203202", "e204203", "e205204", "e202205", "e203206", "e204207",
                                     "e205208", "e305101", "e305102", "e305103", ""};
constexpr const char* kTpEventoDescricao[] = {
    "Cancelamento de NFS-e",
    "Cancelamento de NFS-e por Substituição",
    "Solicitação de Análise Fiscal para Cancelamento de NFS-e",
    "Cancelamento de NFS-e Deferido por Análise Fiscal",
    "Cancelamento de NFS-e Indeferido por Análise Fiscal",
    "Manifestação de NFS-e - Confirmação do Prestador",
    "Manifestação de NFS-e - Confirmação do Tomador",
    "Manifestação de NFS-e - Confirmação do Intermediário",
    "Confirmação Tácita",
    "Manifestação de NFS-e - Rejeição do Prestador",
    "Manifestação de NFS-e - Rejeição do Tomador",
    "Manifestação de NFS-e - Rejeição do Intermediário",
    "Anulação da Rejeição",
    "Cancelamento de NFS-e por Ofício",
    "Bloqueio de NFS-e por Ofício",
    "Desbloqueio de NFS-e por Ofício",
    ""};

// Captions
constexpr const char* kOptanteSNDescricao[] = {"Não", "MEI", "ME/EPP"};
constexpr const char* kAmbGerDescricao[] = {"Prefeitura", "Sistema Nacional"};
constexpr const char* kFinNFSeDescricao[] = {"Regular", "Crédito", "Débito"};
constexpr const char* kTpRetPisCofinsDescricao[] = {
    "PIS/COFINS/CSLL Não Retidos",
    "PIS/COFINS Retidos",
    "PIS/COFINS Não Retidos",
    "PIS/COFINS/CSLL Retidos",
    "PIS/COFINS Retidos, CSLL Não Retido",
    "PIS Retido, COFINS/CSLL Não Retido",
    "COFINS Retido, PIS/CSLL Não Retido",
    "PIS Não Retido, COFINS/CSLL Retidos",
    "PIS/COFINS Não Retidos, CSLL Retido",
    "COFINS Não Retido, PIS/CSLL Retidos",
    "-"};

// The value names of the providers in declared order.
const QStringList& NomesProvedores()
{
    static const QStringList nomes = [] {
        QStringList lista;
        for (const QString& nome : QString::fromLatin1(IdentificadoresEnum(TnfseProvedor{})).split(u','))
            lista << nome.trimmed();
        return lista;
    }();
    return nomes;
}

// Equal when of the same length and equal character by character, letters A to Z ignoring case.
bool IgualSemCaixaAscii(QStringView a, QStringView b)
{
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
        if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
        if (x != y) return false;
    }
    return true;
}

} // namespace

#define DODA_NFSE_TOSTR(Stem, Tipo, Tabela)                                                         \
    QString Stem##ToStr(Tipo t) { return CodigoDe(t, Tabela); }
#define DODA_NFSE_LENIENTE(Stem, Tipo, Tabela)                                                      \
    DODA_NFSE_TOSTR(Stem, Tipo, Tabela)                                                             \
    Tipo StrTo##Stem(bool& ok, const QString& s) { return ValorLeniente<Tipo>(ok, s, Tabela); }
#define DODA_NFSE_STRTO_ESTRITO(Stem, Tipo, Tabela)                                                 \
    Tipo StrTo##Stem(const QString& s) { return ValorEstrito<Tipo>(s, Tabela, #Tipo); }
#define DODA_NFSE_ESTRITO(Stem, Tipo, Tabela)                                                       \
    DODA_NFSE_TOSTR(Stem, Tipo, Tabela)                                                             \
    DODA_NFSE_STRTO_ESTRITO(Stem, Tipo, Tabela)

namespace DODaNFSeXConversao {
DODA_NFSE_LENIENTE(Operacao, TOperacao, kOperacao)
DODA_NFSE_LENIENTE(CSTPis, TCSTPis, kCST)
} // namespace DODaNFSeXConversao

DODA_NFSE_LENIENTE(StatusNFSe, TStatusNFSe, kStatusNFSe)
DODA_NFSE_LENIENTE(TipoEmissao, TTipoEmissao, kTipoEmissao)
DODA_NFSE_LENIENTE(EmpreitadaGlobal, TEmpreitadaGlobal, kEmpreitadaGlobal)
DODA_NFSE_LENIENTE(Frete, TnfseFrete, kFrete)
DODA_NFSE_LENIENTE(Canhoto, TnfseCanhoto, kCanhoto)
DODA_NFSE_LENIENTE(RegRec, TRegRec, kRegRec)
DODA_NFSE_LENIENTE(FrmRec, TFrmRec, kFrmRec)
DODA_NFSE_LENIENTE(Unidade, TUnidade, kUnidade)
DODA_NFSE_TOSTR(tpConsulta, TtpConsulta, kTpConsulta)
DODA_NFSE_LENIENTE(TipoLancamento, TTipoLancamento, kTipoLancamento)
DODA_NFSE_LENIENTE(tpEmit, TtpEmit, kTpEmit)
DODA_NFSE_LENIENTE(OptanteSN, TOptanteSN, kOptanteSN)
DODA_NFSE_LENIENTE(RegimeApuracaoSN, TRegimeApuracaoSN, kRegimeApuracaoSN)
DODA_NFSE_LENIENTE(cMotivo, TcMotivo, kCMotivo)
DODA_NFSE_LENIENTE(mdPrestacao, TmdPrestacao, kMdPrestacao)
DODA_NFSE_LENIENTE(vincPrest, TvincPrest, kVincPrest)
DODA_NFSE_LENIENTE(mecAFComexP, TmecAFComexP, kMecAFComexP)
DODA_NFSE_LENIENTE(mecAFComexT, TmecAFComexT, kMecAFComexT)
DODA_NFSE_LENIENTE(MovTempBens, TMovTempBens, kMovTempBens)
DODA_NFSE_LENIENTE(categ, Tcateg, kCateg)
DODA_NFSE_LENIENTE(objeto, Tobjeto, kObjeto)
DODA_NFSE_LENIENTE(categVeic, TcategVeic, kCategVeic)
DODA_NFSE_LENIENTE(rodagem, Trodagem, kRodagem)
DODA_NFSE_LENIENTE(tribISSQN, TtribISSQN, kTribISSQN)
DODA_NFSE_LENIENTE(tpImunidade, TtpImunidade, kTpImunidade)
DODA_NFSE_LENIENTE(tpRetISSQN, TtpRetISSQN, kTpRetISSQN)
DODA_NFSE_LENIENTE(tpBM, TtpBM, kTpBM)
DODA_NFSE_LENIENTE(tpSusp, TtpSusp, kTpSusp)
DODA_NFSE_LENIENTE(CST, TCST, kCST)
DODA_NFSE_LENIENTE(tpRetPisCofins, TtpRetPisCofins, kTpRetPisCofins)
DODA_NFSE_LENIENTE(indTotTrib, TindTotTrib, kIndTotTrib)
DODA_NFSE_LENIENTE(ambGer, TambGer, kAmbGer)
DODA_NFSE_LENIENTE(tpEmis, TtpEmis, kTpEmis)
DODA_NFSE_LENIENTE(procEmi, TprocEmi, kProcEmi)
DODA_NFSE_TOSTR(ParamMunic, TParamMunic, kParamMunic)
DODA_NFSE_LENIENTE(NaoNIF, TNaoNIF, kNaoNIF)
DODA_NFSE_LENIENTE(LocalPrestacao, TLocalPrestacao, kLocalPrestacao)

DODA_NFSE_ESTRITO(NaturezaOperacao, TnfseNaturezaOperacao, kNaturezaOperacao)
DODA_NFSE_STRTO_ESTRITO(LogradouroLocalPrestacaoServico, TLogradouroLocalPrestacaoServico,
                        kLogradouroLocalPrestacaoServico)
DODA_NFSE_ESTRITO(cMotivoEmisTI, TcMotivoEmisTI, kCMotivoEmisTI)
DODA_NFSE_STRTO_ESTRITO(ServicoAPIPadraoNacional, TServicoAPIPadraoNacional, kServicoAPIPadraoNacional)
DODA_NFSE_ESTRITO(IdLocalIncidencia, TIdLocalIncidencia, kIdLocalIncidencia)
DODA_NFSE_ESTRITO(finNFSe, TfinNFSe, kFinNFSe)
DODA_NFSE_ESTRITO(indDest, TindDest, kIndDest)
DODA_NFSE_ESTRITO(tipoChaveDFe, TtipoChaveDFe, kTipoChaveDFe)
DODA_NFSE_ESTRITO(tpReeRepRes, TtpReeRepRes, kTpReeRepRes)
DODA_NFSE_TOSTR(tpOperGovNFSe, TtpOperGovNFSe, kTpOperGovNFSe)
DODA_NFSE_TOSTR(indFinal, TindFinal, kIndFinal)

TindFinal StrToindFinal(const QString& s)
{
    // Blanks and control characters (code points up to the space) count as nothing.
    bool vazio = true;
    for (QChar c : s)
        if (c.unicode() > u' ') {
            vazio = false;
            break;
        }
    if (vazio) return TindFinal::ifNao;
    return ValorEstrito<TindFinal>(s, kIndFinal, "TindFinal");
}

bool TryStrTotpOperGovNFSe(const QString& s, TtpOperGovNFSe& t)
{
    return TryValorEstrito(s, kTpOperGovNFSe, t);
}

TtpOperGovNFSe StrTotpOperGovNFSe(const QString& s)
{
    TtpOperGovNFSe t{};
    if (!TryStrTotpOperGovNFSe(s, t)) ValorInvalido("TtpOperGovNFSe", s);
    return t;
}

QString OptanteSNDescricao(TOptanteSN t) { return CodigoDe(t, kOptanteSNDescricao); }
QString ambGerDescricao(TambGer t) { return CodigoDe(t, kAmbGerDescricao); }
QString finNFSeDescricao(TfinNFSe t) { return CodigoDe(t, kFinNFSeDescricao); }
QString tpRetPisCofinsDescricao(TtpRetPisCofins t) { return CodigoDe(t, kTpRetPisCofinsDescricao); }

TnfseProvedor StrToProvedor(const QString& s)
{
    const QString procurado = QStringLiteral("pro") + s;
    const QStringList& nomes = NomesProvedores();
    for (qsizetype i = 0; i < nomes.size(); ++i)
        if (IgualSemCaixaAscii(procurado, nomes[i])) return TnfseProvedor(i);
    return TnfseProvedor::proNenhum;
}

DODA_NFSE_LENIENTE(VersaoNFSe, TVersaoNFSe, kVersaoNFSe)
DODA_NFSE_TOSTR(tpEvento, TtpEvento, kTpEvento)

TtpEvento StrTotpEvento(bool& ok, const QString& s)
{
    QString codigo = QStringLiteral("e");
    for (QChar c : s)
        if (c >= u'0' && c <= u'9') codigo += c;
    return ValorLeniente<TtpEvento>(ok, codigo, kTpEvento);
}

QString tpEventoToDesc(TtpEvento t) { return CodigoDe(t, kTpEventoDescricao); }

QString cStatDescricao(int cStat)
{
    switch (cStat) {
    case 100: return QStringLiteral("NFS-e Gerada");
    case 101: return QStringLiteral("NFS-e de Substituição Gerada");
    case 102: return QStringLiteral("NFS-e de Decisão Judicial");
    case 103: return QStringLiteral("NFS-e Avulsa");
    default: return QString::number(cStat);
    }
}

} // namespace doda
