#include "ui/formConexao.h"

#include "core/libDBManager.h"
#include "core/libfiles.h"
#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "ui/libDialogs.h"
#include "ui/libicons.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace ordavo {

namespace {

QLineEdit* EditOf(QWidget* w)
{
    if (auto* e = dynamic_cast<TOvEditButton*>(w)) return e->Edit;
    return qobject_cast<QLineEdit*>(w);
}

} // namespace

bool TFormConexao::ValidForm()
{
    return true;
}

void TFormConexao::CreateControls()
{
    platform::traced([&] {
        if (!Manager) return;
        auto* ip = dynamic_cast<TOvEditButton*>(FormAddControl(
            QStringLiteral("edip"), QStringLiteral("Nome ou IP do Servidor:"), QStringLiteral("TEditButton"), QString(), 0));
        if (ip) {
            ip->Edit->setText(Manager->Host);
            ip->Button->setText(QString());
            ip->Button->setFixedWidth(30);
            SetIcon(ip->Button, 81, 0);
            QObject::connect(ip->Button, &QToolButton::clicked, ip, [this] { EditButtonClick(); });
        }
        if (Mode != 2) return;
        if (auto* e = EditOf(FormAddControl(QStringLiteral("edlocal"), QStringLiteral("Caminho do banco de dados:"),
                                            QStringLiteral("TEdit"), QString(), 0)))
            e->setText(Manager->Database);
        if (auto* e = EditOf(FormAddControl(QStringLiteral("edporta"), QStringLiteral("Porta:"), QStringLiteral("TEdit"),
                                            QString(), 0))) {
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
            e->setText(QString::number(Manager->Port));
        }
        if (auto* e = EditOf(FormAddControl(QStringLiteral("edusuario"), QStringLiteral("Usuário:"),
                                            QStringLiteral("TEdit"), QString(), 0)))
            e->setText(Manager->UserName);
        if (auto* e = EditOf(FormAddControl(QStringLiteral("edsenha"), QStringLiteral("Senha:"), QStringLiteral("TEdit"),
                                            QStringLiteral("PASSWORD;"), 0)))
            e->setText(Manager->Password);
    });
}

void TFormConexao::Confirmed()
{
    platform::traced([&] {
        if (!Manager) return;
        const QString ip = GetValueStr(QStringLiteral("edip"));
        if (ip.left(6) == u"crypt=") {
            Manager->Encrypted = ip.mid(6);
            return;
        }
        Manager->Host = ip;
        if (Mode != 2) return;
        Manager->Database = GetValueStr(QStringLiteral("edlocal"));
        const QString port = GetValueStr(QStringLiteral("edporta")).trimmed();
        if (!port.isEmpty()) {
            bool ok = false;
            const int value = port.toInt(&ok);
            // A TCP port is 0 to 65535; anything else is refused like a text that is no number.
            if (!ok || value < 0 || value > 65535) throw platform::Exception(QStringLiteral("\"") + port + QStringLiteral("\" não é um número inteiro válido"));
            Manager->Port = value;
        }
        Manager->UserName = GetValueStr(QStringLiteral("edusuario"));
        Manager->Password = GetValueStr(QStringLiteral("edsenha"));
    });
}

bool TFormConexao::Execute(int mode)
{
    return platform::traced(false, [&] {
        Mode = mode;
        ExecuteForm(QStringLiteral("Conexão com o Banco de Dados"), 400, false, false);
        return Accepted;
    });
}

void TFormConexao::EditButtonClick()
{
    TraceEnter(QStringLiteral("formConexao"), QString::number(__LINE__), QStringLiteral("EditButtonClick"));
    platform::traced([&] {
        QString file;
        DialogOpen(QStringLiteral("Arquivo de Texto|*.txt"), QStringLiteral("*.txt"), false, file);
        if (file.isEmpty() || !QFileInfo::exists(file)) return;
        if (QLineEdit* e = EditOf(GetControl(QStringLiteral("edip")))) e->setText(FileRead(file));
    });
    TraceLeave(QStringLiteral("formConexao"), QString::number(__LINE__), QStringLiteral("EditButtonClick"));
}

void ConnectionDialogInstall()
{
    TDBScreens screens = DBScreens();
    screens.ConnectionDialog = [](TOvAbstractManager& manager, int mode) {
        TFormConexao form;
        form.Manager = &manager;
        return form.Execute(mode);
    };
    SetDBScreens(std::move(screens));
}

} // namespace ordavo
