// TcheInfo, layout 2.04: only the generation, the query by RPS and the cancellation;
// "nfse:NfseWebService." + the operation in capitals holding "nfse:Nfsecabecmsg" and
// "nfse:Nfsedadosmsg", escaped, under the ABRASF namespace, whose text followed by
// "action/ANFSEWEBSERVICE." + operation is the SOAP action; the answer under "Outputxml". Its header
// carries the municipality ("9999999" outside production), the issuer's user as "CpfCnpj" and its
// password as "Token"; no Id attributes, no client certificate, unitary emission by default.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilTcheInfo204()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("TcheInfo");
        p.VersaoDados = QStringLiteral("2.04");
        p.VersaoAtrib = QStringLiteral("2.04");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.NomeId = QString();
        p.SemCertificadoHTTP = true;
        p.ModoEnvio = TmodoEnvio::meUnitario;
        p.LoteComPrestador = true;
        p.Requer = {&TDODaNFSeXAutenticacao::RequerLogin};
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteAssincrono,
                               &TDODaNFSeXServicosDispobilizados::EnviarLoteSincrono,
                               &TDODaNFSeXServicosDispobilizados::ConsultarLote,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSe,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSePorFaixa,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado,
                               &TDODaNFSeXServicosDispobilizados::SubstituirNFSe};
        p.Assinar = {&TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrNormalizar};
        const auto linha = [](TMetodo metodo, const QString& op, const QString& resposta) {
            return TSoapOperacao{metodo,
                                 QStringLiteral("NfseWebService.") + op,
                                 QStringLiteral("nfse:Nfsecabecmsg"),
                                 QStringLiteral("nfse:Nfsedadosmsg"),
                                 true,
                                 QStringLiteral("action/ANFSEWEBSERVICE.") + op,
                                 {QStringLiteral("Outputxml"), resposta}};
        };
        p.Operacoes = {
            linha(TMetodo::tmGerar, QStringLiteral("GERARNFSE"), QStringLiteral("GerarNfseResposta")),
            linha(TMetodo::tmConsultarNFSePorRps, QStringLiteral("CONSULTARNFSERPS"), QStringLiteral("ConsultarNfseRpsResposta")),
            linha(TMetodo::tmCancelarNFSe, QStringLiteral("CANCELARNFSE"), QStringLiteral("CancelarNfseResposta")),
        };
        p.CabecalhoProprio = [](const TDODaNFSeXWebserviceSoapPerfil& ws) -> QString {
            const auto x = &TDODaNFSeXWebserviceSoapPerfil::TextoXml;
            const QString municipio = ws.Homologacao() ? QStringLiteral("9999999") : QString::number(ws.CodigoMunicipio());
            return QStringLiteral("<cabecalho versao=\"1.00\" xmlns=\"") + abrasf::kNameSpaceABRASF +
                   QStringLiteral("\"><versaoDados>2.04</versaoDados><CodigoIBGE>") + municipio +
                   QStringLiteral("</CodigoIBGE><CpfCnpj>") + x(ws.Emitente().WSUser) + QStringLiteral("</CpfCnpj><Token>") +
                   x(ws.Emitente().WSSenha) + QStringLiteral("</Token></cabecalho>");
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
