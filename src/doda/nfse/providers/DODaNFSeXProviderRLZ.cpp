// RLZ, layout 2.03: the common "Request" elements under "nfse:", escaped, with the web service's
// namespace + "/" + operation as SOAP action; no client certificate on the connection; rates with
// two places, or four when the municipality's parameters hold "Aliquota4Casas".
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilRLZ203()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("RLZ");
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.SemCertificadoHTTP = true;
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral& g) {
            w.FormatoAliq = g.Params.TemParametro(QStringLiteral("Aliquota4Casas")) ? TTipoCampoXml::tcxDecimal4
                                                                                    : TTipoCampoXml::tcxDecimal2;
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
