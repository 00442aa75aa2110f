// ISSVitoria, layout 2.01: each operation declares the ABRASF namespace as its default one and holds
// the escaped message in "mensagemXML" (no header); the answer under the operation's "Result"; the
// code "A31" is only an alert; the federal values always written.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilISSVitoria200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("ISSVitoria");
        p.VersaoDados = QStringLiteral("2.01");
        p.VersaoAtrib = QStringLiteral("2.01");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.DeclaracaoNameSpace = TDeclaracaoNameSpace::dnOperacao;
        p.CodigosAlerta = {QStringLiteral("A31")};
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::RpsSubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrNormalizar, TLimpezaRetorno::lrDecodificarEntidades,
                     TLimpezaRetorno::lrRemoverDeclaracao, TLimpezaRetorno::lrRetirarEspacos};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            const QString op =
                s.Metodo == TMetodo::tmConsultarNFSePorFaixa ? QStringLiteral("ConsultarNfseFaixa") : s.Operacao;
            return TSoapOperacao{s.Metodo, op, QString(), QStringLiteral("mensagemXML"), true, op,
                                 {op + QStringLiteral("Result"), s.Resposta}};
        });
        p.OpcoesEscritor = abrasf::ValoresFederaisExigidos;
        return p;
    }();
    return perfil;
}

} // namespace doda
