#pragma once
// Receipt printing. TOvReportCupom prints a document line by line on the receipt printer, as
// its settings file ("cupom_padrao.ini", or a kitchen printer's "cupom_cozinha1.ini" ...) says:
// plain text sent as raw bytes to the printer's port (csTextDirect), the same with CR LF line
// ends and the brand's cut command (csTextRaw), or a graphic report of receipt width
// (csVisual and its two smaller-font forms). The port of the text styles is the printer name:
// "TCP:host:port", "CUPS:queue" or a device or file path (platform::PosPrinter).
//
// TOvReportDuo writes a printout once and sends it to a page report or to the receipt printer,
// as the user chooses each time. User-interface thread only.
#include "business/reports/libReport.h"
#include "core/libEnum.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace ordavo {

OV_ENUM(TOvCupomStyle, csTextDirect, csTextRaw, csVisual, csVisualSmall, csVisualExtraSmall)
OV_ENUM(TOvCupomPageCut, cpcNone, cpcBematech, cpcDaruma, cpcDiebold, cpcElgin, cpcEpson1, cpcEpson2)

// The bytes that cut the paper on each brand (raw text style).
QByteArray CupomPageCutBytes(TOvCupomPageCut cut);

class TOvReportCupom {
public:
    TOvReportCupom();
    ~TOvReportCupom();
    TOvReportCupom(const TOvReportCupom&) = delete;
    TOvReportCupom& operator=(const TOvReportCupom&) = delete;

    QString ConfigFile;
    QString PrinterName;
    TOvCupomStyle Style = TOvCupomStyle::csTextDirect;
    int PaperWidth = 0;
    int LeftMargin = 0;
    int RightMargin = 0;
    int BottomMargin = 0;
    bool PageBreak = false;
    TOvCupomPageCut PageCut = TOvCupomPageCut::cpcNone;
    bool Preview = false;
    bool PrintLogo = false;
    bool PrintBarcode = false;
    bool SectorMode = false;
    QString Sectors;
    bool SectorActive = false;
    bool Wrap = false;
    QString JobTitle;
    bool SameLine = false;
    // The page report of the visual styles (between Start and Finish).
    std::unique_ptr<TOvReport> Report;

    void LoadConfig();
    void SaveConfig();
    bool Start();
    void Header(const QString& title, const QString& subtitle);
    void Line(const QString& text, int alignment);
    void Line(const QString& caption, const QString& value, bool boldValue);
    void Line(const QStringList& texts, const QList<int>& alignments, const QList<double>& widths);
    void LineTrace(bool half);
    void LineJump(int count);
    void SubTotal(const TOvReportSubtotal& subtotal);
    void SetFont(int flags);
    // Ends the receipt: to the file when a name is given, else printed or previewed. True when the
    // printer, preview or file took the job; a failure has been reported.
    bool Finish(const QString& fileName = QString(), const QString& email = QString(),
                const QString& phones = QString());

    bool TextStyle() const { return Style == TOvCupomStyle::csTextDirect || Style == TOvCupomStyle::csTextRaw; }

private:
    void PrintLine(const QString& line);
    void NewBand();
    QByteArray FBytes;
    bool FStarted = false;
};

class TOvReportDuo {
public:
    TOvReportDuo();
    ~TOvReportDuo();
    TOvReportDuo(const TOvReportDuo&) = delete;
    TOvReportDuo& operator=(const TOvReportDuo&) = delete;

    QString Title;
    QString SubTitle;
    TOvReportPageType PageType = TOvReportPageType::rptInteira;
    QList<TOvReportPageType> AllowedPageTypes{TOvReportPageType::rptInteira, TOvReportPageType::rptMeia,
                                              TOvReportPageType::rptPaisagem, TOvReportPageType::rptCupom};
    bool AskPageType = true;
    bool Wrap = true;
    std::unique_ptr<TOvReport> Pagina;
    std::unique_ptr<TOvReportCupom> Cupom;

    bool Cupom_() const { return PageType == TOvReportPageType::rptCupom; }
    bool ReportStart(const QString& message);
    void ReportFinish(const QString& email = QString(), const QString& phones = QString(), bool printDirectly = false);
    void ReportFont(int flags);
    void ReportBand(platform::report::TReportBandKind kind, bool drawBottom);
    void ReportLine(const QStringList& texts, const QList<int>& alignments, const QList<double>& widths, bool bold);
    void ReportLine(const QString& text, int alignment);
    void ReportLineTrace();
};

// Font flags of the report builder: size bits (7 to 14 points) and bold.
constexpr int kFont8 = 0x02;
constexpr int kFont9 = 0x04;
constexpr int kFont10 = 0x08;
constexpr int kFont11 = 0x10;
constexpr int kFontBold = 0x100;

} // namespace ordavo
