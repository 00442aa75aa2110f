#pragma once
// The receipt query request of the older layouts ("consReci" + document model, e.g. consReciCTe),
// written through the tag generator.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaGerador.h"

#include <QString>

#include <memory>

namespace doda::dfeConsReciDFe {

class TConsReciDFe {
public:
    // Layout version, the complete namespace declaration (xmlns="...") and the model word.
    TConsReciDFe(const QString& versao, const QString& namespaceDecl, const QString& tagGrupo);

    TGerador& Gerador() { return *FGerador; }

    TDODaTipoAmbiente tpAmb = TDODaTipoAmbiente::taHomologacao;
    QString nRec;
    const QString& Versao() const { return FVersao; }
    const QString& Namespace() const { return FNamespace; }
    const QString& TagGrupo() const { return FTagGrupo; }

    // Writes the request into Gerador().ArquivoFormatoXML; true when no alert was recorded.
    bool GerarXML();

private:
    std::unique_ptr<TGerador> FGerador;
    QString FVersao;
    QString FNamespace;
    QString FTagGrupo;
};

} // namespace doda::dfeConsReciDFe
