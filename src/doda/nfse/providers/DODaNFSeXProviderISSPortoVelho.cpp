// ISSPortoVelho, layout 2.00: the common "Request" elements under "nfse:", escaped, with the web
// service's namespace + "/" + operation as SOAP action; answers decoded and without declaration;
// special tax regimes with codes of its own (no code 5).
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

namespace doda {

const TSoapPerfil& PerfilISSPortoVelho200()
{
    static const TSoapPerfil perfil = [] {
        using R = TnfseRegimeEspecialTributacao;
        TSoapPerfil p;
        p.Nome = QStringLiteral("ISSPortoVelho");
        p.VersaoDados = QStringLiteral("2.00");
        p.VersaoAtrib = QStringLiteral("2.00");
        p.PrefixoOperacao = QStringLiteral("nfse");
        p.Assinar = {&TConfigAssinar::Rps, &TConfigAssinar::LoteRps, &TConfigAssinar::CancelarNFSe,
                     &TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::RpsSubstituirNFSe};
        p.Limpeza = {TLimpezaRetorno::lrDecodificarEntidades, TLimpezaRetorno::lrRemoverDeclaracao};
        p.Operacoes = abrasf::Operacoes(abrasf::OperacaoRequest);
        p.Regimes = {{R::retNenhum, QString()},
                     {R::retMovimentoMensal, QStringLiteral("1")},
                     {R::retEstimativa, QStringLiteral("2")},
                     {R::retSociedadeProfissionais, QStringLiteral("3")},
                     {R::retCooperativa, QStringLiteral("4")},
                     {R::retMicroempresarioEmpresaPP, QStringLiteral("6")},
                     {R::retMicroempresarioIndividual, QStringLiteral("7")},
                     {R::retISSQNAutonomos, QStringLiteral("8")},
                     {R::retISSQNSociedade, QStringLiteral("9")}};
        p.DescricoesRegime = {
            {R::retMovimentoMensal, QStringLiteral("1 - Movimento Mensal")},
            {R::retEstimativa, QStringLiteral("2 - Estimativa")},
            {R::retSociedadeProfissionais, QStringLiteral("3 - Sociedade de profissionais")},
            {R::retCooperativa, QStringLiteral("4 - Cooperativa")},
            {R::retMicroempresarioEmpresaPP, QStringLiteral("6 - Microempresário e Empresa de Pequeno Porte (ME EPP)")},
            {R::retMicroempresarioIndividual, QStringLiteral("7 - Microempresário Individual (MEI)")},
            {R::retISSQNAutonomos, QStringLiteral("8 - ISSQN Profissionais Autônomos")},
            {R::retISSQNSociedade, QStringLiteral("9 - ISSQN de Sociedade de Profissionais PJ")}};
        return p;
    }();
    return perfil;
}

} // namespace doda
