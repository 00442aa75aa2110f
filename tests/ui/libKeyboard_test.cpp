#include "ui/libKeyboard.h"

#include "ui_install.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace ordavo;

namespace {

TEST(KeyCodes, EveryKeyOfTheLayoutRoundTripsThroughQtKeys)
{
    QWidget owner;
    TOvKeyboardPanel panel(&owner);
    for (QPushButton* key : panel.Keys()) {
        const int code = key->property("HelpKeyword").toInt();
        if (code == 999) continue;
        for (bool shift : {false, true}) {
            int qtKey = 0;
            QString text;
            ASSERT_TRUE(KeyFromVirtualCode(code, shift, false, qtKey, text)) << code;
            const Qt::KeyboardModifiers mods = (code >= 96 && code <= 111) ? Qt::KeypadModifier : Qt::NoModifier;
            EXPECT_EQ(KeyVirtualCode(qtKey, mods), code) << code << " shift " << shift;
        }
    }
}

TEST(KeyCodes, AbntCharacters)
{
    struct Case {
        int Code;
        bool Shift;
        const char* Text;
    };
    for (const Case& c : {Case{186, false, "ç"}, Case{186, true, "Ç"}, Case{191, true, ":"}, Case{193, true, "?"},
                          Case{192, true, "\""}, Case{220, false, "]"}, Case{221, true, "{"}, Case{222, true, "^"},
                          Case{226, true, "|"}, Case{50, true, "@"}, Case{56, true, "*"}, Case{65, false, "a"}}) {
        int key = 0;
        QString text;
        ASSERT_TRUE(KeyFromVirtualCode(c.Code, c.Shift, false, key, text));
        EXPECT_EQ(text, QString::fromUtf8(c.Text)) << c.Code;
    }
}

class OnScreenKeyboard : public uitest::Install {
protected:
    void SetUp() override
    {
        uitest::Install::SetUp();
        form.resize(1024, 600);
        edit = new QLineEdit(&form);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        edit->setFocus();
    }
    void Press(TOvKeyboard& kb, const QString& caption)
    {
        QPushButton* key = kb.Panel->FindButton(caption);
        ASSERT_NE(key, nullptr) << caption.toStdString();
        key->click();
        QCoreApplication::processEvents();
    }
    QWidget form;
    QLineEdit* edit = nullptr;
};

TEST_F(OnScreenKeyboard, TypesIntoTheFocusedFieldWithShiftAndCaps)
{
    TOvKeyboard kb;
    kb.Form = &form;
    kb.Execute();
    ASSERT_TRUE(kb.Shown);
    EXPECT_EQ(kb.Panel->Keys().size(), 90);
    Press(kb, QStringLiteral("A"));
    Press(kb, QStringLiteral("SHIFT"));
    EXPECT_TRUE(kb.Panel->ShiftOn);
    EXPECT_TRUE(kb.Panel->FindButton(QStringLiteral("SHIFT"))->property("KeyOn").toBool());
    Press(kb, QStringLiteral("A"));
    Press(kb, QStringLiteral("1")); // SHIFT stays down
    Press(kb, QStringLiteral("SHIFT"));
    EXPECT_FALSE(kb.Panel->FindButton(QStringLiteral("SHIFT"))->property("KeyOn").toBool());
    Press(kb, QStringLiteral("CAPS"));
    Press(kb, QStringLiteral("Ç"));
    Press(kb, QStringLiteral("CAPS"));
    Press(kb, QStringLiteral("Ç"));
    Press(kb, QString()); // space bar
    Press(kb, QStringLiteral("? /"));
    Press(kb, QStringLiteral("BACKSPACE"));
    EXPECT_EQ(edit->text(), QStringLiteral("aA!Çç "));
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(OnScreenKeyboard, CloseKeyHidesAndTheNextShowingStartsClean)
{
    TOvKeyboard kb;
    kb.Form = &form;
    kb.Execute();
    Press(kb, QStringLiteral("CTRL"));
    EXPECT_TRUE(kb.Panel->CtrlOn);
    Press(kb, QStringLiteral("FECHAR"));
    EXPECT_FALSE(kb.Shown);
    EXPECT_FALSE(kb.Panel->isVisible());
    kb.Execute();
    EXPECT_TRUE(kb.Shown);
    EXPECT_FALSE(kb.Panel->CtrlOn);
    EXPECT_FALSE(kb.Panel->ShiftOn);
    EXPECT_EQ(kb.Panel->FindButton(QString())->toolTip(), QStringLiteral("ESPAÇO"));
}

TEST_F(OnScreenKeyboard, PlacementFollowsTheFormWidth)
{
    struct Case {
        int Width;
        QRect Panel;
        bool Scaled;
    };
    for (const Case& c : {Case{1024, QRect(92, 600 - 279, 932, 279), false}, Case{932, QRect(0, 600 - 279, 932, 279), false},
                          Case{800, QRect(0, 600 - 239, 800, 239), true}}) {
        form.resize(c.Width, 600);
        TOvKeyboard kb;
        kb.Form = &form;
        kb.Execute();
        EXPECT_EQ(kb.Panel->geometry(), c.Panel) << c.Width;
        EXPECT_EQ(kb.Panel->Scaled, c.Scaled);
        if (c.Scaled) {
            EXPECT_GE(kb.Panel->KeyFontSize, 9);
        }
    }
    TOvKeyboard none;
    none.Form = nullptr;
    none.Execute();
    EXPECT_FALSE(none.Shown);
    EXPECT_EQ(none.Panel, nullptr);
}

} // namespace
