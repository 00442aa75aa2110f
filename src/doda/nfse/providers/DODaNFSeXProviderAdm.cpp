// Adm, layout 2.01: the common ABRASF 2.x operations without SOAP action, the namespace declared on
// the operation element; three credentials of the issuer are written into the finished message just
// before it goes (outside what is signed).
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXConsts.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXProviderABRASF.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

namespace {

void AdmCredenciais(TDODaNFSeProviderABRASFv2Perfil& p, TNFSeWebserviceResponse& r, TMetodo metodo)
{
    using namespace DODaNFSeXConsts;
    const TEmitenteConfNFSe& e = perfil::Emitente(p);
    if (e.WSUser.isEmpty()) {
        abrasf::Erro(r, X119);
        return;
    }
    if (e.WSChaveAcesso.isEmpty()) {
        abrasf::Erro(r, X124);
        return;
    }
    if (e.WSChaveAutoriz.isEmpty()) {
        abrasf::Erro(r, X125);
        return;
    }
    const QString bloco = perfil::Elemento(QStringLiteral("Key"), e.WSChaveAcesso) +
                          perfil::Elemento(QStringLiteral("Auth"), e.WSChaveAutoriz) +
                          perfil::Elemento(QStringLiteral("RequestId"), e.WSUser);
    QString& x = r.ArquivoEnvio;
    switch (metodo) {
    case TMetodo::tmRecepcionar:
    case TMetodo::tmRecepcionarSincrono:
        x = perfil::InserirAntes(x, QStringLiteral("<QuantidadeRps>"), bloco);
        x = perfil::InserirAntes(x, QStringLiteral("<ListaRps>"), QStringLiteral("<Resposta>1</Resposta>"));
        break;
    case TMetodo::tmConsultarLote:
    case TMetodo::tmConsultarNFSePorRps:
    case TMetodo::tmConsultarNFSePorFaixa:
    case TMetodo::tmConsultarNFSeServicoPrestado:
    case TMetodo::tmConsultarNFSeServicoTomado:
        x = perfil::InserirAntes(x, QStringLiteral("</Prestador>"), bloco);
        break;
    case TMetodo::tmCancelarNFSe:
        x = perfil::InserirAntes(x, QStringLiteral("<CodigoMunicipio>"), bloco);
        break;
    default:
        break;
    }
}

} // namespace

const TSoapPerfil& PerfilAdm201()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Adm");
        p.VersaoDados = QStringLiteral("2.01");
        p.VersaoAtrib = QStringLiteral("1.00");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnOperacao;
        p.OrigemXmlNameSpace = TOrigemXmlNameSpace::xnTabelaAmbiente;
        p.Schema = QStringLiteral("nfse_v201.xsd");
        p.ModoEnvio = TmodoEnvio::meLoteAssincrono;
        p.Requer = {&TDODaNFSeXAutenticacao::RequerLogin, &TDODaNFSeXAutenticacao::RequerChaveAcesso,
                    &TDODaNFSeXAutenticacao::RequerChaveAutorizacao};
        p.Assinar = {&TConfigAssinar::Rps,          &TConfigAssinar::LoteRps,
                     &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                     &TConfigAssinar::RpsSubstituirNFSe, &TConfigAssinar::SubstituirNFSe};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            TSoapOperacao op = abrasf::OperacaoRequest(s);
            op.Acao.clear();
            op.Resposta = {s.Operacao + QStringLiteral("Result"), s.Resposta};
            return op;
        });
        abrasf::Alterar(p.Operacoes, TMetodo::tmConsultarNFSePorRps, [](TSoapOperacao& op) {
            op.Elemento = QStringLiteral("ConsultarNfseRpsRequest");
            op.Resposta[1] = QStringLiteral("ConsultarNfsePorRpsResposta");
        });
        abrasf::Alterar(p.Operacoes, TMetodo::tmConsultarNFSePorFaixa,
                        [](TSoapOperacao& op) { op.Resposta[1] = QStringLiteral("ConsultarNfsePorFaixaResposta"); });
        p.AjustarEnvio = AdmCredenciais;
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.NomeGrupoTomador = QStringLiteral("TomadorServico");
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
