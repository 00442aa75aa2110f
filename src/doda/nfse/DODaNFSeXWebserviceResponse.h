#pragma once
// The request records of the services whose input is not a document, and one response object per
// service: the texts exchanged, the outcome, the authority's messages and one summary per
// document of the answer. A service clears its response, puts the request into it, and the
// provider's workflow fills the rest.
#include "doda/nfse/DODaNFSeXClass.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

namespace doda {

// Request records ---------------------------------------------------------------------------------

struct TInfConsultaNFSe {
    TtpConsulta tpConsulta = TtpConsulta::tcPorNumero;
    TtpPeriodo tpPeriodo = TtpPeriodo::tpEmissao;
    TtpRetorno tpRetorno = TtpRetorno::trXml;
    QString NumeroIniNFSe, NumeroFinNFSe, SerieNFSe, NumeroLote;
    QDateTime DataInicial, DataFinal;
    QString CpfCnpjPrestador, InscMunPrestador, CpfCnpjTomador, InscMunTomador, CpfCnpjIntermediario,
        InscMunIntermediario, RazaoSocialIntermediario, CadastroEconomico, CodigoServico, CodigoVerificacao,
        ChaveNFSe;
    int Pagina = 1;
    QString NumeroRps;
    QDateTime DataRps;
};

struct TInfConsultaLinkNFSe {
    QDateTime Competencia, DataEmissao;
    QString NumeroNFSe, SerieNFSe;
    int NumeroRps = 0;
    QString SerieRps, TipoRps;
    int Pagina = 0;
    QString CpfCnpjTomador;
};

struct TInfCancelamento {
    QString NumeroNFSe, SerieNFSe, ChaveNFSe;
    QDateTime DataEmissaoNFSe;
    QString CodigoCancelamento, MotivoCancelamento, NumeroLote;
    int NumeroRps = 0;
    QString SerieRps;
    double ValorNFSe = 0;
    QString CodigoVerificacao, Email, NumeroNFSeSubstituta, SerieNFSeSubstituta, CodigoServico;
    int CodigoMunicipio = 0;
    QString CpfCnpjTomador;
};

struct TpedRegEvento {
    QString Id;
    int tpAmb = 0;
    QString verAplic;
    QDateTime dhEvento;
    QString chNFSe;
    int nPedRegEvento = 0;
    TtpEvento tpEvento = TtpEvento::teCancelamento;
    int cMotivo = 0;
    QString xMotivo;
    QString chSubstituta;
};

struct TInfEvento {
    TpedRegEvento pedRegEvento;
};

// Messages and summaries --------------------------------------------------------------------------

struct TNFSeEventoCollectionItem {
    QString Codigo, Descricao, Correcao;
};

class TNFSeEventoCollection : public TNFSeColecao<TNFSeEventoCollectionItem> {
public:
    // Appends a message with the code and description.
    TNFSeEventoCollectionItem* Adicionar(const QString& codigo, const QString& descricao)
    {
        TNFSeEventoCollectionItem* item = New();
        item->Codigo = codigo;
        item->Descricao = descricao;
        return item;
    }
};

struct TNFSeResumoCollectionItem {
    QString NumeroNota, CodigoVerificacao, NumeroRps, SerieRps, Situacao, DescSituacao, Link, LinkVerificacao,
        Protocolo, SerieNota;
    QDateTime Data;
    int NSU = 0;
    QString ChaveAcesso, TipoDocumento, TipoEvento, IdNota, ChaveDPS, NomeArq;
    int nSeqEvento = 0;
    QString ChaveNFSe;
    TtpEvento tpEvento{};
    QString XmlDocumento;
};
using TNFSeResumoCollection = TNFSeColecao<TNFSeResumoCollectionItem>;

// Responses ---------------------------------------------------------------------------------------

class TNFSeWebserviceResponse {
public:
    virtual ~TNFSeWebserviceResponse() = default;
    // Resets the outcome of an earlier call: texts, flags, dates, codes and the three lists; then
    // the service's own reset.
    virtual void Clear();

    QString Situacao, DescSituacao, Lote;
    bool Sucesso = false;
    QString NumeroNota, SerieNota;
    QDateTime Data, DataCanc;
    bool SucessoCanc = false;
    QString IdNota, ChaveDPS, Link, LinkVerificacao;
    int cStat = 0;
    QString Protocolo, NumeroRpsRetornado, SerieRpsRetornada, CodVerificacao, ChaveNFSe;
    TtpEvento tpEvento{};
    int nSeqEvento = 0;
    QString NomeArqSalvo;
    TNFSeEventoCollection Alertas;
    TNFSeEventoCollection Erros;
    TNFSeResumoCollection Resumos;
    QString EnvioEnvelope, RetornoEnvelope, ArquivoEnvio, ArquivoRetorno, RetornoWS;

    QString GetXmlEnvio() const { return ArquivoEnvio; }
    void SetXmlEnvio(const QString& v) { ArquivoEnvio = v; }
    QString GetXmlRetorno() const { return ArquivoRetorno; }
    void SetXmlRetorno(const QString& v) { ArquivoRetorno = v; }
};

class TNFSeEmiteResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    int MaxRps = 0, MinRps = 0;
    TmodoEnvio ModoEnvio = TmodoEnvio::meLoteAssincrono;
    QString CodigoVerificacao, ChaveAcesso, NomeArq;
};

class TNFSeConsultaSituacaoResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
};

class TNFSeConsultaLoteRpsResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    QString CodigoVerificacao;
};

struct TNFSeCancelamento {
    QDateTime DataHora;
    QString Motivo;
};

class TNFSeConsultaNFSeporRpsResponse : public TNFSeWebserviceResponse {
public:
    TNFSeConsultaNFSeporRpsResponse() { Clear(); }
    void Clear() override;
    QString NumeroRps, SerieRps, TipoRps, CodigoVerificacao;
    std::unique_ptr<TNFSeCancelamento> Cancelamento;
    std::unique_ptr<TInfConsultaNFSe> InfConsultaNFSe;
};

class TNFSeConsultaNFSeResponse : public TNFSeWebserviceResponse {
public:
    TNFSeConsultaNFSeResponse() { Clear(); }
    void Clear() override;
    TMetodo Metodo = TMetodo::tmConsultarNFSe;
    std::unique_ptr<TInfConsultaNFSe> InfConsultaNFSe;
};

class TNFSeConsultaLinkNFSeResponse : public TNFSeWebserviceResponse {
public:
    TNFSeConsultaLinkNFSeResponse() { Clear(); }
    void Clear() override;
    TMetodo Metodo = TMetodo::tmConsultarLinkNFSe;
    std::unique_ptr<TInfConsultaLinkNFSe> InfConsultaLinkNFSe;
};

// The answer to a cancellation.
struct TRetCancelamento {
    QString Situacao;
    QDateTime DataHora;
    QString MsgCanc, Sucesso, Link, NumeroNota;
    TPedidoCancelamento Pedido;
    TNFSeColecao<TNFSeResumoCollectionItem> NotasCanceladas;
};

class TNFSeCancelaNFSeResponse : public TNFSeWebserviceResponse {
public:
    TNFSeCancelaNFSeResponse() { TNFSeCancelaNFSeResponse::Clear(); }
    void Clear() override;
    QString CodigoVerificacao;
    std::unique_ptr<TInfCancelamento> InfCancelamento;
    std::unique_ptr<TRetCancelamento> RetCancelamento;
};

class TNFSeSubstituiNFSeResponse : public TNFSeCancelaNFSeResponse {
public:
    QString CodigoVerificacaoSubstituida, PedidoCanc, NumeroNfseSubstituida, NumeroNfseSubstituidora;
};

class TNFSeGerarTokenResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    QString Token;
    QDateTime DataExpiracao;
};

class TNFSeEnviarEventoResponse : public TNFSeWebserviceResponse {
public:
    TInfEvento InfEvento;
};

class TNFSeConsultarEventoResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
};

class TNFSeConsultarDFeResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    int NSU = -1;
};

class TNFSeConsultarParamResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    TParamMunic tpParamMunic = TParamMunic::pmConvenio;
    int CodigoMunicipio = 0;
    QString CodigoServico;
    QDateTime Competencia;
    QString NumeroBeneficio;
    QStringList Parametros;
};

class TNFSeConsultarSeqRpsResponse : public TNFSeWebserviceResponse {
public:
    void Clear() override;
    QString CodCid, IMPrestador, CPFCNPJRemetente;
    int NroUltimoRps = 0;
};

class TNFSeObterDANFSEResponse : public TNFSeWebserviceResponse {
public:
    TNFSeObterDANFSEResponse() { Clear(); }
    void Clear() override;
    TMetodo Metodo = TMetodo::tmObterDANFSE;
};

class TNFSeAbreSessaoResponse : public TNFSeWebserviceResponse {};
class TNFSeFechaSessaoResponse : public TNFSeWebserviceResponse {};

// The working record a family base fills before building a message.
struct TNFSeParamsResponse {
    QString Xml, TagEnvio, Prefixo, Prefixo2, NameSpace, NameSpace2, IdAttr, Versao, Serie, Motivo,
        CodigoVerificacao;
    void Clear() { *this = TNFSeParamsResponse(); }
};

// One response per service, held by the component. The NF-e component has a class of the same name
// in this namespace; this one lives in a namespace of its unit so that the two never share a symbol.
namespace DODaNFSeXWebserviceResponse {
class TWebServices {
public:
    TNFSeEmiteResponse Gerar;
    TNFSeEmiteResponse Emite;
    TNFSeConsultaSituacaoResponse ConsultaSituacao;
    TNFSeConsultaLoteRpsResponse ConsultaLoteRps;
    TNFSeConsultaNFSeporRpsResponse ConsultaNFSeporRps;
    TNFSeConsultaNFSeResponse ConsultaNFSe;
    TNFSeConsultaLinkNFSeResponse ConsultaLinkNFSe;
    TNFSeCancelaNFSeResponse CancelaNFSe;
    TNFSeSubstituiNFSeResponse SubstituiNFSe;
    TNFSeGerarTokenResponse GerarToken;
    TNFSeEnviarEventoResponse EnviarEvento;
    TNFSeConsultarEventoResponse ConsultarEvento;
    TNFSeConsultarDFeResponse ConsultarDFe;
    TNFSeConsultarParamResponse ConsultarParam;
    TNFSeConsultarSeqRpsResponse ConsultarSeqRps;
    TNFSeObterDANFSEResponse ObterDANFSE;
};
} // namespace DODaNFSeXWebserviceResponse

} // namespace doda
