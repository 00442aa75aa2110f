#pragma once
// TfrlDANFeRL: base of the DANFE print forms (portrait, landscape, simplified, label). The form
// owns the report RLNFe, holds the document being printed and the DANFE component whose settings
// apply, and offers the class operations the component calls: print (or preview) a list of
// documents as one job, write one document as PDF to a file or a stream. A derived form builds its
// bands in its constructor; the band hooks read DocumentoNFe and DANFE while the report is
// prepared.
#include "platform/report/Report.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace doda {

class TNFe;
class TDODaNFeDANFeRL;

class TfrlDANFeRL {
public:
    TfrlDANFeRL();
    virtual ~TfrlDANFeRL();
    TfrlDANFeRL(const TfrlDANFeRL&) = delete;
    TfrlDANFeRL& operator=(const TfrlDANFeRL&) = delete;

    QString Caption = QStringLiteral("DANFe");
    std::unique_ptr<platform::report::TReport> RLNFe;
    TNFe* DocumentoNFe = nullptr;
    TDODaNFeDANFeRL* DANFE = nullptr;
    QColor CorDestaque = QColor(0xE5, 0xE5, 0xE5);
    // 0 when printing, 10 when exporting to PDF.
    int AjustePDF = 0;

    using TFabrica = std::function<std::unique_ptr<TfrlDANFeRL>()>;
    template <class TForm>
    static TFabrica Fabrica()
    {
        return [] { return std::unique_ptr<TfrlDANFeRL>(new TForm()); };
    }

    // Prints or previews every document as one job, in list order.
    static void Imprimir(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, const QList<TNFe*>& documentos);
    static void SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TNFe& documento, const QString& arquivo);
    static void SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TNFe& documento, QIODevice& stream);

    // The document number as printed: "000.000.000" with number formatting on, else plain.
    static QString NumeroFormatado(const TNFe& nfe, bool formatar);
    // Title and subject of the DANFE's PDF.
    static QString TituloPDF(const TNFe& nfe, bool formatar);
    static QString AssuntoPDF(const TNFe& nfe, bool formatar);

protected:
    // The prepared report of one document (hooks run now).
    void Preparar();
};

} // namespace doda
