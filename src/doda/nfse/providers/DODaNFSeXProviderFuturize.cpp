// Futurize, layout 2.02: the common ABRASF 2.x web service; a single signed "GerarNfse" by default,
// no client certificate; the synchronous lot under the asynchronous lot's element name; answers
// lose their CDATA markers.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilFuturize202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Futurize");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.SemCertificadoHTTP = true;
        p.ModoEnvio = TmodoEnvio::meUnitario;
        p.ElementoLoteSincrono = QStringLiteral("EnviarLoteRpsEnvio");
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrRemoverCDATA, TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        abrasf::Alterar(p.Operacoes, TMetodo::tmRecepcionarSincrono,
                        [](TSoapOperacao& op) { op.Resposta[1] = QStringLiteral("EnviarLoteRpsResposta"); });
        return p;
    }();
    return perfil;
}

} // namespace doda
