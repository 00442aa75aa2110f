#pragma once
// Linear barcodes (libzint) and QR codes (libqrencode) as plain module patterns that the report
// draws as vector rectangles.
#include <QString>
#include <vector>

namespace platform::report {

enum class TReportBarcodeKind {
    bcCode39,
    bcCode128,  // automatic subset choice
    bcCode128A,
    bcCode128B,
    bcCode128C,
    bcInterleaved2of5,  // no check digit of its own: the code carries it
    bcIndustrial2of5,
    bcEAN8,
    bcEAN13,
    bcUPCA,
};

struct TBarcodePattern {
    int Modules = 0;  // total width in modules
    struct Bar {
        int Start;  // first module
        int Width;  // modules
    };
    std::vector<Bar> Bars;
    QString HumanText;  // the code as printed under the bars
    bool IsEmpty() const { return Modules == 0; }
};

// An empty pattern when the code cannot be encoded in that symbology.
TBarcodePattern EncodeBarcode(TReportBarcodeKind kind, const QString& code);

struct TQRMatrix {
    int Size = 0;  // modules per side
    std::vector<bool> Dark;  // row by row
    bool At(int row, int col) const { return Dark[size_t(row * Size + col)]; }
};

// Byte mode, UTF-8, error correction level M. An empty matrix for an empty text.
TQRMatrix EncodeQRCode(const QString& text);

} // namespace platform::report
