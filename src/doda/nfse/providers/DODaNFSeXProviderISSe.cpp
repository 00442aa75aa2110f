// ISSe, layout 2.01: "ws:" operations holding the message in CDATA inside "xml" (no header); the
// prefix "ws" is bound to the environment's SOAP action base of the municipality table, which followed
// by "#" and the operation is the SOAP action; the answer under "return", the lots' answers named
// "EnviarLoteRpsSincronoResposta" in both modes; "\s\n" marks line breaks; the range query carries
// its final number.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilISSe201()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("ISSe");
        p.VersaoDados = QStringLiteral("2.01");
        p.VersaoAtrib = QStringLiteral("2.01");
        p.NameSpaceDaAcao = true;
        p.PrefixoOperacao = QStringLiteral("ws");
        p.FormaAcao = TFormaAcao::faNameSpace;
        p.CDATA = true;
        p.QuebraLinha = QStringLiteral("\\s\\n");
        p.FaixaComNumeroFinal = true;
        p.Assinar = {&TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe};
        p.Limpeza = {TLimpezaRetorno::lrRemoverCDATA, TLimpezaRetorno::lrDecodificarEntidades,
                     TLimpezaRetorno::lrRemoverDeclaracao, TLimpezaRetorno::lrRetirarEspacos,
                     TLimpezaRetorno::lrNormalizar};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            QString op = s.Operacao;
            if (s.Metodo == TMetodo::tmRecepcionar || s.Metodo == TMetodo::tmRecepcionarSincrono)
                op.replace(QLatin1String("RecepcionarLoteRps"), QLatin1String("EnviarLoteRps"));
            else if (s.Metodo == TMetodo::tmConsultarNFSePorFaixa)
                op = QStringLiteral("ConsultarNfseFaixa");
            else if (s.Metodo == TMetodo::tmConsultarNFSePorRps)
                op = QStringLiteral("ConsultarNfseRps");
            const QString resposta = abrasf::EhLote(s.Metodo) ? QStringLiteral("EnviarLoteRpsSincronoResposta") : s.Resposta;
            return TSoapOperacao{s.Metodo, op, QString(), QStringLiteral("xml"), false, u'#' + op,
                                 {QStringLiteral("return"), resposta}};
        });
        return p;
    }();
    return perfil;
}

} // namespace doda
