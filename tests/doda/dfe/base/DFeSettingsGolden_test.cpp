// Each settings group saved to an INI file, with its defaults and with every member set, compared
// with the kept text. Enciphered values change at every save (a random nonce): they stand in the
// kept text as "<cifrado>" once checked not to hold the clear value.
#include "doda/dfe/base/DODaDFeConfiguracoes.h"

#include "support/golden.h"

#include <functional>
#include <string_view>
#include <gtest/gtest.h>

using namespace doda;

namespace {

void PreencherTudo(TConfiguracoes& c)
{
    TGeralConf& g = c.Geral();
    g.SetSSLLib(TSSLLib::libOpenSSL);
    g.SetSSLXmlSignLib(TSSLXmlSignLib::xsXmlSec);
    g.FormaEmissao = TDODaTipoEmissao::teSVCRS;
    g.Salvar = false;
    g.ExibirErroSchema = false;
    g.SetFormatoAlerta(QStringLiteral("%TAG% - %MSG%"));
    g.RetirarAcentos = false;
    g.RetirarEspacos = false;
    g.IdentarXML = true;
    g.ValidarDigest = false;

    TWebServicesConf& w = c.WebServices();
    w.Visualizar = true;
    w.SetUF(QStringLiteral("PR"));
    w.Ambiente = TDODaTipoAmbiente::taProducao;
    w.SetProxyHost(QStringLiteral("proxy.local"));
    w.SetProxyPort(QStringLiteral("3128"));
    w.SetProxyUser(QStringLiteral("usuario"));
    w.SetProxyPass(QStringLiteral("SenhaDoProxy"));
    w.AguardarConsultaRet = 2500;
    w.SetTentativas(8);
    w.SetIntervaloTentativas(3000);
    w.AjustaAguardaConsultaRet = true;
    w.Salvar = true;
    w.SetTimeOut(9000);
    w.SetTimeOutPorThread(true);
    w.QuebradeLinha = QStringLiteral(";");
    w.TimeZoneConf.ModoDeteccao = TTimeZoneModoDeteccao::tzManual;
    w.TimeZoneConf.TimeZoneStr = QStringLiteral("-04:00");
    w.SetSSLType(TSSLType::LT_TLSv1_3);

    TCertificadosConf& k = c.Certificados();
    k.SetURLPFX(QStringLiteral("https://example.com/cert.pfx"));
    k.SetArquivoPFX(QStringLiteral("/dados/cert.pfx"));
    k.SetDadosPFX(QByteArray("\x30\x82\x01\x02", 4));
    k.SetNumeroSerie(QStringLiteral("0a 1b c2"));
    k.SetSenha(QStringLiteral("SenhaDoCertificado"));
    k.VerificarValidade = false;

    TArquivosConf& a = c.Arquivos();
    a.SetPathSalvar(QStringLiteral("/dados/xml"));
    a.SetPathSchemas(QStringLiteral("/dados/schemas"));
    a.SetIniServicos(QStringLiteral("/dados/servicos.ini"));
    a.Salvar = false;
    a.AdicionarLiteral = true;
    a.SepararPorCNPJ = true;
    a.SepararPorIE = true;
    a.SepararPorModelo = true;
    a.SepararPorAno = true;
    a.SetSepararPorDia(true);
    a.DownloadDFe.PathDownload = QStringLiteral("/dados/down");
    a.DownloadDFe.SepararPorNome = true;

    c.RespTec().IdCSRT = 7;
    c.RespTec().CSRT = QStringLiteral("CodigoCSRT");
}

// The INI text of one group; enciphered values masked after checking them.
QByteArray TextoDoGrupo(const TConfiguracoes& c, const std::function<void(platform::TCustomIniFile&)>& salvar)
{
    platform::TMemIniFile ini;
    salvar(ini);
    QByteArray texto;
    QString secao;
    for (QString linha : ini.GetStrings()) {
        if (linha.startsWith(u'['))
            secao = linha;
        const qsizetype igual = linha.indexOf(u'=');
        const QString chave = igual < 0 ? QString() : linha.left(igual);
        const QString valor = igual < 0 ? QString() : linha.mid(igual + 1);
        const bool cifrado = (secao == u"[Proxy]" && chave == u"Senha") || (secao == u"[DFe]" && chave == u"Senha")
                             || (secao == u"[DFe]" && chave == u"DadosPFX") || (secao == u"[NFe]" && chave == u"CSRT");
        if (cifrado && !valor.isEmpty()) {
            EXPECT_FALSE(valor.contains(QStringLiteral("Senha")) || valor.contains(QStringLiteral("Codigo"))) << linha.toStdString();
            linha = chave + QStringLiteral("=<cifrado>");
        }
        texto += linha.toUtf8() + '\n';
    }
    (void)c;
    return texto;
}

struct Grupo {
    const char* nome;
    std::function<void(const TConfiguracoes&, platform::TCustomIniFile&)> salvar;
};

const Grupo kGrupos[] = {
    {"Geral", [](const TConfiguracoes& c, platform::TCustomIniFile& i) { c.Geral().SalvarEmIni(i); }},
    {"WebServices", [](const TConfiguracoes& c, platform::TCustomIniFile& i) { c.WebServices().SalvarEmIni(i); }},
    {"Certificados", [](const TConfiguracoes& c, platform::TCustomIniFile& i) { c.Certificados().SalvarEmIni(i); }},
    {"Arquivos", [](const TConfiguracoes& c, platform::TCustomIniFile& i) { c.Arquivos().SalvarEmIni(i); }},
    {"RespTec", [](const TConfiguracoes& c, platform::TCustomIniFile& i) { c.RespTec().SalvarEmIni(i); }},
};

class DFeSettingsGolden : public ::testing::TestWithParam<Grupo> {};

} // namespace

TEST_P(DFeSettingsGolden, SavedAsKept)
{
    const Grupo& g = GetParam();
    const QString raiz = testsupport::FixtureRoot(QStringLiteral("dfe-settings")) + u'/' + QString::fromLatin1(g.nome);
    {
        TConfiguracoes padrao;
        padrao.SessaoIni = QStringLiteral("NFe");
        testsupport::ExpectGolden(raiz + QStringLiteral("-padrao.ini"),
                                  TextoDoGrupo(padrao, [&](platform::TCustomIniFile& i) { g.salvar(padrao, i); }));
    }
    TConfiguracoes cheia;
    cheia.SessaoIni = QStringLiteral("NFe");
    cheia.ChaveCryptINI = QStringLiteral("chave-da-instalacao");
    PreencherTudo(cheia);
    testsupport::ExpectGolden(raiz + QStringLiteral("-preenchido.ini"),
                              TextoDoGrupo(cheia, [&](platform::TCustomIniFile& i) { g.salvar(cheia, i); }));
}

// Every key is read under the name it is saved: saved, loaded into new settings and saved again
// gives the same text, and the secrets come back.
TEST_P(DFeSettingsGolden, SaveLoadSaveGivesTheSameText)
{
    const Grupo& g = GetParam();
    TConfiguracoes cheia;
    cheia.SessaoIni = QStringLiteral("NFe");
    cheia.ChaveCryptINI = QStringLiteral("chave-da-instalacao");
    PreencherTudo(cheia);
    platform::TMemIniFile ini;
    g.salvar(cheia, ini);

    TConfiguracoes lida;
    lida.SessaoIni = QStringLiteral("NFe");
    lida.ChaveCryptINI = QStringLiteral("chave-da-instalacao");
    lida.CarregarDeIni(ini, true);
    EXPECT_EQ(TextoDoGrupo(lida, [&](platform::TCustomIniFile& i) { g.salvar(lida, i); }),
              TextoDoGrupo(cheia, [&](platform::TCustomIniFile& i) { g.salvar(cheia, i); }));
    EXPECT_EQ(lida.Certificados().Senha(), QString(std::string_view(g.nome) == "Certificados" ? "SenhaDoCertificado" : ""));
    EXPECT_EQ(lida.WebServices().ProxyPass(), QString(std::string_view(g.nome) == "WebServices" ? "SenhaDoProxy" : ""));
    EXPECT_EQ(lida.RespTec().CSRT, QString(std::string_view(g.nome) == "RespTec" ? "CodigoCSRT" : ""));
}

INSTANTIATE_TEST_SUITE_P(Grupos, DFeSettingsGolden, ::testing::ValuesIn(kGrupos),
                         [](const ::testing::TestParamInfo<Grupo>& info) { return std::string(info.param.nome); });
