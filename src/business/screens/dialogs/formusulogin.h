#pragma once
// "Login": the small modal window in which a person types a personal access code. It only
// collects the code (upper case, shown masked); looking it up, asking again after a wrong code and
// loading the session belong to the users' case, which creates the window anew for each question
// and may change the title panel's caption first.
//
// "ACESSA F2" (also Enter and F2) closes with Accepted only when the trimmed code is not empty,
// else it shows "Informe o código ou senha de acesso!" and stays open; "CANCELA ESC" (also Esc)
// closes with Rejected. The code is read from edSenha as typed, without trimming.
//
// After several wrong codes at this station the caller sets a wait: "ACESSA F2" stays disabled
// (and Enter and F2 do nothing) until it has passed, while a line says so.
#include <QDialog>
#include <QList>
#include <QTimer>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ordavo {

class TfrUsuLogin : public QDialog {
public:
    explicit TfrUsuLogin(QWidget* parent = nullptr);

    QLabel* pnTitle = nullptr;
    QLabel* imSeguranca = nullptr;
    QLabel* lbSenha = nullptr;
    QLineEdit* edSenha = nullptr;
    QPushButton* btAcessa = nullptr;
    QPushButton* btCancela = nullptr;
    QLabel* lbEspera = nullptr;

    // The wait before a code is accepted, in seconds (0: none).
    void SetEspera(int segundos);
    int Espera() const { return FEspera; }
    // True while the wait has not passed.
    bool Aguardando() const { return FTimer.isActive(); }

    void btAcessaClick();
    void btCancelaClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // Enter, F2 and Esc: true when the key was one of them (acted on when released).
    bool KeyPress(QKeyEvent* event);
    bool KeyRelease(QKeyEvent* event);
    // Keys pressed while this window had them: a key-up whose key-down went to another window
    // (the Enter that closed an error box) does nothing here.
    QList<int> FPressed;
    int FEspera = 0;
    QTimer FTimer;
};

} // namespace ordavo
