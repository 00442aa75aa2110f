#include "platform/report/ReportBarcode.h"

#include <memory>
#include <qrencode.h>
#include <zint.h>

namespace platform::report {

namespace {

int Symbology(TReportBarcodeKind kind)
{
    switch (kind) {
    case TReportBarcodeKind::bcCode39: return BARCODE_CODE39;
    case TReportBarcodeKind::bcCode128:
    case TReportBarcodeKind::bcCode128A:
    case TReportBarcodeKind::bcCode128C: return BARCODE_CODE128;
    case TReportBarcodeKind::bcCode128B: return BARCODE_CODE128B;
    case TReportBarcodeKind::bcInterleaved2of5: return BARCODE_C25INTER;
    case TReportBarcodeKind::bcIndustrial2of5: return BARCODE_C25IND;
    case TReportBarcodeKind::bcEAN8:
    case TReportBarcodeKind::bcEAN13: return BARCODE_EANX;
    case TReportBarcodeKind::bcUPCA: return BARCODE_UPCA;
    }
    return BARCODE_CODE128;
}

struct SymbolDeleter {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

} // namespace

TBarcodePattern EncodeBarcode(TReportBarcodeKind kind, const QString& code)
{
    TBarcodePattern out;
    if (code.isEmpty()) return out;
    std::unique_ptr<zint_symbol, SymbolDeleter> sym(ZBarcode_Create());
    if (!sym) return out;
    sym->symbology = Symbology(kind);
    sym->input_mode = UNICODE_MODE;
    const QByteArray data = code.toUtf8();
    const int rc = ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    if (rc >= ZINT_ERROR || sym->width <= 0 || sym->rows <= 0) return out;
    // Linear symbols: the bars are the modules of the last row (EAN/UPC add-ons are not used).
    const int row = sym->rows - 1;
    auto dark = [&](int col) { return (sym->encoded_data[row][col / 8] >> (col % 8)) & 1; };
    out.Modules = sym->width;
    int col = 0;
    while (col < sym->width) {
        if (!dark(col)) {
            ++col;
            continue;
        }
        const int start = col;
        while (col < sym->width && dark(col)) ++col;
        out.Bars.push_back({start, col - start});
    }
    out.HumanText = QString::fromUtf8(reinterpret_cast<const char*>(sym->text));
    if (out.HumanText.isEmpty()) out.HumanText = code;
    return out;
}

TQRMatrix EncodeQRCode(const QString& text)
{
    TQRMatrix out;
    if (text.isEmpty()) return out;
    const QByteArray data = text.toUtf8();
    QRcode* qr = QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char*>(data.constData()), 0, QR_ECLEVEL_M);
    if (!qr) return out;
    out.Size = qr->width;
    out.Dark.resize(size_t(qr->width) * size_t(qr->width));
    for (int i = 0; i < qr->width * qr->width; ++i) out.Dark[size_t(i)] = qr->data[i] & 1;
    QRcode_free(qr);
    return out;
}

} // namespace platform::report
