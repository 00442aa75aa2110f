#pragma once
// Family base of the providers whose system uses a layout of its own (and of the national
// standard): every service gets a concrete default, so a provider overrides only what its system
// offers. Emission and substitution get the whole preparation (checks, RPS generation and signing,
// namespace and Id texts) ending in the message builder the provider overrides; the NFS-e query is
// split by kind; every other service raises "não implementado" at its preparation.
#include "doda/nfse/DODaNFSeXProviderBase.h"

namespace doda {

class TDODaNFSeProviderProprio : public TDODaNFSeXProvider {
public:
    using TDODaNFSeXProvider::TDODaNFSeXProvider;

    void Configuracao() override;
    virtual void AjustarModoEnvio(TNFSeEmiteResponse&) {}
    virtual bool PermiteModoEnvio(TmodoEnvio) { return true; }

    // Line breaks of the text replaced by the replacement.
    static QString TrocarQuebraLinha(const QString& texto, const QString& substituto = QString());

protected:
    void PrepararEmitir(TNFSeEmiteResponse& r) override;
    void TratarRetornoEmitir(TNFSeEmiteResponse&) override {}
    virtual void GerarMsgDadosEmitir(TNFSeEmiteResponse&, TNFSeParamsResponse&) {}
    void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse&) override;
    void TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse&) override {}
    void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse&) override;
    void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse&) override {}
    void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse&) override;
    void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse&) override {}
    void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& r) override;
    void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& r) override;
    void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse&) override;
    void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse&) override {}
    void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse&) override;
    void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse&) override {}
    void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& r) override;
    virtual void GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse&, TNFSeParamsResponse&);
    void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse&) override {}
    void PrepararGerarToken(TNFSeGerarTokenResponse&) override;
    void TratarRetornoGerarToken(TNFSeGerarTokenResponse&) override {}
    void PrepararEnviarEvento(TNFSeEnviarEventoResponse&) override;
    void TratarRetornoEnviarEvento(TNFSeEnviarEventoResponse&) override {}
    void PrepararConsultarEvento(TNFSeConsultarEventoResponse&) override;
    void TratarRetornoConsultarEvento(TNFSeConsultarEventoResponse&) override {}
    void PrepararConsultarDFe(TNFSeConsultarDFeResponse&) override;
    void TratarRetornoConsultarDFe(TNFSeConsultarDFeResponse&) override {}
    void PrepararConsultarParam(TNFSeConsultarParamResponse&) override;
    void TratarRetornoConsultarParam(TNFSeConsultarParamResponse&) override {}
    void PrepararConsultarSeqRps(TNFSeConsultarSeqRpsResponse&) override;
    void TratarRetornoConsultarSeqRps(TNFSeConsultarSeqRpsResponse&) override {}
    void PrepararObterDANFSE(TNFSeObterDANFSEResponse&) override;
    void TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse&) override {}

    // The NFS-e query by kind.
    virtual void PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse&);
    virtual void GerarMsgDadosConsultaNFSeporChave(TNFSeConsultaNFSeResponse&) {}
    virtual void AssinarConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r);
    virtual void TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse&) {}
    virtual void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&);
    virtual void GerarMsgDadosConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&) {}
    virtual void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&) {}
    virtual void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&);
    virtual void GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&) {}
    virtual void TratarRetornoConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&) {}
    virtual void PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse&);
    virtual void GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse&) {}
    virtual void TratarRetornoConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse&) {}
    virtual void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&);
    virtual void GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&) {}
    virtual void TratarRetornoConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&) {}
    // Providers copy their message list into Erros and Alertas.
    virtual void ProcessarMensagemErros(const TDODaXmlNode*, TNFSeWebserviceResponse&, const QString&, const QString&) {}

    // The Id attribute name of signatures.
    QString NomeAtributoAssinatura() const;
    // Namespace texts of message element `e` into the record.
    void CalcularNameSpaces(const TDocElement& e, TNFSeParamsResponse& p) const;
    // Generates, converts, signs (when `assinar`), saves and wraps one document's RPS.
    QString GerarRps(TNotaFiscal& nota, bool assinar, const QString& prefixoTipos);
    // Sets the component idle and raises "Serviço <servico> não implementado para este provedor.".
    [[noreturn]] void NaoImplementado(const QString& servico);
};

} // namespace doda
