#include "doda/nfse/DODaNFSeXWebserviceResponse.h"

namespace doda {

void TNFSeWebserviceResponse::Clear()
{
    Situacao.clear();
    DescSituacao.clear();
    Lote.clear();
    NumeroNota.clear();
    SerieNota.clear();
    IdNota.clear();
    ChaveDPS.clear();
    Link.clear();
    Protocolo.clear();
    NumeroRpsRetornado.clear();
    SerieRpsRetornada.clear();
    ChaveNFSe.clear();
    RetornoWS.clear();
    EnvioEnvelope.clear();
    RetornoEnvelope.clear();
    ArquivoEnvio.clear();
    ArquivoRetorno.clear();
    Sucesso = false;
    SucessoCanc = false;
    Data = QDateTime();
    DataCanc = QDateTime();
    tpEvento = TtpEvento{};
    nSeqEvento = 0;
    // No value of an earlier answer may survive into the next one.
    LinkVerificacao.clear();
    cStat = 0;
    CodVerificacao.clear();
    NomeArqSalvo.clear();
    Erros.Clear();
    Alertas.Clear();
    Resumos.Clear();
}

void TNFSeEmiteResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    MaxRps = 0;
    MinRps = 0;
    ModoEnvio = TmodoEnvio::meLoteAssincrono;
    CodigoVerificacao.clear();
    ChaveAcesso.clear();
    NomeArq.clear();
}

void TNFSeConsultaSituacaoResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    tpEvento = TtpEvento::teNenhum;
}

void TNFSeConsultaLoteRpsResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    CodigoVerificacao.clear();
}

void TNFSeConsultaNFSeporRpsResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    NumeroRps.clear();
    SerieRps.clear();
    TipoRps.clear();
    CodigoVerificacao.clear();
    Cancelamento = std::make_unique<TNFSeCancelamento>();
    InfConsultaNFSe = std::make_unique<TInfConsultaNFSe>();
}

void TNFSeConsultaNFSeResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    Metodo = TMetodo::tmConsultarNFSe;
    InfConsultaNFSe = std::make_unique<TInfConsultaNFSe>();
}

void TNFSeConsultaLinkNFSeResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    Metodo = TMetodo::tmConsultarLinkNFSe;
    InfConsultaLinkNFSe = std::make_unique<TInfConsultaLinkNFSe>();
}

void TNFSeCancelaNFSeResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    InfCancelamento = std::make_unique<TInfCancelamento>();
    RetCancelamento = std::make_unique<TRetCancelamento>();
}

void TNFSeGerarTokenResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    Token.clear();
    DataExpiracao = QDateTime();
}

void TNFSeConsultarEventoResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    tpEvento = TtpEvento::teNenhum;
}

void TNFSeConsultarDFeResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    NSU = -1;
}

void TNFSeConsultarParamResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    tpParamMunic = TParamMunic::pmConvenio;
    CodigoMunicipio = 0;
    CodigoServico.clear();
    Competencia = QDateTime();
    NumeroBeneficio.clear();
    Parametros.clear();
}

void TNFSeConsultarSeqRpsResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    CodCid.clear();
    IMPrestador.clear();
    CPFCNPJRemetente.clear();
    NroUltimoRps = 0;
}

void TNFSeObterDANFSEResponse::Clear()
{
    TNFSeWebserviceResponse::Clear();
    Metodo = TMetodo::tmObterDANFSE;
}

} // namespace doda
