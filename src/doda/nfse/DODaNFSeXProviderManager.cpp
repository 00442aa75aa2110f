#include "doda/nfse/DODaNFSeXProviderManager.h"

#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"
#include "doda/nfse/providers/DODaNFSeXProviderPadraoNacional.h"

#include <QHash>

#include <mutex>

namespace doda {

namespace {

struct TLinha {
    TnfseProvedor Provedor;
    const char* Classes;
    const char* Propria;
};

const TLinha kTabela[] = {
#include "doda/nfse/DODaNFSeXProvedores.inc"
};

// "Classe" serves every version; "ve100:A,ve101:B" only the versions listed.
QString ClasseDaCelula(const char* celula, TVersaoNFSe versao)
{
    const QString texto = QString::fromLatin1(celula);
    if (texto.isEmpty() || !texto.contains(u':'))
        return texto;
    const QString v = QString::fromLatin1(IdentificadoresEnum(TVersaoNFSe{})).split(u',').value(static_cast<int>(versao)).trimmed();
    for (const QString& par : texto.split(u','))
        if (par.section(u':', 0, 0) == v)
            return par.section(u':', 1);
    return {};
}

struct TRegistro {
    std::mutex Trava;
    QHash<QString, TCriadorProvedor> Criadores;
};

TRegistro& Registro()
{
    static TRegistro r;
    // The provider units built into the library; a later registration of a name replaces them.
    static const bool unidades = [] {
        for (auto& [nome, criador] : ProvedoresPadraoNacional())
            r.Criadores.insert(nome, criador);
        return true;
    }();
    (void)unidades;
    return r;
}

} // namespace

QString TDODaNFSeXProviderManager::NomeClasse(TnfseProvedor provedor, TVersaoNFSe versao, bool apiPropria)
{
    for (const TLinha& l : kTabela) {
        if (l.Provedor != provedor)
            continue;
        if (apiPropria && *l.Propria)
            return ClasseDaCelula(l.Propria, versao);
        return ClasseDaCelula(l.Classes, versao);
    }
    return {};
}

std::unique_ptr<IDODaNFSeXProvider> TDODaNFSeXProviderManager::ObterProvedor(TDODaNFSeX* componente)
{
    RegistrarProvedoresABRASF();
    const TGeralConfNFSe& g = componente->Configuracoes().Geral();
    const QString nome = NomeClasse(g.Provedor, g.Versao(), g.APIPropria());
    if (nome.isEmpty())
        return nullptr;
    TCriadorProvedor criador;
    {
        std::lock_guard<std::mutex> trava(Registro().Trava);
        criador = Registro().Criadores.value(nome);
    }
    return criador ? criador(componente) : nullptr;
}

void TDODaNFSeXProviderManager::Registrar(const QString& nomeClasse, TCriadorProvedor criador)
{
    std::lock_guard<std::mutex> trava(Registro().Trava);
    Registro().Criadores.insert(nomeClasse, std::move(criador));
}

void TDODaNFSeXProviderManager::RemoverRegistro(const QString& nomeClasse)
{
    std::lock_guard<std::mutex> trava(Registro().Trava);
    Registro().Criadores.remove(nomeClasse);
}

} // namespace doda
