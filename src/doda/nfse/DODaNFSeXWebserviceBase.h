#pragma once
// The client through which every NFS-e service call reaches a municipal web service, and the
// transports a municipal client derives from (SOAP 1.1 and 1.2, plain HTTP, REST, multipart and
// the mixed forms). The base owns the send sequence: envelope, saving of the request,
// certificate check, transmission through the component's one HTTPS client, status and SOAP fault
// checks, saving of the answer and extraction of its content. One client serves one call.
#include "doda/nfse/DODaNFSeXEnumeracoes.h"
#include "doda/nfse/DODaNFSeXParametros.h"

#include <QString>
#include <QStringList>

#include <exception>

namespace platform {
class TDFeHTTP;
}

namespace doda {

class TDODaNFSeX;
class TConfiguracoesNFSe;
class TDODaXmlDocument;

class TDODaNFSeXWebservice {
public:
    TDODaNFSeXWebservice(TDODaNFSeX* owner, TMetodo metodo, const QString& url, const QString& method);
    virtual ~TDODaNFSeXWebservice() = default;
    TDODaNFSeXWebservice(const TDODaNFSeXWebservice&) = delete;
    TDODaNFSeXWebservice& operator=(const TDODaNFSeXWebservice&) = delete;

    QString Prefixo;
    QString Path;
    QString HtmlRetorno;
    QString Method;
    QString FaultNode = QStringLiteral("Fault");
    QString FaultCode = QStringLiteral("faultcode");
    QString FaultMsg = QStringLiteral("faultstring");
    QString URL;
    QString MimeType;
    QString DadosEnviados;
    QString Resposta;
    bool UsarXmlExterno = true;
    QString PrefixoEnvio;
    QString PrefixoRetorno;
    QString MsgDados;

    // Logs the message (credentials masked).
    virtual void GravarLog(const QString& msg, bool exibir = false);
    // Raises through the component (unless its log handler marks the message handled).
    virtual void GerarException(const QString& msg, const std::exception* e = nullptr);
    // The content of the SOAP Body; the text itself when there is none.
    virtual QString ExtrairBody(const QString& xml);
    // Prefixo without blanks and "(),-./"; the current date and time when it is empty.
    virtual QString GetDataHoraArquivo();
    virtual void SalvarEnvio(const QString& envio, const QString& msg);
    virtual void SalvarRetorno(const QString& retorno);
    virtual void SalvarRetornoTratado(const QString& retorno);
    virtual void DefinirCabecalhosHttp(QStringList& cabecalhos);
    virtual QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                                   const QStringList& nameSpaces) = 0;
    virtual QString ExtrairRetorno(const QString& retorno, const QStringList& tags);
    virtual QString TratarXmlRetornado(const QString& xml);
    virtual void LerSoapFault(const TDODaXmlDocument& documento);
    virtual void VerificarCertificado();
    virtual void Transmitir(const QString& soapAction);
    virtual void ExecutarHttp(int& httpResultCode, int& internalErrorCode);
    virtual void PrepararHttp();
    virtual void VerificarStatusHttp();

    // Service operations: each stores the message and sends it; the base raises "not offered".
    virtual QString Recepcionar(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarLote(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarSituacao(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarNFSePorRps(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarNFSe(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarNFSePorChave(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarNFSePorFaixa(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarNFSeServicoPrestado(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarNFSeServicoTomado(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarLinkNFSe(const QString& cabecalho, const QString& msg);
    virtual QString Cancelar(const QString& cabecalho, const QString& msg);
    virtual QString GerarNFSe(const QString& cabecalho, const QString& msg);
    virtual QString RecepcionarSincrono(const QString& cabecalho, const QString& msg);
    virtual QString SubstituirNFSe(const QString& cabecalho, const QString& msg);
    virtual QString GerarToken(const QString& cabecalho, const QString& msg);
    virtual QString AbrirSessao(const QString& cabecalho, const QString& msg);
    virtual QString FecharSessao(const QString& cabecalho, const QString& msg);
    virtual QString TesteEnvio(const QString& cabecalho, const QString& msg);
    virtual QString EnviarEvento(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarEvento(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarDFe(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarParam(const QString& cabecalho, const QString& msg);
    virtual QString ConsultarSeqRps(const QString& cabecalho, const QString& msg);
    virtual QString ObterDANFSE(const QString& cabecalho, const QString& msg);

    QString Executar(const QString& soapAction, const QString& msg, const QStringList& tags,
                     const QStringList& nameSpaces);
    // The send sequence: envelope, save, certificate check, transmission, save, extraction.
    QString ExecutarComCabecalho(const QString& soapAction, const QString& msg, const QString& cabecalho,
                                 const QStringList& tags, const QStringList& nameSpaces);
    QString GetBaseUrl() const;
    static QString ExtrairCodigoHtml(const QString& texto);
    static QString DecodificarTexto(const QString& texto, bool decodificar = true);
    bool SalvarArquivoTexto(const QString& nome, const QString& conteudo, const QString& path);

    // Most OnTransmitError retries of one call.
    static constexpr int kMaxRetentativas = 3;

protected:
    [[noreturn]] void NaoImplementado(const QString& servico);
    // The SOAP 1.1 or 1.2 envelope of the message, its action set as that version carries it.
    QString MontarEnvelopeSoap(bool soap12, const QString& msg, const QString& soapAction, const QString& cabecalho,
                               const QStringList& nameSpaces);
    // The HTTP object of the component's HTTPS client, taken and cleared by MontarEnvelope.
    platform::TDFeHTTP& TomarHttpClient();
    // The provider's general configuration.
    TConfigGeral& ConfigGeral() const;

    TDODaNFSeX* FOwner;
    TConfiguracoesNFSe* FConfiguracoes;
    platform::TDFeHTTP* HttpClient = nullptr;

private:
    void Gravar(bool comoXml, const QString& nome, const QString& texto);
};

// Transports ---------------------------------------------------------------------------------------

class TDODaNFSeXWebserviceSoap11 : public TDODaNFSeXWebservice {
public:
    TDODaNFSeXWebserviceSoap11(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                               const QString& method = QStringLiteral("POST"),
                               const QString& mimeType = QStringLiteral("text/xml; charset=utf-8"));
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
};

class TDODaNFSeXWebserviceSoap12 : public TDODaNFSeXWebservice {
public:
    TDODaNFSeXWebserviceSoap12(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                               const QString& method = QStringLiteral("POST"),
                               const QString& mimeType = QStringLiteral("application/soap+xml"));
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
};

class TDODaNFSeXWebserviceMisto1 : public TDODaNFSeXWebservice {
public:
    TDODaNFSeXWebserviceMisto1(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                               const QString& method = QStringLiteral("POST"),
                               const QString& mimeType = QStringLiteral("text/xml; charset=utf-8"));
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
};

class TDODaNFSeXWebserviceNoSoap : public TDODaNFSeXWebservice {
public:
    TDODaNFSeXWebserviceNoSoap(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                               const QString& method = QStringLiteral("POST"),
                               const QString& mimeType = QStringLiteral("application/xml"));
    QString ExtrairBody(const QString& xml) override { return xml; }
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;

protected:
    // The web-service user and password of the issuer; raises when either is blank.
    void ExigirCredenciais(QString& usuario, QString& senha);
    // The multipart boundary ("8 hex digits" followed by the suffix, or the prefix and the digits).
    static QString NovaFronteira(const QString& prefixo, const QString& sufixo);
    QString Multi1(const QString& msg);
    QString Multi2(const QString& msg);
    QString Boundary;
};

class TDODaNFSeXWebserviceRest : public TDODaNFSeXWebserviceNoSoap {
public:
    TDODaNFSeXWebserviceRest(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                             const QString& method = QStringLiteral("POST"),
                             const QString& mimeType = QStringLiteral("application/json"));
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
};

class TDODaNFSeXWebserviceRest2 : public TDODaNFSeXWebserviceNoSoap {
public:
    TDODaNFSeXWebserviceRest2(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                              const QString& method = QStringLiteral("POST"),
                              const QString& mimeType = QStringLiteral("application/json"));
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
};

class TDODaNFSeXWebserviceMulti1 : public TDODaNFSeXWebserviceNoSoap {
public:
    TDODaNFSeXWebserviceMulti1(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                               const QString& method = QStringLiteral("POST"), const QString& mimeType = QString());
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
    QString Fronteira() const { return Boundary; }
};

class TDODaNFSeXWebserviceMulti2 : public TDODaNFSeXWebserviceNoSoap {
public:
    TDODaNFSeXWebserviceMulti2(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                               const QString& method = QStringLiteral("POST"), const QString& mimeType = QString());
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
    QString Fronteira() const { return Boundary; }
};

class TDODaNFSeXWebserviceMisto3 : public TDODaNFSeXWebserviceNoSoap {
public:
    TDODaNFSeXWebserviceMisto3(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                               const QString& method = QStringLiteral("POST"), const QString& mimeType = QString());
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
    QString Fronteira() const { return Boundary; }
};

class TDODaNFSeXWebserviceMisto4 : public TDODaNFSeXWebserviceNoSoap {
public:
    TDODaNFSeXWebserviceMisto4(TDODaNFSeX* owner, TMetodo metodo, const QString& url,
                               const QString& method = QStringLiteral("POST"), const QString& mimeType = QString());
    QString MontarEnvelope(const QString& msg, const QString& soapAction, const QString& cabecalho,
                           const QStringList& nameSpaces) override;
    QString Fronteira() const { return Boundary; }
};

} // namespace doda
