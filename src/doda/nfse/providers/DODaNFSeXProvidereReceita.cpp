// eReceita, layout 2.02: "nfs:" requests holding "nfs:nfseCabecMsg" and "nfs:nfseDadosMsg"; the
// namespace and the SOAP action's base differ between production and homologation (municipality
// table); no client certificate on the connection, the messages still signed.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfileReceita202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("eReceita");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.PrefixoOperacao = QStringLiteral("nfs");
        p.FormaAcao = TFormaAcao::faTabela;
        p.SemCertificadoHTTP = true;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado};
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            TSoapOperacao op = abrasf::OperacaoRequest(s);
            op.Cabecalho = QStringLiteral("nfs:nfseCabecMsg");
            op.Dados = QStringLiteral("nfs:nfseDadosMsg");
            return op;
        });
        abrasf::Remover(p.Operacoes, {TMetodo::tmConsultarNFSeServicoPrestado, TMetodo::tmConsultarNFSeServicoTomado});
        abrasf::Alterar(p.Operacoes, TMetodo::tmConsultarNFSePorFaixa, [](TSoapOperacao& op) {
            op.Elemento = QStringLiteral("ConsultarNfseFaixaRequest");
            op.Acao = QStringLiteral("ConsultarNfseFaixa");
        });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoAliq = TTipoCampoXml::tcxDecimal2;
            w.OcorrAliquota = 1;
            w.FormatoItemListaServico = 2; // dotted, without a leading zero
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
