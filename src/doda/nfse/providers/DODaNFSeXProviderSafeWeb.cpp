// SafeWeb, layout 2.00: lots only asynchronous, no generation and no party queries; each operation
// declares the web service's namespace as its default one and holds "cabecalho" and the message in
// an element of its own ("enviarLoteRpsEnvio" ...), both escaped, with the namespace + operation as
// SOAP action and the answer under the operation's "Result". Its header "CabecalhoEnvio" carries the
// environment, the issuer's user as "Cnpj" and the municipality. The RPS carries the Id "rps" +
// number + series and the declaration none; dates as date-time, rates with two places.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

namespace {

class TNFSeW_SafeWeb200 : public TNFSeW_SoapPerfil {
public:
    using TNFSeW_SoapPerfil::TNFSeW_SoapPerfil;
    QString NomeClasse() const override { return QStringLiteral("TNFSeW_SafeWeb200"); }
    void GerarIdRps() override
    {
        FNFSe->InfID.ID = QStringLiteral("rps") + OnlyNumber(FNFSe->IdentificacaoRps.Numero) + FNFSe->IdentificacaoRps.Serie;
    }
    void GerarIdDeclaracao() override { FNFSe->InfID.ID.clear(); }
};

} // namespace

const TSoapPerfil& PerfilSafeWeb200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("SafeWeb");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnOperacao;
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.ModoEnvio = TmodoEnvio::meLoteAssincrono;
        p.Requer = {&TDODaNFSeXAutenticacao::RequerLogin};
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteSincrono,
                               &TDODaNFSeXServicosDispobilizados::GerarNFSe,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado};
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::RpsSubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        const auto linha = [](TMetodo metodo, const QString& op, const QString& dados, const QString& resposta) {
            return TSoapOperacao{metodo, op, QStringLiteral("cabecalho"), dados, true, op, {op + QStringLiteral("Result"), resposta}};
        };
        p.Operacoes = {
            linha(TMetodo::tmRecepcionar, QStringLiteral("RecepcionarLoteRps"), QStringLiteral("enviarLoteRpsEnvio"),
                  QStringLiteral("EnviarLoteRpsResposta")),
            linha(TMetodo::tmConsultarLote, QStringLiteral("ConsultarLoteRps"), QStringLiteral("consultarLoteRpsEnvio"),
                  QStringLiteral("ConsultarLoteRpsResposta")),
            linha(TMetodo::tmConsultarNFSePorFaixa, QStringLiteral("ConsultarNfseFaixa"),
                  QStringLiteral("consultarNfseFaixaEnvio"), QStringLiteral("ConsultarNfseFaixaResposta")),
            linha(TMetodo::tmConsultarNFSePorRps, QStringLiteral("ConsultarNfsePorRps"), QStringLiteral("consultarNfseRpsEnvio"),
                  QStringLiteral("ConsultarNfseRpsResposta")),
            linha(TMetodo::tmCancelarNFSe, QStringLiteral("CancelarNfse"), QStringLiteral("cancelarNfseEnvio"),
                  QStringLiteral("CancelarNfseResposta")),
            linha(TMetodo::tmSubstituirNFSe, QStringLiteral("SubstituirNfse"), QStringLiteral("substituirNfseEnvio"),
                  QStringLiteral("SubstituirNfseResposta")),
        };
        p.CabecalhoProprio = [](const TDODaNFSeXWebserviceSoapPerfil& ws) -> QString {
            return QStringLiteral("<CabecalhoEnvio versao=\"2\" xmlns=\"") + abrasf::kNameSpaceABRASF +
                   QStringLiteral("\"><versaoDados>2</versaoDados><TpAmb>") +
                   (ws.Homologacao() ? QStringLiteral("2") : QStringLiteral("1")) + QStringLiteral("</TpAmb><Cnpj>") +
                   TDODaNFSeXWebserviceSoapPerfil::TextoXml(ws.Emitente().WSUser) + QStringLiteral("</Cnpj><CodigoIbge>") +
                   QString::number(ws.CodigoMunicipio()) + QStringLiteral("</CodigoIbge></CabecalhoEnvio>");
        };
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoEmissao = w.FormatoCompetencia = TTipoCampoXml::tcxDataHora;
            w.FormatoAliq = TTipoCampoXml::tcxDecimal2;
            w.OcorrAliquota = 1;
            w.GerarIDRps = true;
            w.IdNaDeclaracao = false;
        };
        p.NovoEscritor = [](IDODaNFSeXProvider* provedor, const TSoapPerfil& perfil) -> std::unique_ptr<TNFSeW_SoapPerfil> {
            return std::make_unique<TNFSeW_SafeWeb200>(provedor, perfil);
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
