#include "business/screens/dialogs/formusulogin.h"

#include "core/libsystem.h"
#include "platform/base/traced.h"
#include "ui/libControls.h"
#include "ui/libDialogs.h"
#include "ui/libInterface.h"
#include "ui/libKeyboard.h"
#include "ui/libicons.h"

#include <QApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace ordavo {

namespace {

// Letters typed into the code appear, and are returned, in upper case.
class TUpperCodeValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace

TfrUsuLogin::TfrUsuLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frUsuLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setModal(true);

    pnTitle = new QLabel(QStringLiteral("Acesso ao Sistema"), this);
    pnTitle->setObjectName(QStringLiteral("pnTitle"));
    pnTitle->setAlignment(Qt::AlignCenter);
    pnTitle->setMinimumHeight(40);
    QFont titleFont = pnTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 4);
    pnTitle->setFont(titleFont);

    imSeguranca = new QLabel(this);
    imSeguranca->setObjectName(QStringLiteral("imSeguranca"));
    imSeguranca->setFixedSize(64, 64);
    imSeguranca->setAlignment(Qt::AlignCenter);

    lbSenha = new QLabel(QStringLiteral("Código ou senha de acesso:"), this);
    lbSenha->setObjectName(QStringLiteral("lbSenha"));
    edSenha = new QLineEdit(this);
    edSenha->setObjectName(QStringLiteral("edSenha"));
    edSenha->setEchoMode(QLineEdit::Password);
    edSenha->setValidator(new TUpperCodeValidator(edSenha));
    lbSenha->setBuddy(edSenha);
    edSenha->installEventFilter(this);

    btAcessa = new QPushButton(QStringLiteral("ACESSA F2"), this);
    btAcessa->setObjectName(QStringLiteral("btAcessa"));
    btAcessa->setAutoDefault(false);
    btCancela = new QPushButton(QStringLiteral("CANCELA ESC"), this);
    btCancela->setObjectName(QStringLiteral("btCancela"));
    btCancela->setAutoDefault(false);
    connect(btAcessa, &QPushButton::clicked, this, [this] { btAcessaClick(); });
    connect(btCancela, &QPushButton::clicked, this, [this] { btCancelaClick(); });

    lbEspera = new QLabel(this);
    lbEspera->setObjectName(QStringLiteral("lbEspera"));
    lbEspera->setWordWrap(true);
    lbEspera->hide();
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        btAcessa->setEnabled(true);
        lbEspera->hide();
    });

    auto* body = new QHBoxLayout;
    body->addWidget(imSeguranca, 0, Qt::AlignTop);
    auto* code = new QVBoxLayout;
    code->addWidget(lbSenha);
    code->addWidget(edSenha);
    code->addWidget(lbEspera);
    code->addStretch();
    body->addLayout(code, 1);

    auto* lower = new QWidget(this);
    lower->setObjectName(QStringLiteral("pnBotoes"));
    auto* buttons = new QHBoxLayout(lower);
    buttons->addStretch();
    buttons->addWidget(btAcessa);
    buttons->addWidget(btCancela);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnTitle);
    layout->addLayout(body);
    layout->addWidget(lower);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(420);

    platform::traced([&] {
        SetIcon(imSeguranca, 108, 0);
        SetIcon(btAcessa, 27, 0);
        SetIcon(btCancela, 28, 0);
        SetControlTag(pnTitle, sys_maketag({tagFont16, tagBold}));
        SetControlTag(btAcessa, sys_maketag({tagFont12, tagBold}));
        SetControlTag(btCancela, sys_maketag({tagFont12, tagBold}));
        SetControlTag(lower, sys_maketag({tagFont12}));
        SetControlTag(edSenha, sys_maketag({tagFont16}));
    });
}

void TfrUsuLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edSenha->setFocus();
}

void TfrUsuLogin::SetEspera(int segundos)
{
    FEspera = std::max(0, segundos);
    if (FEspera == 0) {
        FTimer.stop();
        btAcessa->setEnabled(true);
        lbEspera->hide();
        return;
    }
    lbEspera->setText(QStringLiteral("Várias tentativas inválidas: aguarde %1 segundo(s) para tentar novamente.")
                          .arg(FEspera));
    lbEspera->show();
    btAcessa->setEnabled(false);
    FTimer.start(FEspera * 1000);
}

void TfrUsuLogin::btAcessaClick()
{
    if (Aguardando()) return;
    if (edSenha->text().trimmed().isEmpty()) {
        edSenha->setFocus();
        DialogError(QStringLiteral("Informe o código ou senha de acesso!"));
        return;
    }
    accept();
}

void TfrUsuLogin::btCancelaClick()
{
    reject();
}

bool TfrUsuLogin::KeyPress(QKeyEvent* event)
{
    const int key = KeyVirtualCode(event);
    if (key == 0) return false;
    if (!event->isAutoRepeat() && !FPressed.contains(key)) FPressed << key;
    // Enter, F2 and Esc act when released; nothing else takes them meanwhile.
    if (key == vkReturn || key == vkF2 || key == vkEscape) {
        event->accept();
        return true;
    }
    return false;
}

bool TfrUsuLogin::KeyRelease(QKeyEvent* event)
{
    if (event->isAutoRepeat()) return false;
    int key = KeyVirtualCode(event);
    if (key == 0 || !FPressed.removeOne(key)) return false;
    ProcessKeyDown(QApplication::focusWidget(), key, event->modifiers());
    if (key == vkReturn || key == vkF2) {
        event->accept();
        btAcessa->click();
        return true;
    }
    if (key == vkEscape) {
        event->accept();
        btCancela->click();
        return true;
    }
    return false;
}

bool TfrUsuLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edSenha) {
        if (event->type() == QEvent::KeyPress && KeyPress(static_cast<QKeyEvent*>(event))) return true;
        if (event->type() == QEvent::KeyRelease && KeyRelease(static_cast<QKeyEvent*>(event))) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrUsuLogin::keyPressEvent(QKeyEvent* event)
{
    if (!KeyPress(event)) QDialog::keyPressEvent(event);
}

void TfrUsuLogin::keyReleaseEvent(QKeyEvent* event)
{
    if (!KeyRelease(event)) QDialog::keyReleaseEvent(event);
}

} // namespace ordavo
