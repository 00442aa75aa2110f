#include "support/db_fixture.h"

#include "core/libApplication.h"
#include "core/libDBQuery.h"
#include "core/libfiles.h"
#include "core/uniDataSistema.h"

#include <QCoreApplication>
#include "support/test_paths.h"

using namespace ordavo;

namespace {

QByteArray InstallFile(const QString& name)
{
    QFile f(testsupport::SourceDir() + QStringLiteral("/install/SQL/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SistemaTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db.Exec(QString::fromUtf8(InstallFile("tb_sistema.sql")));
        db.Exec(QString("INSERT INTO SISTEMA (SIS_UUID, SIS_VERSAO1, SIS_VERSAO2, SIS_VERSAO3) VALUES ('S', 2026, 186, %1)").arg(SisVersao3));
        TDBScreens screens;
        screens.Terminate = [&] { ++terminated; };
        SetDBScreens(screens);
        SetDBMainManager(&M());
    }
    void TearDown() override
    {
        SetDBMainManager(nullptr);
        SetParams(QCoreApplication::arguments().mid(1));
        DbTest::TearDown();
    }
    void Announce(const QString& date, const QString& start, const QString& end)
    {
        db.Exec("UPDATE SISTEMA SET SIS_ATUALDATA = '" + date + "', SIS_ATUALHORAINI = '" + start +
                "', SIS_ATUALHORAFIM = '" + end + "'");
    }
    int terminated = 0;
};

} // namespace

TEST_F(SistemaTest, ReadsAndWritesTheStructureVersion)
{
    EXPECT_EQ(SisVersaoStr(), QString("2026.186.%1").arg(SisVersao3));
    EXPECT_EQ(SisVersaoNum(1), 2026);
    EXPECT_EQ(SisVersaoNum(2), 186);
    EXPECT_EQ(SisVersaoNum(3, &M()), SisVersao3);
    EXPECT_EQ(SisVersaoNum(0), 0);
    EXPECT_EQ(SisVersaoNum(4), 0);

    SisUpdateVersaoDB(0, 0, 1300);
    EXPECT_EQ(SisVersaoStr(), "2026.186.1300");
    SisUpdateVersaoDB(1, 2, 3);
    EXPECT_EQ(SisVersaoStr(), "1.2.3");
    SisUpdateVersaoDB();
    EXPECT_EQ(SisVersaoStr(), QString(SisVersaoTexto));
    EXPECT_EQ(QString(SisVersaoTexto), QString("%1.%2.%3").arg(SisVersao1).arg(SisVersao2).arg(SisVersao3));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SistemaTest, WithoutTheTableTheVersionIsZeroAndTheStartIsRefused)
{
    db.Exec("DROP TABLE SISTEMA");
    SetTraceSilent(true);
    EXPECT_EQ(SisVersaoNum(3), 0);
    EXPECT_EQ(SisVersaoStr(), "");
    SetTraceSilent(false);
    errors.clear();
    EXPECT_FALSE(SisPodeExecutar());
    EXPECT_EQ(terminated, 1);
}

TEST_F(SistemaTest, SisCorrigeMendsTheOldBuilds)
{
    const int cases[][2] = {{45, 350}, {46, 355}, {47, 362}, {48, 364}, {49, 7}};
    for (const auto& c : cases) {
        SisUpdateVersaoDB(2020, c[0], 7);
        SisCorrige();
        EXPECT_EQ(SisVersaoNum(3), c[1]) << c[0];
    }
}

TEST_F(SistemaTest, UpdateWindowStopsAStartInsideItOnly)
{
    Announce("2026-03-10", "10:00:00", "12:00:00");
    const QDate day(2026, 3, 10);
    EXPECT_EQ(SisAtualizando(nullptr, QDateTime(day, QTime(11, 0))),
              "O servidor está em atualização nesse momento, aguarde o encerramento para voltar a utilizar o software!\r\n"
              "Início da atualização: 10/03/2026 10:00:00\r\n"
              "Fim previsto da atualização: até 10/03/2026 12:00:00");
    for (const QDateTime& t : {QDateTime(day, QTime(12, 0)), QDateTime(day, QTime(10, 0)), QDateTime(day, QTime(9, 59)),
                               QDateTime(day.addDays(1), QTime(11, 0))})
        EXPECT_EQ(SisAtualizando(nullptr, t), "") << t.toString().toStdString();

    EXPECT_FALSE(SisPodeExecutar(nullptr, QDateTime(day, QTime(11, 0))));
    EXPECT_EQ(terminated, 1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("O servidor está em atualização"));
    errors.clear();
    EXPECT_TRUE(SisPodeExecutar(nullptr, QDateTime(day, QTime(12, 0))));
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SistemaTest, NoAnnouncementWithoutTheColumns)
{
    db.Exec("ALTER TABLE SISTEMA DROP SIS_ATUALDATA");
    EXPECT_EQ(SisAtualizando(nullptr, QDateTime::currentDateTime()), "");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SistemaTest, AnotherBuildStopsTheProgramWithTheVersionMessage)
{
    EXPECT_TRUE(SisPodeExecutar());
    EXPECT_EQ(terminated, 0);
    EXPECT_TRUE(errors.isEmpty());

    SisUpdateVersaoDB(0, 0, SisVersao3 + 1);
    EXPECT_FALSE(SisPodeExecutar());
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(errors, QStringList{QString("A versão encontrada no banco de dados é a \"2026.186.%1\", porém a versão atual do "
                                          "software é a \"2026.186.%2\"!\r\nÉ necessário instalar a versão correta ou "
                                          "atualizar o software em seu servidor.").arg(SisVersao3 + 1).arg(SisVersao3)});
}

TEST_F(SistemaTest, StartWordsOfTheDesktopAndCheckoutModes)
{
    SetParams({});
    EXPECT_TRUE(SisDesktop());
    EXPECT_FALSE(SisCheckout());
    SetParams({"tools", "checkout"});
    EXPECT_FALSE(SisDesktop());
    EXPECT_TRUE(SisCheckout());
}

TEST_F(SistemaTest, CardPaymentDataOfTheLoggedCompany)
{
    db.Exec(QString::fromUtf8(InstallFile("tb_usuariologado.sql")));
    db.Exec(QString::fromUtf8(InstallFile("tb_empresa.sql")));
    db.Exec("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_DOCCNPJ) VALUES ('E1', 'Loja', 'Loja Ltda', '111')");
    db.Exec("INSERT INTO EMPRESA (EMP_UUID, EMP_FANTASIA, EMP_RAZAO, EMP_DOCCNPJ) VALUES ('E2', 'Fantasia', '', '222')");
    db.Exec("INSERT INTO USUARIOLOGADO (USU_UUID, EMP_UUID) VALUES ('U', 'E2')");

    TSisTefConfig got;
    SetSisTefConfigurator([&](const TSisTefConfig& c) { got = c; });
    SetSisTerminalName([] { return QString(); });
    SisConfigurarTef();
    EXPECT_EQ(got.Terminal, "CAIXA");
    EXPECT_EQ(got.Versao, "2023");
    EXPECT_EQ(got.CNPJ, "222");
    EXPECT_EQ(got.Nome, "Fantasia");

    db.Exec("UPDATE USUARIOLOGADO SET EMP_UUID = 'E1'");
    const TSisTefConfig other = SisTefDados("CX02");
    EXPECT_EQ(other.Terminal, "CX02");
    EXPECT_EQ(other.Nome, "Loja Ltda");
    SetSisTefConfigurator({});
    SetSisTerminalName({});
}
