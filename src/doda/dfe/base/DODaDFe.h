#pragma once
// Base of every electronic fiscal-document component (NF-e, NFC-e, CT-e, MDF-e, NFS-e): owns the
// settings, the SSL component (certificate, HTTPS, signing), the service address table and the
// index of the schema files; saves XML files; routes every error through GerarExcecao so that a
// log handler can intercept it.
#include "doda/dfe/base/DODaDFeConfiguracoes.h"
#include "doda/dfe/base/DODaDFeConversao.h"
#include "doda/dfe/base/DODaDFeException.h"
#include "platform/base/IniFile.h"
#include "platform/net/DFeSSL.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace doda {

using TDODaDFeOnTransmit =
    std::function<void(const QString& Dados, const QString& URL, const QString& SoapAction, const QString& MimeType,
                       QString& Resposta, int& HTTPResultCode, int& InternalErrorCode)>;
using TDODaDFeOnTransmitError =
    std::function<void(int HttpError, int InternalError, const QString& URL, const QString& DadosEnviados,
                       const QString& SoapAction, bool& Retentar, bool& Tratado)>;
using TDODaDFeOnTransmitted = std::function<void(const QString& XML, int HTTPResultCode)>;
using TDODaGravarLog = std::function<void(const QString& ALogLine, bool& Tratado)>;
using TNotifyEvent = std::function<void()>;

// "P" for production, "H" for homologation.
QString LetraAmbiente(TDODaTipoAmbiente ambiente);
// The folder with a trailing "/" (an empty text stays empty).
QString PathWithDelim(const QString& path);
// The XML text as it is when it declares UTF-8; otherwise its declaration replaced by the UTF-8 one.
QString ConverteXMLtoUTF8(const QString& xml);

class TDODaDFe {
public:
    TDODaDFe();
    virtual ~TDODaDFe();
    TDODaDFe(const TDODaDFe&) = delete;
    TDODaDFe& operator=(const TDODaDFe&) = delete;

    // ---- virtual operations --------------------------------------------------------------------
    // The settings object of the component (called once, on the first use of Configuracoes()).
    virtual std::unique_ptr<TConfiguracoes> CriarConfiguracoes();
    // Loads the service table text into the table (nothing when loaded and the flag is set).
    virtual void CarregarIniServicos(bool apenasSeNaoCarregado = true);
    virtual QString NomeSchemaDoServico(const QString& servico) const;
    virtual QString VersaoDoArquivoSchema(const QString& arquivoSchema) const;
    virtual QString VersaoParaTexto(double versao) const;   // 4 -> "4.00"; 0 or less -> ""
    virtual double TextoParaVersao(const QString& texto) const;
    virtual void AcharArquivoSchema(const QString& nomeSchema, double& versao, QString& arquivoSchema);
    virtual QString NomeModeloDFe() const;
    virtual QString UriNamespace() const;
    // The package of the installation's Schemas folder that holds this document's schemas (for
    // example "nfe/PL_010_V1.30"); empty when the installation ships none.
    virtual QString PacoteSchemas() const { return QString(); }
    virtual double ObterVersaoServico(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente,
                                      const QString& servico, double versaoBase);
    virtual QString ObterURLServico(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente,
                                    const QString& servico, double versao);

    // ---- operations ----------------------------------------------------------------------------
    TConfiguracoes& Configuracoes();
    platform::TDFeSSL& SSL() { return *FSSL; }
    platform::TMemIniFile& IniServicos() { return FIniServicos; }

    // Saves an XML text into the folder (the file name's own folder first, then `pasta`, then
    // PathSalvar). True when written; failures go through the log and GerarExcecao.
    bool GravarArquivoXml(const QString& nomeArquivo, const QString& conteudoXml,
                          const QString& pasta = QString(), bool conteudoEhUTF8 = false);
    void BuscarURLServico(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente,
                          const QString& servico, double& versao, QString& url, QString& wsdl,
                          QString& soapAction);
    void BuscarURLServicoSimples(const QString& modelo, const QString& uf, TDODaTipoAmbiente ambiente,
                                 const QString& servico, double& versao, QString& url);
    void BuscarChaveServico(const QString& secao, const QString& servico, QString& url, double& versao);
    void EmitirLog(const QString& texto, bool& tratado);
    void EmitirLog(const QString& texto);
    // Logs "ERRO: " + text and raises EDODaDFeException unless the log handler set Tratado.
    void GerarExcecao(const QString& msg, const std::exception* e = nullptr);

    // The CNPJ of the certificate in the SSL component, or empty when none can be loaded.
    QString CNPJCertificado();
    // Copies the current settings into the SSL component (called by the settings' setters).
    void SincronizarSSL();

    // ---- events --------------------------------------------------------------------------------
    TDODaDFeOnTransmit OnTransmit;
    TDODaDFeOnTransmitError OnTransmitError;
    TDODaDFeOnTransmitted OnTransmitted;
    TNotifyEvent OnStatusChange;
    TDODaGravarLog OnGerarLog;
    // Stored in the SSL component, which calls it before signing.
    void SetOnAntesDeAssinar(const platform::TDFeSSLAntesDeAssinar& handler) { FSSL->AntesDeAssinar = handler; }
    platform::TDFeSSLAntesDeAssinar OnAntesDeAssinar() const { return FSSL->AntesDeAssinar; }

private:
    std::unique_ptr<platform::TDFeSSL> FSSL;
    std::unique_ptr<TConfiguracoes> FConfiguracoes;
    QStringList FListaDeArquivos;
    QString FPathArquivos;
    platform::TMemIniFile FIniServicos;
    bool FIniServicosCarregado = false;
    bool FCriandoConfiguracoes = false;
    QString FSeparadorVersao = QStringLiteral("_v");
};

} // namespace doda
