#pragma once
// The national NFS-e standard: a REST service with JSON bodies whose documents travel gzip-
// compressed in Base64. Emission of one signed DPS, queries by DPS and by access key, events,
// event queries, the DF-e distribution, municipal parameters and the DANFSE PDF. The municipal
// "own API" variants derive from this provider and change single steps.
#include "doda/nfse/DODaNFSeXProviderProprio.h"

#include <QJsonObject>

#include <functional>
#include <utility>
#include <vector>

namespace doda {

class TDODaNFSeProviderPadraoNacional;

class TDODaNFSeXWebservicePadraoNacional : public TDODaNFSeXWebserviceRest {
public:
    TDODaNFSeXWebservicePadraoNacional(TDODaNFSeX* owner, TMetodo metodo, const QString& url, const QString& method,
                                       TDODaNFSeProviderPadraoNacional* provedor);

    // A PDF passes unchanged; an answer that is no JSON becomes a JSON error "E9999" holding it.
    QString TratarXmlRetornado(const QString& xml) override;
    // The service answers its errors as JSON (or a page) with a 4xx or 5xx status: the answer is
    // read whatever the status.
    void VerificarStatusHttp() override {}

    QString GerarNFSe(const QString& cabecalho, const QString& msg) override;
    QString ConsultarNFSePorRps(const QString& cabecalho, const QString& msg) override;
    QString ConsultarNFSePorChave(const QString& cabecalho, const QString& msg) override;
    QString EnviarEvento(const QString& cabecalho, const QString& msg) override;
    QString ConsultarEvento(const QString& cabecalho, const QString& msg) override;
    QString ConsultarDFe(const QString& cabecalho, const QString& msg) override;
    QString ConsultarParam(const QString& cabecalho, const QString& msg) override;
    QString ObterDANFSE(const QString& cabecalho, const QString& msg) override;

private:
    QString Chamar(const QString& msg);
    TDODaNFSeProviderPadraoNacional* FProvedor;
};

class TDODaNFSeProviderPadraoNacional : public TDODaNFSeProviderProprio {
public:
    using TDODaNFSeProviderProprio::TDODaNFSeProviderProprio;

    void Configuracao() override;
    bool PermiteVersao(TVersaoNFSe) override { return true; }
    void AjustarVersao(TVersaoNFSe) override {}
    std::unique_ptr<TNFSeWClass> NovoGeradorXml(TNFSe& nfse) override;
    std::unique_ptr<TNFSeRClass> NovoLeitorXml(TNFSe& nfse) override;
    std::unique_ptr<TDODaNFSeXWebservice> NovoClienteWebService(TMetodo metodo) override;
    void ValidarSchema(TNFSeWebserviceResponse& r, TMetodo metodo) override;
    QString AjustarLoteEnvio(const QString& xml, TMetodo metodo) override;

    QString RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override;
    TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& ok, const QString& s) override;
    QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;

    // Messages of a JSON answer: the list named `lista`, "erros" and "erro" into Erros, "Alertas"
    // and "alertas" into Alertas (each an array of items or one item).
    virtual void ProcessarMensagemErrosJson(const QJsonObject& json, TNFSeWebserviceResponse& r, const QString& lista);
    // "&amp;lt;", "&amp;gt;", "&lt;", "&gt;" to "[" and "]" (for variants that want it; the
    // documents this provider decodes keep their entities).
    static QString TrocarEscapesPorColchetes(const QString& texto);
    // The service code as "cc.cc.cc.ccc".
    static QString CodigoServicoPontuado(const QString& codigo);

    // The request being prepared: URL path and HTTP method (read when the client is made).
    QString PathServico;
    QString MetodoServico;
    QString ChaveNFSeEvento;
    int TipoConsultaEvento = 0;
    // The raw bytes of the last answer (a PDF is binary).
    QByteArray RespostaBruta;

protected:
    void PrepararEmitir(TNFSeEmiteResponse& r) override;
    void TratarRetornoEmitir(TNFSeEmiteResponse& r) override;
    void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) override;
    void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) override;
    void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r) override;
    void TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r) override;
    void PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) override;
    void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r) override;
    void PrepararConsultarEvento(TNFSeConsultarEventoResponse& r) override;
    void TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse& r) override;
    void PrepararConsultarDFe(TNFSeConsultarDFeResponse& r) override;
    void TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse& r) override;
    void PrepararConsultarParam(TNFSeConsultarParamResponse& r) override;
    void TratarRetornoConsultarParam(TNFSeConsultarParamResponse& r) override;
    void PrepararObterDANFSE(TNFSeObterDANFSEResponse& r) override;
    void TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& r) override;

    // Empty answer, JSON parse, messages, success and the date member; false when the treatment
    // stops there.
    bool IniciarRetorno(TNFSeWebserviceResponse& r, QJsonObject& json,
                        const QString& membroData = QStringLiteral("dataHoraProcessamento"));
    // A JSON member holding a gzip Base64 document; false (with the reason in Erros) when it is
    // hostile or damaged.
    bool Decodificar(TNFSeWebserviceResponse& r, const QString& valor, QString& xml, int vezes = 1);
    // Reads an event document into the response; `resposta` for the send and query answers.
    void LerEvento(TNFSeWebserviceResponse& r, const QString& xml, bool resposta);
    // Loads a returned NFS-e into the matching document and saves it.
    TNotaFiscal* ReceberNFSe(const QString& xml, const QString& nDPS);
    // Runs a treatment; an exception becomes "X999" with "Erro de Conexão: ".
    void Proteger(TNFSeWebserviceResponse& r, const std::function<void()>& tratar);
};

// The provider classes of this unit, for the factory.
std::vector<std::pair<QString, std::function<std::unique_ptr<IDODaNFSeXProvider>(TDODaNFSeX*)>>>
ProvedoresPadraoNacional();

} // namespace doda
