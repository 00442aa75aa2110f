#include "business/reports/libReport.h"
#include "business/reports/libCaseReportBuilder.h"

#include "core/libDB.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatCurr.h"
#include "platform/base/FormatSettings.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/base/traced.h"
#include "business/reports/libReportDataSet.h"
#include "business/reports/libReportPreview.h"
#include "ui/libDBControls.h"
#include "ui/libDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <cmath>

namespace ordavo {

using namespace platform::report;

QString ReportHeaderLogo;
QString ReportHeaderLine1;
QString ReportHeaderLine2;
QString ReportHeaderLine3;
QString ReportHeaderLine4;
TOvReportHeader ReportHeaderAlign = TOvReportHeader::rhLeft;
TOvReportPageType ReportDefaultPageType = TOvReportPageType::rptInteira;
double ReportCupomWidth = 74;
int ReportCupomFontChange = 0;
double ReportCupomMarginLeft = 1;
double ReportCupomMarginRight = 1;
double ReportCupomMarginBottom = 10;
bool ReportCupomPageBreak = true;

namespace {

const QString MsgTitleBand = QStringLiteral(
    "Erro interno: não é possível criar mais de uma banda de título!\r\nAvise o desenvolvedor!");

TReportAlignment AlignmentOf(int align)
{
    switch (align) {
    case raRight: return TReportAlignment::taRightJustify;
    case raCenter: return TReportAlignment::taCenter;
    default: return TReportAlignment::taLeftJustify;
    }
}

int TextHeight(const TReportFont& font)
{
    return int(std::ceil(LineHeight(font)));
}


// Resets the line position when a row ends, also on error.
struct TLinePositionReset {
    int& Value;
    ~TLinePositionReset() { Value = 0; }
};

// The page-format chooser proposes the report library's default page type.
[[maybe_unused]] const bool DefaultPageTypeInstalled = (ReportInstallDefaultPageType(), true);
// The case engine prints its documentation and list reports through this builder.
[[maybe_unused]] const bool CaseReportsInstalled = (InstallCaseReports(), true);

} // namespace

void ReportInstallDefaultPageType()
{
    SetReportDefaultPageTypeGetter([] { return ReportDefaultPageType; });
}

void ReportClearHeader()
{
    ReportHeaderLogo.clear();
    ReportHeaderLine1.clear();
    ReportHeaderLine2.clear();
    ReportHeaderLine3.clear();
    ReportHeaderLine4.clear();
}

TReportFont ReportFontOf(int flags)
{
    TReportFont f;
    f.Name = QStringLiteral("Arial");
    f.Color = Qt::black;
    f.Size = 10;
    static const int sizes[] = {7, 8, 9, 10, 11, 12, 13, 14};
    for (int bit = 7; bit >= 0; --bit)
        if (flags & (1 << bit)) {
            f.Size = sizes[bit];
            break;
        }
    f.Bold = flags & 0x100;
    f.Italic = flags & 0x200;
    return f;
}

namespace {

// The amount's text (already without sign) with the currency symbol where the settings place it.
QString ComSimbolo(const QString& number, bool negativo)
{
    const platform::TFormatSettings& fs = platform::DefaultFormatSettings();
    const QString sym = fs.CurrencyString;
    QString text;
    switch (fs.CurrencyFormat) {
    case 1: text = number + sym; break;
    case 2: text = sym + u' ' + number; break;
    case 3: text = number + u' ' + sym; break;
    default: text = sym + number; break;
    }
    return negativo ? u'-' + text : text;
}

} // namespace

QString ReportCurrencyText(double value)
{
    return ComSimbolo(platform::FormatFloat(QStringLiteral(",0.00"), std::fabs(value)), value < 0);
}

QString ReportCurrencyText(platform::Currency value)
{
    const platform::Currency zero;
    return ComSimbolo(platform::FormatCurr(QStringLiteral(",0.00"), value < zero ? -value : value), value < zero);
}

void ReportApplyPageType(TReport& report, TOvReportPageType pageType)
{
    TReportPageSetup& ps = report.PageSetup;
    ps = TReportPageSetup();
    switch (pageType) {
    case TOvReportPageType::rptInteira: break;
    case TOvReportPageType::rptMeia:
        ps.PaperSize = TReportPaperSize::psCustom;
        ps.PaperWidth = 210;
        ps.PaperHeight = 140;
        break;
    case TOvReportPageType::rptPaisagem: ps.Orientation = TReportOrientation::poLandscape; break;
    case TOvReportPageType::rptCupom:
        ps.PaperSize = TReportPaperSize::psCustom;
        ps.PaperWidth = ReportCupomWidth;
        ps.PaperHeight = 140;
        report.Margins.LeftMargin = ReportCupomMarginLeft;
        report.Margins.RightMargin = ReportCupomMarginRight;
        report.Margins.BottomMargin = ReportCupomMarginBottom;
        break;
    }
}

// ---------------------------------------------------------------------------------------------

void TOvReportSubtotal::AddTotal(const QString& caption, platform::Currency value)
{
    if (value == platform::Currency()) return;
    auto item = std::make_unique<TOvReportSubtotalItem>();
    item->Caption = caption;
    item->Value = value;
    Items.push_back(std::move(item));
}

void TOvReportSubtotal::ClearTotais()
{
    Items.clear();
}

// ---------------------------------------------------------------------------------------------

TOvReport::TOvReport() = default;
TOvReport::~TOvReport() = default;

void TOvReport::CheckReport() const
{
    if (!Report) throw platform::Exception(QStringLiteral("Relatório não foi criado!"));
}

double TOvReport::GetFactor() const
{
    if (!Report) return 1;
    const double mm = Report->PaperHeightMM();
    return mm > 0 ? (mm * PixelsPerMM) / mm : 1;
}

void TOvReport::SetFont(int flags)
{
    Font = ReportFontOf(flags);
}

bool TOvReport::CreateReport()
{
    return platform::traced(false, [&] {
        const QStringList printers = QPrinterInfo::availablePrinterNames();
        if (PrinterIndex >= 0 && PrinterIndex < printers.size()) PrinterName = printers[PrinterIndex];

        NullFields.clear();
        Report = std::make_unique<TReport>();
        FCupomSpaceAdded = false;
        Report->BeforePrint = [this](TReport& report, bool& printIt) {
            printIt = true;
            if (PageType != TOvReportPageType::rptCupom) return;
            report.PageSetup.PaperSize = TReportPaperSize::psCustom;
            report.PageSetup.PaperWidth = std::round(ReportCupomWidth);
            report.PageSetup.PaperHeight = 140;
            report.PageSetup.ContinuousHeight = !ReportCupomPageBreak;
        };
        ReportApplyPageType(*Report, PageType);

        FSource.reset();
        if (DataSource && DataSource->DataSet()) {
            FSource = std::make_unique<TOvReportDataSet>(DataSource->DataSet());
            Report->DataSource = FSource.get();
        }

        BandCounter = 0;
        TitleBandCount = 0;
        InGroup = false;
        InGrid = false;
        LinePosition = 0;
        Band = nullptr;
        Grid = nullptr;
        Group = nullptr;
        LastControl = nullptr;
        WordWrap = true;
        BarcodeHeight = 40;
        BarcodeKind = TReportBarcodeKind::bcCode39;
        ImageHeight = 35;
        SetFont(0);
        return true;
    });
}

TReportBand* TOvReport::NewBand(TReportBandKind kind, int height)
{
    TReportContainer* owner = InGroup && Group ? static_cast<TReportContainer*>(Group) : Report.get();
    TReportBand* b = owner->AddBand(kind, height);
    b->AutoExpand = height == 0;
    b->Height = height;
    b->GroupIndex = BandCounter++;
    b->BeforePrint = [this](TReportBand&, bool&) { BeforePrintBand(); };
    Band = b;
    return b;
}

void TOvReport::CreateBand(TReportBandKind kind, bool drawBottom, int height)
{
    platform::traced([&] {
        CheckReport();
        if (kind == TReportBandKind::btTitle) {
            if (TitleBandCount > 0) {
                DialogError(MsgTitleBand);
                platform::Abort();
            }
            ++TitleBandCount;
        }
        InGrid = false;
        TReportBand* b = NewBand(kind, height);
        b->Borders.Bottom = drawBottom;
    });
}

void TOvReport::CreateGrid(int height)
{
    platform::traced([&] {
        CheckReport();
        TReportBand* b = NewBand(TReportBandKind::btDetail, height);
        b->AutoExpand = false;
        Grid = b;
        InGrid = true;
    });
}

void TOvReport::StartGroup(const QString& dataFields, bool pageBreakAfter)
{
    platform::traced([&] {
        CheckReport();
        Group = Report->AddGroup(dataFields);
        Group->PageBreak = pageBreakAfter;
        InGroup = true;
    });
}

void TOvReport::EndGroup()
{
    InGroup = false;
}

TReportControl* TOvReport::CreateControl(const QString& text, int align, int top, double left, double width,
                                         TOvReportControlType kind)
{
    return platform::traced(static_cast<TReportControl*>(nullptr), [&]() -> TReportControl* {
        CheckReport();
        if (!Band) throw platform::Exception(QStringLiteral("Nenhuma banda foi criada!"));

        int w;
        if (InGrid && Grid) {
            const int count = std::max(1, Grid->ColumnCount);
            w = int((Report->ClientWidth() - GetFactor() * Grid->ColumnSpacing * (count - 1)) / count);
        } else {
            w = Band->Width();
        }

        TReportFont font = Font;
        if (PageType == TOvReportPageType::rptCupom) font.Size = std::max(1.0, font.Size + ReportCupomFontChange);

        int cl = int(std::lround(left * w / 100.0));
        int cw = int(std::lround(width * w / 100.0));
        if (LinePosition == 1) cw -= 2;
        else if (LinePosition == 2) cw = w - cl;

        TReportControl* c = nullptr;
        bool widthRule = true;
        using K = TOvReportControlType;
        switch (kind) {
        case K::rctText:
        case K::rctTextBold:
        case K::rctField: {
            TReportLabel* l;
            if (kind == K::rctField) {
                auto* f = Band->Add<TReportDBText>();
                f->DisplayMask = DisplayMask;
                l = f;
            } else {
                l = Band->Add<TReportLabel>();
            }
            l->Font = font;
            if (kind == K::rctTextBold) l->Font.Bold = true;
            l->WordWrap = WordWrap;
            l->AutoHeight = WordWrap;
            l->Height = TextHeight(l->Font);
            cl = std::max(cl, 1);
            c = l;
            break;
        }
        case K::rctExpCount:
        case K::rctExpCurrency:
        case K::rctExpPercent:
        case K::rctExpNumber: {
            auto* r = Band->Add<TReportResult>();
            r->DisplayMask = kind == K::rctExpCurrency  ? QStringLiteral(",0.00")
                             : kind == K::rctExpPercent ? QStringLiteral(",0.##%")
                             : kind == K::rctExpNumber  ? QStringLiteral(",0.###")
                                                        : DisplayMask;
            if (r->DisplayMask.isEmpty()) r->DisplayMask = DisplayMask;
            r->Font = font;
            r->Height = TextHeight(font);
            c = r;
            break;
        }
        case K::rctBarcode:
        case K::rctBarcodeText: {
            auto* b = Band->Add<TReportBarcode>();
            b->Kind = BarcodeKind;
            b->ShowText = kind == K::rctBarcodeText;
            b->Font = font;
            b->Height = BarcodeHeight;
            c = b;
            break;
        }
        case K::rctImage:
        case K::rctImageCenter:
        case K::rctImageStretch:
        case K::rctImageCenterStretch:
        case K::rctImageScaled:
        case K::rctImageCenterScaled:
        case K::rctImageLogoRectangle: {
            auto* img = Band->Add<TReportImage>();
            if (!text.isEmpty() && QFile::exists(text)) img->LoadFromFile(text);
            img->Stretch = kind == K::rctImageStretch || kind == K::rctImageCenterStretch ||
                           kind == K::rctImageLogoRectangle;
            img->Center = kind == K::rctImageCenter || kind == K::rctImageCenterStretch ||
                          kind == K::rctImageCenterScaled;
            img->Scaled = kind == K::rctImageScaled || kind == K::rctImageCenterScaled ||
                          kind == K::rctImageLogoRectangle;
            img->Height = ImageHeight;
            if (kind == K::rctImageLogoRectangle) {
                cw = 137;
                img->Height = 73;
                widthRule = false;
            }
            c = img;
            break;
        }
        case K::rctAngleText: {
            auto* l = Band->Add<TReportLabel>();
            l->Font = font;
            l->Angle = 90;
            l->AutoSize = true;
            l->Height = int(std::ceil(TextWidth(font, text)));
            cw = TextHeight(font);
            widthRule = false;
            c = l;
            break;
        }
        case K::rctLine:
        case K::rctBox:
        case K::rctVertLine: {
            auto* d = Band->Add<TReportDraw>();
            d->Kind = kind == K::rctBox       ? TReportDrawKind::dkRectangle
                      : kind == K::rctVertLine ? TReportDrawKind::dkVertLine
                                               : TReportDrawKind::dkLine;
            d->Height = 6;
            c = d;
            break;
        }
        }
        c->Text = kind >= K::rctLine && kind <= K::rctVertLine ? QString() : text;
        c->Alignment = AlignmentOf(align);
        c->Top = top;
        c->Left = cl;
        if (widthRule && cl + cw > w) cw = w - cl - 1;
        c->Width = cw;
        if (Band->Height < top + c->Height + 2) Band->Height = top + c->Height + 2;
        LastControl = c;
        return c;
    });
}

void TOvReport::CreateLineControls(const QStringList& texts, const QList<int>& aligns, const QList<double>& widths,
                                   int top, const QList<TOvReportControlType>& kinds)
{
    platform::traced([&] {
        TLinePositionReset reset{LinePosition};
        const qsizetype n = texts.size();
        if (aligns.size() != n || widths.size() != n || kinds.size() != n)
            throw platform::Exception(QStringLiteral("Quantidade de colunas diferente entre os parâmetros!"));
        double left = 0;
        for (qsizetype i = 0; i < n; ++i) {
            LinePosition = i == n - 1 ? 2 : 1;
            CreateControl(texts[i], aligns[i], top, left, widths[i], kinds[i]);
            left += widths[i];
        }
    });
}

int TOvReport::TopNextControl(int gap, TReportBand* band)
{
    if (LastControl && (!band || band == LastControl->Band())) return LastControl->Top + LastControl->Height + gap;
    return gap;
}

int TOvReport::TopBelowControls(const TReportBand* container, int gap)
{
    int bottom = 0;
    if (container)
        for (const auto& c : container->Controls()) bottom = std::max(bottom, c->Top + c->Height);
    return bottom + gap;
}

void TOvReport::CreateHeader()
{
    platform::traced([&] {
        CheckReport();
        const bool savedWrap = WordWrap;
        struct TRestore {
            TOvReport& R;
            bool Wrap;
            ~TRestore()
            {
                R.SetFont(0);
                R.WordWrap = Wrap;
            }
        } restore{*this, savedWrap};

        const QString lines[4] = {ReportHeaderLine1, ReportHeaderLine2, ReportHeaderLine3, ReportHeaderLine4};
        const bool logo = !ReportHeaderLogo.isEmpty() && QFile::exists(ReportHeaderLogo);

        if (PageType == TOvReportPageType::rptCupom) {
            WordWrap = true;
            auto band = [&] { CreateBand(ReportCupomBandKind, false, 0); };
            if (logo) {
                band();
                CreateControl(ReportHeaderLogo, raCenter, 1, 25, 50, TOvReportControlType::rctImageCenterScaled);
            }
            bool any = false;
            for (int i = 0; i < 4; ++i) {
                if (lines[i].trimmed().isEmpty()) continue;
                any = true;
                band();
                SetFont(i == 0 ? 0x120 : 0);
                CreateControl(lines[i], raCenter, 1, 0, 100, TOvReportControlType::rctText);
            }
            if (!any) {
                band();
                CreateControl(QString(), raLeft, 1, 0, 100, TOvReportControlType::rctLine);
            }
            band();
            SetFont(0x120);
            CreateControl(Title, raCenter, 1, 0, 100, TOvReportControlType::rctText);
            if (!SubTitle.trimmed().isEmpty()) {
                band();
                SetFont(0x110);
                CreateControl(SubTitle, raCenter, 1, 0, 100, TOvReportControlType::rctText);
            }
            band();
            CreateControl(QString(), raLeft, 1, 0, 100, TOvReportControlType::rctLine);
            return;
        }

        WordWrap = false;
        CreateBand(TReportBandKind::btHeader, true, 0);
        SetFont(0x201);
        const int w = Band->Width();
        auto* date = Band->Add<TReportSystemInfo>();
        date->Info = TReportSystemInfoKind::itDateTime;
        date->Text = QStringLiteral("data: ");
        date->Font = Font;
        date->Top = 1;
        date->Left = 1;
        date->Width = 150;
        date->Height = TextHeight(Font);
        auto* page = Band->Add<TReportSystemInfo>();
        page->Info = TReportSystemInfoKind::itPageNumber;
        page->Text = QStringLiteral("página: ");
        page->Font = Font;
        page->Alignment = TReportAlignment::taRightJustify;
        page->Top = 1;
        page->Left = w - 150;
        page->Width = 150;
        page->Height = TextHeight(Font);

        int top = 14;
        int left = 1;
        int logoBottom = 0;
        if (logo) {
            TReportControl* c =
                CreateControl(ReportHeaderLogo, raLeft, 14, 0, 0, TOvReportControlType::rctImageLogoRectangle);
            if (c) {
                c->Left = 1;
                logoBottom = c->Bottom() + 2;
            }
            left = 142;
        }
        const int align = ReportHeaderAlign == TOvReportHeader::rhCenter  ? raCenter
                          : ReportHeaderAlign == TOvReportHeader::rhRight ? raRight
                                                                          : raLeft;
        bool allBlank = ReportHeaderLogo.trimmed().isEmpty();
        for (int i = 0; i < 4; ++i) {
            if (lines[i].trimmed().isEmpty()) continue;
            allBlank = false;
            SetFont(i == 0 ? 0x120 : 0);
            TReportControl* c = CreateControl(lines[i], align, top, 0, 100, TOvReportControlType::rctText);
            if (!c) continue;
            c->Left = left;
            c->Width = w - left;
            top = c->Top + c->Height;
        }
        if (allBlank) {
            CreateControl(QString(), raLeft, 86, 0, 100, TOvReportControlType::rctLine);
            top = 89;
        }
        top = std::max(top, logoBottom);

        SetFont(0x180);
        if (TReportControl* c = CreateControl(Title, raCenter, top, 0, 100, TOvReportControlType::rctText))
            top = c->Bottom() + 1;
        if (!SubTitle.trimmed().isEmpty()) {
            SetFont(0x110);
            WordWrap = true;
            CreateControl(SubTitle, raCenter, top, 0, 100, TOvReportControlType::rctText);
        }
    });
}

void TOvReport::CreateCustomer(const QString& title, const QString& name, const QString& address,
                               const QString& phone, const QString& fax, const QString& cpfCnpj,
                               const QString& number, const QDateTime& date,
                               const std::vector<std::unique_ptr<TOvReportCustomerField>>* fields)
{
    platform::traced([&] {
        CheckReport();
        if (PageType == TOvReportPageType::rptCupom) return;
        using K = TOvReportControlType;
        QString phoneText = phone;
        if (!fax.trimmed().isEmpty()) phoneText += QStringLiteral(" - FAX: ") + fax;

        CreateBand(TReportBandKind::btTitle, true, 0);
        SetFont(0x340);
        CreateControl(title, raLeft, 1, 0, 50, K::rctText);
        CreateControl(QStringLiteral("DATA EMISSÃO: ") + platform::DateToStr(date.date()), raRight, 1, 51, 50,
                      K::rctText);

        int top = TopNextControl(3);
        double content = 100;
        if (!number.trimmed().isEmpty()) {
            content = 73;
            const int saved = BarcodeHeight;
            BarcodeHeight = 45;
            CreateControl(number, raRight, top, 73, 27, K::rctBarcodeText);
            BarcodeHeight = saved;
        }
        auto label = [&](const QString& caption, int t, double left) {
            SetFont(0x104);
            CreateControl(caption, raRight, t, left, 12, K::rctText);
        };
        auto value = [&](const QString& text, int t, double left, double width) {
            SetFont(0x04);
            return CreateControl(text, raLeft, t, left, width, K::rctText);
        };
        label(QStringLiteral("NOME:"), top, 0);
        value(name, top, 13, content - 13);
        top = TopNextControl(1);
        label(QStringLiteral("ENDEREÇO:"), top, 0);
        value(address.trimmed(), top, 13, content - 13);
        top = TopNextControl(1);
        label(QStringLiteral("TELEFONE:"), top, 0);
        value(phoneText, top, 13, 45);
        label(QStringLiteral("CPF/CNPJ:"), top, 45);
        value(cpfCnpj, top, 58, content - 60);

        if (fields && !fields->empty()) {
            top = TopNextControl(1);
            int sum = 0;
            for (const auto& f : *fields) {
                if (sum == 0 && f != fields->front()) top = TopNextControl(1);
                SetFont(f->Kind == K::rctTextBold ? 0x104 : 0x04);
                CreateControl(f->Text, f->Align, top, f->Left, f->Width, f->Kind);
                sum += f->Left + f->Width;
                if (sum >= 100) sum = 0;
            }
        }
        SetFont(0);
    });
}

void TOvReport::CreateSubTotal(const TOvReportSubtotal& subtotal)
{
    platform::traced([&] {
        CheckReport();
        using K = TOvReportControlType;
        const auto& items = subtotal.Items;
        if (PageType == TOvReportPageType::rptCupom) {
            for (const auto& item : items) {
                const int top = TopNextControl(1, Band);
                SetFont(0x108);
                CreateControl(item->Caption, raRight, top, 0, 30, K::rctText);
                SetFont(0);
                CreateControl(ReportCurrencyText(item->Value), raLeft, top, 31, 70, K::rctText);
            }
            return;
        }
        const int n = int(items.size());
        const int rows = (n + 1) / 2;
        for (int r = 0; r < rows; ++r) {
            const auto& a = items[size_t(r)];
            QStringList texts = {a->Caption + u':', ReportCurrencyText(a->Value), QString(), QString()};
            if (r + rows < n) {
                const auto& b = items[size_t(r + rows)];
                texts[2] = b->Caption + u':';
                texts[3] = ReportCurrencyText(b->Value);
            }
            CreateLineControls(texts, {raRight, raRight, raRight, raRight}, {30, 20, 30, 20}, TopNextControl(1, Band),
                               {K::rctText, K::rctTextBold, K::rctText, K::rctTextBold});
        }
    });
}

void TOvReport::HideLastControlIfNullField(const QString& fieldName)
{
    platform::traced([&] {
        if (!LastControl) throw platform::Exception(QStringLiteral("Nenhum controle foi criado!"));
        auto nf = std::make_unique<TOvReportNullField>();
        nf->FieldName = fieldName;
        nf->Control = LastControl;
        NullFields.push_back(std::move(nf));
    });
}

void TOvReport::BeforePrintBand()
{
    if (!Report || !Report->DataSource) return;
    for (const auto& nf : NullFields)
        if (nf->Control) nf->Control->Visible = !Report->DataSource->FieldIsNull(nf->FieldName);
}

void TOvReport::CreateGridFromColumns(const QList<TOvReportGridColumn>& columns,
                                      platform::data::TDataSource* dataSource, const QStringList& totalFields,
                                      const QStringList& totalFunctions)
{
    platform::traced([&] {
        using K = TOvReportControlType;
        int sum = 0;
        for (const auto& c : columns)
            if (c.Visible) sum += c.Width;
        QStringList titles, fields, totals;
        QList<int> aligns;
        QList<double> widths;
        QList<K> headKinds, detailKinds, totalKinds;
        bool hasTotals = false;
        platform::data::TDataSet* ds = dataSource ? dataSource->DataSet() : nullptr;
        for (const auto& c : columns) {
            if (!c.Visible) continue;
            titles << c.Title;
            fields << c.FieldName;
            aligns << c.Align;
            widths << (sum > 0 ? double(int(double(c.Width) / sum * 100)) : 0);
            headKinds << K::rctText;
            detailKinds << K::rctField;
            QString total;
            K kind = K::rctText;
            for (qsizetype k = 0; k < totalFields.size() && k < totalFunctions.size(); ++k) {
                if (totalFields[k].toUpper() != c.FieldName.toUpper()) continue;
                total = totalFunctions[k] + u'(' + c.FieldName + u')';
                switch (DBFieldAsType(ds ? ds->FindField(c.FieldName) : nullptr)) {
                case DBKindCurrency: kind = K::rctExpCurrency; break;
                case DBKindFloat:
                case DBKindInteger: kind = K::rctExpNumber; break;
                case DBKindPercent: kind = K::rctExpPercent; break;
                default: kind = K::rctExpCount; break;
                }
                hasTotals = true;
            }
            totals << total;
            totalKinds << kind;
        }
        DataSource = dataSource;
        if (!CreateReport()) return;
        CreateHeader();
        SetFont(0x108);
        CreateBand(TReportBandKind::btColumnHeader, true, 0);
        CreateLineControls(titles, aligns, widths, 1, headKinds);
        SetFont(0x08);
        CreateBand(TReportBandKind::btDetail, true, 0);
        CreateLineControls(fields, aligns, widths, 1, detailKinds);
        if (hasTotals) {
            CreateBand(TReportBandKind::btSummary, false, 0);
            CreateLineControls(totals, aligns, widths, 1, totalKinds);
        }
        PreviewReport(QString(), QString());
        FreeReport();
    });
}

void TOvReport::CreateGridFromDBGrid(TDBGrid* grid, const QStringList& totalFields, const QStringList& totalFunctions)
{
    platform::traced([&] {
        if (!grid) throw platform::Exception(QStringLiteral("Nenhuma grade foi informada!"));
        // The columns as the grid shows them, left to right.
        QList<TOvReportGridColumn> columns;
        for (int index = 0; index < grid->ColumnCount(); ++index) {
            const int column = grid->ColumnAt(index);
            if (column < 0) continue;
            const Qt::Alignment a = grid->ColumnAlignment(column);
            TOvReportGridColumn c;
            c.Title = grid->ColumnTitle(column);
            c.FieldName = grid->ColumnFieldName(column);
            c.Align = (a & Qt::AlignRight) ? raRight : (a & Qt::AlignHCenter) ? raCenter : raLeft;
            c.Width = grid->ColumnWidth(column);
            c.Visible = grid->ColumnVisible(column);
            columns << c;
        }
        // The grid's data source: its dataset, for the time of the report.
        platform::data::TDataSource source(grid->DataSet());
        CreateGridFromColumns(columns, &source, totalFields, totalFunctions);
        DataSource = nullptr;
    });
}

void TOvReport::PrintTarja(const QString& text)
{
    platform::traced([&] {
        CheckReport();
        TReportBand* page = Report->PageBand();
        auto* l = page->Add<TReportLabel>();
        l->Text = text;
        l->Angle = 45;
        l->Alignment = TReportAlignment::taCenter;
        l->Layout = TReportLayout::tlCenter;
        l->Font.Name = QStringLiteral("Tahoma");
        l->Font.Bold = true;
        l->Font.Size = 50;
        l->Font.Color = QColor(255, 119, 119);
        l->Left = 0;
        l->Top = 50;
        l->Width = Report->ClientWidth();
        l->Height = Report->ClientWidth();
        LastControl = l;
    });
}

void TOvReport::CreateSpace(double millimetres)
{
    platform::traced([&] {
        CheckReport();
        if (PageType != TOvReportPageType::rptCupom) return;
        CreateBand(ReportCupomBandKind, false, int(std::lround(GetFactor() * millimetres)));
        Band->AutoExpand = false;
    });
}

void TOvReport::ApplyBordersBand(TReportBand* band, bool noBorders)
{
    if (band) band->Borders.SetAll(!noBorders);
}

// ---------------------------------------------------------------------------------------------
// Output

namespace {

struct TBusyScope {
    bool& Flag;
    explicit TBusyScope(bool& flag) : Flag(flag) { Flag = true; }
    ~TBusyScope() { Flag = false; }
};

} // namespace

void TOvReport::FinishCupom()
{
    if (PageType != TOvReportPageType::rptCupom || FCupomSpaceAdded || !Report) return;
    FCupomSpaceAdded = true;
    TReportBand* current = Band;
    TReportControl* last = LastControl;
    const bool inGroup = InGroup;
    InGroup = false;
    CreateSpace(ReportCupomMarginBottom);
    Band = current;
    LastControl = last;
    InGroup = inGroup;
}

void TOvReport::PreviewReport(const QString& emailTo, const QString& phones)
{
    if (Busy) return;
    platform::traced([&] {
        CheckReport();
        TBusyScope busy(Busy);
        FinishCupom();
        TOvReportPreview preview;
        preview.Report = Report.get();
        preview.EmailTo = emailTo;
        preview.Phones = phones;
        preview.Executar();
    });
}

bool TOvReport::PrintReport()
{
    if (Busy) return false;
    return platform::traced(false, [&] {
        CheckReport();
        TBusyScope busy(Busy);
        FinishCupom();
        ReportPrepare(*Report);
        return ReportPrintPages(*Report, PageType != TOvReportPageType::rptCupom, PrinterName);
    });
}

void TOvReport::SaveReport(const QString& fileName)
{
    if (Busy || !Report) return;
    TBusyScope busy(Busy);
    try {
        FinishCupom();
        ReportPrepare(*Report);
        ReportSaveToFile(*Report, fileName);
    } catch (...) {
        // Saving here is quiet by design: the caller goes on.
    }
}

void TOvReport::FreeReport()
{
    if (Busy) return;
    Band = nullptr;
    Grid = nullptr;
    Group = nullptr;
    LastControl = nullptr;
    NullFields.clear();
    Report.reset();
    FSource.reset();
}

} // namespace ordavo
