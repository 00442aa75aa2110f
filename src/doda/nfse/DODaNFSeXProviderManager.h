#pragma once
// Which provider class serves the component's settings (provider, layout version, own-API switch),
// and the registry through which the provider units make their classes available. A row whose
// class is not registered gives no provider.
#include "doda/nfse/DODaNFSeXInterface.h"

#include <QString>

#include <functional>
#include <memory>

namespace doda {

class TDODaNFSeX;

using TCriadorProvedor = std::function<std::unique_ptr<IDODaNFSeXProvider>(TDODaNFSeX*)>;

class TDODaNFSeXProviderManager {
public:
    // The provider for the component's settings, or null.
    static std::unique_ptr<IDODaNFSeXProvider> ObterProvedor(TDODaNFSeX* componente);
    // The class name of the selection table for the three settings; empty when the row has none.
    static QString NomeClasse(TnfseProvedor provedor, TVersaoNFSe versao, bool apiPropria);
    // Makes a class available to the factory (a later registration of the name replaces it).
    static void Registrar(const QString& nomeClasse, TCriadorProvedor criador);
    static void RemoverRegistro(const QString& nomeClasse);
};

} // namespace doda
