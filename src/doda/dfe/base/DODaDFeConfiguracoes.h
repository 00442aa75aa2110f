#pragma once
// Settings of a fiscal document component: general behaviour, web-service access, the digital
// certificate, files and folders, and the responsible technician. Saved to and loaded from INI
// files (sections "DFe", "Proxy" and the document's own); secrets never stand there in clear.
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaDFeException.h"
#include "doda/dfe/base/DODaUtil.h"
#include "platform/base/IniFile.h"
#include "platform/net/DFeSSL.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace doda {

class TDODaDFe;
class TConfiguracoes;

using platform::TSSLCryptLib;
using platform::TSSLHttpLib;
using platform::TSSLLib;
using platform::TSSLType;
using platform::TSSLXmlSignLib;

// Secrets ---------------------------------------------------------------------------------------

// Enciphers a text with a key text: the result (binary) carries a random nonce and an
// authentication tag, so a wrong key or a damaged text is recognised when deciphering.
QByteArray StrCrypt(const QString& texto, const QString& chave);
// Reverses StrCrypt; false (and `texto` untouched) for a wrong key or a text that is not one.
bool StrDecrypt(const QByteArray& cifrado, const QString& chave, QString& texto);
// The same over bytes (StrCrypt is this over the text's UTF-8).
QByteArray BytesCrypt(const QByteArray& dados, const QString& chave);
bool BytesDecrypt(const QByteArray& cifrado, const QString& chave, QByteArray& dados);
// True when the bytes have the form of an enciphered value (a PKCS#12 or a short password never has).
bool EhCifrado(const QByteArray& dados);
// Key used for secrets written to a settings file when the settings have no password key: the
// installation's own key, set once at start-up (a blank one restores the built-in key, which is
// also the default). Values written under the built-in key are still read.
void SetChaveSegredosPadrao(const QString& chave);
QString ChaveSegredosPadrao();

// General ---------------------------------------------------------------------------------------

class TGeralConf {
public:
    explicit TGeralConf(TConfiguracoes* owner);
    virtual ~TGeralConf() = default;

    virtual void CopiarDe(const TGeralConf& origem);
    virtual void SalvarEmIni(platform::TCustomIniFile& ini) const;
    virtual void CarregarDeIni(const platform::TCustomIniFile& ini);

    // The group's INI keys, in saved order, walked by TIniGravar and TIniCarregar.
    template <class V>
    void Campos(V& v);

    TSSLLib SSLLib() const { return FSSLLib; }
    void SetSSLLib(TSSLLib valor);
    TSSLCryptLib SSLCryptLib() const { return FSSLCryptLib; }
    void SetSSLCryptLib(TSSLCryptLib valor);
    TSSLHttpLib SSLHttpLib() const { return FSSLHttpLib; }
    void SetSSLHttpLib(TSSLHttpLib valor);
    TSSLXmlSignLib SSLXmlSignLib() const { return FSSLXmlSignLib; }
    void SetSSLXmlSignLib(TSSLXmlSignLib valor);

    TDODaTipoEmissao FormaEmissao = TDODaTipoEmissao::teNormal;
    int FormaEmissaoCodigo() const;
    bool Salvar = true;
    bool ExibirErroSchema = true;
    QString FormatoAlerta() const;
    void SetFormatoAlerta(const QString& valor) { FFormatoAlerta = valor; }
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    bool ValidarDigest = true;

protected:
    TConfiguracoes* FConfiguracoes;

private:
    void AtualizarSSLLib();

    TSSLLib FSSLLib{};
    TSSLCryptLib FSSLCryptLib{};
    TSSLHttpLib FSSLHttpLib{};
    TSSLXmlSignLib FSSLXmlSignLib{};
    bool FAtualizarSSLLib = true;
    QString FFormatoAlerta;
};

// Web services ----------------------------------------------------------------------------------

class TWebServicesConf {
public:
    explicit TWebServicesConf(TConfiguracoes* owner);
    virtual ~TWebServicesConf() = default;

    // The service table text: the file IniServicos when it exists, else the program resource.
    virtual QString LerParamsArquivo();
    // The Qt resource ":/" + RecursoServicos; raises when it does not exist.
    virtual QString LerParamsRecurso();
    virtual void CopiarDe(const TWebServicesConf& origem);
    virtual void SalvarEmIni(platform::TCustomIniFile& ini) const;
    virtual void CarregarDeIni(const platform::TCustomIniFile& ini, bool verificarAmbiente);
    virtual void LerParams();

    // The group's INI keys, in saved order, walked by TIniGravar and TIniCarregar.
    template <class V>
    void Campos(V& v);

    bool Visualizar = false;
    QString UF() const { return FUF; }
    void SetUF(const QString& valor); // unknown abbreviations are ignored
    int UFCodigo() const { return FUFCodigo; }
    TDODaTipoAmbiente Ambiente = TDODaTipoAmbiente::taHomologacao;
    int AmbienteCodigo() const { return Ambiente == TDODaTipoAmbiente::taProducao ? 1 : 2; }
    QString ProxyHost() const { return FProxyHost; }
    void SetProxyHost(const QString& valor);
    QString ProxyPort() const { return FProxyPort; }
    void SetProxyPort(const QString& valor);
    QString ProxyUser() const { return FProxyUser; }
    void SetProxyUser(const QString& valor);
    QString ProxyPass() const { return FProxyPass; }
    void SetProxyPass(const QString& valor);
    unsigned AguardarConsultaRet = 0;
    int Tentativas() const { return FTentativas; }
    void SetTentativas(int valor) { FTentativas = valor <= 0 ? 5 : valor; }
    unsigned IntervaloTentativas() const { return FIntervaloTentativas; }
    void SetIntervaloTentativas(unsigned valor) { FIntervaloTentativas = valor <= 1000 ? 1000 : valor; }
    bool AjustaAguardaConsultaRet = false;
    bool Salvar = false;
    QStringList Params;
    int TimeOut() const { return FTimeOut; }
    void SetTimeOut(int valor);
    bool TimeOutPorThread() const { return FTimeOutPorThread; }
    void SetTimeOutPorThread(bool valor);
    QString QuebradeLinha = QStringLiteral("|");
    TTimeZoneConf TimeZoneConf;
    TSSLType SSLType() const { return FSSLType; }
    void SetSSLType(TSSLType valor);
    // Name of the program resource (and default file) holding the service table.
    QString RecursoServicos = QStringLiteral("DODaServicos");

protected:
    TConfiguracoes* FConfiguracoes;

private:
    QString FUF = QStringLiteral("SP");
    int FUFCodigo = 35;
    QString FProxyHost, FProxyPort, FProxyUser, FProxyPass;
    int FTentativas = 5;
    unsigned FIntervaloTentativas = 1000;
    int FTimeOut = 5000;
    bool FTimeOutPorThread = false;
    TSSLType FSSLType = TSSLType::LT_TLSv1_2;
};

// Certificate -------------------------------------------------------------------------------------

class TCertificadosConf {
public:
    explicit TCertificadosConf(TConfiguracoes* owner);
    virtual ~TCertificadosConf() = default;

    virtual void CopiarDe(const TCertificadosConf& origem);
    virtual void SalvarEmIni(platform::TCustomIniFile& ini) const;
    virtual void CarregarDeIni(const platform::TCustomIniFile& ini);

    // The group's INI keys, in saved order, walked by TIniGravar and TIniCarregar.
    template <class V>
    void Campos(V& v);

    QString URLPFX() const { return FURLPFX; }
    void SetURLPFX(const QString& valor);
    QString ArquivoPFX() const { return FArquivoPFX; }
    void SetArquivoPFX(const QString& valor);
    QByteArray DadosPFX() const { return FDadosPFX; }
    void SetDadosPFX(const QByteArray& valor);
    QString NumeroSerie() const { return FNumeroSerie; }
    void SetNumeroSerie(const QString& valor); // blanks removed, upper case, trimmed
    // The password is held enciphered with a key of its own; reading deciphers it.
    QString Senha() const;
    void SetSenha(const QString& valor);
    bool VerificarValidade = true;

    // The key the password is held with (empty before the first password).
    QString ChaveSenha() const { return FK; }

protected:
    TConfiguracoes* FConfiguracoes;

private:
    QString FURLPFX, FArquivoPFX, FNumeroSerie;
    QByteArray FDadosPFX;
    QByteArray FSenha; // enciphered
    QString FK;
};

// Files and folders -----------------------------------------------------------------------------

class TDownloadConf {
public:
    QString PathDownload;
    bool SepararPorNome = false;
    void CopiarDe(const TDownloadConf& origem) { *this = origem; }
};

enum class TTagOrdenacaoPath { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };

class TOrdenacaoPathItem {
public:
    TTagOrdenacaoPath Item = TTagOrdenacaoPath::opNenhum;
    void CopiarDe(const TOrdenacaoPathItem& origem) { Item = origem.Item; }
    // "(nenhum)", "CNPJ", "Modelo", "Data", "Literal"; empty for the others.
    QString GetDisplayName() const;
};

class TOrdenacaoPath {
public:
    TOrdenacaoPathItem* New();
    TOrdenacaoPathItem* GetItem(int index) const { return FItens.at(static_cast<size_t>(index)).get(); }
    int Count() const { return static_cast<int>(FItens.size()); }
    void Clear() { FItens.clear(); }

private:
    std::vector<std::unique_ptr<TOrdenacaoPathItem>> FItens;
};

class TArquivosConf {
public:
    explicit TArquivosConf(TConfiguracoes* owner);
    virtual ~TArquivosConf() = default;

    virtual void CopiarDe(const TArquivosConf& origem);
    virtual void SalvarEmIni(platform::TCustomIniFile& ini) const;
    virtual void CarregarDeIni(const platform::TCustomIniFile& ini);

    // The group's INI keys, in saved order, walked by TIniGravar and TIniCarregar.
    template <class V>
    void Campos(V& v);

    // The folder for a saved document; created when missing.
    virtual QString MontarPasta(const QString& aPath, const QString& literal, const QString& CNPJ,
                                const QString& IE, const QDateTime& data, const QString& modeloDescr = QString());
    QString PastaDownload(const QString& nome, const QString& CNPJ, const QString& IE, const QDateTime& data);
    QString PastaEvento(TDODaTipoEvento tipoEvento, const QString& nome, const QString& CNPJ,
                        const QString& IE, const QDateTime& data);

    // Folders read with a trailing delimiter; empty ones default beside the program.
    QString PathSalvar() const;
    void SetPathSalvar(const QString& valor) { FPathSalvar = valor; }
    QString PathSchemas() const;
    void SetPathSchemas(const QString& valor) { FPathSchemas = valor; }
    QString IniServicos() const;
    void SetIniServicos(const QString& valor) { FIniServicos = valor; }
    bool Salvar = true;
    bool AdicionarLiteral = false;
    bool SepararPorCNPJ = false;
    bool SepararPorIE = false;
    bool SepararPorModelo = false;
    TOrdenacaoPath OrdenacaoPath;
    bool SepararPorAno = false;
    bool SepararPorMes() const { return FSepararPorMes; }
    void SetSepararPorMes(bool valor);
    bool SepararPorDia() const { return FSepararPorDia; }
    void SetSepararPorDia(bool valor);
    TDownloadConf DownloadDFe;

protected:
    TConfiguracoes* FConfiguracoes;

private:
    QString BaseDownload(const QString& nome);

    mutable QString FPathSalvar, FPathSchemas, FIniServicos;
    bool FSepararPorMes = false;
    bool FSepararPorDia = false;
};

// Responsible technician ----------------------------------------------------------------------------

class TRespTecConf {
public:
    explicit TRespTecConf(TConfiguracoes* owner);
    virtual ~TRespTecConf() = default;

    virtual void CopiarDe(const TRespTecConf& origem);
    virtual void SalvarEmIni(platform::TCustomIniFile& ini) const;
    virtual void CarregarDeIni(const platform::TCustomIniFile& ini);

    // The group's INI keys, in saved order, walked by TIniGravar and TIniCarregar.
    template <class V>
    void Campos(V& v);

    int IdCSRT = 0;
    QString CSRT;

protected:
    TConfiguracoes* FConfiguracoes;
};

// The settings object ---------------------------------------------------------------------------

class TConfiguracoes {
public:
    // The owner may be absent; then the SSL side effects and the default folders are skipped.
    explicit TConfiguracoes(TDODaDFe* owner = nullptr);
    virtual ~TConfiguracoes();
    TConfiguracoes(const TConfiguracoes&) = delete;
    TConfiguracoes& operator=(const TConfiguracoes&) = delete;

    // Creates the five groups; derived settings call it at the end of their own constructor
    // after overriding the creation operations (the base constructor calls it too).
    void CriarGrupos();

    virtual void CopiarDe(const TConfiguracoes& origem);
    virtual void SalvarEmIni(platform::TCustomIniFile& ini) const;
    virtual void CarregarDeIni(const platform::TCustomIniFile& ini, bool verificarAmbiente = false);

    TGeralConf& Geral() const { return *FGeral; }
    TWebServicesConf& WebServices() const { return *FWebServices; }
    TCertificadosConf& Certificados() const { return *FCertificados; }
    TArquivosConf& Arquivos() const { return *FArquivos; }
    TRespTecConf& RespTec() const { return *FRespTec; }

    TDODaDFe* Owner() const { return FOwner; }
    // The document's INI section ("NFe"); empty saves and loads only "DFe" and "Proxy".
    QString SessaoIni;
    // Key the secrets of the INI file are enciphered with.
    QString ChaveCryptINI;

    // Key used for the secrets of the INI file: the password key, or the installation default.
    QString ChaveSegredos() const;
    // Writes/reads one secret under the rule of the settings file.
    QString CifrarSegredo(const QString& valor) const;
    // The deciphered value; when `aceitarBase64` the plain Base64 of the value is also taken,
    // otherwise an undecipherable text is taken as the clear value.
    QString DecifrarSegredo(const QString& gravado, bool aceitarBase64) const;
    // Deciphers one value under ChaveSegredos (or, without a password key, the built-in key of
    // older files); false when neither fits.
    bool DecifrarBytes(const QByteArray& cifrado, QByteArray& dados) const;

protected:
    virtual std::unique_ptr<TGeralConf> CriarGeralConf();
    virtual std::unique_ptr<TWebServicesConf> CriarWebServicesConf();
    virtual std::unique_ptr<TCertificadosConf> CriarCertificadosConf();
    virtual std::unique_ptr<TArquivosConf> CriarArquivosConf();
    virtual std::unique_ptr<TRespTecConf> CriarRespTecConf();

private:
    TDODaDFe* FOwner;
    std::unique_ptr<TGeralConf> FGeral;
    std::unique_ptr<TWebServicesConf> FWebServices;
    std::unique_ptr<TCertificadosConf> FCertificados;
    std::unique_ptr<TArquivosConf> FArquivos;
    std::unique_ptr<TRespTecConf> FRespTec;
};

} // namespace doda
