#include "business/reports/libReportCupom.h"

#include "core/libinifile.h"
#include "core/libtext.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/os/PosPrinter.h"
#include "ui/libDialogs.h"

#include <QPrinterInfo>
#include <cmath>

namespace ordavo {

namespace {

const QString kSecao = QStringLiteral("cupom");

// The first `width` characters of `text` (removed from it), padded to `width` by the alignment.
QString Corta(QString& text, int width, int alignment)
{
    if (width < 0) width = 0;
    QString part = text.left(width);
    text.remove(0, part.size());
    const int falta = width - int(part.size());
    if (falta <= 0) return part;
    if (alignment == raRight) return QString(falta, u' ') + part;
    if (alignment == raCenter) {
        const int esquerda = falta / 2;
        return QString(esquerda, u' ') + part + QString(falta - esquerda, u' ');
    }
    return part + QString(falta, u' ');
}

} // namespace

QByteArray CupomPageCutBytes(TOvCupomPageCut cut)
{
    switch (cut) {
    case TOvCupomPageCut::cpcBematech:
    case TOvCupomPageCut::cpcElgin: return QByteArray("\x1b\x77\x01", 3);
    case TOvCupomPageCut::cpcDaruma: return QByteArray("\x1b\x6d", 2);
    case TOvCupomPageCut::cpcDiebold: return QByteArray("\x0a\x11", 2);
    case TOvCupomPageCut::cpcEpson1: return QByteArray("\x1d\x76\x01", 3);
    case TOvCupomPageCut::cpcEpson2: return QByteArray("\x1d\x56\x00", 3);
    case TOvCupomPageCut::cpcNone: break;
    }
    return {};
}

TOvReportCupom::TOvReportCupom() = default;
TOvReportCupom::~TOvReportCupom() = default;

void TOvReportCupom::LoadConfig()
{
    platform::traced([&] {
        if (ConfigFile.trimmed().isEmpty()) ConfigFile = QStringLiteral("cupom_padrao.ini");
        const QStringList impressoras = QPrinterInfo::availablePrinterNames();
        const QString padrao = impressoras.isEmpty() ? QString() : QPrinterInfo::defaultPrinterName();
        PrinterName = IniLoadString(ConfigFile, kSecao, QStringLiteral("printername"), padrao);
        const QString estilo = IniLoadString(ConfigFile, kSecao, QStringLiteral("style"), QStringLiteral("csVisual"));
        Style = TOvEnumHelper<TOvCupomStyle>::FindEnum(estilo) ? TOvEnumHelper<TOvCupomStyle>::StringToEnum(estilo)
                                                                : TOvCupomStyle::csVisual;
        PaperWidth = IniLoadInteger(ConfigFile, kSecao, QStringLiteral("paperwidth"), 74);
        LeftMargin = IniLoadInteger(ConfigFile, kSecao, QStringLiteral("leftmargim"), 1);
        RightMargin = IniLoadInteger(ConfigFile, kSecao, QStringLiteral("rightmargim"), 1);
        BottomMargin = IniLoadInteger(ConfigFile, kSecao, QStringLiteral("bottommargim"), 10);
        PageBreak = IniLoadBool(ConfigFile, kSecao, QStringLiteral("pagebreak"), true);
        const QString corte = IniLoadString(ConfigFile, kSecao, QStringLiteral("pagecut"), QStringLiteral("cpcNone"));
        PageCut = TOvEnumHelper<TOvCupomPageCut>::FindEnum(corte) ? TOvEnumHelper<TOvCupomPageCut>::StringToEnum(corte)
                                                                   : TOvCupomPageCut::cpcNone;
        Preview = IniLoadBool(ConfigFile, kSecao, QStringLiteral("preview"), false);
        PrintLogo = IniLoadBool(ConfigFile, kSecao, QStringLiteral("printlogo"), false);
        PrintBarcode = IniLoadBool(ConfigFile, kSecao, QStringLiteral("printbarcode"), false);
        if (SectorMode) {
            Sectors = IniLoadString(ConfigFile, kSecao, QStringLiteral("setores"), QString());
            SectorActive = IniLoadBool(ConfigFile, kSecao, QStringLiteral("setorativo"), false);
        }
    });
}

void TOvReportCupom::SaveConfig()
{
    platform::traced([&] {
        if (ConfigFile.trimmed().isEmpty()) ConfigFile = QStringLiteral("cupom_padrao.ini");
        IniSaveString(ConfigFile, kSecao, QStringLiteral("printername"), PrinterName);
        IniSaveString(ConfigFile, kSecao, QStringLiteral("style"), TOvEnumHelper<TOvCupomStyle>::EnumToString(Style));
        IniSaveInteger(ConfigFile, kSecao, QStringLiteral("paperwidth"), PaperWidth);
        IniSaveInteger(ConfigFile, kSecao, QStringLiteral("leftmargim"), LeftMargin);
        IniSaveInteger(ConfigFile, kSecao, QStringLiteral("rightmargim"), RightMargin);
        IniSaveInteger(ConfigFile, kSecao, QStringLiteral("bottommargim"), BottomMargin);
        IniSaveBool(ConfigFile, kSecao, QStringLiteral("pagebreak"), PageBreak);
        IniSaveString(ConfigFile, kSecao, QStringLiteral("pagecut"), TOvEnumHelper<TOvCupomPageCut>::EnumToString(PageCut));
        IniSaveBool(ConfigFile, kSecao, QStringLiteral("preview"), Preview);
        IniSaveBool(ConfigFile, kSecao, QStringLiteral("printlogo"), PrintLogo);
        IniSaveBool(ConfigFile, kSecao, QStringLiteral("printbarcode"), PrintBarcode);
        if (SectorMode) {
            IniSaveString(ConfigFile, kSecao, QStringLiteral("setores"), Sectors);
            IniSaveBool(ConfigFile, kSecao, QStringLiteral("setorativo"), SectorActive);
        }
    });
}

bool TOvReportCupom::Start()
{
    return platform::traced(false, [&] {
        FBytes.clear();
        FStarted = false;
        if (TextStyle()) {
            // The text styles write to the printer's port, named by the printer setting.
            if (PrinterName.trimmed().isEmpty()) {
                DialogError(QStringLiteral("Nenhuma impressora instalada para imprimir cupom!"));
                return false;
            }
            FStarted = true;
            return true;
        }
        const QStringList impressoras = QPrinterInfo::availablePrinterNames();
        Report = std::make_unique<TOvReport>();
        const int indice = impressoras.indexOf(PrinterName);
        if (!PrinterName.trimmed().isEmpty() && indice >= 0) Report->PrinterIndex = indice;
        Report->PageType = TOvReportPageType::rptCupom;
        ReportCupomWidth = PaperWidth;
        ReportCupomFontChange = Style == TOvCupomStyle::csVisual ? -2 : Style == TOvCupomStyle::csVisualSmall ? -3 : -4;
        ReportCupomMarginLeft = LeftMargin;
        ReportCupomMarginRight = RightMargin;
        ReportCupomMarginBottom = BottomMargin;
        ReportCupomPageBreak = PageBreak;
        FStarted = Report->CreateReport();
        return FStarted;
    });
}

void TOvReportCupom::PrintLine(const QString& line)
{
    if (Style == TOvCupomStyle::csTextRaw)
        FBytes += (line + QStringLiteral("\r\n")).toLatin1();
    else
        FBytes += (line + u'\n').toLatin1();
}

void TOvReportCupom::NewBand()
{
    if (!SameLine) Report->CreateBand(ReportCupomBandKind, false, 0);
}

void TOvReportCupom::Header(const QString& title, const QString& subtitle)
{
    platform::traced([&] {
        if (!FStarted) return;
        if (TextStyle()) {
            bool algum = !ReportHeaderLogo.trimmed().isEmpty();
            for (const QString* linha : {&ReportHeaderLine1, &ReportHeaderLine2, &ReportHeaderLine3, &ReportHeaderLine4}) {
                if (linha->isEmpty()) continue;
                algum = true;
                Line(*linha, raCenter);
            }
            if (algum) LineTrace(false);
            Line(title, raCenter);
            if (!subtitle.isEmpty()) Line(subtitle, raCenter);
            LineTrace(false);
            return;
        }
        Report->Title = title;
        Report->SubTitle = subtitle;
        const QString logo = ReportHeaderLogo;
        if (!PrintLogo) ReportHeaderLogo.clear();
        Report->CreateHeader();
        ReportHeaderLogo = logo;
    });
}

void TOvReportCupom::Line(const QString& text, int alignment)
{
    platform::traced([&] {
        if (!FStarted) return;
        if (TextStyle()) {
            QString resto = TextTiraAcentos(text);
            if (resto.isEmpty()) return;
            do {
                PrintLine(Corta(resto, PaperWidth, alignment));
            } while (Wrap && !resto.isEmpty());
            return;
        }
        Report->WordWrap = Wrap;
        NewBand();
        Report->CreateControl(text, alignment, 1, 0, 100, TOvReportControlType::rctText);
    });
}

void TOvReportCupom::Line(const QString& caption, const QString& value, bool boldValue)
{
    platform::traced([&] {
        if (!FStarted) return;
        if (TextStyle()) {
            Line(caption + u' ' + value, raLeft);
            return;
        }
        NewBand();
        Report->CreateControl(caption, raRight, 1, 0, 30, TOvReportControlType::rctTextBold);
        Report->CreateControl(value, raLeft, 1, 31, 70,
                              boldValue ? TOvReportControlType::rctTextBold : TOvReportControlType::rctText);
    });
}

void TOvReportCupom::Line(const QStringList& texts, const QList<int>& alignments, const QList<double>& widths)
{
    platform::traced([&] {
        if (!FStarted) return;
        if (TextStyle()) {
            QStringList restos;
            for (const QString& t : texts) restos << TextTiraAcentos(t);
            auto vazio = [&] {
                for (const QString& r : restos)
                    if (!r.isEmpty()) return false;
                return true;
            };
            if (vazio()) return;
            do {
                QString linha;
                for (int i = 0; i < restos.size(); ++i) {
                    const int largura = int(std::lround(widths.value(i) / 100.0 * PaperWidth));
                    linha += Corta(restos[i], largura, alignments.value(i, raLeft));
                }
                for (int n = 0; n < 10 && linha.size() > PaperWidth; ++n) {
                    const qsizetype at = linha.indexOf(QStringLiteral("  "));
                    if (at < 0) break;
                    linha.remove(at, 1);
                }
                for (int n = 0; n < 10 && linha.size() < PaperWidth; ++n) {
                    const qsizetype at = linha.indexOf(u' ');
                    if (at < 0) break;
                    linha.insert(at, u' ');
                }
                PrintLine(linha);
            } while (Wrap && !vazio());
            return;
        }
        Report->WordWrap = Wrap;
        NewBand();
        QList<TOvReportControlType> kinds;
        for (int i = 0; i < texts.size(); ++i) kinds << TOvReportControlType::rctText;
        Report->CreateLineControls(texts, alignments, widths, 1, kinds);
    });
}

void TOvReportCupom::LineTrace(bool half)
{
    platform::traced([&] {
        if (!FStarted) return;
        if (TextStyle()) {
            const int n = half ? int(std::lround(PaperWidth * 0.5)) : PaperWidth;
            QString traco(n, u'-');
            PrintLine(Corta(traco, PaperWidth, raCenter));
            return;
        }
        NewBand();
        Report->CreateControl(QString(), raLeft, 1, half ? 25 : 0, half ? 50 : 100, TOvReportControlType::rctLine);
    });
}

void TOvReportCupom::LineJump(int count)
{
    platform::traced([&] {
        if (!FStarted) return;
        if (TextStyle()) {
            // Text receipts feed the blank lines (a blank line is not an empty text).
            for (int i = 0; i < count; ++i) PrintLine(QString(PaperWidth, u' '));
            return;
        }
        Report->CreateSpace(count * 5.0);
    });
}

void TOvReportCupom::SubTotal(const TOvReportSubtotal& subtotal)
{
    for (const auto& item : subtotal.Items)
        Line({item->Caption + u':', ReportCurrencyText(item->Value)}, {raRight, raRight}, {50, 50});
}

void TOvReportCupom::SetFont(int flags)
{
    if (FStarted && !TextStyle() && Report) Report->SetFont(flags);
}

bool TOvReportCupom::Finish(const QString& fileName, const QString& email, const QString& phones)
{
    return platform::traced(false, [&] {
        if (!FStarted) return false;
        FStarted = false;
        if (TextStyle()) {
            if (Style == TOvCupomStyle::csTextRaw) FBytes += CupomPageCutBytes(PageCut);
            platform::PosPrinter porta;
            porta.Porta = PrinterName;
            const QByteArray bytes = FBytes;
            FBytes.clear();
            porta.Enviar(bytes);
            return true;
        }
        // a printer that did not take the job is no finished print: the caller hears it
        bool feito = true;
        if (!fileName.trimmed().isEmpty())
            Report->SaveReport(fileName);
        else if (Preview)
            Report->PreviewReport(email, phones);
        else
            feito = Report->PrintReport();
        Report->FreeReport();
        Report.reset();
        return feito;
    });
}

// ---------------------------------------------------------------------------------------------

TOvReportDuo::TOvReportDuo() : Pagina(std::make_unique<TOvReport>()), Cupom(std::make_unique<TOvReportCupom>()) {}
TOvReportDuo::~TOvReportDuo() = default;

bool TOvReportDuo::ReportStart(const QString& message)
{
    return platform::traced(false, [&] {
        if (AskPageType) {
            PageType = ReportDefaultPageType;
            if (!DialogPrintReport(message, AllowedPageTypes, PageType, !message.trimmed().isEmpty())) return false;
        }
        const bool cabecalho = !QString(Title + SubTitle).trimmed().isEmpty();
        if (Cupom_()) {
            Cupom->Wrap = Wrap;
            Cupom->LoadConfig();
            Cupom->Start();
            if (cabecalho) Cupom->Header(Title, SubTitle);
            return true;
        }
        Pagina->PageType = PageType;
        Pagina->Title = Title;
        Pagina->SubTitle = SubTitle;
        if (!Pagina->CreateReport()) return false;
        if (cabecalho) Pagina->CreateHeader();
        return true;
    });
}

void TOvReportDuo::ReportFont(int flags)
{
    platform::traced([&] {
        if (Cupom_()) Cupom->SetFont(flags);
        else Pagina->SetFont(flags);
    });
}

void TOvReportDuo::ReportBand(platform::report::TReportBandKind kind, bool drawBottom)
{
    platform::traced([&] {
        if (!Cupom_()) Pagina->CreateBand(kind, drawBottom, 0);
    });
}

void TOvReportDuo::ReportLine(const QStringList& texts, const QList<int>& alignments, const QList<double>& widths,
                              bool bold)
{
    platform::traced([&] {
        if (Cupom_()) {
            if (bold) Cupom->SetFont(kFontBold);
            Cupom->Line(texts, alignments, widths);
            if (bold) Cupom->SetFont(0);
            return;
        }
        QList<TOvReportControlType> kinds;
        for (int i = 0; i < texts.size() && i < 20; ++i)
            kinds << (bold ? TOvReportControlType::rctTextBold : TOvReportControlType::rctText);
        Pagina->CreateLineControls(texts.mid(0, 20), alignments.mid(0, 20), widths.mid(0, 20), 1, kinds);
    });
}

void TOvReportDuo::ReportLine(const QString& text, int alignment)
{
    platform::traced([&] {
        if (Cupom_()) Cupom->Line(text, alignment);
        else Pagina->CreateControl(text, alignment, 1, 0, 100, TOvReportControlType::rctText);
    });
}

void TOvReportDuo::ReportLineTrace()
{
    platform::traced([&] {
        if (Cupom_()) Cupom->LineTrace(false);
    });
}

void TOvReportDuo::ReportFinish(const QString& email, const QString& phones, bool printDirectly)
{
    platform::traced([&] {
        if (Cupom_()) {
            Cupom->Finish();
            return;
        }
        if (printDirectly) Pagina->PrintReport();
        else Pagina->PreviewReport(email, phones);
        Pagina->FreeReport();
    });
}

} // namespace ordavo
