// The receipt printer's text styles write plain bytes to the printer's port (a file here): lines
// cut and padded to the paper width, wrapped only when asked, accents stripped, columns fitted
// to the width; the raw style ends lines with CR LF and sends the brand's cut command. The
// settings file's defaults.
#include "business/reports/libReportCupom.h"

#include "core/libinifile.h"
#include "case/case_support.h"

#include <QFile>

using namespace ordavo;

namespace {

class CupomTest : public casetest::CaseInstall {
protected:
    QString Port() const { return tmp.filePath(QStringLiteral("porta.bin")); }
    QByteArray Printed() const
    {
        QFile f(Port());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Prepare(TOvReportCupom& c, TOvCupomStyle style, int width)
    {
        c.PrinterName = Port();
        c.Style = style;
        c.PaperWidth = width;
    }
};

TEST_F(CupomTest, LinesAreCutPaddedAndWrappedOnlyWhenAsked)
{
    const QString sessenta = QString(48, u'A') + QString(12, u'B');
    for (bool wrap : {false, true}) {
        SCOPED_TRACE(wrap);
        QFile::remove(Port());
        TOvReportCupom c;
        Prepare(c, TOvCupomStyle::csTextDirect, 48);
        c.Wrap = wrap;
        ASSERT_TRUE(c.Start());
        c.Line(sessenta, raLeft);
        c.Line(QString(), raLeft); // an empty text prints nothing
        c.Finish();
        QByteArray expected = QByteArray(48, 'A') + '\n';
        if (wrap) expected += QByteArray(12, 'B') + QByteArray(36, ' ') + '\n';
        EXPECT_EQ(Printed(), expected);
    }
    QFile::remove(Port());
    TOvReportCupom c;
    Prepare(c, TOvCupomStyle::csTextDirect, 40);
    ASSERT_TRUE(c.Start());
    c.Line(QStringLiteral("AÇÚCAR É"), raCenter); // 8 characters, accents stripped
    c.Line(QStringLiteral("FIM"), raRight);
    c.Line({QStringLiteral("TOTAL:"), QStringLiteral("10,00")}, {raRight, raRight}, {50, 50});
    c.LineTrace(true);
    c.Finish();
    EXPECT_EQ(Printed(), QByteArray(16, ' ') + "ACUCAR E" + QByteArray(16, ' ') + '\n' + QByteArray(37, ' ') + "FIM\n" +
                             QByteArray(14, ' ') + "TOTAL:" + QByteArray(15, ' ') + "10,00\n" + QByteArray(10, ' ') +
                             QByteArray(20, '-') + QByteArray(10, ' ') + '\n');
}

TEST_F(CupomTest, RawStyleEndsLinesWithCrLfAndCutsThePaper)
{
    struct Case {
        TOvCupomStyle Style;
        TOvCupomPageCut Cut;
        QByteArray Tail;
    } cases[] = {{TOvCupomStyle::csTextRaw, TOvCupomPageCut::cpcEpson2, QByteArray("\r\n\x1d\x56\x00", 5)},
                 {TOvCupomStyle::csTextRaw, TOvCupomPageCut::cpcBematech, QByteArray("\r\n\x1b\x77\x01", 5)},
                 {TOvCupomStyle::csTextDirect, TOvCupomPageCut::cpcEpson2, QByteArray("\n")}};
    for (const Case& k : cases) {
        QFile::remove(Port());
        TOvReportCupom c;
        Prepare(c, k.Style, 10);
        c.PageCut = k.Cut;
        ASSERT_TRUE(c.Start());
        c.Line(QStringLiteral("OK"), raLeft);
        c.Finish();
        EXPECT_EQ(Printed(), QByteArray("OK        ") + k.Tail);
    }
}

TEST_F(CupomTest, SettingsFileDefaultsAndNoPrinter)
{
    TOvReportCupom c;
    c.LoadConfig();
    EXPECT_EQ(c.ConfigFile, QStringLiteral("cupom_padrao.ini"));
    EXPECT_EQ(c.Style, TOvCupomStyle::csVisual);
    EXPECT_EQ(c.PaperWidth, 74);
    EXPECT_EQ(c.BottomMargin, 10);
    EXPECT_TRUE(c.PageBreak);
    c.Style = TOvCupomStyle::csTextRaw;
    c.PageCut = TOvCupomPageCut::cpcDaruma;
    c.SaveConfig();
    EXPECT_EQ(IniLoadString(QStringLiteral("cupom_padrao.ini"), QStringLiteral("cupom"), QStringLiteral("pagecut"), QString()),
              QStringLiteral("cpcDaruma"));
    TOvReportCupom d;
    d.LoadConfig();
    EXPECT_EQ(d.Style, TOvCupomStyle::csTextRaw);
    // a text style without a port has nowhere to print
    d.PrinterName.clear();
    EXPECT_FALSE(d.Start());
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Nenhuma impressora instalada para imprimir cupom!")});
}

} // namespace
