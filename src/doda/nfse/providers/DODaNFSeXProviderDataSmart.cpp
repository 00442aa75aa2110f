// DataSmart, layout 2.02: single documents, queries by RPS and by range, cancellation. Every body
// carries the header and the message escaped, then the issuer's user and password and the
// municipality's alias ("Prefeitura"); no client certificate. Answers come in its own wrappers
// and are read in its own way.
#include "doda/dfe/base/DODaXml.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXConsts.h"
#include "doda/nfse/DODaNFSeXNotasFiscais.h"
#include "doda/nfse/DODaNFSeXProviderABRASF.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

namespace {

// The alias of the homologation municipality of the system.
const QString kDataSmartAliasHomologacao = QStringLiteral("JTEHV_VKINZZOEELRM");

struct TDataSmartOperacao {
    TMetodo Metodo;
    const char* Operacao;
    const char* Envelope;
};

const TDataSmartOperacao kDataSmartOperacoes[] = {
    {TMetodo::tmGerar, "GerarNfse", "GerarNfseEnvio"},
    {TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfsePorRpsEnvio"},
    {TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaEnvio"},
    {TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseEnvio"},
};

QString DataSmartRequisicao(const TDODaNFSeXWebserviceSoapPerfil& c, const TSoapOperacao& op,
                            const QString& cabecalho, const QString& dados)
{
    const TEmitenteConfNFSe& e = c.Emitente();
    QString envelope;
    for (const TDataSmartOperacao& o : kDataSmartOperacoes)
        if (o.Metodo == op.Metodo)
            envelope = QString::fromLatin1(o.Envelope);
    const QString alias = c.Homologacao() ? kDataSmartAliasHomologacao : c.Parametro(QStringLiteral("AliasCidade"));
    return QStringLiteral("<dat:") + op.Elemento + QStringLiteral("><parameters href=\"#1\"/></dat:") + op.Elemento +
           QStringLiteral("><nfse:") + envelope + QStringLiteral(" id=\"1\"><nfseCabecMsg>") +
           TDODaNFSeXWebserviceSoapPerfil::Escapar(cabecalho) + QStringLiteral("</nfseCabecMsg><nfseDadosMsg>") +
           TDODaNFSeXWebserviceSoapPerfil::Escapar(dados) + QStringLiteral("</nfseDadosMsg>") +
           perfil::Elemento(QStringLiteral("Username"), e.WSUser) +
           perfil::Elemento(QStringLiteral("Password"), e.WSSenha) +
           perfil::Elemento(QStringLiteral("Prefeitura"), alias) + QStringLiteral("</nfse:") + envelope + u'>';
}

// The RPS number of a returned NFS-e.
QString DataSmartNumeroRps(const TDODaXmlNode* composto)
{
    return perfil::Texto(perfil::Filho(composto, {"Nfse", "InfNfse", "DeclaracaoPrestacaoServico",
                                                  "InfDeclaracaoPrestacaoServico", "Rps", "IdentificacaoRps"}),
                         "Numero");
}

// The number, verification code and date of a returned NFS-e into the response; the NFS-e kept.
template <class R>
void DataSmartNota(TDODaNFSeProviderABRASFv2Perfil& p, R& r, const TDODaXmlNode* composto)
{
    const TDODaXmlNode* inf = perfil::Filho(composto, {"Nfse", "InfNfse"});
    r.NumeroNota = perfil::Texto(inf, "Numero");
    r.CodigoVerificacao = perfil::Texto(inf, "CodigoVerificacao");
    r.Data = perfil::DataHora(inf, "DataEmissao", p.FormatoDataEmissao);
    perfil::GuardarNFSe(p, composto, DataSmartNumeroRps(composto));
}

// The error form of every answer: true when the answer was one.
bool DataSmartErros(TDODaNFSeProviderABRASFv2Perfil& p, const TDODaXmlNode* raiz, TNFSeWebserviceResponse& r)
{
    const TDODaXmlNode* g = perfil::Filho(raiz, {"gerarNfseResponse"});
    if (!g)
        return false;
    p.ProcessarMensagemErros(perfil::Filho(g, {"GerarNfseResposta"}), r);
    return true;
}

bool DataSmartRetorno(TDODaNFSeProviderABRASFv2Perfil& p, TNFSeWebserviceResponse& resposta, TMetodo metodo)
{
    using namespace DODaNFSeXConsts;
    switch (metodo) {
    case TMetodo::tmGerar: {
        auto& r = dynamic_cast<TNFSeEmiteResponse&>(resposta);
        p.LerDocumento(r, [&](const TDODaXmlNode* raiz) {
            if (DataSmartErros(p, raiz, r))
                return;
            const auto compostos = raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("CompNfse"));
            if (compostos.empty()) {
                abrasf::Erro(r, X203);
                return;
            }
            for (const TDODaXmlNode* c : compostos)
                DataSmartNota(p, r, c);
        });
        return true;
    }
    case TMetodo::tmConsultarNFSePorRps: {
        auto& r = dynamic_cast<TNFSeConsultaNFSeporRpsResponse&>(resposta);
        p.LerDocumento(r, [&](const TDODaXmlNode* raiz) {
            if (DataSmartErros(p, raiz, r))
                return;
            const TDODaXmlNode* c = perfil::Filho(raiz, {"CompNfse"});
            if (!c) {
                abrasf::Erro(r, X203);
                return;
            }
            if (const TDODaXmlNode* canc = perfil::Filho(c, {"NfseCancelamento"})) {
                r.DataCanc = perfil::DataHora(perfil::Filho(canc, {"Confirmacao"}), "DataHora", p.FormatoDataHora);
                r.DescSituacao = QStringLiteral("Nota Cancelada");
            }
            DataSmartNota(p, r, c);
        });
        return true;
    }
    case TMetodo::tmConsultarNFSePorFaixa: {
        p.Componente().NotasFiscais().Clear();
        p.LerDocumento(resposta, [&](const TDODaXmlNode* raiz) {
            if (DataSmartErros(p, raiz, resposta))
                return;
            const auto compostos = raiz->Filhos().BuscarTodosNomeLocal(QStringLiteral("CompNfse"));
            if (compostos.empty()) {
                abrasf::Erro(resposta, X203);
                return;
            }
            for (const TDODaXmlNode* c : compostos)
                perfil::GuardarNFSe(p, c, DataSmartNumeroRps(c));
        });
        return true;
    }
    case TMetodo::tmCancelarNFSe: {
        auto& r = dynamic_cast<TNFSeCancelaNFSeResponse&>(resposta);
        p.LerDocumento(r, [&](const TDODaXmlNode* raiz) {
            if (DataSmartErros(p, raiz, r))
                return;
            const TDODaXmlNode* a = perfil::Filho(raiz, {"cancelarNfseResponse"});
            if (!a) {
                abrasf::Erro(r, X209);
                return;
            }
            const TDODaXmlNode* n = perfil::Filho(a, {"CancelarNfseResposta", "RetCancelamento", "NfseCancelamento"});
            if (!n) {
                abrasf::Erro(r, X210);
                return;
            }
            const TDODaXmlNode* k = perfil::Filho(n, {"Confirmacao"});
            if (!k) {
                abrasf::Erro(r, X204);
                return;
            }
            perfil::LerPedidoCancelamento(k, *r.RetCancelamento, p.FormatoDataHora);
        });
        return true;
    }
    default:
        return false;
    }
}

} // namespace

const TSoapPerfil& PerfilDataSmart202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("DataSmart");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.PrefixoOperacao = QStringLiteral("dat");
        p.NameSpacesExtras = {{QStringLiteral("nfse"), abrasf::kNameSpaceABRASF}};
        p.FormaAcao = TFormaAcao::faTabela;
        p.SemCertificadoHTTP = true;
        p.ModoEnvio = TmodoEnvio::meUnitario;
        p.Requer = {&TDODaNFSeXAutenticacao::RequerLogin};
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteAssincrono,
                               &TDODaNFSeXServicosDispobilizados::EnviarLoteSincrono,
                               &TDODaNFSeXServicosDispobilizados::ConsultarLote,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado,
                               &TDODaNFSeXServicosDispobilizados::SubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverPrimeiraDeclaracao};
        for (const TDataSmartOperacao& o : kDataSmartOperacoes) {
            const QString op = QString::fromLatin1(o.Operacao);
            QStringList resposta{QStringLiteral("return"), QStringLiteral("outputXML")};
            if (o.Metodo == TMetodo::tmConsultarNFSePorFaixa)
                resposta << QStringLiteral("gerarNfseResponse") << QStringLiteral("GerarNfseResposta");
            p.Operacoes.push_back({o.Metodo, op, QString(), QString(), true, u'/' + op, resposta});
        }
        p.Requisicao = DataSmartRequisicao;
        // The Id on the inner "Rps", none on the declaration; no municipal tax code.
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.OcorrOutrasInformacoes = 0;
            w.OcorrCodigoTributacaoMunicipio = w.OcorrCodigoTributacaoMunicipio2 = -1;
            w.IdNaDeclaracao = false;
            w.GerarIDRps = true;
        };
        p.LerRetorno = DataSmartRetorno;
        return p;
    }();
    return perfil;
}

} // namespace doda
