#include "doda/sped/DODaTXTClass.h"

#include "platform/base/FormatSettings.h"
#include "support/format_guard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace doda;

namespace {

struct Writer : TDODaTXTClass {
    Writer()
    {
        SetDelimitador(QStringLiteral("|"));
        SetCurMascara(QStringLiteral("#0.00"));
        SetTrimString(true);
    }
};

struct RenderCase {
    const char* name;
    std::function<QString(Writer&)> render;
    QString expected;
};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(SpedTxtClassTest, RendersFieldsInTheLayoutForms)
{
    const QDate zero;
    const RenderCase cases[] = {
        {"text filled on the left", [](Writer& w) { return w.LFill("ABC", 5); }, "|00ABC"},
        {"text cut to its width", [](Writer& w) { return w.LFill("ABCDEFG", 4); }, "|ABCD"},
        {"empty text with width", [](Writer& w) { return w.LFill("", 3); }, "|000"},
        {"empty text nulo", [](Writer& w) { return w.LFill("", 3, true); }, "|"},
        {"trimmed text", [](Writer& w) { return w.LFill("  X  "); }, "|X"},
        {"blanks are not empty before trimming", [](Writer& w) { return w.LFill("  ", 2, true); }, "|00"},
        {"delimiter kept", [](Writer& w) { return w.LFill("A|B"); }, "|A|B"},
        {"delimiter removed",
         [](Writer& w) {
             w.SetReplaceDelimitador(true);
             return w.LFill("A|B");
         },
         "|AB"},
        {"integer nulo", [](Writer& w) { return w.LFillInt(0, 0, true); }, "|"},
        {"integer zero", [](Writer& w) { return w.LFillInt(0); }, "|0"},
        {"integer with width", [](Writer& w) { return w.LFillInt(7, 3); }, "|007"},
        {"negative integer fills before the sign", [](Writer& w) { return w.LFillInt(-5, 3); }, "|0-5"},
        {"default mask ignores Decimal", [](Writer& w) { return w.LFillDec(1234.5, 0, 6); }, "|1234,50"},
        {"default mask, no grouping", [](Writer& w) { return w.LFillDec(1234567.891); }, "|1234567,89"},
        {"decimal nulo", [](Writer& w) { return w.LFillDec(0.0, 0, 2, true); }, "|"},
        {"own mask", [](Writer& w) { return w.LFillDec(0.5, 0, 2, false, u'0', "#0.000"); }, "|0,500"},
        {"grouping mask", [](Writer& w) { return w.LFillDec(1234.5, 0, 2, false, u'0', "#,##0.00"); }, "|1.234,50"},
        {"negative amount with a mask", [](Writer& w) { return w.LFillDec(-2.5); }, "|-2,50"},
        {"amount from Currency",
         [](Writer& w) { return w.LFillDec(platform::Currency::FromRaw(12345678)); }, "|1234,57"},
        {"implied decimals",
         [](Writer& w) { return w.LFillDec(123.45, 8, 2, false, u'0', "#"); }, "|00012345"},
        {"implied decimals through CurMascara",
         [](Writer& w) {
             w.SetCurMascara("#");
             return w.LFillDec(123.45, 8, 2);
         },
         "|00012345"},
        {"implied decimals rounding to zero, nulo",
         [](Writer& w) { return w.LFillDec(0.001, 8, 2, true, u'0', "#"); }, "|"},
        {"implied decimals without decimals",
         [](Writer& w) { return w.LFillDec(12.6, 4, 0, false, u'0', "#"); }, "|0013"},
        {"exact decimals", [](Writer& w) { return w.LFillFix(2.5, 4); }, "|2,5000"},
        {"exact decimals nulo", [](Writer& w) { return w.LFillFix(0, 4, true); }, "|"},
        {"exact decimals zero", [](Writer& w) { return w.LFillFix(0, 2); }, "|0,00"},
        {"variant null", [](Writer& w) { return w.LFillVarFix(QVariant(), 2); }, "|"},
        {"variant number", [](Writer& w) { return w.LFillVarFix(QVariant(3), 3); }, "|3,000"},
        {"variant decimal null", [](Writer& w) { return w.LFillVarDec(QVariant()); }, "|"},
        {"variant decimal int", [](Writer& w) { return w.LFillVarDec(QVariant(qint64(7))); }, "|7,00"},
        {"variant Currency",
         [](Writer& w) { return w.LFillVarDec(QVariant::fromValue(platform::Currency(1.25))); }, "|1,25"},
        {"date", [](Writer& w) { return w.LFillDate(QDate(2024, 1, 31)); }, "|31012024"},
        {"zero date nulo", [zero](Writer& w) { return w.LFillDate(zero, "ddmmyyyy", true); }, "|"},
        {"accented text keeps its width", [](Writer& w) { return w.LFill(QStringLiteral("Ação"), 6); }, QStringLiteral("|00Ação")},
        {"characters outside the code page count one byte",
         [](Writer& w) { return w.LFill(QStringLiteral("a\U0001F600b"), 4); }, "|0a?b"},
    };
    for (const RenderCase& c : cases) {
        Writer w;
        EXPECT_EQ(c.render(w), c.expected) << c.name;
    }
}

TEST(SpedTxtClassTest, DecimalCommaWhateverTheProcessSettings)
{
    FormatGuard guard;
    platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    Writer w;
    const QString dec = w.LFillDec(1234.5);
    const QString grouped = w.LFillDec(1234.5, 0, 2, false, u'0', "#,##0.00");
    const QString fix = w.LFillFix(2.5, 4);
    const QString implied = w.LFillDec(123.45, 8, 2, false, u'0', "#");
    EXPECT_EQ(dec, "|1234,50");
    EXPECT_EQ(grouped, "|1.234,50");
    EXPECT_EQ(fix, "|2,5000");
    EXPECT_EQ(implied, "|00012345");
}

TEST(SpedTxtClassTest, NegativeAmountInAnUnsignedFixedWidthFieldNamesRecordAndField)
{
    Writer w;
    try {
        (void)w.LFillDec(-1.5, 8, 2, false, u'0', "#", "C170", "VL_ITEM");
        FAIL() << "no error";
    } catch (const EDODaTXTClassErro& e) {
        EXPECT_TRUE(e.message().contains("C170")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("VL_ITEM")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("-1,50")) << e.message().toStdString();
    }
}

TEST(SpedTxtClassTest, AmountsThatCannotBeWrittenNameRecordAndField)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double value;
        int size;
        const char* mask;
    } cases[] = {
        {"NaN, implied decimals", nan, 8, "#"},
        {"NaN, default mask", nan, 0, ""},
        {"infinity, default mask", inf, 0, ""},
        {"minus infinity, implied decimals", -inf, 8, "#"},
        {"beyond the amount range, default mask", 1e300, 0, ""},
        {"beyond the amount range, implied decimals", 1e300, 0, "#"},
        {"more digits than the width", 1234567.89, 8, "#"},
    };
    Writer w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const QString out = w.LFillDec(c.value, c.size, 2, false, u'0', QString::fromLatin1(c.mask), "H010", "VL_ITEM");
            ADD_FAILURE() << "written as " << out.toStdString();
        } catch (const EDODaTXTClassErro& e) {
            EXPECT_TRUE(e.message().contains("H010")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains("VL_ITEM")) << e.message().toStdString();
        }
    }
    // Leading zeros are not significant: they give way, the digits stay.
    EXPECT_EQ(w.LFillDec(0.05, 2, 2, false, u'0', "#"), "|05");
    EXPECT_EQ(w.LFillDec(123456.78, 8, 2, false, u'0', "#"), "|12345678");
    // The largest amounts of the range are still written.
    EXPECT_EQ(w.LFillDec(900000000000000.0), "|900000000000000,00");
}

TEST(SpedTxtClassTest, NonNumericVariantIsRejected)
{
    Writer w;
    for (const QVariant& v : {QVariant(QStringLiteral("12")), QVariant(QDate(2024, 1, 1))}) {
        try {
            (void)w.LFillVarDec(v);
            FAIL() << "no error for " << v.typeName();
        } catch (const EDODaTXTClassErro& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Parâmetro \"Value\" não possui um valor numérico."));
        }
    }
}

TEST(SpedTxtClassTest, AddTrimsSkipsEmptyAndClosesTheLine)
{
    Writer w;
    EXPECT_EQ(w.Add(""), -1);
    EXPECT_EQ(w.Add("   "), -1);
    EXPECT_EQ(w.Add("|9999|10"), 0);
    EXPECT_EQ(w.Add(" |0001|1 ", false), 1);
    EXPECT_EQ(w.Buffer(), QStringList({"|9999|10|", "|0001|1"}));
}

TEST(SpedTxtClassTest, FlushesInBatchesAndAppendsCp1252WithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    Writer w;
    w.SetNomeArquivo(path);
    w.SetLinhasBuffer(2);
    w.Add(w.LFill("0150") + w.LFill(QStringLiteral("José")));
    EXPECT_FALSE(QFile::exists(path));
    w.Add("|0190|UN");
    EXPECT_TRUE(w.Buffer().isEmpty());
    EXPECT_EQ(ReadAll(path), QByteArray("|0150|Jos\xE9|\r\n|0190|UN|\r\n"));
    w.Add("|0200|X");
    w.FlushToFile();
    EXPECT_EQ(ReadAll(path), QByteArray("|0150|Jos\xE9|\r\n|0190|UN|\r\n|0200|X|\r\n"));

    w.ResetFile();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(SpedTxtClassTest, WithoutBatchSizeLinesStayBuffered)
{
    QTemporaryDir dir;
    Writer w;
    w.SetLinhasBuffer(-3);
    EXPECT_EQ(w.LinhasBuffer(), 0);
    w.Add("|A");
    try {
        w.FlushToFile();
        FAIL() << "no error";
    } catch (const EDODaTXTClassErro& e) {
        EXPECT_EQ(e.message(), QStringLiteral("\"NomeArquivo\" não especificado"));
    }
    EXPECT_EQ(w.Buffer().size(), 1);
    w.SetNomeArquivo(dir.filePath("a.txt"));
    w.FlushToFile();
    EXPECT_EQ(w.Buffer().size(), 1);
    EXPECT_EQ(ReadAll(dir.filePath("a.txt")), QByteArray("|A|\r\n"));
}

TEST(SpedTxtClassTest, CheckReportsOnlyFailuresWithFormattedMessage)
{
    Writer w;
    w.Check(false, "sem handler");
    QStringList got;
    w.SetOnError([&](const QString& m) { got << m; });
    w.Check(true, "ok");
    w.Check(false, "(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!", {"123"});
    w.Check(false, "%s e %d", {"a", "7"});
    EXPECT_EQ(got, QStringList({QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"123\" digitado é inválido!"),
                                "a e 7"}));
}

TEST(SpedTextWriterMasks, LayoutMasksRenderAsTheGeneralFormatter)
{
    // The layouts' masks take a direct path from the fixed-point amount; it must give the very text
    // of the general formatter, halves and signs included.
    doda::TDODaTXTClass w;
    w.SetDelimitador(QStringLiteral("|"));
    platform::TFormatSettings fs = platform::TFormatSettings::Brazilian();
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'.';
    const qint64 raws[] = {0, 1, 49, 50, 51, 125, 135, -125, -49, -50, 99995, 16500, 123456789, -7, 5000,
                           9223372036854775807LL / 10};
    for (const char* m : {"#0", "#0.0", "#0.00", "#0.000", "#0.0000", "#0.00000", "#0.000000"}) {
        const QString mask = QLatin1String(m);
        for (qint64 raw : raws) {
            const QString expected = QStringLiteral("|") + platform::FormatFloat(mask, double(raw) / 10000.0, fs);
            if (std::abs(double(raw)) < 1e15) {
                EXPECT_EQ(w.LFillDec(platform::Currency::FromRaw(raw), 0, 2, false, u'0', mask), expected)
                    << m << " " << raw;
            }
        }
    }
}

TEST(SpedTxtClassTest, AppendingRenderersGiveTheTextOfTheFieldRenderers)
{
    // The register lines are rendered in place; every kind of value must come out as the field
    // renderers give it, under each setting that changes a text.
    struct Ajuste {
        QString delimitador;
        bool trim;
        bool substitui;
        QString mascara;
    };
    const Ajuste ajustes[] = {
        {QStringLiteral("|"), true, true, QStringLiteral("#0.00")},
        {QStringLiteral("|"), false, false, QStringLiteral("#0.00")},
        {QStringLiteral(";"), true, false, QStringLiteral("#,##0.00")},
        {QStringLiteral("|"), true, true, QString()},
    };
    const QString textos[] = {QString(), QStringLiteral("ABC"), QStringLiteral("  a b  "), QStringLiteral("a|b;c"),
                              QStringLiteral("Descrição"), QStringLiteral("€ 10 – x"), QStringLiteral("\u0081\u00A0z"),
                              QStringLiteral("123456789012")};
    const qint64 inteiros[] = {0, 7, -7, 1234567890123LL};
    const qint64 brutos[] = {0, 1, 5, 49, 50, 16500, -16500, -49, 123456789, 99999999999999LL};
    const double reais[] = {0.0, 12.5, -0.00004, 1.23456, 1e300, std::numeric_limits<double>::quiet_NaN()};
    const QString mascaras[] = {QString(), QStringLiteral("#0.0000"), QStringLiteral("#0.00000"), QStringLiteral("#")};
    const QDate datas[] = {QDate(), QDate(2024, 1, 5), QDate(999, 12, 31), QDate(2024, 12, 31)};
    for (const Ajuste& a : ajustes) {
        TDODaTXTClass w;
        w.SetDelimitador(a.delimitador);
        w.SetTrimString(a.trim);
        w.SetReplaceDelimitador(a.substitui);
        w.SetCurMascara(a.mascara);
        const QString ctx = a.delimitador + QLatin1String(a.trim ? "T" : "t") + QLatin1String(a.substitui ? "S" : "s") + a.mascara;
        for (const QString& t : textos)
            for (int size : {0, 2, 10})
                for (bool nulo : {false, true}) {
                    QString out = QStringLiteral("x");
                    w.AppendFill(out, t, size, nulo);
                    EXPECT_EQ(out, QStringLiteral("x") + w.LFill(t, size, nulo)) << ctx.toStdString() << " " << t.toStdString();
                }
        for (qint64 i : inteiros)
            for (int size : {0, 3, 20})
                for (bool nulo : {false, true}) {
                    QString out;
                    w.AppendInt(out, i, size, nulo);
                    EXPECT_EQ(out, w.LFillInt(i, size, nulo)) << ctx.toStdString() << " " << i;
                }
        for (const QString& m : mascaras)
            for (bool nulo : {false, true}) {
                for (qint64 raw : brutos) {
                    const platform::Currency v = platform::Currency::FromRaw(raw);
                    QString out;
                    if (w.AppendDec(out, v, nulo, m))
                        EXPECT_EQ(out, w.LFillDec(v, 0, 2, nulo, u'0', m)) << ctx.toStdString() << " " << raw;
                    else
                        EXPECT_TRUE(out.isEmpty());
                }
                for (double r : reais) {
                    QString out;
                    if (w.AppendDec(out, r, nulo, m))
                        EXPECT_EQ(out, w.LFillDec(r, 0, 2, nulo, u'0', m)) << ctx.toStdString() << " " << r;
                    else
                        EXPECT_TRUE(out.isEmpty());
                }
            }
        // What only the field renderer can render is left to it: a value out of range, a mask
        // with thousands.
        QString out;
        EXPECT_FALSE(w.AppendDec(out, 1e300, false, QString()));
        EXPECT_EQ(w.AppendDec(out, platform::Currency(1), false, QString()), a.mascara == QLatin1String("#0.00"));
        for (const QDate& d : datas)
            for (bool nulo : {false, true}) {
                QString o;
                w.AppendDate(o, d, nulo);
                EXPECT_EQ(o, w.LFillDate(d, QStringLiteral("ddmmyyyy"), nulo)) << ctx.toStdString();
            }
    }
}
