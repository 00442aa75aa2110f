// The NF-e edit screen driven through its real widgets: a new note shows its pages with the
// defaults filled, and a note whose model is typed as 65 is saved with the NFC-e print type. A picture of the first page is written for a person to
// look at (ORDAVO_SCREENSHOT names the folder).
#include "case/formCaseInput.h"
#include "nfe_db.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace ordavo;

namespace {

class NfeTela : public nfetest::NfeDbTest {};

TEST_F(NfeTela, NewNoteInTheEditScreen)
{
    const QString pasta = qEnvironmentVariable("ORDAVO_SCREENSHOT", tmp.filePath(QStringLiteral("screenshots")));
    ASSERT_TRUE(QDir().mkpath(pasta));
    QStringList paginas;
    DialogTestAnswer([&](TOvForm& form) {
        auto& tela = dynamic_cast<TfrCaseInput&>(form);
        tela.Form->show();
        QApplication::setActiveWindow(tela.Form);
        // a virtual X server without a window manager shows the window without activating it
        if (QGuiApplication::platformName() == u"offscreen") EXPECT_TRUE(QTest::qWaitForWindowActive(tela.Form));
        else EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.Form));
        for (int i = 0; i < tela.FPageControl->count(); ++i) paginas << tela.FPageControl->tabText(i);
        EXPECT_EQ(nfe->GetValueStr(QStringLiteral("NFE_ESTADOATUAL")), QStringLiteral("itemCriado"));
        EXPECT_TRUE(tela.Form->grab().save(pasta + QStringLiteral("/nfe-edicao-1.png")));
        const int identificacao = int(paginas.indexOf(QStringLiteral("IDENTIFICAÇÃO")));
        EXPECT_GE(identificacao, 0) << paginas.join(u',').toStdString();
        tela.FPageControl->setCurrentIndex(identificacao);
        QApplication::processEvents();
        EXPECT_TRUE(tela.Form->grab().save(pasta + QStringLiteral("/nfe-edicao-2.png")));
        // the model typed as a person types it, then the field left with the tab key
        auto* modelo = tela.Form->findChild<QLineEdit*>(QStringLiteral("ctNFE_IDE_MOD"));
        EXPECT_NE(modelo, nullptr);
        if (modelo) {
            modelo->setFocus();
            modelo->selectAll();
            QTest::keyClicks(modelo, QStringLiteral("65"));
            QTest::keyClick(modelo, Qt::Key_Tab);
        }
        EXPECT_EQ(nfe->GetValueStr(QStringLiteral("NFE_IDE_MOD")), QStringLiteral("65"));
        return mrOk;
    });
    EXPECT_TRUE(nfe->ExecuteInsert());
    EXPECT_EQ(Value(QStringLiteral("SELECT NFE_IDE_MOD || ' ' || NFE_IDE_TPIMP FROM NFE")), QStringLiteral("65 tiNFCe"));
}

} // namespace
