#pragma once
// The slip print engine: turns the slips of a slip component (TDODaBoleto) into printed pages,
// a preview, or a PDF, HTML or JPG file.
//
// TDODaBoletoFCClass holds the print settings, the two-way link to the slip component, the
// file-name rules, the bank-logo lookup and the order in which the outputs run; it draws
// nothing itself. TDODaBoletoFCRelatorio is the engine of this program: it draws the chosen
// layout with the report form (DODaBoletoFCForm.h) on the banded report engine and writes the
// pages to the printer, the preview, a file or a stream.
//
// Files are written through a temporary file in the same folder and renamed over the target:
// a failed run leaves no half file and keeps an older one.
#include "platform/report/Report.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace doda {

class TDODaBoleto;
class TDODaTitulo;

enum class TDODaBolLayOut {
    lPadrao,
    lCarne,
    lFatura,
    lPadraoEntrega,
    lReciboTopo,
    lPadraoEntrega2,
    lFaturaDetal,
    lTermica80mm,
    lPadraoPIX,
    lPrestaServicos,
    lCarneA5,
};

// The output of the current run: printer or preview, PDF, HTML (page images) or JPG.
enum class TDODaBoletoFCFiltro { fiNenhum, fiPDF, fiHTML, fiJPG };

class TDODaBoletoFCClass {
public:
    TDODaBoletoFCClass();
    virtual ~TDODaBoletoFCClass();
    TDODaBoletoFCClass(const TDODaBoletoFCClass&) = delete;
    TDODaBoletoFCClass& operator=(const TDODaBoletoFCClass&) = delete;

    // The slip component whose slips print. Linking either side links both; linking another
    // component unlinks the former one; nullptr only unlinks.
    TDODaBoleto* DODaBoleto() const { return FDODaBoleto; }
    void SetDODaBoleto(TDODaBoleto* value);

    TDODaBolLayOut LayOut = TDODaBolLayOut::lPadrao;
    TDODaBoletoFCFiltro Filtro = TDODaBoletoFCFiltro::fiNenhum;
    bool MostrarPreview = true;
    // Kept for the callers' settings; page generation is fast enough to need no progress window.
    bool MostrarProgresso = true;
    bool MostrarSetup = true;
    int NumCopias() const { return FNumCopias; }
    // A negative number of copies is kept as 0.
    void SetNumCopias(int value) { FNumCopias = value < 0 ? 0 : value; }
    // Empty: the default printer.
    QString PrinterName;
    // Folder of the bank logos; empty reads as the program's folder + "Logos".
    QString DirLogo() const;
    // Trimmed, without a trailing folder delimiter.
    void SetDirLogo(const QString& value);
    // Output file. Read: the folder of the name as set (the program's folder when it has none)
    // + its file part ("boleto" when it has none). Write: trimmed.
    QString NomeArquivo() const;
    void SetNomeArquivo(const QString& value);
    bool CalcularNomeArquivoPDFIndividual = true;
    // A non-empty password is refused by the PDF exports: this system writes no encrypted PDF.
    QString PdfSenha;
    QString SoftwareHouse;
    QString TituloPreview;
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    // Page margins in millimetres applied to the layouts.
    double MargemSuperior = 0, MargemInferior = 0, MargemEsquerda = 0, MargemDireita = 0;
    // Lets the caller supply the bank logo (picture, bank number).
    std::function<void(QImage&, int)> OnObterLogo;
    // The one slip to print alone, or -1 for every slip of the list.
    int IndiceTituloIndividual = -1;

    // Logo file of the linked component's bank: DirLogo/NNN.png when it exists, else .bmp.
    QString NomeArquivoLogo() const;
    // Loads the bank logo into the picture (left as it was when there is none).
    void CarregarLogo(QImage& picture, int numeroBanco) const;
    // <base without extension>_<digits of the slip's document number>.pdf, or the program's
    // folder + digits + ".pdf" for an empty base.
    QString NomeArquivoPDFIndividual(const QString& nomeBase, int indice) const;
    // The acceptance letter ("S" or "N") the slip's bank prints.
    QString TextoAceite(const TDODaTitulo& titulo) const;

    // The folder of the installation (output and logo defaults).
    static QString PastaPrograma();

    virtual void Imprimir();
    virtual void ImprimirEmStream(QIODevice* stream);
    virtual QString GerarArquivoPDF();
    virtual QString GerarArquivoPDFIndividual(int indice);
    virtual void GerarPDFEmStream(QIODevice* stream);
    virtual void GerarPDFIndividualEmStream(int indice, QIODevice* stream);
    virtual void GerarArquivoHTML();
    virtual void GerarArquivoJPG();

private:
    friend class TDODaBoleto;
    TDODaBoleto* FDODaBoleto = nullptr;
    int FNumCopias = 1;
    QString FDirLogo;
    QString FNomeArquivo;
    mutable QString FNomeArquivoResolvido;
};

// The program's print engine: draws the layout of LayOut with the report form.
class TDODaBoletoFCRelatorio : public TDODaBoletoFCClass {
public:
    void Imprimir() override;
    void ImprimirEmStream(QIODevice* stream) override;

    // Builds and prepares the report of the current settings (all slips, or the one of
    // IndiceTituloIndividual). Raises EDODaBoleto for a slip whose barcode cannot be built.
    std::unique_ptr<platform::report::TReport> PrepararRelatorio();

    // Replaces the printer and preview step (tests, or a caller with its own preview): called
    // with the prepared report instead of opening the preview or sending it to the printer.
    std::function<void(platform::report::TReport&)> OnImprimirRelatorio;

private:
    void Gravar(platform::report::TReport& relatorio);
    void EnviarImpressora(platform::report::TReport& relatorio);
};

} // namespace doda
