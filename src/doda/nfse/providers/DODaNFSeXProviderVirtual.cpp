// Virtual, layout 2.02: the common "Request" elements under "nfse:", escaped; the SOAP action is the
// table's action base followed by the operation in capitals ("CONSULTARNFSEFAIXA" for the range);
// the answer under "return" and "outputXML"; no client certificate.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilVirtual202()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Virtual");
        p.VersaoDados = QStringLiteral("2.02");
        p.VersaoAtrib = QStringLiteral("2.02");
        p.NameSpacePadrao = abrasf::kNameSpaceABRASF;
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.FormaAcao = TFormaAcao::faTabela;
        p.SemCertificadoHTTP = true;
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            TSoapOperacao op = abrasf::OperacaoRequest(s);
            op.Acao = s.Metodo == TMetodo::tmConsultarNFSePorFaixa ? QStringLiteral("CONSULTARNFSEFAIXA")
                                                                   : s.Operacao.toUpper();
            op.Resposta = {QStringLiteral("return"), QStringLiteral("outputXML"), abrasf::RespostaPorFaixa(s)};
            return op;
        });
        return p;
    }();
    return perfil;
}

} // namespace doda
