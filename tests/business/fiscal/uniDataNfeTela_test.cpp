// The NF-e edit screen driven through its real widgets: a new note shows its pages with the
// defaults filled, the model typed as 65 switches to the NFC-e series when the field is left, and
// the saved note keeps the NFC-e print type. A picture of the first page is written for a person to
// look at (ORDAVO_SCREENSHOT names the folder).
#include "case/formCaseInput.h"
#include "nfe_db.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

using namespace ordavo;

namespace {

class NfeTela : public nfetest::NfeDbTest {};

TEST_F(NfeTela, NewNoteInTheEditScreen)
{
    Ajuste(QStringLiteral("cfgSerieNfce"), QStringLiteral("4"));
    const QString pasta = qEnvironmentVariable("ORDAVO_SCREENSHOT", tmp.filePath(QStringLiteral("screenshots")));
    ASSERT_TRUE(QDir().mkpath(pasta));
    QStringList paginas;
    DialogTestAnswer([&](TOvForm& form) {
        auto& tela = dynamic_cast<TfrCaseInput&>(form);
        tela.Form->show();
        QApplication::setActiveWindow(tela.Form);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(tela.Form));
        for (int i = 0; i < tela.FPageControl->count(); ++i) paginas << tela.FPageControl->tabText(i);
        EXPECT_EQ(nfe->GetValueStr(QStringLiteral("NFE_ESTADOATUAL")), QStringLiteral("itemCriado"));
        EXPECT_TRUE(tela.Form->grab().save(pasta + QStringLiteral("/nfe-edicao-1.png")));
        EXPECT_TRUE(DialogTestSetValue(form, QStringLiteral("ctNFE_IDE_MOD"), QStringLiteral("65")));
        TCaseField* modelo = nfe->FieldByName(QStringLiteral("NFE_IDE_MOD"));
        nfe->DoEvent(modelo->GetID(), TCaseEventCode::cevControlExit, cepAfter, modelo);
        EXPECT_EQ(nfe->GetValueStr(QStringLiteral("NFE_IDE_SERIE")), QStringLiteral("4"));
        return mrOk;
    });
    EXPECT_TRUE(nfe->ExecuteInsert());
    EXPECT_TRUE(paginas.contains(QStringLiteral("Identificação")) || paginas.contains(QStringLiteral("IDENTIFICAÇÃO")))
        << paginas.join(u',').toStdString();
    EXPECT_EQ(Value(QStringLiteral("SELECT NFE_IDE_MOD || ' ' || NFE_IDE_TPIMP FROM NFE")), QStringLiteral("65 tiNFCe"));
}

} // namespace
