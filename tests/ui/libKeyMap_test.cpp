#include "ui/libKeyMap.h"

#include "core/libinifile.h"
#include "dialog_driver.h"
#include "ui/libDialogs.h"
#include "ui/libKeyboard.h"
#include "ui_install.h"

#include <QCheckBox>
#include <QComboBox>

using namespace ordavo;
using uitest::SeamScope;

namespace {

class KeyMap : public uitest::Install {
protected:
    void SetUp() override
    {
        uitest::Install::SetUp();
        KeyListStart();
        KeyListAdd(QStringLiteral("F2"), QStringLiteral("Finalizar venda"), QStringLiteral("finalizar"));
        KeyListAdd(QStringLiteral("CTRL+F5"), QStringLiteral("Cancelar item"), QStringLiteral("cancelaritem"));
        KeyListAdd(QStringLiteral("F8"), QStringLiteral("Consultar preço"), QStringLiteral("consultar"));
    }
    void TearDown() override
    {
        KeyListFinish();
        uitest::Install::TearDown();
    }
    const QString file = QStringLiteral("atalhospdv.ini");
};

TEST_F(KeyMap, KeyEventsGiveCombinationTexts)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
    struct Case {
        int Key;
        Qt::KeyboardModifiers Shift;
        const char* Text;
    };
    for (const Case& c : {Case{113, all, "SHIFT+ALT+CTRL+F2"}, Case{116, Qt::ControlModifier, "CTRL+F5"},
                          Case{119, {}, "F8"}, Case{56, Qt::ShiftModifier, "*"}, Case{56, {}, "8"},
                          Case{104, {}, "8"}, Case{107, {}, "+"}, Case{189, {}, "-"}, Case{193, {}, "/"},
                          Case{220, {}, "]"}, Case{221, {}, "["}, Case{226, {}, "\\"}, Case{65, Qt::AltModifier, "ALT+A"}})
        EXPECT_EQ(KeyListToString(c.Key, c.Shift), QString::fromUtf8(c.Text)) << c.Key;

    // From Qt's key events, as a screen receives them.
    EXPECT_EQ(KeyListToString(KeyVirtualCode(Qt::Key_F2, all), all), QStringLiteral("SHIFT+ALT+CTRL+F2"));
    EXPECT_EQ(KeyListToString(KeyVirtualCode(Qt::Key_Asterisk, Qt::ShiftModifier), Qt::ShiftModifier), QStringLiteral("*"));
    EXPECT_EQ(KeyListToString(KeyVirtualCode(Qt::Key_8, Qt::KeypadModifier), Qt::KeypadModifier), QStringLiteral("8"));
}

TEST_F(KeyMap, FileKeepsAssignmentsAndMissingOnesKeepTheirDefault)
{
    IniSaveString(file, QStringLiteral("keymap"), QStringLiteral("consultar"), QStringLiteral("ALT+C"));
    KeyListLoadFromFile(file);
    EXPECT_EQ(KeyListFindNomeFuncao(QStringLiteral("CONSULTAR"))->Tecla, QStringLiteral("ALT+C"));
    EXPECT_EQ(KeyListFindNomeFuncao(QStringLiteral("finalizar"))->Tecla, QStringLiteral("F2"));
    EXPECT_EQ(KeyListFindTeclaAtual(QStringLiteral("ALT+C"))->Descricao, QStringLiteral("Consultar preço"));
    EXPECT_EQ(KeyListFindTeclaAtual(QStringLiteral("alt+c")), nullptr);
    EXPECT_EQ(KeyListFindDescricao(QStringLiteral("cancelar ITEM"))->NomeFuncao, QStringLiteral("cancelaritem"));

    SeamScope seam;
    DialogTestAnswer(mrYes);
    KeyListRestoreDefaults(file);
    EXPECT_EQ(IniLoadString(file, QStringLiteral("keymap"), QStringLiteral("consultar"), QString()), QStringLiteral("F8"));
    EXPECT_EQ(DialogTestShown().last().Message, QStringLiteral("Deseja restaurar a configuração padrão de atalhos?"));
}

// Chooses an action, the modifiers and a key in the dialog as a person would.
int Choose(TOvForm& f, const QString& action, bool ctrl, bool alt, bool shift, const QString& key)
{
    DialogTestSetValue(f, QStringLiteral("cbfuncao"), action);
    static_cast<QCheckBox*>(f.GetControl(QStringLiteral("ckctrl")))->setChecked(ctrl);
    static_cast<QCheckBox*>(f.GetControl(QStringLiteral("ckalt")))->setChecked(alt);
    static_cast<QCheckBox*>(f.GetControl(QStringLiteral("ckshift")))->setChecked(shift);
    auto* tecla = static_cast<QComboBox*>(f.GetControl(QStringLiteral("cbtecla")));
    tecla->setCurrentIndex(-1);
    tecla->setCurrentIndex(tecla->findText(key));
    return mrOk;
}

TEST_F(KeyMap, DialogAssignsAndRefusesATakenCombination)
{
    SeamScope seam;
    KeyListSaveToFile(file);
    QStringList keys;
    QString capturedKey;
    bool capturedCtrl = false;
    DialogTestAnswer([&](TOvForm& f) {
        auto* tecla = static_cast<QComboBox*>(f.GetControl(QStringLiteral("cbtecla")));
        for (int i = 0; i < tecla->count(); ++i) keys << tecla->itemText(i);
        DialogTestSetValue(f, QStringLiteral("cbfuncao"), QStringLiteral("Cancelar item"));
        capturedKey = tecla->currentText();
        capturedCtrl = f.GetValueBool(QStringLiteral("ckctrl"));
        Choose(f, QStringLiteral("Finalizar venda"), true, false, false, QStringLiteral("F5")); // taken
        Choose(f, QStringLiteral("Consultar preço"), true, true, true, QStringLiteral("F2"));
        Choose(f, QStringLiteral("Cancelar item"), true, false, false, QStringLiteral("F5")); // its own
        return mrOk;
    });
    TFormKeyMap dialog;
    dialog.FileName = file;
    dialog.AddAllAutorizedKeys();
    dialog.RemoveAutorizedKey(QStringLiteral("f2"));
    dialog.RemoveAutorizedKey(QStringLiteral("X"));
    dialog.AutorizedKeys += QStringLiteral("F2\r\n");
    dialog.Execute();

    EXPECT_EQ(keys.size(), 4 + 26 + 3 + 12 - 1);
    EXPECT_FALSE(keys.contains(QStringLiteral("X")));
    EXPECT_EQ(capturedKey, QStringLiteral("F5"));
    EXPECT_TRUE(capturedCtrl);
    QStringList errors;
    for (const TDialogShown& s : DialogTestShown())
        if (s.Kind == dkError) errors << s.Message;
    EXPECT_EQ(errors, QStringList{QStringLiteral("A função \"Cancelar item\" já está usando esta tecla ou combinação!\r\n"
                                                 "Utilize outra tecla ou combinação!")});
    EXPECT_TRUE(dialog.Accepted);
    EXPECT_EQ(KeyListFindNomeFuncao(QStringLiteral("finalizar"))->Tecla, QStringLiteral("F2"));
    EXPECT_EQ(KeyListFindNomeFuncao(QStringLiteral("consultar"))->Tecla, QStringLiteral("SHIFT+ALT+CTRL+F2"));
    EXPECT_EQ(IniLoadString(file, QStringLiteral("keymap"), QStringLiteral("consultar"), QString()),
              QStringLiteral("SHIFT+ALT+CTRL+F2"));
    EXPECT_EQ(DialogTestShown().first().Caption, QStringLiteral("Configurar Atalhos"));
}

TEST_F(KeyMap, CancellingTheDialogReloadsTheFile)
{
    SeamScope seam;
    KeyListSaveToFile(file);
    DialogTestAnswer([](TOvForm& f) {
        Choose(f, QStringLiteral("Consultar preço"), false, false, false, QStringLiteral("P"));
        return mrCancel;
    });
    TFormKeyMap dialog;
    dialog.FileName = file;
    dialog.AddAllAutorizedKeys();
    dialog.Execute();
    EXPECT_FALSE(dialog.Accepted);
    EXPECT_EQ(KeyListFindNomeFuncao(QStringLiteral("consultar"))->Tecla, QStringLiteral("F8"));
}

} // namespace
