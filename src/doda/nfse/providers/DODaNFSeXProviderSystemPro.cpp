// SystemPro, layout 2.01: "ns2:" operations holding "nfseCabecMsg" and "nfseDadosMsg", in CDATA for
// the lot, the generation and the substitution and escaped for the range query and the cancellation;
// no SOAP action; the answer under "return"; no asynchronous lot, lot query, query by RPS or party
// queries; the range query carries its final number.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilSystemPro201()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("SystemPro");
        p.VersaoDados = QStringLiteral("2.01");
        p.VersaoAtrib = QStringLiteral("2.01");
        p.PrefixoOperacao = QStringLiteral("ns2");
        p.FaixaComNumeroFinal = true;
        p.ServicosRecusados = {&TDODaNFSeXServicosDispobilizados::EnviarLoteAssincrono,
                               &TDODaNFSeXServicosDispobilizados::ConsultarLote,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeRps,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoPrestado,
                               &TDODaNFSeXServicosDispobilizados::ConsultarNFSeServicoTomado};
        p.Assinar = {&TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                     &TConfigAssinar::RpsSubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrNormalizar, TLimpezaRetorno::lrDecodificarEntidades,
                     TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            TSoapOperacao op = abrasf::OperacaoRequest(s);
            op.Elemento = s.Metodo == TMetodo::tmRecepcionarSincrono    ? QStringLiteral("EnviarLoteRpsSincrono")
                          : s.Metodo == TMetodo::tmConsultarNFSePorFaixa ? QStringLiteral("ConsultarNfseFaixa")
                                                                         : s.Operacao;
            op.Acao.clear();
            op.Resposta = {QStringLiteral("return"), s.Resposta};
            op.CDATA = s.Metodo == TMetodo::tmRecepcionarSincrono || s.Metodo == TMetodo::tmGerar ||
                       s.Metodo == TMetodo::tmSubstituirNFSe;
            return op;
        });
        abrasf::Remover(p.Operacoes, {TMetodo::tmRecepcionar, TMetodo::tmConsultarLote, TMetodo::tmConsultarNFSePorRps,
                                      TMetodo::tmConsultarNFSeServicoPrestado, TMetodo::tmConsultarNFSeServicoTomado});
        return p;
    }();
    return perfil;
}

} // namespace doda
