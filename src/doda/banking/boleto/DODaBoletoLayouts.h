#pragma once
// The design of the printed slip layouts: every band with its size and every component of a band
// (labels, memos, pictures, barcodes, rules) with its position, font and what it prints.
// Positions and sizes are report pixels (96 per inch) relative to the band; font sizes are pixel
// heights (8 is a 6-point font). The report form builds its reports from these tables.

namespace doda::boleto_layout {

struct TBanda {
    const char* Nome;
    int Largura;
    int Altura;
};

// Kinds: 'L' label, 'M' memo, 'P' picture, 'B' barcode, 'A' label that may be turned (not here),
// '9' label turned by 90 degrees, 'H' horizontal rule, 'V' vertical rule, 'R' rectangle.
// Conteudo: a text rule ("R1".."R31" and their letter variants), "=caption", "*corte" (the cut
// mark), "*" + component name (filled by the band's own code), or empty (printed empty).
// Fonte: pixel height; a negative value is a size in points. Estilo: 'b' bold, 'm' monospaced,
// 's' symbol set, 'k' black face. Alinhamento: 'L', 'R', 'C', 'J'.
struct TComponente {
    const char* Banda;
    bool NaPagina;  // drawn on the page itself, not in the band
    const char* Nome;
    char Tipo;
    int X, Y, Largura, Altura;
    int Fonte;
    const char* Estilo;
    char Alinhamento;
    const char* Conteudo;
    int Flags;
};

enum TFlag {
    flOculto = 1,
    flOpaco = 2,
    flCIP = 4,           // only for the banks with a CIP field
    flSemBandaPix = 8,   // only when the Pix band is not printed
    flMargem5mm = 16,    // barcode with a 5 mm left margin
    flCentroVertical = 32,
    flEscalado = 64,
    flCentrado = 128,
    flPontilhado = 256,
    flOrientacoes = 512, // only when the bank gives orientation lines
    flSemQuebra = 1024,
    flTamanhoFixo = 2048,
};

extern const TBanda Bandas[];
extern const int QtdBandas;
extern const TComponente Componentes[];
extern const int QtdComponentes;

} // namespace doda::boleto_layout
