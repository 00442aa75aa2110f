#pragma once
// TfrmNFeDAInutRL: base of the number-voiding print form. The form owns the report RLNFeInut and
// holds the voiding (request and answer), an NF-e for the issuer data (optional) and the DANFE
// component; its class operations print or preview it, or write it as PDF to a file or a stream.
#include "platform/report/Report.h"

#include <QString>

#include <functional>
#include <memory>

class QIODevice;

namespace doda {

class TNFe;
class TDODaNFeDANFeRL;
class TinutNFe;

class TfrmNFeDAInutRL {
public:
    TfrmNFeDAInutRL();
    virtual ~TfrmNFeDAInutRL();
    TfrmNFeDAInutRL(const TfrmNFeDAInutRL&) = delete;
    TfrmNFeDAInutRL& operator=(const TfrmNFeDAInutRL&) = delete;

    std::unique_ptr<platform::report::TReport> RLNFeInut;
    TinutNFe* InutNFe = nullptr;
    TNFe* DocumentoNFe = nullptr;
    TDODaNFeDANFeRL* DANFE = nullptr;

    using TFabrica = std::function<std::unique_ptr<TfrmNFeDAInutRL>()>;
    template <class TForm>
    static TFabrica Fabrica()
    {
        return [] { return std::unique_ptr<TfrmNFeDAInutRL>(new TForm()); };
    }

    static void Imprimir(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TinutNFe& inutilizacao,
                         TNFe* documento = nullptr);
    static void SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TinutNFe& inutilizacao, TNFe* documento,
                          const QString& arquivo);
    static void SalvarPDF(const TFabrica& fabrica, TDODaNFeDANFeRL& danfe, TinutNFe& inutilizacao, TNFe* documento,
                          QIODevice& stream);
};

} // namespace doda
