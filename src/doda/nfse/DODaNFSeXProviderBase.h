#pragma once
// Base of every NFS-e provider (one object per configured municipal system). It owns the five
// parameter objects (defaults, then the municipality's and provider's entries of the table), runs
// the fixed sequence of every service (prepare, sign, validate, send, treat the answer), saves
// documents and answers, and codes the fields municipal systems code differently. What differs
// between systems is virtual: the factories of writer, reader and web-service client, and per
// service the preparation of the request and the treatment of the answer.
//
// A provider is made with Novo<T>(component), which runs the configuration step of the most
// derived class after construction.
#include "doda/nfse/DODaNFSeXGravarXml.h"
#include "doda/nfse/DODaNFSeXInterface.h"
#include "doda/nfse/DODaNFSeXLerXml.h"
#include "doda/nfse/DODaNFSeXWebserviceBase.h"
#include "doda/nfse/DODaNFSeXWebserviceResponse.h"

#include <functional>
#include <memory>

namespace doda {

class TDODaNFSeX;
class TNotaFiscal;

class TDODaNFSeXProvider : public IDODaNFSeXProvider {
public:
    explicit TDODaNFSeXProvider(TDODaNFSeX* owner);
    ~TDODaNFSeXProvider() override;

    template <class T>
    static std::unique_ptr<T> Novo(TDODaNFSeX* owner)
    {
        auto p = std::make_unique<T>(owner);
        p->Configuracao();
        return p;
    }

    // Configuration ------------------------------------------------------------------------------
    // Defaults of every parameter object, then CarregarParams.
    virtual void Configuracao();
    // The municipality's and provider's entries of the table.
    virtual void CarregarParams();

    TConfigGeral& GetConfigGeral() override { return ConfigGeral; }
    TConfigWebServices& GetConfigWebServices() override { return ConfigWebServices; }
    TConfigMsgDados& GetConfigMsgDados() override { return ConfigMsgDados; }
    TConfigAssinar& GetConfigAssinar() override { return ConfigAssinar; }
    TConfigSchemas& GetConfigSchemas() override { return ConfigSchemas; }
    // Schema folder + provider (or "PadraoNacional" for an own API) + version folder.
    QString GetSchemaPath() override;

    // Factories of the municipal system.
    virtual std::unique_ptr<TNFSeWClass> NovoGeradorXml(TNFSe& nfse) = 0;
    virtual std::unique_ptr<TNFSeRClass> NovoLeitorXml(TNFSe& nfse) = 0;
    virtual std::unique_ptr<TDODaNFSeXWebservice> NovoClienteWebService(TMetodo metodo) = 0;

    // Helpers ------------------------------------------------------------------------------------
    // The address of the method in the configured environment; a "*" is no address.
    QString GetWebServiceURL(TMetodo metodo);
    // The same, raising "Não informado a URL de ..." when there is none (for the client factories).
    QString URLObrigatoria(TMetodo metodo);
    QString TagCpfCnpj(const QString& cpfCnpj, const QString& prefixo) const;
    QString TagInscricaoMunicipal(const QString& inscricao, const QString& prefixo) const;
    QString GerarCabecalho(const QString& nameSpace) const;
    virtual QString IdLote(const QString& lote);
    virtual QString IdCancelamento(const QString& a, const QString& b, const QString& c);
    virtual QString AtributoId(const QString& xml, const QString& tag, const QString& idAttr);
    virtual QString IncluirElementoRps(const QString& xml);
    virtual QString AjustarLoteEnvio(const QString& xml, TMetodo metodo);
    void SetSchema(const QString& nome);
    void SetXmlNameSpace(const QString& nameSpace);
    void DefinirNameSpaceValidacao(TMetodo metodo);
    virtual void ValidarSchema(TNFSeWebserviceResponse& r, TMetodo metodo);

    // Documents ----------------------------------------------------------------------------------
    bool GerarXml(TNFSe& nfse, QString& xml, QString& alertas) override;
    bool LerXml(const QString& xml, TNFSe& nfse, TtpXML& tipo, QString& xmlTratado) override;
    QString GerarIni(TNFSe& nfse) override;
    bool LerIni(const QString& ini, TNFSe& nfse) override;

    // Workflows ----------------------------------------------------------------------------------
    void GerarLote() override;
    void Emitir() override;
    void ConsultaSituacao() override;
    void ConsultaLoteRps() override;
    void ConsultaNFSeporRps() override;
    void ConsultaNFSe() override;
    void ConsultaLinkNFSe() override;
    void CancelaNFSe() override;
    void SubstituiNFSe() override;
    void GerarToken() override;
    void EnviarEvento() override;
    void ConsultarEvento() override;
    void ConsultarDFe() override;
    void ConsultarParam() override;
    void ConsultarSeqRps() override;
    void ObterDANFSE() override;

    // Files --------------------------------------------------------------------------------------
    TNotaFiscal* CarregarXmlNfse(TNotaFiscal* nota, const QString& xml);
    void SalvarXmlRps(TNotaFiscal& nota);
    void SalvarXmlNfse(TNotaFiscal& nota);
    void SalvarXmlNfseNome(const QString& nome, const QString& xml);
    void SalvarPDFNfse(const QString& nome, const QByteArray& pdf);
    void SalvarXmlEvento(const QString& nome, const QString& xml, const QDateTime& data, QString& arquivo);
    void SalvarXmlCancelamento(const QString& nome, const QString& xml, QString& arquivo);

    // Code conversions ---------------------------------------------------------------------------
    QString SituacaoLoteRpsToStr(TSituacaoLoteRps t) override;
    TSituacaoLoteRps StrToSituacaoLoteRps(bool& ok, const QString& s) override;
    QString SituacaoLoteRpsDescricao(TSituacaoLoteRps t) override;
    QString SimNaoToStr(TnfseSimNao t) override;
    TnfseSimNao StrToSimNao(bool& ok, const QString& s) override;
    QString SimNaoDescricao(TnfseSimNao t) override;
    QString SimNaoOpcToStr(TnfseSimNaoOpc t) override;
    TnfseSimNaoOpc StrToSimNaoOpc(bool& ok, const QString& s) override;
    QString RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override;
    TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& ok, const QString& s) override;
    QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override;
    QString SituacaoTributariaToStr(TnfseSituacaoTributaria t) override;
    TnfseSituacaoTributaria StrToSituacaoTributaria(bool& ok, const QString& s) override;
    QString SituacaoTributariaDescricao(TnfseSituacaoTributaria t) override;
    QString ResponsavelRetencaoToStr(TnfseResponsavelRetencao t) override;
    TnfseResponsavelRetencao StrToResponsavelRetencao(bool& ok, const QString& s) override;
    QString ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t) override;
    QString NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) override;
    QString TipoPessoaToStr(TTipoPessoa t) override;
    TTipoPessoa StrToTipoPessoa(bool& ok, const QString& s) override;
    QString ExigibilidadeISSToStr(TnfseExigibilidadeISS t) override;
    TnfseExigibilidadeISS StrToExigibilidadeISS(bool& ok, const QString& s) override;
    QString ExigibilidadeISSDescricao(TnfseExigibilidadeISS t) override;
    QString TipoRPSToStr(TTipoRPS t) override;
    TTipoRPS StrToTipoRPS(bool& ok, const QString& s) override;
    QString SituacaoTribToStr(TSituacaoTrib t) override;
    TSituacaoTrib StrToSituacaoTrib(bool& ok, const QString& s) override;
    QString TributacaoToStr(TTributacao t) override;
    TTributacao StrToTributacao(bool& ok, const QString& s) override;
    QString TributacaoRPSDescricao(TTributacao t) override;
    QString TipoDeducaoToStr(TTipoDeducao t) override;
    TTipoDeducao StrToTipoDeducao(bool& ok, const QString& s) override;
    QString DeducaoPorToStr(TDeducaoPor t) override;
    TDeducaoPor StrToDeducaoPor(bool& ok, const QString& s) override;
    QString TipoTributacaoRPSToStr(TTipoTributacaoRPS t) override;
    TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& ok, const QString& s) override;
    QString CondicaoPagToStr(TnfseCondicaoPagamento t) override;
    TnfseCondicaoPagamento StrToCondicaoPag(bool& ok, const QString& s) override;
    QString StatusRPSToStr(TStatusRPS t) override;
    TStatusRPS StrToStatusRPS(bool& ok, const QString& s) override;
    QString tpDedRedToStr(TtpDedRed t) override;
    TtpDedRed StrTotpDedRed(bool& ok, const QString& s) override;

    TConfigGeral ConfigGeral;
    TConfigWebServices ConfigWebServices;
    TConfigMsgDados ConfigMsgDados;
    TConfigAssinar ConfigAssinar;
    TConfigSchemas ConfigSchemas;
    QString NameSpacePadrao;
    // How the answer dates are read (the lot's "DataRecebimento", an NFS-e's "DataEmissao", a
    // cancellation's "DataHora"): kinds of ConteudoDoNo, left as text here and set by the families
    // and by the systems that write their dates otherwise.
    TTipoCampoXml FormatoDataRecebimento = TTipoCampoXml::tcxTexto;
    TTipoCampoXml FormatoDataEmissao = TTipoCampoXml::tcxTexto;
    TTipoCampoXml FormatoDataHora = TTipoCampoXml::tcxTexto;

protected:
    // Per service: the request (messages in Erros for bad request data) and the answer. The base
    // has no request nor answer of its own: a municipal system that offers a service overrides
    // both.
    virtual void PrepararEmitir(TNFSeEmiteResponse& r);
    virtual void TratarRetornoEmitir(TNFSeEmiteResponse& r);
    virtual void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& r);
    virtual void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& r);
    virtual void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r);
    virtual void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r);
    virtual void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r);
    virtual void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r);
    virtual void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& r);
    virtual void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r);
    virtual void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& r);
    virtual void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& r);
    virtual void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& r);
    virtual void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& r);
    virtual void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& r);
    virtual void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& r);
    virtual void PrepararGerarToken(TNFSeGerarTokenResponse& r);
    virtual void TratarRetornoGerarToken(TNFSeGerarTokenResponse& r);
    virtual void PrepararEnviarEvento(TNFSeEnviarEventoResponse& r);
    virtual void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse& r);
    virtual void PrepararConsultarEvento(TNFSeConsultarEventoResponse& r);
    virtual void TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse& r);
    virtual void PrepararConsultarDFe(TNFSeConsultarDFeResponse& r);
    virtual void TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse& r);
    virtual void PrepararConsultarParam(TNFSeConsultarParamResponse& r);
    virtual void TratarRetornoConsultarParam(TNFSeConsultarParamResponse& r);
    virtual void PrepararConsultarSeqRps(TNFSeConsultarSeqRpsResponse& r);
    virtual void TratarRetornoConsultarSeqRps(TNFSeConsultarSeqRpsResponse& r);
    virtual void PrepararObterDANFSE(TNFSeObterDANFSEResponse& r);
    virtual void TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& r);

    // Signing of one message: nothing unless the switch is on; a failure becomes "X801".
    void Assinar(TNFSeWebserviceResponse& r, bool ligado, const TDocElement& elemento,
                 const QString& infElemento = QString());
    void AssinarEmitir(TNFSeEmiteResponse& r);

    TDODaNFSeX* AOwner;

private:
    using TEnvio = std::function<QString(TDODaNFSeXWebservice&, const QString&, const QString&)>;
    struct TPassos {
        int Status = 0;
        int StatusEnvio = 11;
        TMetodo Metodo = TMetodo::tmTodos;
        std::function<void()> Preparar;
        std::function<void()> Assinar;
        TEnvio Enviar;
        std::function<QString()> Prefixo;
        std::function<void()> Tratar;
        std::function<void(TDODaNFSeXWebservice&)> AntesDeEnviar;
        bool Ajustar = false;
        bool CopiarHtml = false;
    };
    // The fixed sequence of a service on its response.
    void Executar(TNFSeWebserviceResponse& r, const TPassos& passos);
    bool Parar(TNFSeWebserviceResponse& r);
    [[noreturn]] void Abstrato(const char* operacao) const;
};

} // namespace doda
