#pragma once
// TfrlDANFeEventoRL: base of the NF-e event print form. The form owns the report RLEvento and
// holds the event entry to print, the NF-e it refers to (optional) and the DANFE component; its
// class operations print or preview one event, or write it as PDF to a file or a stream.
#include "platform/report/Report.h"

#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace doda {

class TNFe;
class TDODaNFeDANFeRL;
class TInfEventoCollectionItem;

class TfrlDANFeEventoRL {
public:
    TfrlDANFeEventoRL();
    virtual ~TfrlDANFeEventoRL();
    TfrlDANFeEventoRL(const TfrlDANFeEventoRL&) = delete;
    TfrlDANFeEventoRL& operator=(const TfrlDANFeEventoRL&) = delete;

    QString Caption = QStringLiteral("DANFe");
    std::unique_ptr<platform::report::TReport> RLEvento;
    TNFe* DocumentoNFe = nullptr;
    TDODaNFeDANFeRL* DANFE = nullptr;
    TInfEventoCollectionItem* EventoNFe = nullptr;

    using TFabrica = std::function<std::unique_ptr<TfrlDANFeEventoRL>()>;
    template <class TForm>
    static TFabrica Fabrica()
    {
        return [] { return std::unique_ptr<TfrlDANFeEventoRL>(new TForm()); };
    }

    static void Imprimir(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TInfEventoCollectionItem& evento,
                         TNFe* documento = nullptr);
    static void SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TInfEventoCollectionItem& evento,
                          TNFe* documento, const QString& arquivo);
    static void SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TInfEventoCollectionItem& evento,
                          TNFe* documento, QIODevice& stream);
};

} // namespace doda
