#include "core/libApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ordavo;

namespace {

class LibApplication : public ::testing::Test {
protected:
    void TearDown() override { SetParams(QCoreApplication::arguments().mid(1)); }
};

TEST_F(LibApplication, DefaultParametersLeaveOutTheProgramPath)
{
    EXPECT_EQ(Params(), QCoreApplication::arguments().mid(1));
}

TEST_F(LibApplication, FindParamComparesWholeParametersInUpperCase)
{
    const struct {
        QStringList params;
        const char* word;
        bool found;
        int number;
    } cases[] = {
        {{"TOOLS"}, "tools", true, 1},
        {{"tools"}, "TOOLS", true, 1},
        {{"TOOLS2"}, "tools", false, -1},
        {{"/TOOLS"}, "tools", false, -1},
        {{"TOOLS", "AUTO"}, "AUTO", true, 2},
        {{"auto", "x", "AUTO"}, "Auto", true, 1},
        {{"DELAY=5", "pdv"}, "PDV", true, 2},
        {{}, "PDV", false, -1},
        {{"ação"}, "AÇÃO", true, 1},
    };
    for (const auto& c : cases) {
        SetParams(c.params);
        EXPECT_EQ(FindParam(c.word), c.found) << c.word << " in " << c.params.join(' ').toStdString();
        EXPECT_EQ(FindParamNumber(c.word), c.number) << c.word << " in " << c.params.join(' ').toStdString();
    }
}

TEST_F(LibApplication, WaitServesTimersAndLastsAtLeastTheTime)
{
    int fired = 0;
    QTimer::singleShot(5, [&] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    AppWait(60);
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_EQ(fired, 1);
}

TEST_F(LibApplication, WaitOfZeroOrLessMakesOnePass)
{
    for (int ms : {0, -5}) {
        bool ran = false;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { ran = true; }, Qt::QueuedConnection);
        AppWait(ms);
        EXPECT_TRUE(ran) << ms;
    }
}

} // namespace
