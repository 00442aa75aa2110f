// ABase over SOAP, layout 2.01 (its own REST interface is another provider): operations under the
// prefix "nfs", declared on the operation element, holding "nfs:nfseCabecMsg" and
// "nfs:nfseDadosMsg"; no client certificate; an asynchronous lot only. Its answer to the query by
// RPS is read in its own way: a cancellation without its confirmation ends the reading.
#include "doda/dfe/base/DODaXml.h"
#include "doda/nfse/DODaNFSeX.h"
#include "doda/nfse/DODaNFSeXConsts.h"
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXNotasFiscais.h"
#include "doda/nfse/DODaNFSeXProviderABRASF.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

namespace {

bool ABaseConsultaRps(TDODaNFSeProviderABRASFv2Perfil& p, TNFSeWebserviceResponse& resposta, TMetodo metodo)
{
    auto* r = dynamic_cast<TNFSeConsultaNFSeporRpsResponse*>(&resposta);
    if (metodo != TMetodo::tmConsultarNFSePorRps || !r)
        return false;
    p.LerDocumento(*r, [&](const TDODaXmlNode* raiz) {
        p.ProcessarMensagemErros(raiz, *r);
        const TDODaXmlNode* lista = perfil::Filho(raiz, {"ListaNfse"});
        const TDODaXmlNode* c = perfil::Filho(lista ? lista : raiz, {"CompNfse"});
        if (!c) {
            abrasf::Erro(*r, DODaNFSeXConsts::X203);
            return;
        }
        if (const TDODaXmlNode* canc = perfil::Filho(c, {"NfseCancelamento"})) {
            const TDODaXmlNode* k = perfil::Filho(canc, {"Confirmacao"});
            if (!k)
                k = perfil::Filho(canc, {"ConfirmacaoCancelamento"});
            if (!k)
                return;
            r->DataCanc = perfil::DataHora(k, "DataHora", p.FormatoDataHora);
            r->DescSituacao = r->DataCanc.isValid() ? QStringLiteral("Nota Cancelada") : QString();
        }
        const TDODaXmlNode* n = perfil::Filho(c, {"Nfse"});
        if (!n) {
            abrasf::Erro(*r, DODaNFSeXConsts::X203);
            return;
        }
        const TDODaXmlNode* inf = perfil::Filho(n, {"InfNfse"});
        if (!inf)
            return;
        r->NumeroNota = perfil::Texto(inf, "Numero");
        r->CodigoVerificacao = perfil::Texto(inf, "CodigoVerificacao");
        r->Data = perfil::DataHora(inf, "DataEmissao", p.FormatoDataEmissao);
        TNotaFiscal* nota = p.Componente().NotasFiscais().LocalizarPorNFSe(r->NumeroNota);
        if (!nota) {
            const TDODaXmlNode* id = perfil::Filho(inf, {"IdentificacaoRps"});
            if (!id)
                return;
            nota = p.Componente().NotasFiscais().LocalizarPorRps(perfil::Texto(id, "Numero"));
        }
        nota = p.CarregarXmlNfse(nota, c->GetXmlExterno());
        p.SalvarXmlNfse(*nota);
    });
    return true;
}

} // namespace

const TSoapPerfil& PerfilABase201()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("ABase");
        p.VersaoDados = QStringLiteral("2.01");
        p.VersaoAtrib = QStringLiteral("2.01");
        p.PrefixoOperacao = QStringLiteral("nfs");
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnOperacao;
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.OrigemXmlNameSpace = TOrigemXmlNameSpace::xnTabelaAmbiente;
        p.SemCertificadoHTTP = true;
        p.ModoEnvio = TmodoEnvio::meLoteAssincrono;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteSincrono,
                               &TDODaNFSeXServicosDispobilizados::GerarNFSe,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSePorFaixa,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado,
                               &TDODaNFSeXServicosDispobilizados::SubstituirNFSe};
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::RpsSubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        const auto linha = [](TMetodo metodo, const char* operacao, const char* resposta) {
            const QString op = QString::fromLatin1(operacao);
            return TSoapOperacao{metodo, op, QStringLiteral("nfs:nfseCabecMsg"), QStringLiteral("nfs:nfseDadosMsg"), true,
                                 u'/' + op, {op + QStringLiteral("Result"), QString::fromLatin1(resposta)}};
        };
        p.Operacoes = {
            linha(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
            linha(TMetodo::tmConsultarLote, "ConsultaLoteRps", "ConsultarLoteRpsResposta"),
            linha(TMetodo::tmConsultarNFSePorRps, "ConsultaNfseRps", "ConsultarNfseRpsResposta"),
            linha(TMetodo::tmCancelarNFSe, "CancelaNfse", "CancelarNfseResposta"),
        };
        p.LerRetorno = ABaseConsultaRps;
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) { w.OcorrOutrasInformacoes = 0; };
        return p;
    }();
    return perfil;
}

} // namespace doda
