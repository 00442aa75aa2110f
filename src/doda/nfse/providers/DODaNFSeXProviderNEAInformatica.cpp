// NEAInformatica, layout 2.00: the message in a CDATA section inside an element named after the
// message's root, under the "nfse:" operation; no header, no SOAP action; the answer in
// "outputXML" of the operation's "Response"; "|" marks line breaks.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilNEAInformatica200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("NEAInformatica");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.CDATA = true;
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.QuebraLinha = QStringLiteral("|");
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            // The root of each message ("EnviarLoteRpsEnvio" for the lot, "<Operacao>Envio" else).
            QString raiz = s.Operacao + QStringLiteral("Envio");
            if (s.Metodo == TMetodo::tmRecepcionar)
                raiz = QStringLiteral("EnviarLoteRpsEnvio");
            else if (s.Metodo == TMetodo::tmRecepcionarSincrono)
                raiz = QStringLiteral("EnviarLoteRpsSincronoEnvio");
            return TSoapOperacao{s.Metodo, s.Operacao, QString(), raiz, false, QString(),
                                 {QStringLiteral("outputXML"), s.Resposta}};
        });
        p.OpcoesEscritor = abrasf::ValoresFederaisExigidos;
        return p;
    }();
    return perfil;
}

} // namespace doda
