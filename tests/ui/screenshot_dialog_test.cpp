// Renders one themed dialog to a PNG for a person to look at. Disabled in the ordinary runs;
// scripts/screenshot-dialog runs it under Xvfb with ORDAVO_SCREENSHOT naming the picture.
#include "ui/BCControls.h"
#include "ui/libInterface.h"
#include "ui/libicons.h"
#include "ui_install.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using namespace ordavo;

namespace {

class ScreenshotDialog : public uitest::Install {};

TEST_F(ScreenshotDialog, DISABLED_ThemedDialogToPng)
{
    const QString out = qEnvironmentVariable("ORDAVO_SCREENSHOT");
    ASSERT_FALSE(out.isEmpty()) << "ORDAVO_SCREENSHOT names the picture to write";
    // The installation's own pictures.
    const QString pictures = QStringLiteral(ORDAVO_TEST_SOURCE_DIR "/install/Imagens/");
    for (const QString& name : QDir(pictures).entryList(QDir::Files)) QFile::copy(pictures + name, FileDirImagens() + name);

    TOvApplyThemeObject& theme = ApplyTheme();
    theme.LoadThemeFromFile();
    const QString color = qEnvironmentVariable("ORDAVO_THEMECOLOR");
    if (!color.isEmpty()) theme.ThemeColor = TOvEnumHelper<TOvThemeColor>::StringToEnum(color);
    theme.StartTheme();

    // Built as the program's dialogs are: a client panel under the title bar and a button bar.
    QDialog dialog;
    dialog.resize(460, 330);
    auto* outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* client = new QWidget(&dialog);
    outer->addWidget(client, 1);
    auto* layout = new QVBoxLayout(client);
    auto* heading = new QLabel(QStringLiteral("Informe os dados do cliente"), client);
    SetControlTag(heading, sys_maketag({tagFont12, tagBold}));
    layout->addWidget(heading);
    auto* fields = new QFormLayout;
    auto* name = new QLineEdit(QStringLiteral("MARIA DA SILVA"), client);
    name->setObjectName("edNome");
    auto* cpf = new QLineEdit(QStringLiteral("123.456.789-09"), client);
    cpf->setObjectName("edCPF");
    auto* kind = new QComboBox(client);
    kind->addItems({QStringLiteral("CONSUMIDOR FINAL"), QStringLiteral("REVENDA")});
    auto* warning = new QLabel(QStringLiteral("Cadastro com pendências"), client);
    SetControlTag(warning, sys_maketag({tagTextRed, tagItalic}));
    fields->addRow(QStringLiteral("Nome:"), name);
    fields->addRow(QStringLiteral("CPF:"), cpf);
    fields->addRow(QStringLiteral("Tipo:"), kind);
    fields->addRow(QString(), warning);
    layout->addLayout(fields);
    layout->addWidget(new QCheckBox(QStringLiteral("Enviar por e-mail"), client));
    layout->addStretch(1);
    auto* bar = new QWidget(&dialog);
    auto* buttons = new QHBoxLayout(bar);
    outer->addWidget(bar);
    auto* ok = new TBCButton(bar);
    ok->setText(QStringLiteral("OK (F2)"));
    ok->setMinimumHeight(40);
    SetIcon(ok, 27, 24);
    auto* cancel = new TBCButton(bar);
    cancel->setText(QStringLiteral("CANCELAR (ESC)"));
    cancel->setMinimumHeight(40);
    SetIcon(cancel, 28, 24);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    theme.TitleBarCreate(&dialog, QStringLiteral("Cliente"), true);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    dialog.move(area.center() - QPoint(230, 165));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    name->setFocus();
    QTest::qWait(300);
    const QPixmap shot = dialog.screen()->grabWindow(0, dialog.x(), dialog.y(), dialog.width(), dialog.height());
    EXPECT_TRUE(shot.save(out));
    theme.EndTheme();
}

} // namespace
