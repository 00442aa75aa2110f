#pragma once
// TDODaDFeReport: the settings every print component of a fiscal document shares (printer,
// copies, preview and progress switches, the folder and name of PDF output, logo, footer credits,
// margins, decimal places and logo placement) and the formatting of quantities, unit values and
// rates that every layout uses. TCasasDecimais and TExpandeLogoMarcaConfig are its two owned
// groups of settings. The layouts themselves are drawn elsewhere (dfe/nfe/print).
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::report {
class TReport;
}

namespace doda {

enum class TDetFormato : std::uint8_t { tdetInteger, tdetMascara };

// Decimal places and masks of quantities, unit values and rates.
class TCasasDecimais {
public:
    QString Name() const { return QStringLiteral("CasasDecimais"); }

    TDetFormato Formato = TDetFormato::tdetInteger;
    int qCom() const { return FqCom; }
    void SetqCom(int valor);          // clamped to 0..4
    int vUnCom() const { return FvUnCom; }
    void SetvUnCom(int valor);        // clamped to 0..10
    QString MaskqCom = QStringLiteral(",0.00");
    QString MaskvUnCom = QStringLiteral(",0.00");
    int Aliquota() const { return FAliquota; }
    void SetAliquota(int valor);      // clamped to 0..4
    QString MaskAliquota = QStringLiteral(",0.00");

private:
    int FqCom = 2;
    int FvUnCom = 2;
    int FAliquota = 2;
};

// Placement of the logo when ExpandeLogoMarca is set (pixels of the layout).
class TExpandeLogoMarcaConfig {
public:
    QString Name() const { return QStringLiteral("ExpandeLogoMarcaConfig"); }

    int Altura = 0;
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    bool Dimensionar = false;
    bool Esticar = true;
};

class TDODaDFeReport {
public:
    TDODaDFeReport();
    virtual ~TDODaDFeReport();
    TDODaDFeReport(const TDODaDFeReport&) = delete;
    TDODaDFeReport& operator=(const TDODaDFeReport&) = delete;

    // The class name printed in messages ("TDODaNFeDANFeRL"...).
    virtual QString ClassName() const { return QStringLiteral("TDODaDFeReport"); }

    QString Impressora;
    const QString& NomeDocumento() const { return FNomeDocumento; }
    // Trimmed; a folder part replaces the PDF folder; ".pdf" added to a name without extension;
    // an empty name keeps the stored one.
    void SetNomeDocumento(const QString& valor);
    int NumCopias() const { return FNumCopias; }
    void SetNumCopias(int valor);     // a negative count is ignored
    bool MostraPreview = true;
    bool MostraSetup = false;
    bool MostraStatus = true;
    // The PDF folder with a trailing delimiter: the stored one, or the program's folder + "pdf";
    // with UsaSeparadorPathPDF passed through GetSeparadorPathPDF.
    QString PathPDF();
    // A value with an extension sets the folder from its folder part and the name from its file part.
    void SetPathPDF(const QString& valor);
    // The stored folder as set (trailing delimiter added), without the defaults of PathPDF().
    const QString& PathPDFArmazenado() const { return FPathPDF; }
    // Full names of the files the last export wrote, separated by CR LF.
    const QString& ArquivoPDF() const { return FArquivoPDF; }
    bool UsaSeparadorPathPDF = false;
    // A picture file name, or the bytes of a picture.
    QString Logo;
    QString Sistema;
    QString Usuario;
    QString Site;
    QString Email;
    double MargemInferior = 8;
    double MargemSuperior = 8;
    double MargemEsquerda = 6;
    double MargemDireita = 5.1;
    bool ExpandeLogoMarca = false;
    TExpandeLogoMarcaConfig& ExpandeLogoMarcaConfig() { return *FExpandeLogoMarcaConfig; }
    const TExpandeLogoMarcaConfig& ExpandeLogoMarcaConfig() const { return *FExpandeLogoMarcaConfig; }
    TCasasDecimais& CasasDecimais() { return *FCasasDecimais; }
    const TCasasDecimais& CasasDecimais() const { return *FCasasDecimais; }
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;

    bool FormularioContinuo = false;
    // Position, in the linked document component's list, of the document being exported.
    int IndiceDocumento = 0;

    virtual QString GetSeparadorPathPDF(const QString& pasta);
    virtual QString FormatarQuantidade(double valor, bool forcarDecimais = true);
    virtual QString FormatarValorUnitario(double valor);
    virtual QString FormatarAliquota(double valor);

    // When set, receives the prepared reports of a print run instead of the printer or the
    // preview (a caller's own print path).
    std::function<void(const std::vector<const platform::report::TReport*>&)> OnImprimirRelatorios;

    // The credit line of the document library with its web address (the default Sistema).
    static QString CreditoPadrao();

    // The folder of the running program, with a trailing delimiter.
    static QString PastaAplicacao();

protected:
    void SetArquivoPDF(const QString& valor) { FArquivoPDF = valor; }
    // Appends one full file name to ArquivoPDF (CR LF between names).
    void AdicionarArquivoPDF(const QString& nome);

private:
    QString FNomeDocumento;
    int FNumCopias = 1;
    QString FPathPDF;
    QString FArquivoPDF;
    std::unique_ptr<TExpandeLogoMarcaConfig> FExpandeLogoMarcaConfig;
    std::unique_ptr<TCasasDecimais> FCasasDecimais;
};

} // namespace doda
