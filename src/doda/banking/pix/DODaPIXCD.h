#pragma once
// Pix charges at the counter: the component (TDODaPixCD) that holds the receiver, the network
// settings and the log, the provider base (TDODaPSP) with its token life cycle and request
// pipeline, the certificate base of the providers that demand mutual TLS (TDODaPSPCertificate),
// the query list of a request (TDODaQueryParams) and the endpoint objects through which the caller
// creates, revises and queries charges and consults and refunds received Pix.
//
// Host names are settings: every provider reads its hosts from the hosts file (ArquivoServicosPix,
// "DODaPIXServicos.ini" beside the program), which is shipped with placeholders.
#include "doda/banking/pix/DODaPIXBase.h"
#include "doda/banking/pix/DODaPIXHttp.h"
#include "doda/banking/pix/DODaPIXSchemasProblema.h"
#include "doda/banking/pix/DODaPIXUtil.h"
#include "platform/base/Currency.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <set>

namespace doda {

class EDODaPixHttpException : public EDODaPixException {
public:
    explicit EDODaPixHttpException(const QString& message) : EDODaPixException(message) {}
};

class EDODaPSPException : public EDODaPixException {
public:
    explicit EDODaPSPException(const QString& message) : EDODaPixException(message) {}
};

// ---- hosts file ----
// The file that names every provider host ("DODaPIXServicos.ini" beside the program by default).
QString ArquivoServicosPix();
void SetArquivoServicosPix(const QString& fileName);
// The value of key in the provider's section, without a trailing "/"; a missing value raises
// EDODaPixException "Host %s/%s não configurado em %s".
QString PixHost(const QString& provedor, const QString& chave);

enum class TDODaPixCDAmbiente { ambTeste, ambProducao, ambPreProducao };

enum class TDODaPSPScope {
    scCobWrite, scCobRead, scCobVWrite, scCobVRead, scLoteCobVWrite, scLoteCobVRead, scPixWrite, scPixRead,
    scWebhookWrite, scWebhookRead, scPayloadLocationWrite, scPayloadLocationRead, scRecWrite, scRecRead,
    scSolicRecWrite, scSolicRecRead, scCobRWrite, scCobRRead, scWebhookRecWrite, scWebhookRecRead,
    scWebhookCobRWrite, scWebhookCobRRead, scPayloadLocationRecWrite, scPayloadLocationRecRead,
    scBolePixRead, scBolePixWrite
};
using TDODaPSPScopes = std::set<TDODaPSPScope>;
QString ScopeText(TDODaPSPScope scope);

// The credential a provider asks the application for (Itaú's certificate request).
enum class TDODaOpenSSLCredential { crePubKey, crePrivKey, crePFX, creCertX09 };
using TDODaQuandoNecessitarCredencial = std::function<void(TDODaOpenSSLCredential TipoCredencial, QString& Resposta)>;

enum class TDODaPIXAPIVersion {
    verNenhuma, verPropria, ver200, ver210, ver211, ver212, ver220, ver221, ver222, ver230, ver250, ver260,
    ver261, ver262
};

// A credential kept out of plain memory: scrambled under a key taken from the clock at its last
// change. Not encryption: secrets that are saved go through the program's enciphered store.
class TDODaPixSegredo {
public:
    QString Valor() const;
    // False when the value equals the one held (nothing changes).
    bool Definir(const QString& value);
    bool IsEmpty() const { return FDados.isEmpty(); }

private:
    QByteArray Embaralhar(const QByteArray& data) const;
    QByteArray FChave;
    QByteArray FDados;
};

// ---- component data ----
class TDODaPixRecebedor {
public:
    const QString& Nome() const { return FNome; }
    void SetNome(const QString& value);
    const QString& Cidade() const { return FCidade; }
    void SetCidade(const QString& value);
    const QString& UF() const { return FUF; }
    void SetUF(const QString& value);
    const QString& CEP() const { return FCEP; }
    void SetCEP(const QString& value);
    int CodCategoriaComerciante() const { return FMCC; }
    void SetCodCategoriaComerciante(int value);
    void Clear();
    void Assign(const TDODaPixRecebedor& source);

private:
    QString FNome, FCidade, FUF, FCEP;
    int FMCC = 0;
};

struct TDODaPixDadosAutomacao {
    QString NomeSoftwareHouse, CNPJSoftwareHouse, NomeAplicacao, VersaoAplicacao;
    void Clear() { *this = TDODaPixDadosAutomacao(); }
};

struct TDODaHttpProxy {
    QString Host, Port, User, Pass;
    void Clear() { *this = TDODaHttpProxy(); }
};

class TDODaPSP;

using TDODaGravarLog = std::function<void(const QString& ALogLine, bool& Tratado)>;

class TDODaPixCD {
public:
    TDODaPixCD();
    ~TDODaPixCD();
    TDODaPixCD(const TDODaPixCD&) = delete;
    TDODaPixCD& operator=(const TDODaPixCD&) = delete;

    QString Name;
    TDODaPixRecebedor& Recebedor() { return FRecebedor; }
    void SetRecebedor(const TDODaPixRecebedor& v) { FRecebedor.Assign(v); }
    TDODaPixDadosAutomacao DadosAutomacao;
    TDODaHttpProxy Proxy;
    int TimeOut = 90000;
    TDODaPixCDAmbiente Ambiente = TDODaPixCDAmbiente::ambTeste;
    QString ArqLOG;
    int NivelLog = 1;
    bool ValidarCopiaECola = true;
    TDODaGravarLog QuandoGravarLog;
    std::function<void(TDODaPixCD&)> OnQuandoAlterarPSP;

    TDODaPSP* PSP() const { return FPSP; }
    void SetPSP(TDODaPSP* psp);

    void RegistrarLog(const QString& message, int level = 1);
    QString GerarQRCodeDinamico(const QString& location, const QString& txId = {},
                                platform::Currency valor = platform::Currency());
    // Logs the exception's class and message at level 1 and raises it.
    template <class E>
    [[noreturn]] void DispararExcecao(const E& e, const char* className)
    {
        RegistrarLog(QString::fromLatin1(className) + QStringLiteral(": ") + e.message(), 1);
        throw e;
    }

private:
    friend class TDODaPSP;
    void PSPRemovido(TDODaPSP* psp);
    TDODaPixRecebedor FRecebedor;
    TDODaPSP* FPSP = nullptr;
    QString FPSPClasse;   // the bound provider's class, for the log line of its removal
};

// ---- query list ----
// "name=value" entries; the query text joins the entries that have a name.
class TDODaQueryParams : public QStringList {
public:
    QString Values(const QString& name) const;
    void SetValue(const QString& name, const QString& value);
    void Add(const QString& name, const QString& value) { append(name + QLatin1Char('=') + value); }
    QString AsURL() const;
};

// ---- endpoints ----
class TDODaPixEndPoint {
public:
    TDODaPixEndPoint(TDODaPSP* psp, const QString& path);
    virtual ~TDODaPixEndPoint() = default;
    TDODaPixEndPoint(const TDODaPixEndPoint&) = delete;
    TDODaPixEndPoint& operator=(const TDODaPixEndPoint&) = delete;

    TDODaPIXProblema Problema;
    const QString& EndPointPath() const { return FPath; }
    virtual void Clear() { Problema.Clear(); }

protected:
    void LogChamada(const QString& op, const QStringList& args);
    // Sends the request (body into the transport first when given) and compares the code.
    bool Enviar(const QString& method, const QByteArray& body, int esperado, QString& resposta);
    [[noreturn]] void ParametroInvalido(const QString& nome);
    [[noreturn]] void ObjetoVazio(const QString& nome);
    TDODaPSP* FPSP;
    QString FPath;
};

class TDODaPixEndPointPix : public TDODaPixEndPoint {
public:
    explicit TDODaPixEndPointPix(TDODaPSP* psp);
    TDODaPIXConsultados PixConsultados;
    TDODaPIX Pix;
    TDODaPIXDevolucao Devolucao;
    TDODaPIXDevolucaoSolicitada DevolucaoSolicitada;
    void Clear() override;
    bool ConsultarPix(const QString& e2eid);
    bool SolicitarDevolucaoPix(const QString& e2eid, const QString& idDevolucao);
};

class TDODaPixEndPointCob : public TDODaPixEndPoint {
public:
    explicit TDODaPixEndPointCob(TDODaPSP* psp);
    TDODaPIXCobsConsultadas CobsConsultadas;
    TDODaPIXCobSolicitada CobSolicitada;
    TDODaPIXCobGerada CobGerada;
    TDODaPIXCobRevisada CobRevisada;
    TDODaPIXCobCompleta CobCompleta;
    void Clear() override;
    bool CriarCobrancaImediata(const QString& TxId = {});
    bool RevisarCobrancaImediata(const QString& TxId);
    bool ConsultarCobrancaImediata(const QString& TxId, int Revisao = 0);
};

class TDODaPixEndPointCobV : public TDODaPixEndPoint {
public:
    explicit TDODaPixEndPointCobV(TDODaPSP* psp);
    TDODaPIXCobsVConsultadas CobsVConsultadas;
    TDODaPIXCobVSolicitada CobVSolicitada;
    TDODaPIXCobVGerada CobVGerada;
    TDODaPIXCobVRevisada CobVRevisada;
    TDODaPIXCobVCompleta CobVCompleta;
    void Clear() override;
};

// ---- provider base ----
using TDODaQuandoTransmitirHttp =
    std::function<void(QString& AURL, QString& AMethod, QStringList& ReqHeaders, const QString& ReqBody)>;
using TDODaQuandoReceberRespostaHttp = std::function<void(const QString& AURL, const QString& AMethod,
                                                          const QStringList& RespHeaders, int& AResultCode,
                                                          QString& RespostaHttp)>;
using TDODaOnAntesAutenticar = std::function<void(QString& aToken, QDateTime& aValidadeToken)>;
using TDODaOnDepoisAutenticar = std::function<void(const QString& aToken, const QDateTime& aValidadeToken)>;
using TDODaOnPrecisaAutenticar = std::function<void(QString& aToken, QDateTime& aValidadeToken)>;
using TDODaQuandoAcessarEndPoint = std::function<void(const QString& AEndPoint, QString& AURL, QString& AMethod)>;
using TDODaQuandoReceberRespostaEndPoint = std::function<void(const QString& AEndPoint, const QString& AURL,
                                                              const QString& AMethod, int& AResultCode,
                                                              QString& RespostaHttp)>;

class TDODaPSP {
public:
    TDODaPSP();
    virtual ~TDODaPSP();
    TDODaPSP(const TDODaPSP&) = delete;
    TDODaPSP& operator=(const TDODaPSP&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TDODaPSP"); }
    QString Name;

    TDODaPixCD* DODaPixCD() const { return FPixCD; }
    void SetDODaPixCD(TDODaPixCD* cd);

    const QString& ChavePIX() const { return FChavePIX; }
    void SetChavePIX(const QString& value);
    TDODaPIXTipoChave TipoChave() const { return FTipoChave; }
    void SetTipoChave(TDODaPIXTipoChave) {}

    TDODaPSPScopes Scopes{TDODaPSPScope::scCobWrite, TDODaPSPScope::scCobRead, TDODaPSPScope::scPixWrite,
                          TDODaPSPScope::scPixRead};
    QString URLProducao;
    QString URLSandbox;
    TDODaQuandoTransmitirHttp QuandoTransmitirHttp;
    TDODaQuandoReceberRespostaHttp QuandoReceberRespostaHttp;
    TDODaOnAntesAutenticar OnAntesAutenticar;
    TDODaOnDepoisAutenticar OnDepoisAutenticar;
    TDODaOnPrecisaAutenticar OnPrecisaAutenticar;
    TDODaQuandoAcessarEndPoint QuandoAcessarEndPoint;
    TDODaQuandoReceberRespostaEndPoint QuandoReceberRespostaEndPoint;

    TDODaPIXAPIVersion APIVersion = TDODaPIXAPIVersion::ver262;
    QString ClientID() const { return FClientID.Valor(); }
    void SetClientID(const QString& value);
    QString ClientSecret() const { return FClientSecret.Valor(); }
    void SetClientSecret(const QString& value);
    int NivelLog() const;
    bool PadraoBacen = true;
    TDODaPixHttp Http;
    QStringList URLPathParams;
    TDODaQueryParams URLQueryParams;

    TDODaPixEndPointPix EndPointPix{this};
    TDODaPixEndPointCob EndPointCob{this};
    TDODaPixEndPointCobV EndPointCobV{this};
    TDODaPixEndPoint EndPointRec{this, QStringLiteral("/rec")};
    TDODaPixEndPoint EndPointSolicRec{this, QStringLiteral("/solicrec")};
    TDODaPixEndPoint EndPointLocRec{this, QStringLiteral("/locrec")};
    TDODaPixEndPoint EndPointCobR{this, QStringLiteral("/cobr")};
    TDODaPixEndPoint EndPointWebhook{this, QStringLiteral("/webhook")};
    TDODaPixEndPoint EndPointWebhookRec{this, QStringLiteral("/webhookrec")};
    TDODaPixEndPoint EndPointWebhookCobR{this, QStringLiteral("/webhookcobr")};

    QString AccessToken;
    QString RefreshToken;
    QDateTime ValidadeToken;   // invalid: unknown
    bool Autenticado = false;

    static QString ScopesToString(const TDODaPSPScopes& scopes);

    // ---- operations (the provider classes override some of them) ----
    virtual QString ObterURLAmbiente(TDODaPixCDAmbiente ambiente);
    virtual QString ObterURLAmbientePadrao(TDODaPixCDAmbiente ambiente);
    virtual void ConfigurarHTTP();
    virtual void ConfigurarProxy();
    virtual void ConfigurarTimeOut();
    virtual void ConfigurarHeaders(const QString& method, const QString& url);
    virtual void ConfigurarAutenticacao(const QString& method, const QString& endpoint);
    virtual void ConfigurarPathParameters(const QString& method, const QString& endpoint) {}
    virtual void ConfigurarQueryParameters(const QString& method, const QString& endpoint) {}
    virtual void ConfigurarBody(const QString& method, const QString& endpoint, QString& body) {}
    virtual void LimparHTTP();
    virtual void PrepararHTTP();
    virtual bool AcessarEndPoint(const QString& method, const QString& endpoint, int& code, QString& answer);
    virtual QString CalcularURLEndPoint(const QString& method, const QString& endpoint);
    virtual QString CalcularEndPointPath(const QString& method, const QString& endpoint);
    // The base URL of an endpoint (ObterURLAmbiente of the environment; some providers route
    // some endpoints elsewhere).
    virtual QString URLBaseEndPoint(const QString& method, const QString& endpoint);
    virtual QString ScopeToString(TDODaPSPScope scope) { return ScopeText(scope); }
    virtual bool TransmitirHttp(const QString& method, const QString& url, int& code, QString& answer);
    virtual void TratarRetornoComErro(int code, const QString& answer, TDODaPIXProblema& problema);
    virtual void AtribuirErroHTTPProblema(TDODaPIXProblema& problema);
    virtual void ValidarSegurancaCopiaECola(const QString& copiaECola, const QString& location, const QString& txid);
    virtual void LimparDadosEndPoints();
    virtual void ExecutarAutenticacao();
    virtual void RenovarToken();
    virtual void ExecutarRenovacaoToken();
    virtual void Autenticar();
    virtual bool GerarToken(QString& token, QDateTime& validade);

    void RegistrarLog(const QString& message, int level = 1);
    // The message at level 1 when NivelLog reaches the bound.
    void LogNivel(int bound, const QString& message)
    {
        if (NivelLog() >= bound) RegistrarLog(message, 1);
    }
    template <class E>
    [[noreturn]] void DispararExcecao(const E& e, const char* className)
    {
        RegistrarLog(QString::fromLatin1(className) + QStringLiteral(": ") + e.message(), 1);
        throw e;
    }
    void VerificarDODaPixCD() const;

    // Content types and bodies of the token requests.
    void DefinirCorpo(const QByteArray& body, const QString& mimeType);
    // The now of the token validity (a test may move it).
    static QDateTime Agora();

protected:
    bool AutenticacaoManual();
    // Values that never reach the log in clear (a provider adds its own tokens and keys).
    virtual QStringList Segredos() const;
    // "Erro HTTP: %d, Metodo: %s, URL: %s" through DispararExcecao.
    [[noreturn]] void ErroHTTP(const QString& method, const QString& url);
    // Sends the token request prepared in the transport by "POST" to url and reads the answer;
    // another code than sucesso raises ErroHTTP. conferir sees the answer before the token is taken.
    void PedirToken(const QString& url, int sucesso, bool keepRefresh,
                    const std::function<void(const QString&)>& conferir = {});
    // A form body ("application/x-www-form-urlencoded") of name and value pairs.
    void DefinirFormulario(const QList<QPair<QString, QString>>& campos);
    // A host of this provider from the hosts file (section SecaoServicos).
    QString Host(const QString& chave) const { return PixHost(SecaoServicos(), chave); }
    virtual QString SecaoServicos() const { return ClassName(); }
    TDODaPixCDAmbiente Ambiente() const;
    // Reads a token answer: "access_token" (empty raises "Erro de Autenticação"), "expires_in",
    // and "refresh_token" when keepRefresh.
    void LerRespostaToken(const QString& answer, bool keepRefresh, qint64 fixedSeconds = -1);
    // One exchange with the transport (headers, event, log, request).
    bool UmaTransmissao(QString& method, QString& url, const QByteArray& body);

    TDODaPixCD* FPixCD = nullptr;
    TDODaPixSegredo FClientID;
    TDODaPixSegredo FClientSecret;

private:
    friend class TDODaPixCD;
    QString FChavePIX;
    TDODaPIXTipoChave FTipoChave = TDODaPIXTipoChave::tchNenhuma;
};

// ---- certificate base ----
class TDODaPSPCertificate : public TDODaPSP {
public:
    QString ClassName() const override { return QStringLiteral("TDODaPSPCertificate"); }
    const QString& ArquivoCertificado() const { return FArquivoCertificado; }
    void SetArquivoCertificado(const QString& value);
    const QString& ArquivoChavePrivada() const { return FArquivoChavePrivada; }
    void SetArquivoChavePrivada(const QString& value);
    const QString& ArquivoPFX() const { return FArquivoPFX; }
    void SetArquivoPFX(const QString& value);
    QString Certificado;
    QString ChavePrivada;
    QByteArray PFX;
    QString SenhaPFX() const { return FSenhaPFX.Valor(); }
    void SetSenhaPFX(const QString& value) { FSenhaPFX.Definir(value); }

    virtual bool TemCertificadoPFX(const QString& method, const QString& url);
    virtual bool TemCertificado(const QString& method, const QString& url);
    virtual bool TemChavePrivada(const QString& method, const QString& url);
    void ConfigurarHeaders(const QString& method, const QString& url) override;

    // The Base64 body of PEM text; other text unchanged.
    static QString ReduzirPEM(const QString& text);

protected:
    QStringList Segredos() const override;

private:
    QString FArquivoCertificado, FArquivoChavePrivada, FArquivoPFX;
    TDODaPixSegredo FSenhaPFX;
};

// Masking of the log lines: secret header values, credential members of a JSON or form body.
QString MascararHeader(const QString& line);
QString MascararCorpo(const QString& body);

} // namespace doda
