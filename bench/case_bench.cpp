// Case definitions: the program reads every entity's screen definition when it starts (about
// 170 files). Target: under 50 ms for the whole set.
#include "case/libCase.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDefinitions = 170;

// One small definition: a dozen fields of the usual kinds, searches, actions, a report.
QByteArray Definition(int n)
{
    const QString table = QStringLiteral("TABELA%1").arg(n);
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FORM>\n  <ID>%1</ID>\n"
                                 "  <FORMNAME>Cadastro %2</FORMNAME>\n  <TABLENAME>%1</TABLENAME>\n"
                                 "  <KEYFIELD>T%2_UUID</KEYFIELD>\n  <VISIBLEBUTTONS>cfbInsert;cfbEdit;cfbDelete;</VISIBLEBUTTONS>\n"
                                 "  <SQL>SELECT %1.* FROM %1 WHERE %1.T%2_VALOR [#MAIOR#] 0</SQL>\n  <FIELDLIST>\n")
                      .arg(table)
                      .arg(n);
    const char* types[] = {"cftText", "cftNumeric", "cftDate", "cftBoolean", "cftLookup", "cftMemo", "cftCombo"};
    for (int i = 0; i < 12; ++i) {
        xml += QStringLiteral("    <ITEM>\n      <FIELDNAME>T%1_CAMPO%2</FIELDNAME>\n      <TABLENAME>%3</TABLENAME>\n"
                              "      <DISPLAYNAME>Campo %2 do cadastro</DISPLAYNAME>\n      <FIELDTYPE>%4</FIELDTYPE>\n"
                              "      <GROUP>Geral</GROUP>\n      <WIDTH>120</WIDTH>\n      <WINDOWPERCENT>50</WINDOWPERCENT>\n"
                              "      <OPTIONS>cfoShowInGrid;cfoShowInInput;cfoShowInSearch;</OPTIONS>\n"
                              "      <LISTITEMS>UM;DOIS;TRES;</LISTITEMS>\n      <LISTVALUES>1;2;3;</LISTVALUES>\n"
                              "      <HINT>Linha um[#LB#]linha dois</HINT>\n    </ITEM>\n")
                   .arg(n)
                   .arg(i)
                   .arg(table)
                   .arg(QString::fromLatin1(types[i % 7]));
    }
    xml += QStringLiteral("  </FIELDLIST>\n  <SEARCHLIST>\n"
                          "    <ITEM><ID>S1</ID><DISPLAYTEXT>Ativos</DISPLAYTEXT><SQLFILTER>WHERE A = 1</SQLFILTER></ITEM>\n"
                          "    <ITEM><ID>S2</ID><DISPLAYTEXT>Vencidos</DISPLAYTEXT><SEARCHTYPE>cstAlert</SEARCHTYPE>"
                          "<SQLFILTER>WHERE V [#MENOR#] CURRENT_DATE</SQLFILTER>"
                          "<SQLCOUNT>SELECT COUNT(*) FROM X WHERE V [#MENOR#] CURRENT_DATE</SQLCOUNT></ITEM>\n"
                          "  </SEARCHLIST>\n  <ACTIONLIST>\n"
                          "    <ITEM><ID>AIMPRIMIR</ID><ACTIONTYPE>catBottom</ACTIONTYPE><DISPLAYTEXT>Imprimir</DISPLAYTEXT></ITEM>\n"
                          "  </ACTIONLIST>\n  <REPORTLIST>\n"
                          "    <ITEM><ID>RELLISTA</ID><REPORTNAME>Lista</REPORTNAME><REPORTTYPE>crtLista</REPORTTYPE></ITEM>\n"
                          "  </REPORTLIST>\n</FORM>\n");
    return xml.toUtf8();
}

struct DefinitionSet {
    QTemporaryDir dir;
    QStringList files;
    DefinitionSet()
    {
        for (int n = 0; n < kDefinitions; ++n) {
            const QString path = dir.filePath(QStringLiteral("cadastro%1.xml").arg(n));
            QFile f(path);
            if (f.open(QIODevice::WriteOnly)) f.write(Definition(n));
            files << path;
        }
    }
};

void BM_CaseLoadDefinitions170(benchmark::State& state)
{
    static DefinitionSet set;
    std::size_t fields = 0;
    for (auto _ : state) {
        for (const QString& file : set.files) {
            ordavo::TCaseForm c;
            c.DefinitionFile = file;
            c.Start();
            fields += c.Fields.size();
        }
    }
    benchmark::DoNotOptimize(fields);
    state.counters["files"] = kDefinitions;
}
BENCHMARK(BM_CaseLoadDefinitions170)->Unit(benchmark::kMillisecond);

} // namespace
