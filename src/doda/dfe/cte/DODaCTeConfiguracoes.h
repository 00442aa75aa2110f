#pragma once
// The settings of the CT-e component: the document settings with the "CTe" section, the CT-e
// service table resource, the document model and layout version the component produces, and the
// CT-e file group (document, voiding and event folders).
#include "doda/dfe/base/DODaDFeConfiguracoes.h"
#include "doda/dfe/cte/DODaCTeConversao.h"

#include <QDateTime>

namespace doda::cte {

class TGeralConfCTe : public TGeralConf {
public:
    using TGeralConf::TGeralConf;
    void SalvarEmIni(platform::TCustomIniFile& ini) const override;
    void CarregarDeIni(const platform::TCustomIniFile& ini) override;

    TModeloCTe ModeloDF() const { return FModeloDF; }
    // Also sets ModeloDFCodigo: 57, 64, 67, and 57 for the simplified CT-e.
    void SetModeloDF(TModeloCTe valor);
    int ModeloDFCodigo() const { return FModeloDFCodigo; }
    TVersaoCTe VersaoDF = TVersaoCTe::ve400;

private:
    TModeloCTe FModeloDF = TModeloCTe::moCTe;
    int FModeloDFCodigo = 57;
};

class TArquivosConfCTe : public TArquivosConf {
public:
    using TArquivosConf::TArquivosConf;
    void SalvarEmIni(platform::TCustomIniFile& ini) const override;
    void CarregarDeIni(const platform::TCustomIniFile& ini) override;

    // The folder of a document's files (created when missing). Model 0 takes the component's
    // model name; 57, 64 and 67 their own; any other number no model level.
    QString PastaCTe(const QString& CNPJ, const QString& IE, const QDateTime& data, int modelo = 0);
    QString PastaInu(const QString& CNPJ, const QString& IE, const QDateTime& data);
    // With AdicionarLiteral on, one more level named after the event kind.
    QString PastaEvento(TDODaTipoEvento tipoEvento, const QString& CNPJ, const QString& IE, const QDateTime& data);

    bool EmissaoPathCTe = false;
    bool SalvarEvento = false;
    bool SalvarApenasCTeProcessados = false;
    bool NormatizarMunicipios = false;
    QString PathCTe;
    QString PathInu;
    QString PathEvento;
    QString PathArquivoMunicipios;
};

class TConfiguracoesCTe : public TConfiguracoes {
public:
    explicit TConfiguracoesCTe(TDODaDFe* owner = nullptr);
    TGeralConfCTe& Geral() const { return static_cast<TGeralConfCTe&>(TConfiguracoes::Geral()); }
    TArquivosConfCTe& Arquivos() const { return static_cast<TArquivosConfCTe&>(TConfiguracoes::Arquivos()); }

protected:
    std::unique_ptr<TGeralConf> CriarGeralConf() override;
    std::unique_ptr<TArquivosConf> CriarArquivosConf() override;
};

} // namespace doda::cte
