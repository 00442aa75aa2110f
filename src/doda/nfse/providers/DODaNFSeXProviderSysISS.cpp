// SysISS, layout 2.02: "ws:ws." + the operation's name in capitals holding only the escaped message
// in its "ws:" input element (no header), with "wsaction/AWS." + operation as SOAP action and the
// prefix "ws" bound to "ws"; the answer under the output element; only the lot is signed; the range
// query carries its final number; answers decoded with a bare "&" escaped again.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilSysISS202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("SysISS");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.NameSpacePadrao = QStringLiteral("ws");
        p.PrefixoOperacao = QStringLiteral("ws");
        p.FormaAcao = TFormaAcao::faTexto;
        p.FaixaComNumeroFinal = true;
        p.Assinar = {&TConfigAssinar::LoteRps};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrEscaparEComercial,
                     TLimpezaRetorno::lrRemoverDeclaracao, TLimpezaRetorno::lrRetirarEspacos,
                     TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            QString op = s.Operacao.toUpper();
            if (s.Metodo == TMetodo::tmRecepcionar)
                op = QStringLiteral("ENVIARLOTERPS");
            else if (s.Metodo == TMetodo::tmRecepcionarSincrono)
                op = QStringLiteral("ENVIARLOTERPSSINCRONO");
            else if (s.Metodo == TMetodo::tmConsultarNFSePorFaixa)
                op = QStringLiteral("CONSULTARNFSEFAIXA");
            else if (s.Metodo == TMetodo::tmConsultarNFSePorRps)
                op = QStringLiteral("CONSULTARNFSERPS");
            const QString base = op.at(0) + op.mid(1).toLower();
            return TSoapOperacao{s.Metodo, QStringLiteral("ws.") + op, QString(), QStringLiteral("ws:") + base + QStringLiteral("in"),
                                 true, QStringLiteral("wsaction/AWS.") + op, {base + QStringLiteral("out"), s.Resposta}};
        });
        return p;
    }();
    return perfil;
}

} // namespace doda
