// Link3, layout 2.00: the message travels escaped as the whole content of a "tns:" operation whose
// name begins with a lower-case letter and is the SOAP action too; no header; the answer sits under
// "return" and "outputXML".
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilLink3200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Link3");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.PrefixoOperacao = QStringLiteral("tns");
        p.FormaAcao = TFormaAcao::faTexto;
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            const QString op = s.Operacao.at(0).toLower() + s.Operacao.mid(1);
            return TSoapOperacao{s.Metodo, op, QString(), QString(), true, op,
                                 {QStringLiteral("return"), QStringLiteral("outputXML"), abrasf::RespostaPorFaixa(s)}};
        });
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.OcorrValorIss = w.OcorrAliquota = 1;
            w.IdNaDeclaracao = false;
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
