// The document model, the responses and request records, the parameter list of the municipality
// table, the binding of a municipality in the settings, and the provider factory.
#include "NFSeTeste.h"

#include "doda/nfse/DODaNFSeXProviderABRASFv2.h"

#include "doda/nfse/DODaNFSeXWebserviceResponse.h"
#include "platform/base/IniFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace doda;
using namespace nfseteste;

TEST(NFSeModelo, NewDocumentStartsAtItsDefaultsAndClearEmptiesOnlyTheListedFields)
{
    TNFSe n;
    EXPECT_EQ(n.NaturezaOperacao, TnfseNaturezaOperacao::no1);
    EXPECT_EQ(n.EmpreitadaGlobal, TEmpreitadaGlobal::EgOutros);
    EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snNao);
    EXPECT_EQ(n.IncentivadorCultural, TnfseSimNao::snNao);
    EXPECT_EQ(n.TipoEmissao, TTipoEmissao::teNormalNFSe);
    EXPECT_EQ(n.Canhoto, TnfseCanhoto::tcNenhum);
    EXPECT_EQ(n.Tomador.TomadorExterior, TnfseSimNao::snNao);
    EXPECT_EQ(n.Servico.Valores.IssRetido, static_cast<TnfseSituacaoTributaria>(1));
    EXPECT_EQ(n.Servico.Valores.CSTPis, DODaNFSeXConversao::TCSTPis::cstPisVazio);
    EXPECT_EQ(n.Servico.Valores.totTrib.indTotTrib, TindTotTrib::indSim);
    EXPECT_EQ(n.Servico.Valores.tribMun.tpSusp, TtpSusp::tsNenhum);

    n.Prestador.RazaoSocial = QStringLiteral("Prestador");
    n.Servico.ItemServico.New()->Descricao = QStringLiteral("Item");
    n.Numero = QStringLiteral("15");
    n.Clear();
    EXPECT_EQ(n.Prestador.RazaoSocial, QStringLiteral("Prestador"));
    EXPECT_EQ(n.Servico.ItemServico.Count(), 0);
    EXPECT_TRUE(n.Numero.isEmpty());
}

TEST(NFSeModelo, LinkFromTemplates)
{
    TNFSe n;
    n.CodigoVerificacao = QStringLiteral("AB-12");
    n.DataEmissao = QDateTime(QDate(2024, 1, 2), QTime(10, 0));
    n.Prestador.Identificacao.SetCpfCnpj(QStringLiteral("11222333000181"));
    struct Caso {
        int ambiente;
        const char* pro;
        const char* hom;
        const char* esperado;
    } casos[] = {
        {0, "x?c=%CodVerifSoAlfanum%&d=%DataEmissao:dd/mm/yyyy%", "", "x?c=AB12&d=02/01/2024"},
        {0, "c=%CodVerif%&d=%DataEmissao:dd/mm/yyyy", "", "c=AB-12&d=%DataEmissao:dd/mm/yyyy"},
        {1, "producao", "h/%CnpjComMascara%/%xMunicipio%", "h/11.222.333/0001-81/riobranco2"},
    };
    for (const Caso& c : casos) {
        TLinkNFSeParam p;
        p.Ambiente = c.ambiente;
        p.ProLinkURL = QString::fromUtf8(c.pro);
        p.HomLinkURL = QString::fromUtf8(c.hom);
        p.xMunicipio = QStringLiteral("Rio Branco-2");
        EXPECT_EQ(n.LinkNFSe(&p), QString::fromUtf8(c.esperado)) << c.pro;
    }
    EXPECT_TRUE(n.LinkNFSe(nullptr).isEmpty());
}

TEST(NFSeRespostas, ClearLeavesNoValueOfAnEarlierCall)
{
    TWebServicesNFSe ws;
    TNFSeConsultaNFSeResponse& r = ws.ConsultaNFSe;
    r.Erros.Adicionar(QStringLiteral("E"), QStringLiteral("erro"));
    r.Sucesso = true;
    r.LinkVerificacao = QStringLiteral("http://x");
    r.cStat = 100;
    r.CodVerificacao = QStringLiteral("CV");
    r.NomeArqSalvo = QStringLiteral("a.xml");
    r.InfConsultaNFSe->NumeroIniNFSe = QStringLiteral("10");
    r.Clear();
    EXPECT_EQ(r.Erros.Count(), 0);
    EXPECT_FALSE(r.Sucesso);
    EXPECT_TRUE(r.LinkVerificacao.isEmpty());
    EXPECT_EQ(r.cStat, 0);
    EXPECT_TRUE(r.CodVerificacao.isEmpty());
    EXPECT_TRUE(r.NomeArqSalvo.isEmpty());
    EXPECT_TRUE(r.InfConsultaNFSe->NumeroIniNFSe.isEmpty());

    ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
    ws.Emite.Clear();
    EXPECT_EQ(ws.Emite.ModoEnvio, TmodoEnvio::meLoteAssincrono);
    ws.ConsultarDFe.Clear();
    EXPECT_EQ(ws.ConsultarDFe.NSU, -1);

    const TInfConsultaNFSe inf;
    EXPECT_EQ(inf.Pagina, 1);
    EXPECT_EQ(inf.tpRetorno, TtpRetorno::trXml);
    EXPECT_EQ(TInfConsultaLinkNFSe().Pagina, 0);
}

TEST(NFSeParametros, MunicipalityEntriesComeFirstAndSwitchesNeedNoValue)
{
    TDODaNFSeXConfigParams p;
    p.SetAsString(QStringLiteral(" CodigoCidade:23 "));
    p.SetAsString(QStringLiteral("CodigoCidade:10|Assinar:AssRps|APIPropria:|ServicosPadraoNacional:ConsultarNFSeRps,EnviarEvento"));
    EXPECT_EQ(p.ValorParametro(QStringLiteral("codigocidade")), QStringLiteral("23"));
    EXPECT_EQ(p.ValorParametro(QStringLiteral("Assinar")), QStringLiteral("AssRps"));
    EXPECT_TRUE(p.TemParametro(QStringLiteral("APIPropria")));
    EXPECT_FALSE(p.TemParametro(QStringLiteral("Aliquota2Casas")));
    EXPECT_TRUE(p.ParametroContem(QStringLiteral("ServicosPadraoNacional"), QStringLiteral("ConsultarNFSeRPS")));
    const int linhas = p.Linhas().size();
    p.SetAsString(p.AsString());
    EXPECT_EQ(p.Linhas().size(), linhas);
}

struct Vinculo : ::testing::Test {
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    void SetUp() override { Preparar(nfse, dir.path()); }
    TGeralConfNFSe& Geral() { return nfse.Configuracoes().Geral(); }
};

TEST_F(Vinculo, MunicipalityBindsProviderVersionParametersAndAddresses)
{
    Geral().SetCodigoMunicipio(3550308);
    ASSERT_NE(nfse.Provider(), nullptr);
    EXPECT_EQ(Geral().Provedor, TnfseProvedor::proBetha);
    EXPECT_EQ(Geral().xMunicipio(), QStringLiteral("São Paulo Teste"));
    EXPECT_EQ(Geral().xUF(), QStringLiteral("SP"));
    const TConfigGeral& cg = nfse.Provider()->GetConfigGeral();
    EXPECT_EQ(cg.Params.ValorParametro(QStringLiteral("CodigoCidade")), QStringLiteral("23"));
    EXPECT_EQ(cg.Params.ValorParametro(QStringLiteral("Assinar")), QStringLiteral("AssRps"));
    EXPECT_EQ(nfse.Provider()->GetConfigWebServices().Producao.ConsultarLote,
              QStringLiteral("https://127.0.0.1:9/betha"));
    EXPECT_TRUE(Geral().ServicosDisponibilizados.EnviarLoteAssincrono);
}

TEST_F(Vinculo, VersionsAndOwnApiSwitch)
{
    Geral().SetCodigoMunicipio(4106902); // "APIPropria:" with version 2.00
    EXPECT_EQ(Geral().Versao(), TVersaoNFSe::ve200);
    EXPECT_FALSE(Geral().APIPropria());
    // Without the own API (2.00 turns it off) the system is served by its ABRASF 2.x class.
    EXPECT_NE(dynamic_cast<TDODaNFSeProviderABRASFv2*>(nfse.Provider()), nullptr);

    Geral().SetCodigoMunicipio(4106903); // 1.01 in the municipality: own API
    EXPECT_EQ(Geral().Versao(), TVersaoNFSe::ve101);
    EXPECT_TRUE(Geral().APIPropria());
    EXPECT_NE(nfse.Provider(), nullptr);

    Geral().SetCodigoMunicipio(3304557); // "***" keeps the version set before
    EXPECT_EQ(Geral().Versao(), TVersaoNFSe::ve101);
}

TEST_F(Vinculo, ForcedNationalLayoutBindsAnyCode)
{
    Geral().LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv101;
    for (int codigo : {1100015, 9999998}) {
        Geral().SetCodigoMunicipio(codigo);
        EXPECT_EQ(Geral().Provedor, TnfseProvedor::proPadraoNacional) << codigo;
        EXPECT_EQ(Geral().Versao(), TVersaoNFSe::ve101) << codigo;
        EXPECT_EQ(Geral().xProvedor(), QStringLiteral("PadraoNacional")) << codigo;
    }
}

TEST_F(Vinculo, CodesThatCannotBeBoundRaiseAndChangeNothing)
{
    Geral().SetCodigoMunicipio(3550308);
    IDODaNFSeXProvider* antes = nfse.Provider();
    const struct {
        int codigo;
        const char* mensagem;
    } casos[] = {
        {9999998, "Código do Município [9999998] não Encontrado."},
        {1100015, "CodIBGE/Município: [1100015/Sem Provedor] não está associado a nenhum Provedor."},
    };
    for (const auto& c : casos) {
        try {
            Geral().SetCodigoMunicipio(c.codigo);
            ADD_FAILURE() << c.codigo;
        } catch (const EDODaNFSeException& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(nfse.Provider(), antes);
        EXPECT_EQ(Geral().xMunicipio(), QStringLiteral("São Paulo Teste"));
        EXPECT_EQ(Geral().Provedor, TnfseProvedor::proBetha);
    }
}

TEST_F(Vinculo, SavedSettingsKeepCredentialsEncipheredAndRebindOnLoad)
{
    Geral().SetCodigoMunicipio(3550308);
    Geral().Emitente.WSSenha = QStringLiteral("senha-secreta");
    Geral().Emitente.WSChaveAcesso = QStringLiteral("chave-secreta");
    Geral().Emitente.CNPJ = QStringLiteral("11222333000181");
    const QString arquivo = dir.filePath(QStringLiteral("nfse.ini"));
    {
        platform::TIniFile ini(arquivo);
        nfse.Configuracoes().SalvarEmIni(ini);
        ini.UpdateFile();
    }
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    EXPECT_FALSE(texto.contains("senha-secreta"));
    EXPECT_FALSE(texto.contains("chave-secreta"));
    EXPECT_TRUE(texto.contains("CodigoMunicipio=3550308"));

    TDODaNFSeX outro;
    Preparar(outro, dir.path());
    platform::TIniFile ini(arquivo);
    outro.Configuracoes().CarregarDeIni(ini);
    EXPECT_EQ(outro.Configuracoes().Geral().Emitente.WSSenha, QStringLiteral("senha-secreta"));
    EXPECT_EQ(outro.Configuracoes().Geral().Emitente.WSChaveAcesso, QStringLiteral("chave-secreta"));
    EXPECT_EQ(outro.Configuracoes().Geral().Provedor, TnfseProvedor::proBetha);
    EXPECT_NE(outro.Provider(), nullptr);
}

TEST(NFSeFabrica, SelectionTable)
{
    const struct {
        TnfseProvedor provedor;
        TVersaoNFSe versao;
        bool propria;
        const char* classe;
    } casos[] = {
        {TnfseProvedor::proBetha, TVersaoNFSe::ve203, false, ""},
        {TnfseProvedor::proBetha, TVersaoNFSe::ve202, false, "TDODaNFSeProviderBetha202"},
        {TnfseProvedor::proBetha, TVersaoNFSe::ve203, true, "TDODaNFSeProviderBethaAPIPropria"},
        {TnfseProvedor::proFiorilli, TVersaoNFSe::ve101, true, "TDODaNFSeProviderFiorilliAPIPropria101"},
        {TnfseProvedor::proFiorilli, TVersaoNFSe::ve100, true, "TDODaNFSeProviderFiorilliAPIPropria"},
        {TnfseProvedor::proFiorilli, TVersaoNFSe::ve200, true, ""},
        {TnfseProvedor::proFiorilli, TVersaoNFSe::ve204, false, "TDODaNFSeProviderFiorilli200"},
        {TnfseProvedor::proTinus, TVersaoNFSe::ve101, false, "TDODaNFSeProviderTinus"},
        {TnfseProvedor::proSistemas4R, TVersaoNFSe::ve100, false, "TDODaNFSeProvider4R200"},
        {TnfseProvedor::proNenhum, TVersaoNFSe::ve100, false, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TDODaNFSeXProviderManager::NomeClasse(c.provedor, c.versao, c.propria), QString::fromLatin1(c.classe))
            << static_cast<int>(c.provedor) << ' ' << static_cast<int>(c.versao);
}

TEST(NFSeFabrica, WithoutProviderEveryServiceRaises)
{
    TDODaNFSeX nfse;
    EXPECT_EQ(nfse.Provider(), nullptr);
    const std::function<void()> servicos[] = {
        [&] { nfse.Emitir(QStringLiteral("1")); },
        [&] { nfse.ConsultarNFSe(); },
        [&] { nfse.ConsultarNFSePorChave(QStringLiteral("k")); },
        [&] { nfse.ConsultarDFe(1); },
        [&] { nfse.ConsultarParametros(TParamMunic::pmAliquota); },
        [&] { nfse.EnviarEvento(TInfEvento()); },
        [&] { nfse.NotasFiscais().New()->GerarXML(); },
    };
    for (const auto& s : servicos) {
        try {
            s();
            ADD_FAILURE();
        } catch (const EDODaNFSeException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Nenhum provedor selecionado"));
        }
    }
}
