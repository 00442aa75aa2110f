#pragma once
// The settings of the NF-e component: the document settings with the "NFe" section, the NF-e
// service table resource, the NF-e general group (model, layout version, NFC-e security code and
// QR-code version, forced tags) and the NF-e file group (document, voiding and event folders).
#include "doda/dfe/base/DODaDFeConfiguracoes.h"
#include "doda/dfe/base/DODaNFeConversao.h"

namespace doda {

class TGeralConfNFe : public TGeralConf {
public:
    using TGeralConf::TGeralConf;

    void SalvarEmIni(platform::TCustomIniFile& ini) const override;
    void CarregarDeIni(const platform::TCustomIniFile& ini) override;

    TdfeModeloDF ModeloDF() const { return FModeloDF; }
    void SetModeloDF(TdfeModeloDF valor);
    int ModeloDFCodigo() const { return FModeloDFCodigo; }
    TdfeVersaoDF VersaoDF() const { return FVersaoDF; }
    void SetVersaoDF(TdfeVersaoDF valor) { FVersaoDF = valor; }
    // Six digits with leading zeros ("7" reads "000007"; a text that is not a number "000000").
    QString IdCSC() const { return FIdCSC; }
    void SetIdCSC(const QString& valor);
    // The contributor's security code: a secret, kept trimmed, written enciphered.
    QString CSC() const { return FCSC; }
    void SetCSC(const QString& valor);

    bool AtualizarXMLCancelado = false;
    TdfeVersaoQrCode VersaoQRCode = TdfeVersaoQrCode::veqr200;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;

private:
    TdfeModeloDF FModeloDF = TdfeModeloDF::moNFe;
    int FModeloDFCodigo = 55;
    TdfeVersaoDF FVersaoDF = TdfeVersaoDF::ve400;
    QString FIdCSC;
    QString FCSC;
};

class TArquivosConfNFe : public TArquivosConf {
public:
    using TArquivosConf::TArquivosConf;

    void SalvarEmIni(platform::TCustomIniFile& ini) const override;
    void CarregarDeIni(const platform::TCustomIniFile& ini) override;

    // The folder of a document; model code 0 takes the component's model.
    QString PastaNFe(const QString& CNPJ, const QString& IE, const QDateTime& data, int modelo);
    // The folder of voiding files.
    QString PastaInu(const QString& CNPJ, const QString& IE, const QString& modelo);
    // The folder of event files (created when missing).
    QString PastaEventoNFe(TDODaTipoEvento tipoEvento, const QString& CNPJ, const QString& IE, const QDateTime& data);

    bool EmissaoPathNFe = false;
    bool SalvarEvento = false;
    bool SalvarApenasNFeProcessadas = false;
    bool NormatizarMunicipios = false;
    QString PathNFe;
    QString PathInu;
    QString PathEvento;
    QString PathArquivoMunicipios;
};

class TConfiguracoesNFe : public TConfiguracoes {
public:
    explicit TConfiguracoesNFe(TDODaDFe* owner = nullptr);

    TGeralConfNFe& Geral() const { return static_cast<TGeralConfNFe&>(TConfiguracoes::Geral()); }
    TArquivosConfNFe& Arquivos() const { return static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos()); }

protected:
    std::unique_ptr<TGeralConf> CriarGeralConf() override;
    std::unique_ptr<TArquivosConf> CriarArquivosConf() override;
};

} // namespace doda
