// The permission test and the permission catalogue.
// - 100,000 key tests against a blocked-key text of 4,000 characters, next to one case-insensitive
//   QString::contains each in the same run. Aim: within 2x.
// - The catalogue built over 170 registered entity cases, next to loading their definitions alone
//   in the same run. Aim: within 2x.
#include "business/entities/people/uniDataUsuario.h"
#include "case/libCase.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "support/test_paths.h"

namespace {

using namespace ordavo;

constexpr int kTests = 100000;
constexpr int kDefinitions = 170;

// Blocked keys of the usual shape, concatenated up to 4,000 characters.
QString BlockedText()
{
    QString text;
    for (int n = 0; text.size() < 4000; ++n) text += QStringLiteral("{MODULO%1-CAMPO%1}").arg(n);
    return text.left(4000);
}

// Keys that are not in the text (the whole text is read) and a few that are.
QStringList Keys()
{
    QStringList keys;
    for (int n = 0; n < 100; ++n)
        keys << (n % 10 == 0 ? QStringLiteral("{modulo%1-campo%1}").arg(n) : QStringLiteral("{VENDA%1-DEL}").arg(n));
    return keys;
}

void BM_KeyTest(benchmark::State& state)
{
    const QString blocked = BlockedText();
    const QStringList keys = Keys();
    int hits = 0;
    for (auto _ : state)
        for (int i = 0; i < kTests; ++i) hits += TCaseUsuario::BlockedModulePermissions(keys[i % 100], blocked);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_KeyTest)->Unit(benchmark::kMillisecond);

void BM_KeyTestPlainContains(benchmark::State& state)
{
    const QString blocked = BlockedText();
    const QStringList keys = Keys();
    int hits = 0;
    for (auto _ : state)
        for (int i = 0; i < kTests; ++i) hits += blocked.contains(keys[i % 100], Qt::CaseInsensitive);
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_KeyTestPlainContains)->Unit(benchmark::kMillisecond);

QByteArray Definition(int n)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FORM><ID>CAD%1</ID><FORMNAME>Cadastro %1"
                                 "</FORMNAME><TABLENAME>CAD%1</TABLENAME><KEYFIELD>C%1_UUID</KEYFIELD>"
                                 "<VISIBLEBUTTONS>cfbInsert;cfbEdit;cfbDelete;</VISIBLEBUTTONS><FIELDLIST>")
                      .arg(n);
    for (int i = 0; i < 12; ++i)
        xml += QStringLiteral("<ITEM><FIELDNAME>C%1_CAMPO%2</FIELDNAME><TABLENAME>CAD%1</TABLENAME><DISPLAYNAME>Campo "
                              "%2</DISPLAYNAME><FIELDTYPE>cftText</FIELDTYPE><OPTIONS>cfoShowInGrid;cfoShowInInput;"
                              "</OPTIONS></ITEM>")
                   .arg(n)
                   .arg(i);
    xml += QStringLiteral("</FIELDLIST><ACTIONLIST><ITEM><ID>IMPRIMIR</ID><DISPLAYTEXT>Imprimir</DISPLAYTEXT></ITEM>"
                          "</ACTIONLIST><REPORTLIST><ITEM><ID>LISTA</ID><REPORTNAME>Lista</REPORTNAME></ITEM>"
                          "</REPORTLIST></FORM>");
    return xml.toUtf8();
}

// 170 global entity cases over definition files, registered as the program registers them.
struct TCaseSet {
    QTemporaryDir Dir;
    std::vector<std::unique_ptr<TCaseForm>> Cases;
    TCaseSet()
    {
        CaseUsuario().DefinitionFile = testsupport::SourceDir() + QStringLiteral("/install/Estrutura/usuario.xml");
        for (int n = 0; n < kDefinitions; ++n) {
            const QString path = Dir.filePath(QStringLiteral("cad%1.xml").arg(n));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write(Definition(n));
            auto c = std::make_unique<TCaseForm>();
            c->DefinitionFile = path;
            c->ModuleInstance = 1;
            Cases.push_back(std::move(c));
        }
    }
    void Unload()
    {
        for (const auto& item : CaseRegistry())
            if (item->Case && item->Case->ModuleInstance == 1) item->Case->Loaded = false;
    }
};

TCaseSet& Set()
{
    static TCaseSet set;
    return set;
}

void BM_CatalogueBuild(benchmark::State& state)
{
    TCaseSet& set = Set();
    std::size_t entries = 0;
    for (auto _ : state) {
        set.Unload();
        CaseUsuario().CreateListPermissions();
        entries = CaseUsuario().AccessList.size();
    }
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_CatalogueBuild)->Unit(benchmark::kMillisecond);

void BM_CatalogueDefinitionsOnly(benchmark::State& state)
{
    TCaseSet& set = Set();
    for (auto _ : state) {
        set.Unload();
        for (const auto& item : CaseRegistry())
            if (item->Case && item->Case->ModuleInstance == 1) item->Case->Load();
    }
}
BENCHMARK(BM_CatalogueDefinitionsOnly)->Unit(benchmark::kMillisecond);

} // namespace
