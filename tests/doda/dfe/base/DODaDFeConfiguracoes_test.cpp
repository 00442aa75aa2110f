// Document settings: defaults, setters, INI round trip with enciphered secrets, folder building.
#include "doda/dfe/base/DODaDFe.h"
#include "doda/dfe/base/DODaDFeConfiguracoes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace doda;

TEST(DFeConfiguracoes, Defaults)
{
    TConfiguracoes c;
    EXPECT_EQ(c.WebServices().UF(), QStringLiteral("SP"));
    EXPECT_EQ(c.WebServices().UFCodigo(), 35);
    EXPECT_EQ(c.WebServices().Ambiente, TDODaTipoAmbiente::taHomologacao);
    EXPECT_EQ(c.WebServices().AmbienteCodigo(), 2);
    EXPECT_EQ(c.WebServices().TimeOut(), 5000);
    EXPECT_EQ(c.WebServices().Tentativas(), 5);
    EXPECT_EQ(c.WebServices().IntervaloTentativas(), 1000u);
    EXPECT_EQ(c.WebServices().SSLType(), TSSLType::LT_TLSv1_2);
    EXPECT_EQ(c.WebServices().QuebradeLinha, QStringLiteral("|"));
    EXPECT_TRUE(c.Geral().Salvar);
    EXPECT_FALSE(c.WebServices().Salvar);
    EXPECT_EQ(c.Geral().FormaEmissaoCodigo(), 1);
    EXPECT_TRUE(c.Certificados().VerificarValidade);
}

TEST(DFeConfiguracoes, SettersNormaliseOrIgnore)
{
    TConfiguracoes c;
    c.WebServices().SetUF(QStringLiteral("sp"));
    c.WebServices().SetUF(QStringLiteral("XX"));
    EXPECT_EQ(c.WebServices().UF(), QStringLiteral("SP"));
    c.WebServices().SetUF(QStringLiteral("RS"));
    EXPECT_EQ(c.WebServices().UFCodigo(), 43);

    c.WebServices().SetTentativas(0);
    c.WebServices().SetIntervaloTentativas(500);
    EXPECT_EQ(c.WebServices().Tentativas(), 5);
    EXPECT_EQ(c.WebServices().IntervaloTentativas(), 1000u);

    c.Geral().SetFormatoAlerta(QStringLiteral("erro"));
    EXPECT_EQ(c.Geral().FormatoAlerta(), QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%."));
    c.Geral().SetFormatoAlerta(QStringLiteral("%MSG%"));
    EXPECT_EQ(c.Geral().FormatoAlerta(), QStringLiteral("%MSG%"));

    c.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    EXPECT_EQ(c.Geral().SSLCryptLib(), TSSLCryptLib::cryOpenSSL);
    EXPECT_EQ(c.Geral().SSLHttpLib(), TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(c.Geral().SSLXmlSignLib(), TSSLXmlSignLib::xsLibXml2);
    c.Geral().SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
    EXPECT_EQ(c.Geral().SSLLib(), TSSLLib::libCustom);

    c.Certificados().SetNumeroSerie(QStringLiteral(" 0a 1b c2 "));
    EXPECT_EQ(c.Certificados().NumeroSerie(), QStringLiteral("0A1BC2"));

    c.Arquivos().SetSepararPorDia(true);
    EXPECT_TRUE(c.Arquivos().SepararPorMes());
    c.Arquivos().SetSepararPorMes(false);
    EXPECT_FALSE(c.Arquivos().SepararPorDia());
}

TEST(DFeConfiguracoes, PasswordHeldEncipheredAndKeptWhenUnchanged)
{
    TConfiguracoes c;
    c.Certificados().SetSenha(QStringLiteral("segredo"));
    const QString chave = c.Certificados().ChaveSenha();
    EXPECT_FALSE(chave.isEmpty());
    c.Certificados().SetSenha(QStringLiteral("segredo"));
    EXPECT_EQ(c.Certificados().ChaveSenha(), chave);
    EXPECT_EQ(c.Certificados().Senha(), QStringLiteral("segredo"));
}

TEST(DFeConfiguracoes, OwnerSslComponentFollowsTheSettings)
{
    TDODaDFe dfe;
    TConfiguracoes& c = dfe.Configuracoes();
    c.Certificados().SetArquivoPFX(QStringLiteral("/tmp/a.pfx"));
    c.Certificados().SetSenha(QStringLiteral("1234"));
    c.WebServices().SetTimeOut(7000);
    c.WebServices().SetProxyHost(QStringLiteral("proxy"));
    EXPECT_EQ(dfe.SSL().ArquivoPFX(), QStringLiteral("/tmp/a.pfx"));
    EXPECT_EQ(dfe.SSL().Senha(), QStringLiteral("1234"));
    EXPECT_EQ(dfe.SSL().TimeOut(), 7000);
    EXPECT_EQ(dfe.SSL().ProxyHost(), QStringLiteral("proxy"));
}

namespace {

QString TextoArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void Preencher(TConfiguracoes& c)
{
    c.SessaoIni = QStringLiteral("NFe");
    c.Certificados().SetSenha(QStringLiteral("SenhaDoCertificado"));
    c.Certificados().SetDadosPFX(QByteArray("\x30\x82\x01\x02", 4));
    c.WebServices().SetProxyHost(QStringLiteral("proxy.local"));
    c.WebServices().SetProxyPass(QStringLiteral("SenhaDoProxy"));
    c.WebServices().SetUF(QStringLiteral("PR"));
    c.WebServices().Ambiente = TDODaTipoAmbiente::taProducao;
    c.WebServices().SetTimeOut(9000);
    c.RespTec().IdCSRT = 7;
    c.RespTec().CSRT = QStringLiteral("CodigoCSRT");
    c.Geral().IdentarXML = true;
    c.Arquivos().SepararPorCNPJ = true;
    c.Arquivos().SetPathSalvar(QStringLiteral("/dados/xml"));
}

} // namespace

TEST(DFeConfiguracoesIni, RoundTripKeepsEverySecretEnciphered)
{
    for (const QString& chave : {QString(), QStringLiteral("chave-da-instalacao")}) {
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("conf.ini"));
        {
            TConfiguracoes c;
            c.ChaveCryptINI = chave;
            Preencher(c);
            platform::TIniFile ini(arquivo, true);
            c.SalvarEmIni(ini);
        }
        const QString texto = TextoArquivo(arquivo);
        for (const char* segredo : {"SenhaDoCertificado", "SenhaDoProxy", "CodigoCSRT"}) {
            EXPECT_FALSE(texto.contains(QLatin1String(segredo))) << segredo;
            EXPECT_FALSE(texto.contains(QString::fromLatin1(QByteArray(segredo).toBase64()))) << segredo;
        }

        TConfiguracoes lida;
        lida.ChaveCryptINI = chave;
        lida.SessaoIni = QStringLiteral("NFe");
        lida.CarregarDeIni(platform::TIniFile(arquivo));
        EXPECT_EQ(lida.Certificados().Senha(), QStringLiteral("SenhaDoCertificado"));
        EXPECT_EQ(lida.Certificados().DadosPFX(), QByteArray("\x30\x82\x01\x02", 4));
        EXPECT_EQ(lida.WebServices().ProxyPass(), QStringLiteral("SenhaDoProxy"));
        EXPECT_EQ(lida.RespTec().CSRT, QStringLiteral("CodigoCSRT"));
        EXPECT_EQ(lida.RespTec().IdCSRT, 7);
        EXPECT_EQ(lida.WebServices().UF(), QStringLiteral("PR"));
        EXPECT_EQ(lida.WebServices().Ambiente, TDODaTipoAmbiente::taProducao);
        EXPECT_EQ(lida.WebServices().TimeOut(), 9000);
        EXPECT_TRUE(lida.Geral().IdentarXML);
        EXPECT_TRUE(lida.Arquivos().SepararPorCNPJ);
        EXPECT_EQ(lida.Arquivos().PathSalvar(), QStringLiteral("/dados/xml/"));
    }
}

TEST(DFeConfiguracoesIni, WrongKeyDoesNotRevealAndOldPlainFormsAreRead)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("conf.ini"));
    {
        TConfiguracoes c;
        c.ChaveCryptINI = QStringLiteral("certa");
        Preencher(c);
        platform::TIniFile ini(arquivo);
        c.SalvarEmIni(ini);
    }
    TConfiguracoes errada;
    errada.ChaveCryptINI = QStringLiteral("errada");
    errada.SessaoIni = QStringLiteral("NFe");
    errada.CarregarDeIni(platform::TIniFile(arquivo));
    EXPECT_NE(errada.WebServices().ProxyPass(), QStringLiteral("SenhaDoProxy"));
    EXPECT_NE(errada.Certificados().Senha(), QStringLiteral("SenhaDoCertificado"));

    // Older files: the password as plain Base64, CSRT in clear, the certificate as plain Base64. A
    // proxy password keyed by the proxy host (which stands beside it in clear) is not read.
    platform::TMemIniFile antigo;
    antigo.WriteString(QStringLiteral("DFe"), QStringLiteral("Senha"), QStringLiteral("MTIzNA==")); // "1234"
    antigo.WriteString(QStringLiteral("DFe"), QStringLiteral("DadosPFX"),
                       QString::fromLatin1(QByteArray("\x30\x82\x01\x02", 4).toBase64()));
    antigo.WriteString(QStringLiteral("NFe"), QStringLiteral("CSRT"), QStringLiteral("CSRTClaro"));
    antigo.WriteString(QStringLiteral("Proxy"), QStringLiteral("Servidor"), QStringLiteral("px"));
    antigo.WriteString(QStringLiteral("Proxy"), QStringLiteral("Senha"),
                       QString::fromLatin1(StrCrypt(QStringLiteral("pp"), QStringLiteral("px")).toBase64()));
    TConfiguracoes c;
    c.SessaoIni = QStringLiteral("NFe");
    c.CarregarDeIni(antigo);
    EXPECT_EQ(c.Certificados().Senha(), QStringLiteral("1234"));
    EXPECT_EQ(c.RespTec().CSRT, QStringLiteral("CSRTClaro"));
    EXPECT_EQ(c.Certificados().DadosPFX(), QByteArray("\x30\x82\x01\x02", 4));
    EXPECT_EQ(c.WebServices().ProxyPass(), QString());
}

namespace {
// The key an installation sets at start-up, for the life of one test.
struct ChaveDaInstalacao {
    explicit ChaveDaInstalacao(const QString& chave) { SetChaveSegredosPadrao(chave); }
    ~ChaveDaInstalacao() { SetChaveSegredosPadrao(QString()); }
    ChaveDaInstalacao(const ChaveDaInstalacao&) = delete;
    ChaveDaInstalacao& operator=(const ChaveDaInstalacao&) = delete;
};

struct Segredos {
    QString senha;
    QByteArray pfx;
    QString proxy;
    QString csrt;
    bool operator==(const Segredos&) const = default;
};

Segredos Lidos(const QString& arquivo)
{
    TConfiguracoes c;
    c.SessaoIni = QStringLiteral("NFe");
    c.CarregarDeIni(platform::TIniFile(arquivo));
    return {c.Certificados().Senha(), c.Certificados().DadosPFX(), c.WebServices().ProxyPass(), c.RespTec().CSRT};
}

void Gravar(const QString& arquivo)
{
    TConfiguracoes c;
    Preencher(c);
    platform::TIniFile ini(arquivo, true);
    c.SalvarEmIni(ini);
}

const Segredos kPreenchidos{QStringLiteral("SenhaDoCertificado"), QByteArray("\x30\x82\x01\x02", 4),
                            QStringLiteral("SenhaDoProxy"), QStringLiteral("CodigoCSRT")};
} // namespace

TEST(DFeConfiguracoesIni, SecretsAndTheCertificateReadOnlyOnTheInstallationThatWroteThem)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("conf.ini"));
    {
        ChaveDaInstalacao a(QStringLiteral("instalacao-A"));
        Gravar(arquivo);
    }
    const QString texto = TextoArquivo(arquivo);
    EXPECT_FALSE(texto.contains(QString::fromLatin1(QByteArray("\x30\x82\x01\x02", 4).toBase64())));
    EXPECT_TRUE(texto.contains(QStringLiteral("DadosPFX=")));
    {
        ChaveDaInstalacao a(QStringLiteral("instalacao-A"));
        EXPECT_EQ(Lidos(arquivo), kPreenchidos);
    }
    {
        ChaveDaInstalacao b(QStringLiteral("instalacao-B"));
        EXPECT_EQ(Lidos(arquivo), Segredos());
    }
    EXPECT_EQ(Lidos(arquivo), Segredos()); // nor under the built-in key
}

TEST(DFeConfiguracoesIni, FilesUnderTheBuiltInKeyAreReadAndSavedAgainUnderTheInstallationKey)
{
    QTemporaryDir dir;
    const QString antigo = dir.filePath(QStringLiteral("antigo.ini"));
    const QString novo = dir.filePath(QStringLiteral("novo.ini"));
    Gravar(antigo); // no installation key yet: the built-in one
    {
        ChaveDaInstalacao a(QStringLiteral("instalacao-A"));
        TConfiguracoes c;
        c.SessaoIni = QStringLiteral("NFe");
        c.CarregarDeIni(platform::TIniFile(antigo));
        EXPECT_EQ(Lidos(antigo), kPreenchidos);
        platform::TIniFile ini(novo, true);
        c.SalvarEmIni(ini);
        EXPECT_EQ(Lidos(novo), kPreenchidos);
    }
    EXPECT_EQ(Lidos(novo), Segredos());
}

TEST(DFeConfiguracoesIni, EmptySectionWritesOnlySharedKeysAndAmbienteIsChecked)
{
    TConfiguracoes c;
    c.RespTec().CSRT = QStringLiteral("x");
    platform::TMemIniFile ini;
    c.SalvarEmIni(ini);
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("DFe"), QStringLiteral("Proxy")}));

    platform::TMemIniFile ruim;
    ruim.WriteInteger(QStringLiteral("NFe"), QStringLiteral("Ambiente"), 5);
    TConfiguracoes d;
    d.SessaoIni = QStringLiteral("NFe");
    try {
        d.CarregarDeIni(ruim, true);
        FAIL() << "sem erro";
    } catch (const EDODaConversaoEnumeradoException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("5 não é valor válido para TDODaTipoAmbiente"));
    }
}

TEST(DFeConfiguracoes, CopyLeavesIdentarXML)
{
    TConfiguracoes a, b;
    Preencher(a);
    b.CopiarDe(a);
    EXPECT_FALSE(b.Geral().IdentarXML);
    EXPECT_EQ(b.Certificados().Senha(), QStringLiteral("SenhaDoCertificado"));
    EXPECT_EQ(b.WebServices().UF(), QStringLiteral("PR"));
    EXPECT_EQ(b.RespTec().CSRT, QStringLiteral("CodigoCSRT"));
}

// ---- folders -----------------------------------------------------------------------------------------

TEST(DFeMontarPasta, CnpjThenYearMonth)
{
    QTemporaryDir dir;
    TConfiguracoes c;
    c.Arquivos().SetPathSalvar(dir.path());
    c.Arquivos().SepararPorCNPJ = true;
    c.Arquivos().SetSepararPorMes(true);
    const QDateTime marco(QDate(2024, 3, 5), QTime(10, 0));
    const QString pasta = c.Arquivos().MontarPasta(QString(), QString(), QStringLiteral("11.222.333/0001-81"),
                                                   QString(), marco);
    EXPECT_EQ(QDir::cleanPath(pasta), QDir::cleanPath(dir.path() + QStringLiteral("/11222333000181/202403")));
    EXPECT_TRUE(QDir(pasta).exists());
    ASSERT_EQ(c.Arquivos().OrdenacaoPath.Count(), 2);
    EXPECT_EQ(c.Arquivos().OrdenacaoPath.GetItem(0)->Item, TTagOrdenacaoPath::opCNPJ);
    EXPECT_EQ(c.Arquivos().OrdenacaoPath.GetItem(1)->Item, TTagOrdenacaoPath::opData);
}

TEST(DFeMontarPasta, YearMonthDayAndLiteralNotRepeated)
{
    QTemporaryDir dir;
    TConfiguracoes c;
    c.Arquivos().SepararPorAno = true;
    c.Arquivos().SetSepararPorDia(true);
    c.Arquivos().AdicionarLiteral = true;
    const QDateTime dia(QDate(2024, 3, 5), QTime());
    EXPECT_EQ(QDir::cleanPath(c.Arquivos().MontarPasta(dir.path(), QStringLiteral("NFe"), QString(), QString(), dia)),
              QDir::cleanPath(dir.path() + QStringLiteral("/2024/03/05/NFe")));
    const QString base = dir.filePath(QStringLiteral("NFe"));
    TConfiguracoes d;
    d.Arquivos().AdicionarLiteral = true;
    EXPECT_EQ(QDir::cleanPath(d.Arquivos().MontarPasta(base, QStringLiteral("NFe"), QString(), QString(), dia)),
              QDir::cleanPath(base));
}

TEST(DFeMontarPasta, DownloadAndEventFolders)
{
    QTemporaryDir dir;
    TConfiguracoes c;
    c.Arquivos().SetPathSalvar(dir.path());
    c.Arquivos().DownloadDFe.SepararPorNome = true;
    c.Arquivos().AdicionarLiteral = true;
    const QDateTime dia(QDate(2024, 3, 5), QTime());
    EXPECT_EQ(QDir::cleanPath(c.Arquivos().PastaDownload(QStringLiteral("Empresa X-1"), QString(), QString(), dia)),
              QDir::cleanPath(dir.path() + QStringLiteral("/EmpresaX1/Down")));
    const QString evento = c.Arquivos().PastaEvento(TDODaTipoEvento::teCCe, QStringLiteral("Empresa X-1"), QString(),
                                                    QString(), dia);
    EXPECT_EQ(QDir::cleanPath(evento), QDir::cleanPath(dir.path() + QStringLiteral("/EmpresaX1/Evento/CCe")));
    EXPECT_TRUE(QDir(evento).exists());
}
