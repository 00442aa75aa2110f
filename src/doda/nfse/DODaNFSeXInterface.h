#pragma once
// What the component, the settings, the writers, readers and web-service clients see of a
// provider: document generation and reading, the service workflows, the parameter objects, the
// version checks and the code conversions of the fields that municipal systems code differently.
#include "doda/dfe/base/DODaDFeException.h"
#include "doda/nfse/DODaNFSeXClass.h"
#include "doda/nfse/DODaNFSeXParametros.h"

#include <QString>

namespace doda {

class EDODaNFSeException : public EDODaDFeException {
public:
    using EDODaDFeException::EDODaDFeException;
};

enum class TSituacaoLoteRps : std::uint8_t { sLoteNaoRecebido, sLoteNaoProcessado, sLoteProcessadoErro,
                                             sLoteProcessadoSucesso };

class IDODaNFSeXProvider {
public:
    virtual ~IDODaNFSeXProvider() = default;

    virtual bool GerarXml(TNFSe& nfse, QString& xml, QString& alertas) = 0;
    virtual bool LerXml(const QString& xml, TNFSe& nfse, TtpXML& tipo, QString& xmlTratado) = 0;
    virtual QString GerarIni(TNFSe& nfse) = 0;
    virtual bool LerIni(const QString& ini, TNFSe& nfse) = 0;

    virtual void GerarLote() = 0;
    virtual void Emitir() = 0;
    virtual void ConsultaSituacao() = 0;
    virtual void ConsultaLoteRps() = 0;
    virtual void ConsultaNFSeporRps() = 0;
    virtual void ConsultaNFSe() = 0;
    virtual void ConsultaLinkNFSe() = 0;
    virtual void CancelaNFSe() = 0;
    virtual void SubstituiNFSe() = 0;
    virtual void GerarToken() = 0;
    virtual void EnviarEvento() = 0;
    virtual void ConsultarEvento() = 0;
    virtual void ConsultarDFe() = 0;
    virtual void ConsultarParam() = 0;
    virtual void ConsultarSeqRps() = 0;
    virtual void ObterDANFSE() = 0;

    virtual TConfigGeral& GetConfigGeral() = 0;
    virtual TConfigWebServices& GetConfigWebServices() = 0;
    virtual TConfigMsgDados& GetConfigMsgDados() = 0;
    virtual TConfigAssinar& GetConfigAssinar() = 0;
    virtual TConfigSchemas& GetConfigSchemas() = 0;

    virtual QString GetSchemaPath() = 0;
    virtual void AjustarVersao(TVersaoNFSe versao) = 0;
    virtual bool PermiteVersao(TVersaoNFSe versao) = 0;

    // Code conversions: ToStr gives the provider's code, StrTo reads it (ok false and the table's
    // first value for an unknown code), Descricao gives a caption for people.
    virtual QString SituacaoLoteRpsToStr(TSituacaoLoteRps t) = 0;
    virtual TSituacaoLoteRps StrToSituacaoLoteRps(bool& ok, const QString& s) = 0;
    virtual QString SituacaoLoteRpsDescricao(TSituacaoLoteRps t) = 0;
    virtual QString SimNaoToStr(TnfseSimNao t) = 0;
    virtual TnfseSimNao StrToSimNao(bool& ok, const QString& s) = 0;
    virtual QString SimNaoDescricao(TnfseSimNao t) = 0;
    virtual QString SimNaoOpcToStr(TnfseSimNaoOpc t) = 0;
    virtual TnfseSimNaoOpc StrToSimNaoOpc(bool& ok, const QString& s) = 0;
    virtual QString RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) = 0;
    virtual TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& ok, const QString& s) = 0;
    virtual QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) = 0;
    virtual QString SituacaoTributariaToStr(TnfseSituacaoTributaria t) = 0;
    virtual TnfseSituacaoTributaria StrToSituacaoTributaria(bool& ok, const QString& s) = 0;
    virtual QString SituacaoTributariaDescricao(TnfseSituacaoTributaria t) = 0;
    virtual QString ResponsavelRetencaoToStr(TnfseResponsavelRetencao t) = 0;
    virtual TnfseResponsavelRetencao StrToResponsavelRetencao(bool& ok, const QString& s) = 0;
    virtual QString ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t) = 0;
    virtual QString NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) = 0;
    virtual QString TipoPessoaToStr(TTipoPessoa t) = 0;
    virtual TTipoPessoa StrToTipoPessoa(bool& ok, const QString& s) = 0;
    virtual QString ExigibilidadeISSToStr(TnfseExigibilidadeISS t) = 0;
    virtual TnfseExigibilidadeISS StrToExigibilidadeISS(bool& ok, const QString& s) = 0;
    virtual QString ExigibilidadeISSDescricao(TnfseExigibilidadeISS t) = 0;
    virtual QString TipoRPSToStr(TTipoRPS t) = 0;
    virtual TTipoRPS StrToTipoRPS(bool& ok, const QString& s) = 0;
    virtual QString SituacaoTribToStr(TSituacaoTrib t) = 0;
    virtual TSituacaoTrib StrToSituacaoTrib(bool& ok, const QString& s) = 0;
    virtual QString TributacaoToStr(TTributacao t) = 0;
    virtual TTributacao StrToTributacao(bool& ok, const QString& s) = 0;
    virtual QString TributacaoRPSDescricao(TTributacao t) = 0;
    virtual QString TipoDeducaoToStr(TTipoDeducao t) = 0;
    virtual TTipoDeducao StrToTipoDeducao(bool& ok, const QString& s) = 0;
    virtual QString DeducaoPorToStr(TDeducaoPor t) = 0;
    virtual TDeducaoPor StrToDeducaoPor(bool& ok, const QString& s) = 0;
    virtual QString TipoTributacaoRPSToStr(TTipoTributacaoRPS t) = 0;
    virtual TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& ok, const QString& s) = 0;
    virtual QString CondicaoPagToStr(TnfseCondicaoPagamento t) = 0;
    virtual TnfseCondicaoPagamento StrToCondicaoPag(bool& ok, const QString& s) = 0;
    virtual QString StatusRPSToStr(TStatusRPS t) = 0;
    virtual TStatusRPS StrToStatusRPS(bool& ok, const QString& s) = 0;
    virtual QString tpDedRedToStr(TtpDedRed t) = 0;
    virtual TtpDedRed StrTotpDedRed(bool& ok, const QString& s) = 0;
};

} // namespace doda
