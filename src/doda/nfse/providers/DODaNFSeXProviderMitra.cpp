// Mitra, layout 2.00: the common "Request" elements under "ns2:", escaped, without SOAP action or
// client certificate; the answer under "return" and "outputXML"; the message namespace and its
// schema are the system's own.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilMitra200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Mitra");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.PrefixoOperacao = QStringLiteral("ns2");
        p.SemCertificadoHTTP = true;
        p.OrigemXmlNameSpace = TOrigemXmlNameSpace::xnTabelaAmbiente;
        p.Schema = QStringLiteral("rps_importacao_manual.xsd");
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            TSoapOperacao op = abrasf::OperacaoRequest(s);
            op.Acao.clear();
            op.Resposta = {QStringLiteral("return"), QStringLiteral("outputXML"), abrasf::RespostaPorFaixa(s)};
            return op;
        });
        return p;
    }();
    return perfil;
}

} // namespace doda
