// The certificate settings of a company's file: the defaults of a file without them, what saving
// keeps and drops, the password never in clear and the file readable by its owner only, the expiry
// warnings around one calendar month (fixed clock), and the technical-responsible code.
#include "business/fiscal/integration/libdoda.h"
#include "case/case_support.h"
#include "core/libfiles.h"
#include "core/libinifile.h"
#include "core/libsofthouse.h"
#include "doda/dfe/nfe/DODaNFe.h"
#include "support/TestPki.h"

#include <QFile>

using namespace ordavo;
using platform::TSSLCryptLib;
using platform::TSSLHttpLib;
using platform::TSSLType;
using platform::TSSLXmlSignLib;

namespace {

class Certificado : public casetest::CaseInstall {
protected:
    const QString arquivo = QStringLiteral("cert_11222333000181.ini");
    QString Caminho() const { return FileDirConfigura() + arquivo; }
    QString Texto() const
    {
        QFile f(Caminho());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // An A1 certificate valid up to `ate` (local time), password "1234", in the test's folder.
    QString Pfx(const QDateTime& ate, const QString& nome = QStringLiteral("a1.pfx"))
    {
        static const testpki::Ca ca = testpki::MakeCa();
        return testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA TESTE LTDA"),
                               QDateTime(QDate(2025, 1, 1), QTime(0, 0)), ate, QStringLiteral("1234"))
            .WritePfx(tmp.path(), nome);
    }
    // Messages shown so far with their kinds (0 information, 1 warning, 2 error).
    static QList<QPair<int, QString>> Mensagens()
    {
        QList<QPair<int, QString>> m;
        for (const TDialogShown& d : DialogTestShown()) m << qMakePair(d.Kind, d.Message);
        return m;
    }
};

TEST_F(Certificado, FileWithoutTheSectionGivesTheDefaultsAndSaysWhatIsMissing)
{
    IniSaveString(arquivo, QStringLiteral("outra"), QStringLiteral("x"), QStringLiteral("1"));
    doda::TDODaNFe nfe;
    nfe.Configuracoes().Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    nfe.Configuracoes().Certificados().SetSenha(QStringLiteral("antiga"));
    DodaCertificadoCarregar(arquivo, nfe, false);
    EXPECT_EQ(nfe.Configuracoes().Geral().SSLCryptLib(), TSSLCryptLib::cryWinCrypt);
    EXPECT_EQ(nfe.Configuracoes().Geral().SSLHttpLib(), TSSLHttpLib::httpWinHttp);
    EXPECT_EQ(nfe.Configuracoes().Geral().SSLXmlSignLib(), TSSLXmlSignLib::xsLibXml2);
    EXPECT_EQ(nfe.SSL().SSLType(), TSSLType::LT_TLSv1_2);
    EXPECT_TRUE(nfe.SSL().ArquivoPFX().isEmpty());
    EXPECT_TRUE(nfe.SSL().Senha().isEmpty());
    EXPECT_EQ(Mensagens(), (QList<QPair<int, QString>>{{2, QStringLiteral("O certificado digital não foi configurado!")},
                                                       {2, QStringLiteral("A senha do certificado digital não foi configurada!")}}));
    EXPECT_FALSE(DodaCertificadoEstaConfigurado(arquivo));

    // silent: the same settings, no message
    DialogTestEnd();
    DialogTestBegin();
    DodaCertificadoCarregar(arquivo, nfe, true);
    EXPECT_TRUE(DialogTestShown().isEmpty());
}

TEST_F(Certificado, SavedSettingsLoadBackAndThePasswordIsNeverInClear)
{
    const QString pfx = Pfx(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    doda::TDODaNFe nfe;
    doda::TConfiguracoes& c = nfe.Configuracoes();
    c.Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    c.Geral().SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
    c.Geral().SetSSLXmlSignLib(TSSLXmlSignLib::xsXmlSec);
    c.WebServices().SetSSLType(TSSLType::LT_TLSv1_3);
    c.Certificados().SetArquivoPFX(pfx);
    c.Certificados().SetNumeroSerie(QStringLiteral("   "));
    c.Certificados().SetSenha(QStringLiteral("segredo-do-a1"));
    IniSaveString(arquivo, QStringLiteral("certificado"), QStringLiteral("NumeroSerie"), QStringLiteral("VELHO"));
    DodaCertificadoSalvar(arquivo, nfe);

    const QString texto = Texto();
    EXPECT_TRUE(texto.contains(QStringLiteral("SSLCryptLib=cryOpenSSL"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("SSLType=LT_TLSv1_3")));
    EXPECT_FALSE(texto.contains(QStringLiteral("NumeroSerie"))); // a blank serial is removed
    EXPECT_TRUE(texto.contains(QStringLiteral("Senha=")));
    EXPECT_FALSE(texto.contains(QStringLiteral("segredo-do-a1")));
    EXPECT_EQ(QFile::permissions(Caminho()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_TRUE(DodaCertificadoEstaConfigurado(arquivo));
    EXPECT_FALSE(QStringList(errors).join(u'\n').contains(QStringLiteral("segredo-do-a1")));

    doda::TDODaNFe outra;
    DodaCertificadoCarregar(arquivo, outra, false);
    EXPECT_TRUE(DialogTestShown().isEmpty());
    EXPECT_EQ(outra.Configuracoes().Geral().SSLCryptLib(), TSSLCryptLib::cryOpenSSL);
    EXPECT_EQ(outra.Configuracoes().Geral().SSLHttpLib(), TSSLHttpLib::httpOpenSSL);
    EXPECT_EQ(outra.Configuracoes().Geral().SSLXmlSignLib(), TSSLXmlSignLib::xsXmlSec);
    EXPECT_EQ(outra.SSL().SSLType(), TSSLType::LT_TLSv1_3);
    EXPECT_EQ(outra.SSL().ArquivoPFX(), pfx);
    EXPECT_EQ(outra.SSL().Senha(), QStringLiteral("segredo-do-a1"));

    // the certificate file is gone: saving drops it, and nothing is configured any more
    QFile::remove(pfx);
    DodaCertificadoSalvar(arquivo, outra);
    EXPECT_FALSE(Texto().contains(QStringLiteral("ArquivoPFX")));
    EXPECT_FALSE(DodaCertificadoEstaConfigurado(arquivo));
    // a stored serial with blanks around it is configured and loads trimmed
    IniSaveString(arquivo, QStringLiteral("certificado"), QStringLiteral("NumeroSerie"), QStringLiteral(" 0A1B "));
    EXPECT_TRUE(DodaCertificadoEstaConfigurado(arquivo));
    DodaCertificadoCarregar(arquivo, outra, true);
    EXPECT_EQ(outra.SSL().NumeroSerie(), QStringLiteral("0A1B"));
}

TEST_F(Certificado, ExpiryIsWarnedWithinOneCalendarMonth)
{
    const QDateTime agora(QDate(2026, 3, 15), QTime(10, 0));
    const struct {
        QDateTime vencimento;
        int tipo; // -1 none
        const char* mensagem;
    } casos[] = {
        {QDateTime(QDate(2026, 4, 15), QTime(0, 0)), -1, ""},
        {QDateTime(QDate(2026, 4, 14), QTime(0, 0)), 1,
         "Seu certificado vencerá em 14/04/2026!\rProvidencie outro certificado antes do vencimento!"},
        // later today: not expired yet
        {QDateTime(QDate(2026, 3, 15), QTime(23, 0)), 1,
         "Seu certificado vencerá em 15/03/2026!\rProvidencie outro certificado antes do vencimento!"},
        {QDateTime(QDate(2026, 3, 14), QTime(12, 0)), 2,
         "Seu certificado venceu em 14/03/2026!\rVocê não conseguirá emitir documentos eletrônicos até que providencie "
         "outro!"},
    };
    int n = 0;
    for (const auto& c : casos) {
        DialogTestEnd();
        DialogTestBegin();
        doda::TDODaNFe nfe;
        nfe.Configuracoes().Certificados().SetArquivoPFX(Pfx(c.vencimento, QStringLiteral("v%1.pfx").arg(++n)));
        nfe.Configuracoes().Certificados().SetSenha(QStringLiteral("1234"));
        DodaCertificadoSalvar(arquivo, nfe);
        DodaCertificadoValidade(arquivo, agora);
        const auto vistas = Mensagens();
        if (c.tipo < 0) {
            EXPECT_TRUE(vistas.isEmpty()) << c.vencimento.toString().toStdString();
        } else {
            ASSERT_EQ(vistas.size(), 1) << c.vencimento.toString().toStdString();
            EXPECT_EQ(vistas[0].first, c.tipo);
            EXPECT_EQ(vistas[0].second, QString::fromUtf8(c.mensagem));
        }
    }
}

TEST_F(Certificado, UnreadableCertificateIsSaidNeverTakenAsValid)
{
    doda::TDODaNFe nfe;
    nfe.Configuracoes().Certificados().SetArquivoPFX(Pfx(QDateTime(QDate(2027, 1, 1), QTime(0, 0))));
    nfe.Configuracoes().Certificados().SetSenha(QStringLiteral("errada"));
    DodaCertificadoSalvar(arquivo, nfe);
    DodaCertificadoValidade(arquivo, QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    const auto vistas = Mensagens();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_EQ(vistas[0].first, 2);
    EXPECT_TRUE(vistas[0].second.startsWith(QStringLiteral("Não foi possível ler o certificado digital!"))) << vistas[0].second.toStdString();
    // nothing configured: nothing is said
    DialogTestEnd();
    DialogTestBegin();
    DodaCertificadoValidade(QStringLiteral("certificado.ini"), QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    EXPECT_TRUE(DialogTestShown().isEmpty());
}

TEST_F(Certificado, TechnicalResponsibleCodeTakesTheDigitsOfIdcsrt)
{
    const struct {
        const char* idcsrt;
        int esperado;
    } casos[] = {{"01a", 1}, {"", 0}, {"x", 0}, {"07", 7}};
    for (const auto& c : casos) {
        IniSaveString(QStringLiteral("softhouse.ini"), QStringLiteral("UF_SP"), QStringLiteral("idcsrt"),
                      QString::fromLatin1(c.idcsrt));
        IniSaveString(QStringLiteral("softhouse.ini"), QStringLiteral("UF_SP"), QStringLiteral("csrt"), QStringLiteral("CSRT1"));
        doda::TDODaNFe nfe; // no document loaded: the component's settings still get them
        DodaSofthouse(nfe, QStringLiteral("SP"));
        EXPECT_EQ(nfe.Configuracoes().RespTec().IdCSRT, c.esperado) << c.idcsrt;
        EXPECT_EQ(nfe.Configuracoes().RespTec().CSRT, QStringLiteral("CSRT1"));
    }
}

} // namespace
