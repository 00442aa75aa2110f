#pragma once
// Family base of the providers whose messages follow the ABRASF national model, layout 2.x: the
// checks of every request, the message texts (lot in its three send modes, lot query, query by
// RPS, the three NFS-e query families, cancellation, substitution) and the reading of the
// answers into the component's responses and documents. A municipal provider mostly sets its
// configuration and names its writer, reader and web-service client.
#include "doda/nfse/DODaNFSeXProviderBase.h"

#include <functional>

namespace doda {

class TDODaXmlNode;

class TDODaNFSeProviderABRASFv2 : public TDODaNFSeXProvider {
public:
    using TDODaNFSeXProvider::TDODaNFSeXProvider;
    using TNo = const TDODaXmlNode*;

    void Configuracao() override;
    bool PermiteVersao(TVersaoNFSe) override { return true; }
    void AjustarVersao(TVersaoNFSe) override {}
    std::unique_ptr<TNFSeWClass> NovoGeradorXml(TNFSe& nfse) override;
    std::unique_ptr<TNFSeRClass> NovoLeitorXml(TNFSe& nfse) override;
    bool LerIni(const QString& ini, TNFSe& nfse) override;

    // Answer messages: which entries are alerts and which errors.
    virtual bool VerificarAlerta(const QString& codigo, const QString& mensagem, const QString& correcao);
    virtual bool VerificarErro(const QString& codigo, const QString& mensagem, const QString& correcao);
    // Reads the answer's message lists under the node into the response's errors and alerts.
    virtual void ProcessarMensagemErros(TNo raiz, TNFSeWebserviceResponse& r,
                                        const QString& lista = QStringLiteral("ListaMensagemRetorno"),
                                        const QString& mensagem = QStringLiteral("MensagemRetorno"));
    // An empty answer gives "X201"; else the answer parsed and read, any exception giving "X999".
    void LerDocumento(TNFSeWebserviceResponse& r, const std::function<void(TNo)>& ler);

protected:
    // Credentials the provider requires ("X125" for an empty authorisation key); false stops the
    // request before its message is built.
    virtual bool ValidarCredenciais(TNFSeWebserviceResponse& r);

    void PrepararEmitir(TNFSeEmiteResponse& r) override;
    virtual void GerarMsgDadosEmitir(TNFSeEmiteResponse& r, const TNFSeParamsResponse& p);
    void TratarRetornoEmitir(TNFSeEmiteResponse& r) override;
    void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& r) override;
    void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& r) override;
    void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) override;
    virtual void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r, const TNFSeParamsResponse& p);
    void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) override;
    void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) override;
    virtual void GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r, const TNFSeParamsResponse& p);
    void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) override;
    void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& r) override;
    void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r) override;
    void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& r) override;
    void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse&) override {}
    void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& r) override;
    virtual void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& r, const TNFSeParamsResponse& p);
    void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& r) override;
    void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& r) override;
    virtual void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& r, const TNFSeParamsResponse& p);
    void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& r) override;
    void PrepararGerarToken(TNFSeGerarTokenResponse& r) override;
    void TratarRetornoGerarToken(TNFSeGerarTokenResponse&) override {}
    void PrepararEnviarEvento(TNFSeEnviarEventoResponse& r) override;
    void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse&) override {}
    void PrepararConsultarEvento(TNFSeConsultarEventoResponse& r) override;
    void TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse&) override {}
    void PrepararConsultarDFe(TNFSeConsultarDFeResponse& r) override;
    void TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse&) override {}
    void PrepararConsultarParam(TNFSeConsultarParamResponse& r) override;
    void TratarRetornoConsultarParam(TNFSeConsultarParamResponse&) override {}
    void PrepararConsultarSeqRps(TNFSeConsultarSeqRpsResponse& r) override;
    void TratarRetornoConsultarSeqRps(TNFSeConsultarSeqRpsResponse&) override {}
    void PrepararObterDANFSE(TNFSeObterDANFSEResponse& r) override;
    void TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse&) override {}

    // The three NFS-e query families.
    virtual void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r);
    virtual void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& r, const TNFSeParamsResponse& p);
    virtual void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r);
    virtual void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& r, const TNFSeParamsResponse& p);
    virtual void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r);
    virtual void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& r, const TNFSeParamsResponse& p);

    // The cancellation and substitution blocks of a returned compound NFS-e.
    virtual void LerCancelamento(TNo composto, TNFSeWebserviceResponse& r);
    void LerSubstituicao(TNo composto, TNFSeWebserviceResponse& r);

private:
    // The messages of one list (its entries, or the list itself as one entry).
    void LerListaMensagens(TNo lista, const QString& mensagem, TNFSeWebserviceResponse& r);
    // Loads one returned NFS-e (lot variant when comIdentificacaoPropria) into its document.
    bool LerUmaNFSe(TNo nfse, TNo composto, TNFSeWebserviceResponse& r, bool comIdentificacaoPropria,
                    QString* codigoVerificacao);
    // The issuer group: P2 "CpfCnpj" and the municipal registration.
    QString GrupoEmitente(const QString& p2) const;
    QString Pagina(const QString& p1, int pagina) const;
    // The answer parsed, or null after "X201"/"X999" went to the errors.
    template <class F>
    void LerResposta(TNFSeWebserviceResponse& r, F&& ler);
};

} // namespace doda
