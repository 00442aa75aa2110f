// Fiorilli, layout 2.00 (without the own API): every operation element ends with the issuer's user
// and password; the SOAP action is the bare operation name; the lot number travels as the number
// it is; returned line breaks become the provider's marker.
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilFiorilli200()
{
    static const TSoapPerfil perfil = [] {
        TSoapPerfil p;
        p.Nome = QStringLiteral("Fiorilli");
        p.PrefixoOperacao = QStringLiteral("ws");
        p.FormaAcao = TFormaAcao::faTexto;
        p.QuebraLinha = QStringLiteral("\\s\\n");
        p.FaixaComNumeroFinal = true;
        p.LoteNumerico = true;
        p.Requer = {&TDODaNFSeXAutenticacao::RequerLogin};
        p.AssinarConformeParametro = true;
        p.Assinar = {&TConfigAssinar::Rps,          &TConfigAssinar::LoteRps,
                     &TConfigAssinar::CancelarNFSe, &TConfigAssinar::RpsGerarNFSe,
                     &TConfigAssinar::RpsSubstituirNFSe, &TConfigAssinar::SubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrRemoverPrimeiraDeclaracao, TLimpezaRetorno::lrMarcarQuebras,
                     TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverPrefixos,
                     TLimpezaRetorno::lrNormalizar, TLimpezaRetorno::lrEscaparEComercial};
        p.Operacoes = abrasf::Operacoes([](const abrasf::TServico& s) {
            const QString op = s.Operacao.left(1).toLower() + s.Operacao.mid(1);
            return TSoapOperacao{s.Metodo, op, QString(), QString(), false, op, {s.Resposta}};
        });
        p.CredenciaisNaOperacao = [](const TDODaNFSeXWebserviceSoapPerfil& c) -> QString {
            return perfil::Elemento(QStringLiteral("username"), c.Emitente().WSUser) +
                   perfil::Elemento(QStringLiteral("password"), c.Emitente().WSSenha);
        };
        p.OpcoesEscritor = [](TNFSeW_ABRASFv2& w, const TConfigGeral&) {
            w.FormatoItemListaServico = 4; // as stored
            w.OcorrCodigoNbs = -1;
            abrasf::DescricaoEMunicipioAoFim(w);
        };
        return p;
    }();
    return perfil;
}

} // namespace doda
