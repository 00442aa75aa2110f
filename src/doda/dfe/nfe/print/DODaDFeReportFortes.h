#pragma once
// TDFeReportFortes: the class operations that apply the settings of a print component
// (TDODaDFeReport) to a report of the engine: printer and copies, margins, the PDF output file,
// the logo picture, and the fitting of texts to widths. Every print form of the fiscal documents
// calls them. TDFeImpressao and TDFeFiltroPDF carry what one print run or one PDF export uses.
#include "doda/dfe/base/DODaDFeReport.h"
#include "platform/report/Report.h"

#include <QString>

#include <vector>

class QIODevice;

namespace doda {

// The printer side of one print run.
struct TDFeImpressao {
    bool MostrarProgresso = true;
    bool MostrarDialogo = false;
    bool MostrarPreview = true;
    QString Impressora;      // empty: the default printer
    int Copias = 1;
    bool Duplex = false;     // switched off by AplicarImpressora
    QString TituloPreview;
};

// One PDF export: the target file (or stream) and the document information written into it.
struct TDFeFiltroPDF {
    QString FileName;
    bool MostrarProgresso = true;
    QString Titulo;
    QString Assunto;
    QString Criador;
};

class TDFeReportFortes {
public:
    TDFeReportFortes() = delete;

    static void AplicarImpressora(TDFeImpressao& impressao, const TDODaDFeReport& componente);
    static void AplicarMargens(platform::report::TReport& relatorio, const TDODaDFeReport& componente);
    // Checks and completes the file name (trimmed; the program's folder when it has none), creates
    // its folder and sets up the filter. Raises "Erro ao gerar PDF. Arquivo não informado" or
    // "Erro ao gerar PDF. Diretório: <folder> não pode ser criado".
    static void ExportarPDF(TDFeFiltroPDF& filtro, const TDODaDFeReport& componente, const QString& arquivo);
    // Loads the logo (a file name, or the bytes of a picture) into the image; false when nothing
    // could be loaded (the image is left empty).
    static bool LerLogo(platform::report::TReportImage& imagem, const QString& logo);
    static void AplicarLogoConfig(platform::report::TReportImage& imagem, const TExpandeLogoMarcaConfig& config);
    // Lowers the memo's font size, down to `tamanhoMinimo`, until its whole text fits its width.
    static void AjustarTamanhoFonte(platform::report::TReportLabel& memo, int tamanhoMinimo);
    // The text widened with blanks at its "|" separators to the widest length that stays below
    // `largura` pixels in that font.
    static QString AjustarTextoLargura(const QString& texto, int largura, const platform::report::TReportFont& fonte);

    // Writes the prepared pages of the report as PDF, with the filter's title, subject and creator,
    // to the filter's file (through a temporary file renamed over it) or to the stream. Raises
    // EDODaDFeException when the file cannot be written.
    static void GravarPDF(platform::report::TReport& relatorio, const TDFeFiltroPDF& filtro);
    static void GravarPDF(platform::report::TReport& relatorio, const TDFeFiltroPDF& filtro, QIODevice& destino);
    // Applies the component's printer settings and hands the prepared reports to its
    // OnImprimirRelatorios, or prints (or previews) them as one job.
    static void EnviarImpressao(const std::vector<const platform::report::TReport*>& relatorios,
                                const TDODaDFeReport& componente, const QString& tituloPreview = QString());
    // Prints (or previews) the prepared pages of the reports as one print job.
    static void Imprimir(const std::vector<const platform::report::TReport*>& relatorios, const TDFeImpressao& impressao);
};

} // namespace doda
