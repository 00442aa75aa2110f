// The login dialog driven with keys offscreen: the blank code refused, upper case typed and
// returned, Enter and F2 accept, Esc cancels; and the login of the users' case through it.
#include "business/entities/people/usuario_db.h"
#include "business/screens/dialogs/formusulogin.h"
#include "case/case_view.h"
#include "ui/libDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace ordavo;

namespace {

class LoginDialogTest : public casetest::CaseInstall {};

TEST_F(LoginDialogTest, BlankCodeIsRefusedAndTheDialogStaysOpen)
{
    TfrUsuLogin dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Login"));
    EXPECT_EQ(dialog.pnTitle->text(), QStringLiteral("Acesso ao Sistema"));
    EXPECT_EQ(dialog.edSenha->echoMode(), QLineEdit::Password);
    QTest::keyClicks(dialog.edSenha, QStringLiteral("   "));
    QTest::keyClick(dialog.edSenha, Qt::Key_Return);
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Informe o código ou senha de acesso!")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(LoginDialogTest, KeysAcceptAndCancel)
{
    struct Row {
        Qt::Key key;
        int result;
    } rows[] = {{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Enter, QDialog::Accepted},
                {Qt::Key_F2, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.key));
        TfrUsuLogin dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClicks(dialog.edSenha, QStringLiteral("abc"));
        EXPECT_EQ(dialog.edSenha->text(), QStringLiteral("ABC"));
        if (row.key == Qt::Key_Return) casetest::Snapshot(&dialog, QStringLiteral("login.png"));
        QTest::keyClick(dialog.edSenha, row.key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), row.result);
        EXPECT_EQ(dialog.edSenha->text(), QStringLiteral("ABC"));
    }
    EXPECT_TRUE(Dialogs().isEmpty());
}

TEST_F(LoginDialogTest, AKeyReleasedWithoutItsPressDoesNothing)
{
    // the Enter that closed a message box is released over this window
    TfrUsuLogin dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.edSenha, QStringLiteral("x"));
    QTest::keyRelease(dialog.edSenha, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

// The start-up login through the real dialog: a wrong code, the message, the dialog again.
class LoginThroughDialogTest : public usuariotest::UsuarioDbTest {};

TEST_F(LoginThroughDialogTest, WrongCodeThenRightCode)
{
    SetAccessCodePrompt({});
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), usuariotest::Sha512(QStringLiteral("ABC")));
    QStringList typed{QStringLiteral("xyz"), QStringLiteral("abc")};
    QStringList titles;
    std::function<void()> answer = [&] {
        auto* dialog = dynamic_cast<TfrUsuLogin*>(QApplication::activeModalWidget());
        if (!dialog) {
            dialog = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = dynamic_cast<TfrUsuLogin*>(w); d && d->isVisible()) dialog = d;
        }
        if (!dialog) {
            QTimer::singleShot(10, answer);
            return;
        }
        titles << dialog->pnTitle->text();
        QTest::keyClicks(dialog->edSenha, typed.takeFirst());
        QTest::keyClick(dialog->edSenha, Qt::Key_Return);
        if (!typed.isEmpty()) QTimer::singleShot(10, answer);
    };
    QTimer::singleShot(10, answer);
    // a dialog that does not close on its keys fails the test instead of holding it
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    guard.start(8000);
    ASSERT_TRUE(Usuario().Login());
    EXPECT_EQ(Dialogs(), QStringList{QStringLiteral("Senha de acesso inválida!")});
    EXPECT_EQ(titles, (QStringList{"Acesso ao Sistema", "Acesso ao Sistema"}));
    EXPECT_EQ(Usuario().LoggedUserKey, QStringLiteral("U1"));
}

// Three wrong codes typed into the real dialog: the fourth dialog waits before taking a code, and
// the log holds three refusals without any code typed.
TEST_F(LoginThroughDialogTest, ThreeWrongCodesMakeTheFourthTryWait)
{
    SetAccessCodePrompt({});
    AddUser(QStringLiteral("U1"), QStringLiteral("ANA"), StoredForm(QStringLiteral("ABC")));
    QStringList typed{QStringLiteral("errado1"), QStringLiteral("errado2"), QStringLiteral("errado3")};
    int espera = -1;
    bool aguardando = false, acessaHabilitado = true;
    QString aviso;
    std::function<void()> answer = [&] {
        TfrUsuLogin* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = dynamic_cast<TfrUsuLogin*>(w); d && d->isVisible()) dialog = d;
        if (!dialog) {
            QTimer::singleShot(10, answer);
            return;
        }
        if (typed.isEmpty()) {
            // the fourth dialog: what it shows, then Enter (refused while waiting) and Esc
            espera = dialog->Espera();
            aguardando = dialog->Aguardando();
            acessaHabilitado = dialog->btAcessa->isEnabled();
            aviso = dialog->lbEspera->isVisible() ? dialog->lbEspera->text() : QString();
            QTest::keyClicks(dialog->edSenha, QStringLiteral("abc"));
            QTest::keyClick(dialog->edSenha, Qt::Key_Return);
            if (dialog->isVisible()) QTest::keyClick(dialog->edSenha, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(dialog->edSenha, typed.takeFirst());
        QTest::keyClick(dialog->edSenha, Qt::Key_Return);
        QTimer::singleShot(10, answer);
    };
    QTimer::singleShot(10, answer);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    guard.start(8000);
    EXPECT_FALSE(Usuario().Login()) << "the code typed while waiting is not taken";
    EXPECT_GE(espera, 1);
    EXPECT_TRUE(aguardando);
    EXPECT_FALSE(acessaHabilitado);
    EXPECT_FALSE(aviso.isEmpty());
    EXPECT_EQ(Dialogs(), QStringList(3, QStringLiteral("Senha de acesso inválida!")));
    const QStringList refused = LogRows(QStringLiteral("ACESSO RECUSADO"));
    EXPECT_EQ(refused.size(), 3);
    for (const QString& row : refused) EXPECT_FALSE(row.contains(QLatin1String("ERRADO"), Qt::CaseInsensitive));
    EXPECT_TRUE(Usuario().LoggedUserKey.isEmpty());
}

} // namespace
