// Asten, layout 2.02: every request carries the issuer's authorisation key in a "Token" element
// (after the issuer of a lot, at the end of the "Prestador" of a query, before the municipality of
// a cancellation); operations hold their header and data in "parameters"; no client certificate.
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

#include <QRegularExpression>

namespace doda {

namespace {

void AstenToken(TDODaNFSeProviderABRASFv2Perfil& p, TNFSeWebserviceResponse& r, TMetodo metodo)
{
    const QString token = perfil::Elemento(QStringLiteral("Token"), perfil::Emitente(p).WSChaveAutoriz);
    QString& x = r.ArquivoEnvio;
    switch (metodo) {
    case TMetodo::tmRecepcionar:
    case TMetodo::tmRecepcionarSincrono:
        x = perfil::InserirAntes(x, QStringLiteral("<QuantidadeRps>"), token);
        break;
    case TMetodo::tmConsultarLote:
    case TMetodo::tmConsultarNFSePorRps:
    case TMetodo::tmConsultarNFSePorFaixa:
    case TMetodo::tmConsultarNFSeServicoPrestado:
    case TMetodo::tmConsultarNFSeServicoTomado:
        x = perfil::InserirAntes(x, QStringLiteral("</Prestador>"), token);
        break;
    case TMetodo::tmCancelarNFSe: {
        // The cancellation request carries only its Id: the namespace stays on the root.
        const qsizetype i = x.indexOf(QLatin1String("<InfPedidoCancelamento"));
        const qsizetype f = i < 0 ? -1 : x.indexOf(u'>', i);
        if (f > i) {
            QString abertura = x.mid(i, f - i);
            abertura.remove(QRegularExpression(QStringLiteral(" xmlns=\"[^\"]*\"")));
            x.replace(i, f - i, abertura);
        }
        x = perfil::InserirAntes(x, QStringLiteral("<CodigoMunicipio>"), token);
        break;
    }
    default:
        break;
    }
}

} // namespace

const TSoapPerfil& PerfilAsten202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Asten");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnOperacao;
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.SemCertificadoHTTP = true;
        p.Requer = {&TDODaNFSeXAutenticacao::RequerChaveAutorizacao};
        p.Assinar = {&TConfigAssinar::Rps,          &TConfigAssinar::LoteRps,
                     &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                     &TConfigAssinar::RpsSubstituirNFSe, &TConfigAssinar::SubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            return TSoapOperacao{s.Metodo,
                                 s.Operacao,
                                 QStringLiteral("nfseCabecMsg"),
                                 QStringLiteral("nfseDadosMsg"),
                                 true,
                                 s.Operacao,
                                 {QStringLiteral("return"), QStringLiteral("outputXML"), s.Resposta},
                                 QStringLiteral("parameters")};
        });
        p.AjustarMensagem = AstenToken;
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) { w.OcorrToken = 1; };
        return p;
    }();
    return perfil;
}

} // namespace doda
