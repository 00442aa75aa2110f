#pragma once
// Settings of the NFS-e component: what the application chooses (municipality, folders, issuer
// identity and web-service credentials, options) and what the municipality table derives from the
// municipality (its name and state, the provider that serves it, the layout version and whether it
// uses the provider's own API). Setting the municipality code binds them and makes the component
// recreate its provider. The web-service credentials are saved enciphered, never in clear.
#include "doda/dfe/base/DODaDFeConfiguracoes.h"
#include "doda/nfse/DODaNFSeXParametros.h"

#include <QDateTime>
#include <QString>

namespace doda {

class TDODaNFSeX;

struct TDadosEmitente {
    QString NomeFantasia, InscricaoEstadual, Endereco, Numero, CEP, Bairro, Complemento, Municipio, UF,
        CodigoMunicipio, Telefone, Email;
};

struct TEmitenteConfNFSe {
    QString CNPJ, InscMun, CodigoImobiliario, RazSocial, WSUser, WSSenha, WSFraseSecr, WSChaveAcesso,
        WSChaveAutoriz;
    TDadosEmitente DadosEmitente;
};

// Read-only copies of the provider's flags, for the application.
using TAutenticacao = TDODaNFSeXAutenticacao;
using TServicosDispobilizados = TDODaNFSeXServicosDispobilizados;
using TParticularidades = TDODaNFSeXParticularidades;

class TGeralConfNFSe : public TGeralConf {
public:
    explicit TGeralConfNFSe(TConfiguracoes* owner);

    void SalvarEmIni(platform::TCustomIniFile& ini) const override;
    void CarregarDeIni(const platform::TCustomIniFile& ini) override;
    template <class V>
    void CamposNFSe(V& v);

    int CodigoMunicipio() const { return FCodigoMunicipio; }
    // Stores the code; a non-zero code binds the municipality (see CarregarParamsMunicipio).
    void SetCodigoMunicipio(int valor);
    TnfseProvedor Provedor = TnfseProvedor::proNenhum;
    TVersaoNFSe Versao() const { return FVersao; }
    // With a provider: the version when the provider accepts it, else ve100; then the provider
    // adjusts to the version kept.
    void SetVersao(TVersaoNFSe valor);
    QString xProvedor() const { return FxProvedor; }
    QString xMunicipio() const { return FxMunicipio; }
    QString xUF() const { return FxUF; }
    QString CNPJPrefeitura;
    bool ConsultaLoteAposEnvio = true;
    bool ConsultaAposCancelar = true;
    TEmitenteConfNFSe Emitente;
    bool MontarPathSchema = true;
    TLayout Layout() const { return FLayout; }
    TLayoutNFSe LayoutNFSe = TLayoutNFSe::lnfsProvedor;
    TAssinaturas Assinaturas = TAssinaturas::taConfigProvedor;
    platform::TMemIniFile& PIniParams() { return FPIniParams; }
    TAutenticacao Autenticacao;
    TServicosDispobilizados ServicosDisponibilizados;
    TFormatoDiscriminacao FormatoDiscriminacao = TFormatoDiscriminacao::fdNenhum;
    TParticularidades Particularidades;
    bool APIPropria() const { return FAPIPropria; }
    bool GerarTodasSecoes = false;
    bool Documentar = false;

    // Reads the municipality table, derives provider, version and own-API switch, and has the
    // component recreate its provider. A code that cannot be bound raises and changes nothing.
    void CarregarParamsMunicipio();

private:
    TDODaNFSeX* Componente() const;

    int FCodigoMunicipio = 0;
    TVersaoNFSe FVersao = TVersaoNFSe::ve100;
    QString FxProvedor, FxMunicipio, FxUF;
    TLayout FLayout = TLayout::loABRASF;
    bool FAPIPropria = false;
    platform::TMemIniFile FPIniParams;
};

class TArquivosConfNFSe : public TArquivosConf {
public:
    explicit TArquivosConfNFSe(TConfiguracoes* owner);

    void SalvarEmIni(platform::TCustomIniFile& ini) const override;
    void CarregarDeIni(const platform::TCustomIniFile& ini) override;
    template <class V>
    void CamposNFSe(V& v);

    bool EmissaoPathNFSe = false;
    QString PathGer, PathRPS, PathNFSe, PathCan;
    bool NomeLongoNFSe = false;
    bool TabServicosExt() const { return FTabServicosExt; }
    void SetTabServicosExt(bool valor);
    QString IniTabServicos() const;
    void SetIniTabServicos(const QString& valor) { FIniTabServicos = valor; }

    QString GetPathRPS(const QDateTime& data, const QString& CNPJ, const QString& IE);
    QString GetPathNFSe(const QDateTime& data, const QString& CNPJ, const QString& IE);
    QString GetPathCan(const QDateTime& data, const QString& CNPJ, const QString& IE);
    QString GetPathEvento(const QDateTime& data, const QString& CNPJ, const QString& IE);

private:
    QString Pasta(const QString& especifica, const QString& literal, const QDateTime& data, const QString& CNPJ,
                  const QString& IE);

    bool FTabServicosExt = false;
    mutable QString FIniTabServicos;
};

// The table of municipalities may be a UTF-8 or a Windows-1252 file.
class TWebServicesConfNFSe : public TWebServicesConf {
public:
    using TWebServicesConf::TWebServicesConf;
    QString LerParamsArquivo() override;
};

class TConfiguracoesNFSe : public TConfiguracoes {
public:
    explicit TConfiguracoesNFSe(TDODaNFSeX* owner);

    TGeralConfNFSe& Geral() const { return static_cast<TGeralConfNFSe&>(TConfiguracoes::Geral()); }
    TArquivosConfNFSe& Arquivos() const { return static_cast<TArquivosConfNFSe&>(TConfiguracoes::Arquivos()); }

protected:
    std::unique_ptr<TGeralConf> CriarGeralConf() override;
    std::unique_ptr<TArquivosConf> CriarArquivosConf() override;
    std::unique_ptr<TWebServicesConf> CriarWebServicesConf() override;
};

} // namespace doda
