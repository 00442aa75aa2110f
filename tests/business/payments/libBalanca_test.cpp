// The scale reading: the test mode of "balanca.ini", the messages chosen for the scale's answers
// and the rewriting of the raw answer, without any device.
#include "business/payments/libBalanca.h"
#include "core/libinifile.h"
#include "support/temp_install.h"
#include "ui/libForms.h"

#include <gtest/gtest.h>

using namespace ordavo;

namespace {

class BalancaTest : public testsupport::TempInstall {
protected:
    void SetUp() override
    {
        testsupport::TempInstall::SetUp();
        DialogTestBegin();
    }
    void TearDown() override
    {
        DialogTestEnd();
        testsupport::TempInstall::TearDown();
    }
};

TEST_F(BalancaTest, AnswersBecomeMessagesAndReadableText)
{
    struct Case {
        double Peso;
        QByteArray Resposta;
        const char* Mensagem;
        const char* Texto;
    };
    const Case cases[] = {
        {1.25, QByteArray("\x02" "01.250\x03", 8), "Leitura OK !", "#2 0 1 . 2 5 0 #3 "},
        {0, QByteArray(), "TimeOut! Coloque o produto sobre a Balança!", ""},
        {-1, "I", "Peso Instavel! Tente Nova Leitura", "I "},
        {-2, "\"'`", "Peso Negativo!", "#34 #39 #96 "},
        {-9, QByteArray(), "Tempo de comunicação excedido!", ""},
        {-10, "S\xff", "Sobrepeso!", "S #255 "},
        {-7, "x", "antes", "x "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Peso);
        TOvBalanca b;
        b.Mensagem = QStringLiteral("antes");
        b.DODaBALLePeso(c.Peso, c.Resposta);
        EXPECT_EQ(b.Mensagem, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(b.Resposta, QString::fromLatin1(c.Texto));
        EXPECT_DOUBLE_EQ(b.GetPesoLido(), c.Peso > 0 ? c.Peso : 0);
    }
}

TEST_F(BalancaTest, TestModeAndReadingsThatAreNotAsked)
{
    // no reading asked (neither automatic nor forced): nothing read, no message
    EXPECT_DOUBLE_EQ(LerPesoBalanca(false, true), 0);
    EXPECT_TRUE(DialogTestShown().isEmpty());
    // a forced reading on a port that does not exist fails with its message
    IniSaveString(QStringLiteral("balanca.ini"), QStringLiteral("balanca_peso"), QStringLiteral("Porta"),
                  QStringLiteral("/dev/nao-existe"));
    QString mensagem;
    EXPECT_DOUBLE_EQ(LerPesoBalanca(true, mensagem), 0);
    EXPECT_EQ(mensagem, QStringLiteral("Tempo de comunicação excedido!"));
    EXPECT_DOUBLE_EQ(LerPesoBalanca(true, true), 0);
    ASSERT_FALSE(DialogTestShown().isEmpty());
    EXPECT_EQ(DialogTestShown().last().Message, QStringLiteral("Tempo de comunicação excedido!\r\n"));
    // test mode: the fixed weight, never below zero, without the device
    IniSaveString(QStringLiteral("balanca.ini"), QStringLiteral("teste"), QStringLiteral("modoteste"), QStringLiteral("1"));
    IniSaveString(QStringLiteral("balanca.ini"), QStringLiteral("teste"), QStringLiteral("pesoteste"), QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(LerPesoBalanca(true, true), 2.5);
    IniSaveString(QStringLiteral("balanca.ini"), QStringLiteral("teste"), QStringLiteral("pesoteste"), QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(LerPesoBalanca(false, mensagem), 0);
}

} // namespace
