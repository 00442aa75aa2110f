// Fisco, layout 2.03: SOAP 1.2, the message as CDATA inside "nfse:xml"; every default declaration
// of the ABRASF namespace is taken out of the finished message; answer dates written day first.
#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilFisco203()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Fisco");
        p.VersaoDados = QStringLiteral("2.03");
        p.VersaoAtrib = QStringLiteral("2.03");
        p.NomeAtributoVersao = QStringLiteral("versao");
        p.Soap12 = true;
        p.CDATA = true;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.FaixaComNumeroFinal = true;
        p.FormatoData = TTipoCampoXml::tcxDataBR;
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            const QString op = s.Operacao.left(1).toLower() + s.Operacao.mid(1);
            const QString resposta =
                s.Metodo == TMetodo::tmRecepcionarSincrono ? QStringLiteral("EnviarLoteRpsResposta") : s.Resposta;
            return TSoapOperacao{s.Metodo, op, QString(), QStringLiteral("nfse:xml"), false, op,
                                 {op + QStringLiteral("Result"), resposta}};
        });
        // Two-place rate; the description and the municipality in their second places.
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoAliq = TTipoCampoXml::tcxDecimal2;
            abrasf::DescricaoEMunicipioAoFim(w);
        };
        p.AjustarEnvio = [](TDODaNFSeProviderABRASFv2Perfil&, TNFSeWebserviceResponse& r, TMetodo) {
            r.ArquivoEnvio.remove(QStringLiteral(" xmlns=\"") + abrasf::kNameSpaceABRASF + u'"');
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
