// The thin ABRASF 2.x profiles: which class the factory gives each system and version, their code
// tables, the request pieces of the table-driven client, the hooks the fixture folders cannot reach
// and the masking of credentials written into messages.
#include "ABRASFTeste.h"

#include "doda/nfse/DODaNFSeXClass.h"
#include "doda/nfse/DODaNFSeXProviderManager.h"
#include "doda/nfse/DODaNFSeXSoapPerfil.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace doda;
using namespace abrasfteste;

namespace {

TDODaNFSeProviderABRASFv2Perfil* Perfil(TDODaNFSeX& nfse)
{
    return dynamic_cast<TDODaNFSeProviderABRASFv2Perfil*>(nfse.Provider());
}

} // namespace

TEST(DODaNFSeXPerfis, FactoryGivesEachVersionItsClassAndOthersNone)
{
    struct Caso {
        TnfseProvedor provedor;
        TVersaoNFSe versao;
        bool apiPropria;
        const char* classe;
    };
    const Caso casos[] = {
        {TnfseProvedor::proAbaco, TVersaoNFSe::ve204, false, "TDODaNFSeProviderAbaco204"},
        {TnfseProvedor::proAbaco, TVersaoNFSe::ve203, false, ""},
        {TnfseProvedor::proActcon, TVersaoNFSe::ve201, false, "TDODaNFSeProviderActcon201"},
        {TnfseProvedor::proActcon, TVersaoNFSe::ve202, false, "TDODaNFSeProviderActcon202"},
        {TnfseProvedor::proActcon, TVersaoNFSe::ve200, false, ""},
        {TnfseProvedor::proEtherium, TVersaoNFSe::ve203, false, "TDODaNFSeProviderEtherium203"},
        {TnfseProvedor::proEtherium, TVersaoNFSe::ve204, false, "TDODaNFSeProviderEtherium204"},
        {TnfseProvedor::profintelISS, TVersaoNFSe::ve200, false, "TDODaNFSeProviderfintelISS200"},
        {TnfseProvedor::profintelISS, TVersaoNFSe::ve202, false, "TDODaNFSeProviderfintelISS202"},
        {TnfseProvedor::profintelISS, TVersaoNFSe::ve204, false, "TDODaNFSeProviderfintelISS204"},
        {TnfseProvedor::proABase, TVersaoNFSe::ve100, false, "TDODaNFSeProviderABase201"},
        {TnfseProvedor::proABase, TVersaoNFSe::ve204, false, "TDODaNFSeProviderABase201"},
        {TnfseProvedor::proFiorilli, TVersaoNFSe::ve100, false, "TDODaNFSeProviderFiorilli200"},
        {TnfseProvedor::proFiorilli, TVersaoNFSe::ve203, false, "TDODaNFSeProviderFiorilli200"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(TDODaNFSeXProviderManager::NomeClasse(c.provedor, c.versao, c.apiPropria), QLatin1String(c.classe))
            << c.classe;
    }
}

TEST(DODaNFSeXPerfis, MunicipalityOfEverySystemGetsItsProfile)
{
    // Every municipality of the fixture table bound to its provider, and the versions that have
    // no class give none.
    const std::pair<int, const char*> casos[] = {
        {3100104, "Abaco"},    {3100203, "ABase"},     {3100302, "Actcon"},     {3100401, "Actcon"},
        {3100500, "Adm"},      {3100609, "AEG"},       {3100708, "Asten"},      {3100807, "BWSistemas"},
        {3100906, "Citta"},    {3101003, "Coplan"},    {3101102, "DataSmart"},  {3101201, "DeISS"},
        {3101300, "Desenvolve"}, {3101409, "EloTech"}, {3101508, "eReceita"},   {3101607, "Etherium"},
        {3101706, "Etherium"}, {3101805, "fintelISS"}, {3101904, "fintelISS"},  {3102001, "fintelISS"},
        {3102050, "Fiorilli"}, {3102100, "Fisco"},     {3102209, "Futurize"},   {3102308, "GestaoISS"},
        {3102605, "Link3"},    {3102704, "Mitra"},     {3102803, "NEAInformatica"}, {3102902, "Prodata"},
        {3103009, "NotaInteligente"}, {3103108, "PRODAUB"}, {3103207, "ModernizacaoPublica"},
        {3103306, "ISSVitoria"}, {3103405, "Libre"}, {3103504, "MegaSoft"},
        {3103603, "Virtual"},    {3103702, "WebISS"}, {3103801, "Tiplan"},
        {3103900, "SiapNet"},  {3104007, "RLZ"},       {3104106, "Siam"},      {3104205, "SH3"},
        {3104502, "Sudoeste"}, {3104601, "Sudoeste"}, {3104700, "SysISS"}, {3104809, "SystemPro"}, {3104908, "TcheInfo"},
        {3105004, "Saatri"},   {3105103, "Saatri"}, {3105202, "SafeWeb"}, {3105301, "ISSe"}, {3105400, "ISSPortoVelho"},
        {3102407, nullptr},    {3102506, nullptr},
    };
    for (const auto& [municipio, nome] : casos) {
        QTemporaryDir dir;
        TDODaNFSeX nfse;
        Preparar(nfse, dir.path(), municipio);
        if (!nome) {
            EXPECT_EQ(nfse.Provider(), nullptr) << municipio;
            continue;
        }
        ASSERT_NE(Perfil(nfse), nullptr) << municipio;
        EXPECT_EQ(Perfil(nfse)->Perfil().Nome, QLatin1String(nome)) << municipio;
    }
}

TEST(DODaNFSeXPerfis, CodeTablesOfTheirOwn)
{
    QTemporaryDir dir;
    {
        TDODaNFSeX nfse;
        Preparar(nfse, dir.path(), 3100807); // BWSistemas
        IDODaNFSeXProvider& p = *nfse.Provider();
        bool ok = false;
        EXPECT_EQ(p.StrToRegimeEspecialTributacao(ok, QStringLiteral("6")),
                  TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP);
        EXPECT_TRUE(ok);
        EXPECT_EQ(p.StrToRegimeEspecialTributacao(ok, QStringLiteral("7")), TnfseRegimeEspecialTributacao::retNenhum);
        EXPECT_FALSE(ok);
        EXPECT_EQ(p.RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao::retLucroReal), QString());
        EXPECT_EQ(p.RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao::retNenhum), QStringLiteral("0"));
    }
    {
        TDODaNFSeX nfse;
        Preparar(nfse, dir.path(), 3101409); // EloTech
        IDODaNFSeXProvider& p = *nfse.Provider();
        EXPECT_EQ(p.RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao::retSimplesNacional), QStringLiteral("7"));
        EXPECT_EQ(p.RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao::retNenhum), QString());
        EXPECT_EQ(p.RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao::retSimplesNacional),
                  QStringLiteral("7 - Optante pelo Simples Nacional"));
    }
    {
        TDODaNFSeX nfse;
        Preparar(nfse, dir.path(), 3105400); // ISSPortoVelho: no code 5
        IDODaNFSeXProvider& p = *nfse.Provider();
        using R = TnfseRegimeEspecialTributacao;
        const struct {
            R valor;
            const char* codigo;
        } codigos[] = {{R::retMovimentoMensal, "1"}, {R::retMicroempresarioEmpresaPP, "6"},
                       {R::retMicroempresarioIndividual, "7"}, {R::retISSQNSociedade, "9"}, {R::retNenhum, ""}};
        for (const auto& [valor, codigo] : codigos) {
            bool ok = false;
            EXPECT_EQ(p.RegimeEspecialTributacaoToStr(valor), QLatin1String(codigo));
            EXPECT_EQ(p.StrToRegimeEspecialTributacao(ok, QLatin1String(codigo)), valor) << codigo;
            EXPECT_TRUE(ok) << codigo;
        }
        bool ok = true;
        EXPECT_EQ(p.StrToRegimeEspecialTributacao(ok, QStringLiteral("5")), R::retNenhum);
        EXPECT_FALSE(ok);
        EXPECT_EQ(p.RegimeEspecialTributacaoToStr(R::retMicroempresaMunicipal), QString());
        EXPECT_EQ(p.RegimeEspecialTributacaoDescricao(R::retMicroempresaMunicipal), QString());
        EXPECT_EQ(p.RegimeEspecialTributacaoDescricao(R::retMicroempresarioIndividual),
                  QStringLiteral("7 - Microempresário Individual (MEI)"));
    }
    {
        TDODaNFSeX nfse;
        Preparar(nfse, dir.path(), 3100906); // Citta
        IDODaNFSeXProvider& p = *nfse.Provider();
        bool ok = false;
        EXPECT_EQ(p.StrToSituacaoTributaria(ok, QStringLiteral("0")), TnfseSituacaoTributaria::stNormal);
        EXPECT_TRUE(ok);
        EXPECT_EQ(p.StrToSituacaoTributaria(ok, QStringLiteral("3")), TnfseSituacaoTributaria::stRetencao);
        EXPECT_FALSE(ok);
    }
}

TEST(DODaNFSeXPerfis, AdmMarksAnswerFlagEvenWithoutQuantityAndOnlyFirstMarkers)
{
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    Preparar(nfse, dir.path(), 3100500);
    TConfiguracoesNFSe& c = nfse.Configuracoes();
    c.Geral().Emitente.WSUser = QStringLiteral("u");
    c.Geral().Emitente.WSChaveAcesso = QStringLiteral("k");
    TDODaNFSeProviderABRASFv2Perfil& p = *Perfil(nfse);
    TNFSeEmiteResponse r;
    r.ArquivoEnvio = QStringLiteral("<LoteRps><ListaRps><Rps/></ListaRps><ListaRps/></LoteRps>");
    p.Perfil().AjustarEnvio(p, r, TMetodo::tmRecepcionar);
    EXPECT_EQ(r.ArquivoEnvio,
              QStringLiteral("<LoteRps><Resposta>1</Resposta><ListaRps><Rps/></ListaRps><ListaRps/></LoteRps>"));
    EXPECT_EQ(r.Erros.Count(), 0);
    r.ArquivoEnvio = QStringLiteral("<GerarNfseEnvio><Rps/></GerarNfseEnvio>");
    p.Perfil().AjustarEnvio(p, r, TMetodo::tmGerar);
    EXPECT_EQ(r.ArquivoEnvio, QStringLiteral("<GerarNfseEnvio><Rps/></GerarNfseEnvio>"));
}

TEST(DODaNFSeXPerfis, EscapedBodiesAndCdataCannotBeBrokenByTheirContent)
{
    // "&" first, so an entity already in the text travels as text.
    EXPECT_EQ(TDODaNFSeXWebserviceSoapPerfil::Escapar(QStringLiteral("a&lt;b<c>")),
              QStringLiteral("a&amp;lt;b&lt;c&gt;"));
    // "]]>" inside a CDATA body cannot end the section early.
    EXPECT_EQ(TDODaNFSeXWebserviceSoapPerfil::ComoCDATA(QStringLiteral("x]]>y")),
              QStringLiteral("<![CDATA[x]]]]><![CDATA[>y]]>"));
    EXPECT_EQ(TDODaNFSeXWebserviceSoapPerfil::TextoXml(QStringLiteral("\"a\"&'")),
              QStringLiteral("&quot;a&quot;&amp;&#39;"));
}

TEST(DODaNFSeXPerfis, CredentialsWrittenIntoMessagesAreMaskedInEveryForm)
{
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    Preparar(nfse, dir.path(), 3101102);
    nfse.Configuracoes().Geral().Emitente.WSSenha = QStringLiteral("a<b&c");
    const QString texto = QStringLiteral("<Password>a&lt;b&amp;c</Password>&lt;Senha&gt;a&amp;lt;b&amp;amp;c&lt;/Senha&gt;");
    const QString mascarado = nfse.MascararSegredos(texto);
    EXPECT_FALSE(mascarado.contains(QLatin1String("a&lt;b&amp;c"))) << mascarado.toStdString();
    EXPECT_FALSE(mascarado.contains(QLatin1String("a&amp;lt;b&amp;amp;c"))) << mascarado.toStdString();
    EXPECT_TRUE(mascarado.startsWith(QLatin1String("<Password>*"))) << mascarado.toStdString();
}
