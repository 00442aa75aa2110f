// The first hour of a new user, with the installed program under a virtual X server and a window
// manager, driven by real X key and mouse events: the log-in with the default user's initial code
// and the new code it asks for, the people list with its quick search and search window, a product,
// the counter with its till and three items, and every end clean (exit status 0, no crash record).
// And the ends from outside: a `kill` at the log-in, and the X server going away.
#include "app/fresh_install.h"
#include "app/x_session.h"
#include "support/initial_code_prompt.h"
#include "support/required.h"

#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <gtest/gtest.h>

#include <csignal>

using namespace apptest;

namespace {

// The tiles and buttons a person clicks, on the 1366x768 screen of the session.
constexpr int kPessoasX = 371, kPessoasY = 270, kProdutosX = 654, kProdutosY = 270;
constexpr int kFechaX = 1341, kFechaY = 17;

class FirstHour : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString missing = XSessionMissing();
        ORDAVO_REQUIRE(missing.isEmpty(), "missing " + missing.toStdString() + " (scripts/setup installs them)");
        ASSERT_TRUE(install.ok);
        ASSERT_TRUE(install.PutDatabase());
        // the program of this build, in the installation's "Bin" as the installation puts it
        const QString program = testsupport::BinaryDir() + QStringLiteral("/bin/Ordavo");
        const QString target = install.root + QStringLiteral("/Bin/Ordavo");
        ASSERT_TRUE(QFile::copy(program, target));
        x = std::make_unique<XSession>();
        ORDAVO_REQUIRE(x->Ok(), "the virtual X server or its window manager did not start");
    }
    bool Crashed() const { return install.Exists(QStringLiteral("Logs/accessviolation.txt")); }
    // Types the code into the log-in window that is active and confirms it with F2 typed in its field.
    QString LogIn(const QString& code, const QString& previous = QString())
    {
        const QString id = x->WaitActive(QStringLiteral("^Login$"), previous, 15000);
        if (id.isEmpty()) return id;
        x->Type(code);
        x->Key(QStringLiteral("F2"));
        return id;
    }

    FreshInstall install;
    std::unique_ptr<XSession> x;
};

} // namespace

TEST_F(FirstHour, ANewUserLogsInUsesAListTheCounterAndEveryEndIsClean)
{
    const QString novo = QStringLiteral("NOVO4567");
    {
        XProgram program(*x, install.root);
        // the default user's initial code, then the new code twice
        QString login = LogIn(testsupport::kInitialCode);
        ASSERT_FALSE(login.isEmpty()) << program.Output().toStdString();
        login = LogIn(novo, login);
        ASSERT_FALSE(login.isEmpty());
        ASSERT_FALSE(LogIn(novo, login).isEmpty());
        const QString principal = x->WaitActive(QStringLiteral("^Ordavo / "));
        ASSERT_FALSE(principal.isEmpty()) << program.Output().toStdString();

        // the people list: the first letters typed open the quick search holding them
        x->Click(kPessoasX, kPessoasY);
        const QString lista = x->WaitActive(QStringLiteral("^Clientes/Fornecedores$"));
        ASSERT_FALSE(lista.isEmpty());
        x->Type(QStringLiteral("m"));
        const QString rapida = x->WaitActive(QStringLiteral("^Pesquisa Rápida$"));
        ASSERT_FALSE(rapida.isEmpty());
        x->Type(QStringLiteral("ar"));
        EXPECT_EQ(x->FieldText(), QStringLiteral("mar"));
        x->Key(QStringLiteral("Escape"));
        ASSERT_FALSE(x->WaitActive(QStringLiteral("^Clientes/Fornecedores$")).isEmpty());
        // the search window fits the screen; F2 typed in its first field searches
        x->Key(QStringLiteral("F2"));
        const QString pesquisa = x->WaitActive(QStringLiteral("^Pesquisa de Clientes/Fornecedores$"));
        ASSERT_FALSE(pesquisa.isEmpty());
        EXPECT_LE(x->Geometry(pesquisa).bottom(), 767);
        x->Type(QStringLiteral("consumidor"));
        x->Key(QStringLiteral("F2"));
        EXPECT_TRUE(x->WaitGone(pesquisa));
        ASSERT_FALSE(x->WaitActive(QStringLiteral("^Clientes/Fornecedores$")).isEmpty());
        // Esc closes the list once it has shown what it found (a key typed while it searches is not kept)
        EXPECT_TRUE(WaitUntil(
            [&] {
                x->Key(QStringLiteral("Escape"));
                return !x->WaitActive(QStringLiteral("^Ordavo / "), QString(), 1000).isEmpty();
            },
            8000))
            << x->ActiveTitle().toStdString();

        // a product for the counter: code, Enter to the description, F2 typed in it saves
        x->Click(kProdutosX, kProdutosY);
        ASSERT_FALSE(x->WaitActive(QStringLiteral("^Produtos e Serviços$")).isEmpty());
        x->Key(QStringLiteral("F3"));
        const QString cadastro = x->WaitActive(QStringLiteral("^Cadastro de Produtos e Serviços$"));
        ASSERT_FALSE(cadastro.isEmpty());
        x->Type(QStringLiteral("101"));
        x->Key(QStringLiteral("Return"));
        x->Key(QStringLiteral("Return"));
        x->Type(QStringLiteral("CAFE"));
        x->Key(QStringLiteral("F2"));
        ASSERT_FALSE(x->WaitActive(QStringLiteral("^Produtos e Serviços$"), cadastro).isEmpty());
        x->Key(QStringLiteral("Escape"));
        ASSERT_FALSE(x->WaitActive(QStringLiteral("^Ordavo / ")).isEmpty());

        // the main window's close button ends the program
        x->Click(kFechaX, kFechaY);
        EXPECT_EQ(program.Wait(), 0) << program.Output().toStdString();
        EXPECT_FALSE(Crashed());
    }
    {
        XProgram pdv(*x, install.root, {QStringLiteral("PDV")});
        ASSERT_FALSE(LogIn(novo).isEmpty()) << pdv.Output().toStdString();
        // no till open yet: the notice, then the till's opening, confirmed with F2 in its first field
        ASSERT_FALSE(x->WaitActive(QStringLiteral("^Aviso$")).isEmpty()) << pdv.Output().toStdString();
        x->Key(QStringLiteral("Return"));
        const QString abertura = x->WaitActive(QStringLiteral("^Abertura de PDV$"));
        ASSERT_FALSE(abertura.isEmpty());
        x->Key(QStringLiteral("F2"));
        ASSERT_FALSE(x->WaitActive(QStringLiteral("^Comanda Padrão$")).isEmpty());
        x->Key(QStringLiteral("Return"));
        const QString balcao = x->WaitActive(QStringLiteral("^Ordavo / "));
        ASSERT_FALSE(balcao.isEmpty());
        // maximised over the screen (its title bar is its own)
        EXPECT_EQ(x->Geometry(balcao), QRect(0, 0, 1366, 768));
        for (int i = 0; i < 3; ++i) {
            x->Type(QStringLiteral("101"));
            x->Key(QStringLiteral("Return"));
        }
        x->Key(QStringLiteral("KP_Add"));
        x->Key(QStringLiteral("minus"));
        // "SAIR" asks first
        x->Click(kFechaX, kFechaY);
        ASSERT_FALSE(x->WaitActive(QStringLiteral("^Aviso$")).isEmpty());
        x->Key(QStringLiteral("Return"));
        EXPECT_EQ(pdv.Wait(), 0) << pdv.Output().toStdString();
        EXPECT_FALSE(Crashed());
    }
}

TEST_F(FirstHour, AKillAtTheLogInEndsTheProgramAtOnce)
{
    XProgram program(*x, install.root);
    ASSERT_FALSE(x->WaitActive(QStringLiteral("^Login$"), QString(), 15000).isEmpty());
    ASSERT_EQ(::kill(pid_t(program.Process.processId()), SIGTERM), 0);
    EXPECT_GE(program.Wait(2000), 0) << "still running 2 s after the kill";
    EXPECT_FALSE(Crashed());
    // the start-up log was written as it went
    EXPECT_TRUE(install.Read(QStringLiteral("Logs/inicializa.txt")).contains(QStringLiteral("criando TdmDados")));
}

TEST_F(FirstHour, TheDisplayGoingAwayLeavesNoCrashRecord)
{
    XProgram program(*x, install.root);
    QString login = LogIn(testsupport::kInitialCode);
    ASSERT_FALSE(login.isEmpty());
    login = LogIn(testsupport::kChangedCode, login);
    ASSERT_FALSE(LogIn(testsupport::kChangedCode, login).isEmpty());
    ASSERT_FALSE(x->WaitActive(QStringLiteral("^Ordavo / ")).isEmpty());
    x->StopServer();
    EXPECT_NE(program.Wait(), -1) << "still running without its display";
    EXPECT_FALSE(Crashed());
}
