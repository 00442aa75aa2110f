// Renders the program's own dialogs to PNG files for a person to look at: an error box, a
// question box and a form built with TOvForm. Disabled in the ordinary runs; scripts/screenshot-dialog
// runs it under Xvfb with ORDAVO_SCREENSHOT naming the folder for the pictures.
#include "ui/libDialogs.h"
#include "ui/libForms.h"
#include "ui/libInterface.h"
#include "dialog_driver.h"
#include "ui_install.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include "support/test_paths.h"

using namespace ordavo;
using uitest::WithModal;

namespace {

class ScreenshotDialog : public uitest::Install {
protected:
    void SetUp() override
    {
        uitest::Install::SetUp();
        folder = qEnvironmentVariable("ORDAVO_SCREENSHOT");
        // The installation's own pictures.
        const QString pictures = testsupport::SourceDir() + QStringLiteral("/install/Imagens/");
        for (const QString& name : QDir(pictures).entryList(QDir::Files))
            QFile::copy(pictures + name, FileDirImagens() + name);
        TOvApplyThemeObject& theme = ApplyTheme();
        theme.LoadThemeFromFile();
        const QString color = qEnvironmentVariable("ORDAVO_THEMECOLOR");
        if (!color.isEmpty()) theme.ThemeColor = TOvEnumHelper<TOvThemeColor>::StringToEnum(color);
        theme.StartTheme();
    }
    void TearDown() override
    {
        ApplyTheme().EndTheme();
        uitest::Install::TearDown();
    }
    // Shows the window that open() brings up, writes it to the named picture and closes it.
    template <class Open>
    void Shoot(const QString& name, Open open, const std::function<void(QWidget*)>& prepare = {})
    {
        bool saved = false;
        WithModal(
            [&](QWidget* w) {
                if (prepare) prepare(w);
                QTest::qWait(300);
                saved = w->grab().save(QDir(folder).filePath(name));
                if (auto* d = qobject_cast<QDialog*>(w)) d->done(mrCancel);
            },
            open);
        EXPECT_TRUE(saved) << name.toStdString();
    }
    QString folder;
};

TEST_F(ScreenshotDialog, DISABLED_ProgramDialogsToPng)
{
    ASSERT_FALSE(folder.isEmpty()) << "ORDAVO_SCREENSHOT names the folder for the pictures";
    ASSERT_TRUE(QDir().mkpath(folder));

    Shoot(QStringLiteral("dialog-error.png"), [] {
        DialogError(QStringLiteral("Não foi possível gravar o registro do cliente MARIA DA SILVA: a conexão com o "
                                   "servidor foi perdida durante a operação. Verifique a rede e tente novamente; "
                                   "se o problema continuar, informe o suporte técnico com o horário do erro."));
        return 0;
    });
    Shoot(QStringLiteral("dialog-question.png"),
          [] { return DialogQuestion(QStringLiteral("Deseja excluir o registro selecionado?")); });

    TOvForm form;
    form.FormStart(QStringLiteral("Cliente"), 460, true, true, true);
    form.FormButtons({TOvFormButtonType::fbOk, TOvFormButtonType::fbCancel}, {113, 27}, false);
    if (auto* e = qobject_cast<QLineEdit*>(form.FormAddControl(QStringLiteral("edNome"), QStringLiteral("Nome:"),
                                                                QStringLiteral("TEdit"), QStringLiteral("REQUIRED;"), 0)))
        e->setText(QStringLiteral("MARIA DA SILVA"));
    if (auto* e = qobject_cast<QLineEdit*>(form.FormAddControl(QStringLiteral("edCPF"), QStringLiteral("CPF:"),
                                                                QStringLiteral("TEdit"), QString(), 1)))
        e->setText(QStringLiteral("123.456.789-09"));
    if (auto* c = qobject_cast<QComboBox*>(form.FormAddControl(QStringLiteral("cbTipo"), QStringLiteral("Tipo:"),
                                                                QStringLiteral("TComboBox"), QString(), 2)))
        c->addItems({QStringLiteral("CONSUMIDOR FINAL"), QStringLiteral("REVENDA")});
    if (auto* c = qobject_cast<QCheckBox*>(form.FormAddControl(QStringLiteral("ckEmail"),
                                                                QStringLiteral("Enviar por e-mail"),
                                                                QStringLiteral("TCheckBox"), QString(), 0)))
        c->setChecked(true);
    Shoot(QStringLiteral("form.png"), [&] { return form.FormShowModal(); });
    form.FormFinish();
}

} // namespace
