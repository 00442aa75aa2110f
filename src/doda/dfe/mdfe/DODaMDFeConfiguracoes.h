#pragma once
// The settings of the MDF-e component: the document settings with the "MDFe" section, the MDF-e
// service table resource, the layout version and the MDF-e file group (manifest and event
// folders).
#include "doda/dfe/base/DODaDFeConfiguracoes.h"
#include "doda/dfe/mdfe/DODaMDFeConversao.h"

#include <QDateTime>

namespace doda {

class TGeralConfMDFe : public TGeralConf {
public:
    using TGeralConf::TGeralConf;
    void SalvarEmIni(platform::TCustomIniFile& ini) const override;
    void CarregarDeIni(const platform::TCustomIniFile& ini) override;

    TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;
};

class TArquivosConfMDFe : public TArquivosConf {
public:
    using TArquivosConf::TArquivosConf;
    void SalvarEmIni(platform::TCustomIniFile& ini) const override;
    void CarregarDeIni(const platform::TCustomIniFile& ini) override;

    // The folder of a manifest's files (created when missing).
    QString GetPathMDFe(const QDateTime& data, const QString& CNPJ, const QString& IE);
    // The folder of event files (created when missing), with a level named after the event kind
    // when AdicionarLiteral is on.
    QString GetPathEvento(TDODaTipoEvento tipoEvento, const QString& CNPJ, const QString& IE, const QDateTime& data);

    bool EmissaoPathMDFe = false;
    bool SalvarEvento = false;
    bool SalvarApenasMDFeProcessados = false;
    bool NormatizarMunicipios = false;
    QString PathMDFe;
    QString PathEvento;
    QString PathArquivoMunicipios;
};

class TConfiguracoesMDFe : public TConfiguracoes {
public:
    explicit TConfiguracoesMDFe(TDODaDFe* owner = nullptr);
    TGeralConfMDFe& Geral() const { return static_cast<TGeralConfMDFe&>(TConfiguracoes::Geral()); }
    TArquivosConfMDFe& Arquivos() const { return static_cast<TArquivosConfMDFe&>(TConfiguracoes::Arquivos()); }

protected:
    std::unique_ptr<TGeralConf> CriarGeralConf() override;
    std::unique_ptr<TArquivosConf> CriarArquivosConf() override;
};

} // namespace doda
