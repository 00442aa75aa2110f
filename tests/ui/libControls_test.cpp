#include "ui/libControls.h"

#include "dialog_driver.h"
#include "ui/libDialogs.h"
#include "ui/libKeyboard.h"
#include "ui_install.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using namespace ordavo;
using uitest::SeamScope;

namespace {

class Controls : public uitest::Install {
protected:
    void SetUp() override
    {
        uitest::Install::SetUp();
        auto* lay = new QVBoxLayout(&window);
        first = new QLineEdit(&window);
        memo = new QPlainTextEdit(&window);
        last = new QLineEdit(&window);
        lay->addWidget(first);
        lay->addWidget(memo);
        lay->addWidget(last);
        window.resize(1000, 500);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    QLineEdit* first = nullptr;
    QPlainTextEdit* memo = nullptr;
    QLineEdit* last = nullptr;
};

TEST_F(Controls, CtrlShiftArrowsStepThroughWindowSizes)
{
    SeamScope seam;
    const QScreen* s = window.screen();
    const int taskBar = s->geometry().height() - s->availableGeometry().height();
    struct Case {
        int Width;
        int Key;
        QSize Size;
    };
    for (const Case& c : {Case{1000, vkDown, {960, 640}}, Case{1920, vkUp, {2160, 1440}}, Case{700, vkUp, {2160, 1440}},
                          Case{800, vkDown, {800, 600}}}) {
        window.resize(c.Width, 500);
        int key = c.Key;
        ProcessKeyDown(nullptr, key, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(window.size(), QSize(c.Size.width(), c.Size.height() - taskBar)) << c.Width;
        EXPECT_EQ(DialogTestShown().last().Message,
                  QStringLiteral("%1 x %2").arg(c.Size.width()).arg(c.Size.height() - taskBar));
        EXPECT_FALSE(ProcessKeyDownBusy());
    }
}

TEST_F(Controls, DeleteClearsOnlyDropDownLists)
{
    QComboBox list, free;
    free.setEditable(true);
    for (QComboBox* c : {&list, &free}) {
        c->addItems({QStringLiteral("A"), QStringLiteral("B")});
        c->setCurrentIndex(1);
    }
    int key = vkDelete;
    ProcessKeyDown(&free, key, {});
    EXPECT_EQ(key, vkDelete);
    EXPECT_EQ(free.currentIndex(), 1);
    ProcessKeyDown(&list, key, {});
    EXPECT_EQ(key, 0);
    EXPECT_EQ(list.currentIndex(), -1);
}

TEST_F(Controls, DatePickerKeys)
{
    TOvDateTimePicker date(TOvDateTimePicker::dtkDate, nullptr);
    int key = 84; // T
    ProcessKeyDown(&date, key, {});
    EXPECT_EQ(key, 0);
    EXPECT_EQ(date.Value().date(), QDate::currentDate());
    date.SetValue(QDateTime(QDate(2026, 1, 31), QTime(0, 0)));
    key = vkAdd;
    ProcessKeyDown(&date, key, {});
    EXPECT_EQ(date.Value().date(), QDate(2026, 2, 1));
    key = vkDelete;
    ProcessKeyDown(&date, key, {});
    EXPECT_TRUE(date.IsEmpty());

    TOvDateTimePicker time(TOvDateTimePicker::dtkTime, nullptr);
    time.SetValue(QDateTime(QDate(1899, 12, 30), QTime(10, 15)));
    key = vkSubtract;
    ProcessKeyDown(&time, key, {});
    EXPECT_EQ(time.Value().time(), QTime(9, 15));

    TOvDateTimePicker locked(TOvDateTimePicker::dtkDate, nullptr);
    locked.setReadOnly(true);
    key = 84;
    ProcessKeyDown(&locked, key, {});
    EXPECT_EQ(key, 84);
    EXPECT_TRUE(locked.IsEmpty());
}

TEST_F(Controls, HolidayListOfTheMonth)
{
    SeamScope seam;
    TOvDateTimePicker date(TOvDateTimePicker::dtkDate, nullptr);
    date.SetValue(QDateTime(QDate(2026, 12, 10), QTime(0, 0)));
    int key = 70; // F
    ProcessKeyDown(&date, key, {});
    EXPECT_EQ(key, 0);
    ASSERT_EQ(DialogTestShown().size(), 1);
    EXPECT_TRUE(DialogTestShown()[0].Message.startsWith(QStringLiteral("FERIADOS DE ")));
    EXPECT_TRUE(DialogTestShown()[0].Message.contains(QStringLiteral("25/12/2026")));
}

TEST_F(Controls, EnterAsTabLeavesMemosAlone)
{
    memo->setFocus();
    QChar key(13);
    EnterAsTab(key);
    EXPECT_EQ(key, QChar(13));
    first->setFocus();
    EnterAsTab(key);
    EXPECT_EQ(key, QChar(0));
    EXPECT_TRUE(memo->hasFocus());
}

TEST_F(Controls, ScreenEditorOpensOnlyWithTheDayCode)
{
    SeamScope seam;
    QWidget* opened = nullptr;
    SetScreenEditorHandler([&](QWidget* w) { opened = w; });
    const QString code = ScreenEditCode(QDate::currentDate());
    EXPECT_EQ(code.size(), 8);
    EXPECT_NE(code, ScreenEditCode(QDate::currentDate().addDays(1)));

    DialogTestAnswer(mrOk, QStringLiteral("00000000") == code ? QStringLiteral("11111111") : QStringLiteral("00000000"));
    int key = 69;
    ProcessKeyDown(first, key, Qt::ControlModifier);
    EXPECT_EQ(opened, nullptr);
    EXPECT_EQ(DialogTestShown().last().Caption, QStringLiteral("Edição de Tela"));

    DialogTestAnswer(mrOk, code);
    ProcessKeyDown(first, key, Qt::ControlModifier);
    EXPECT_EQ(opened, &window);
    SetScreenEditorHandler({});
}

} // namespace
