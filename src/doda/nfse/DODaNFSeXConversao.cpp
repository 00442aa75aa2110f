#include "doda/nfse/DODaNFSeXConversao.h"

#include "platform/base/Cp1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace doda {

namespace {

// ---------------------------------------------------------------------------------------------
// Municipality codes: the generated pairs and the texts the conversions hand out

#include "doda/nfse/tabelas/DODaNFSeXMunicipios.inc"

constexpr int kMaiorTOM = 9997;
constexpr std::size_t kQuantidadeMunicipios = std::size(kMunicipiosTOM);
static_assert(std::size(kIndicePorTOM) == kMaiorTOM + 1);

// The two arrays are exact inverses: checked when the program is built.
constexpr bool TabelasInversas()
{
    for (std::size_t i = 0; i < kQuantidadeMunicipios; ++i) {
        const auto& m = kMunicipiosTOM[i];
        if (m.CodTOM < 0 || m.CodTOM > kMaiorTOM || kIndicePorTOM[m.CodTOM] != int(i)) return false;
        if (i > 0 && kMunicipiosTOM[i - 1].CodIBGE >= m.CodIBGE) return false;
    }
    std::size_t ocupados = 0;
    for (auto indice : kIndicePorTOM)
        if (indice >= 0) ++ocupados;
    return ocupados == kQuantidadeMunicipios;
}
static_assert(TabelasInversas(), "the TOM index must be the inverse of the sorted pairs");

// Where each state's pairs begin: the pairs whose IBGE code starts with the two digits p lie
// between kInicioPorEstado[p] and kInicioPorEstado[p + 1], so a search covers one state only.
constexpr auto kInicioPorEstado = [] {
    std::array<std::uint16_t, 101> inicio{};
    std::size_t i = 0;
    for (int p = 0; p <= 100; ++p) {
        while (i < kQuantidadeMunicipios && kMunicipiosTOM[i].CodIBGE / 100000 < p) ++i;
        inicio[std::size_t(p)] = std::uint16_t(i);
    }
    return inicio;
}();

// Every TOM code as four digits, one after the other, so that a result shares this constant
// text instead of allocating its own.
constexpr auto kTextosTOM = [] {
    std::array<char16_t, (kMaiorTOM + 1) * 4> t{};
    for (int c = 0; c <= kMaiorTOM; ++c) {
        t[c * 4] = char16_t(u'0' + c / 1000);
        t[c * 4 + 1] = char16_t(u'0' + c / 100 % 10);
        t[c * 4 + 2] = char16_t(u'0' + c / 10 % 10);
        t[c * 4 + 3] = char16_t(u'0' + c % 10);
    }
    return t;
}();

// The IBGE code of every pair as seven digits, in the pairs' order.
constexpr auto kTextosIBGE = [] {
    std::array<char16_t, kQuantidadeMunicipios * 7> t{};
    for (std::size_t i = 0; i < kQuantidadeMunicipios; ++i) {
        int c = kMunicipiosTOM[i].CodIBGE;
        for (int d = 6; d >= 0; --d) {
            t[i * 7 + std::size_t(d)] = char16_t(u'0' + c % 10);
            c /= 10;
        }
    }
    return t;
}();

// A text over constant characters: no copy, no allocation.
QString TextoConstante(const char16_t* caracteres, qsizetype tamanho)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(caracteres), tamanho);
}

// The TOM code a text names: decimal digits only, after leading blanks or tabs and an optional
// "+"; -1 for any other text or a value above the table.
int LerCodTOM(QStringView texto)
{
    if (texto.size() > 255) return -1;
    qsizetype i = 0;
    while (i < texto.size() && (texto[i] == u' ' || texto[i] == u'\t')) ++i;
    if (i < texto.size() && texto[i] == u'+') ++i;
    if (i == texto.size()) return -1;
    int valor = 0;
    for (; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        valor = valor * 10 + (c - u'0');
        if (valor > kMaiorTOM) return -1;
    }
    return valor;
}

// ---------------------------------------------------------------------------------------------
// Country and currency codes

struct TPaisSigla {
    int CodigoPais;
    const char16_t* Sigla;
};
struct TPaisISO {
    const char16_t* Sigla;
    int CodigoISO;
    int CodigoPais;
};

#include "doda/nfse/tabelas/DODaNFSeXPaises.inc"

struct TMoedaISO {
    int CodigoMoeda;
    int CodigoISO;
};

// Central-bank currency code and ISO 4217 numeric code of the currency it names.
constexpr TMoedaISO kMoedas[] = {
    {5, 971},   {9, 230},   {15, 764},  {20, 590},  {30, 68},   {35, 936},  {40, 188},  {45, 222},
    {51, 558},  {55, 208},  {60, 352},  {65, 578},  {70, 752},  {75, 203},  {90, 270},  {95, 12},
    {100, 414}, {105, 48},  {115, 368}, {125, 400}, {130, 434}, {132, 807}, {133, 941}, {134, 938},
    {135, 788}, {136, 728}, {139, 504}, {145, 784}, {150, 36},  {155, 44},  {160, 60},  {165, 124},
    {170, 328}, {173, 516}, {175, 52},  {180, 84},  {185, 96},  {190, 136}, {195, 702}, {197, 990},
    {200, 242}, {205, 344}, {210, 780}, {218, 932}, {230, 388}, {235, 430}, {250, 90},  {255, 968},
    {260, 704}, {275, 51},  {295, 132}, {328, 533}, {345, 348}, {363, 976}, {365, 108}, {368, 174},
    {380, 953}, {390, 262}, {398, 324}, {406, 969}, {420, 646}, {440, 332}, {450, 600}, {460, 980},
    {470, 392}, {482, 981}, {490, 8},   {495, 340}, {500, 694}, {503, 498}, {506, 946}, {530, 292},
    {535, 818}, {545, 238}, {560, 422}, {570, 654}, {575, 760}, {585, 748}, {603, 426}, {607, 944},
    {608, 934}, {612, 977}, {622, 943}, {625, 232}, {630, 566}, {635, 973}, {640, 901}, {642, 949},
    {660, 604}, {665, 64},  {670, 478}, {671, 478}, {680, 776}, {685, 446}, {706, 32},  {715, 152},
    {720, 170}, {721, 970}, {725, 192}, {730, 214}, {735, 608}, {741, 484}, {745, 858}, {755, 72},
    {760, 454}, {766, 967}, {770, 320}, {775, 104}, {778, 598}, {780, 418}, {785, 710}, {790, 986},
    {795, 156}, {800, 634}, {805, 512}, {810, 886}, {815, 364}, {820, 682}, {825, 116}, {828, 458},
    {830, 643}, {831, 974}, {835, 972}, {840, 480}, {845, 524}, {850, 690}, {855, 144}, {860, 356},
    {865, 360}, {870, 462}, {875, 586}, {880, 376}, {892, 417}, {893, 860}, {905, 50},  {912, 882},
    {913, 398}, {915, 496}, {920, 548}, {925, 408}, {930, 410}, {946, 834}, {950, 404}, {955, 800},
    {960, 706}, {975, 985}};

// ---------------------------------------------------------------------------------------------
// Texts

// Without the blanks and control characters (code points up to the space) at both ends.
QString SemBrancos(const QString& texto)
{
    qsizetype ini = 0, fim = texto.size();
    while (ini < fim && texto[ini].unicode() <= u' ') ++ini;
    while (fim > ini && texto[fim - 1].unicode() <= u' ') --fim;
    return texto.mid(ini, fim - ini);
}

// The whole file, or nothing when it is missing, unreadable or larger than the limit.
std::optional<QByteArray> LerArquivoLimitado(const QString& caminho, qint64 limite)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
    if (arquivo.size() > limite) return std::nullopt;
    QByteArray dados = arquivo.read(limite + 1);
    if (dados.size() > limite) return std::nullopt;
    return dados;
}

bool EhFimDeNome(QChar c, bool aceitaBarra)
{
    return c == u'>' || c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || (aceitaBarra && c == u'/');
}

// Position of the first occurrence of marca at or after de that ends a whole element name.
qsizetype AcharNome(const QString& xml, const QString& marca, qsizetype de, Qt::CaseSensitivity cs,
                    bool aceitaBarra)
{
    for (;;) {
        const qsizetype p = xml.indexOf(marca, de, cs);
        if (p < 0) return -1;
        const qsizetype q = p + marca.size();
        if (q < xml.size() && EhFimDeNome(xml[q], aceitaBarra)) return p;
        de = p + 1;
    }
}

// The first element named nome: its content, or the element with its tags; nothing when it is
// missing or never closed.
std::optional<QString> ExtrairElemento(const QString& xml, const QString& nome, bool manterTags,
                                       Qt::CaseSensitivity cs, bool aberturaComBarra)
{
    const qsizetype ini = AcharNome(xml, u'<' + nome, 0, cs, aberturaComBarra);
    if (ini < 0) return std::nullopt;
    const qsizetype fim = AcharNome(xml, QStringLiteral("</") + nome, ini + 1, cs, false);
    if (fim < 0) return std::nullopt;
    if (manterTags) {
        const qsizetype fecha = xml.indexOf(u'>', fim);
        if (fecha < 0) return std::nullopt;
        return xml.mid(ini, fecha + 1 - ini);
    }
    const qsizetype abre = xml.indexOf(u'>', ini);
    if (abre < 0 || abre >= fim) return std::nullopt;
    return xml.mid(abre + 1, fim - abre - 1);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Municipality codes

std::span<const TMunicipioTOM> TabelaMunicipiosTOM() { return kMunicipiosTOM; }

QString CodIBGEToCodTOM(int codIBGE)
{
    if (codIBGE >= 1000000 && codIBGE <= 9999999) {
        const std::size_t estado = std::size_t(codIBGE / 100000);
        const auto* ini = kMunicipiosTOM + kInicioPorEstado[estado];
        const auto* fim = kMunicipiosTOM + kInicioPorEstado[estado + 1];
        const auto* m = std::lower_bound(ini, fim, codIBGE,
                                         [](const TMunicipioTOM& a, int c) { return a.CodIBGE < c; });
        if (m != fim && m->CodIBGE == codIBGE) return TextoConstante(&kTextosTOM[std::size_t(m->CodTOM) * 4], 4);
    }
    if (codIBGE >= 1 && codIBGE <= 9999) return QString::number(codIBGE);
    return QString();
}

QString CodTOMToCodIBGE(const QString& codTOM)
{
    const int tom = LerCodTOM(codTOM);
    const int indice = tom < 0 ? -1 : kIndicePorTOM[tom];
    if (indice < 0) return QStringLiteral("-1");
    return TextoConstante(&kTextosIBGE[std::size_t(indice) * 7], 7);
}

QString CodIBGEToCodFederal(int codIBGE) { return CodIBGEToCodTOM(codIBGE); }

QString CodFederalToCodIBGE(const QString& codFederal) { return CodTOMToCodIBGE(codFederal); }

// ---------------------------------------------------------------------------------------------
// Country and currency codes

QString CodigoPaisToSiglaISO2(int codigoPais)
{
    for (const auto& p : kPaisesSigla)
        if (p.CodigoPais == codigoPais) return QString::fromUtf16(p.Sigla);
    return QString();
}

int SiglaISO2ToCodigoPais(const QString& sigla)
{
    for (const auto& p : kPaisesISO)
        if (sigla == QStringView(p.Sigla)) return p.CodigoPais;
    return 0;
}

int CodigoPaisToCodigoISO(int codigoPais)
{
    for (const auto& p : kPaisesISO)
        if (p.CodigoPais == codigoPais) return p.CodigoISO;
    return 0;
}

int CodigoISOToCodigoPais(int codigoISO)
{
    for (const auto& p : kPaisesISO)
        if (p.CodigoISO == codigoISO) return p.CodigoPais;
    return 0;
}

int CodigoMoedaToCodigoISO(int codigoMoeda)
{
    for (const auto& m : kMoedas)
        if (m.CodigoMoeda == codigoMoeda) return m.CodigoISO;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Service descriptions

QString ObterDescricaoServico(const QString& codigo)
{
    if (codigo.isEmpty() || !QCoreApplication::instance()) return QString();
    const QString caminho = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TabServicos.txt"));
    const auto dados = LerArquivoLimitado(caminho, TNFSeTabServicos::kTamanhoMaximo);
    if (!dados) return QString();
    const QString texto = platform::FromCp1252(*dados);
    for (QStringView linha : QStringView(texto).split(u'\n')) {
        const qsizetype p = linha.indexOf(codigo);
        if (p < 0) continue;
        const QString resto = SemBrancos(linha.left(p).toString() + linha.mid(p + codigo.size()));
        if (!resto.isEmpty()) return resto;
    }
    return QString();
}

TNFSeTabServicos::TNFSeTabServicos(const QString& iniTabServicos)
{
    const QString caminho = SemBrancos(iniTabServicos);
    if (!caminho.isEmpty() && QFileInfo(caminho).isFile()) {
        // An oversized table is refused: no descriptions rather than another table's.
        if (QFileInfo(caminho).size() > kTamanhoMaximo) return;
        const auto dados = LerArquivoLimitado(caminho, kTamanhoMaximo);
        if (dados && !dados->isEmpty()) {
            FTabela.SetStrings(platform::FromCp1252(*dados).split(u'\n'));
            return;
        }
    }
    QFile embutida(QStringLiteral(":/doda/nfse/TabServicos.ini"));
    if (embutida.open(QIODevice::ReadOnly)) FTabela.SetStrings(platform::FromCp1252(embutida.readAll()).split(u'\n'));
}

QString TNFSeTabServicos::Descricao(const QString& codigo, bool tabServicosExt) const
{
    QString digitos;
    for (QChar c : codigo)
        if (c >= u'0' && c <= u'9') digitos += c;
    if (tabServicosExt) return ObterDescricaoServico(digitos);
    if (digitos.isEmpty()) return QString();
    return FTabela.ReadString(digitos, QStringLiteral("Descricao"), QString());
}

// ---------------------------------------------------------------------------------------------
// Text helpers

QString ExtrairConteudoTag(const QString& xml, const QString& tag, bool manterTags, bool tentarPrefixo)
{
    if (tag.isEmpty()) return QString();
    if (auto resultado = ExtrairElemento(xml, tag, manterTags, Qt::CaseSensitive, true)) return *resultado;
    if (!tentarPrefixo) return QString();
    // The element written with a namespace prefix: the name after the first ":" + tag.
    const qsizetype p = AcharNome(xml, u':' + tag, 0, Qt::CaseSensitive, true);
    if (p < 1) return QString();
    qsizetype ini = p;
    while (ini > 0 && xml[ini - 1] != u'<') --ini;
    const QString nome = xml.mid(ini, p - ini) + u':' + tag;
    return ExtrairElemento(xml, nome, manterTags, Qt::CaseInsensitive, false).value_or(QString());
}

namespace {
// Zero-padded on the left to the width; a longer text keeps its first characters.
QString Zeros(std::int64_t valor, int largura)
{
    const QString texto = QString::number(valor);
    return texto.size() >= largura ? texto.left(largura) : texto.rightJustified(largura, u'0');
}
} // namespace

QString MontarNomeLongoNFSe(int codUF, const QString& cnpj, int modelo, const QDateTime& dataEmissao,
                            std::int64_t numero)
{
    return Zeros(codUF, 2) + dataEmissao.toString(QStringLiteral("yyMM")) + cnpj + Zeros(modelo, 2) +
           Zeros(numero, 15);
}

} // namespace doda
