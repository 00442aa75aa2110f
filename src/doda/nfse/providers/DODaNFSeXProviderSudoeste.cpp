// Sudoeste, layouts 2.02 and 3.02: "def:" operations (the Axis default namespace) holding
// "Nfsecabecmsg" and "Nfsedadosmsg", escaped, with no SOAP action; the answer under the operation's
// "Return", its "@@RETORNO" markers dropped; messages as "Erro" entries or ABRASF ones; nothing is
// signed, the cancellation carries its reason and the range query its final number. Layout 3.02
// sends its data version with the 2.02 header and is not validated.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilSudoeste202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Sudoeste");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.NameSpacePadrao = QStringLiteral("http://DefaultNamespace");
        p.PrefixoOperacao = QStringLiteral("def");
        p.CancelamentoExigeMotivo = true;
        p.FaixaComNumeroFinal = true;
        p.AjustarRetorno = [](const QString& texto) {
            QString r = texto;
            return r.remove(QLatin1String("@@RETORNO")).trimmed();
        };
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao,
                     TLimpezaRetorno::lrRetirarEspacos, TLimpezaRetorno::lrRemoverPrefixos};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            return TSoapOperacao{s.Metodo, s.Operacao, QStringLiteral("Nfsecabecmsg"), QStringLiteral("Nfsedadosmsg"), true,
                                 QString(), {s.Operacao + QStringLiteral("Return"), s.Resposta}};
        });
        p.LerMensagens = abrasf::MensagensErroOuRetorno;
        return p;
    }();
    return perfil;
}

const TSoapPerfil& PerfilSudoeste302()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p = PerfilSudoeste202();
        p.VersaoDados = QStringLiteral("3.02");
        p.VersaoAtrib = QStringLiteral("3.02");
        p.VersaoCabecalho = QStringLiteral("2.02");
        p.ValidarSchema = false;
        return p;
    }();
    return perfil;
}

} // namespace doda
