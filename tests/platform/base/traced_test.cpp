#include "platform/base/traced.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct Recorder : TraceSink {
    QStringList lines;
    bool entriesEnabled() const override { return true; }
    void enter(const QString& u, int, const QString& r) override { lines << "enter " + u + " " + r; }
    void leave(const QString& u, int, const QString& r) override { lines << "leave " + u + " " + r; }
    void error(const QString& u, int, const QString& r, const QString& m) override
    {
        lines << "error " + u + " " + r + " " + m;
    }
};

struct Widget {
    int Compute(bool fail)
    {
        return traced(-1, [&] {
            if (fail) throw Exception(QStringLiteral("falhou"));
            return 42;
        });
    }
};
} // namespace

TEST(Traced, EnterLeaveAndErrorInOrderWithFallback)
{
    Recorder rec;
    SetTraceSink(&rec);
    Widget w;
    EXPECT_EQ(w.Compute(false), 42);
    EXPECT_EQ(w.Compute(true), -1);
    SetTraceSink(nullptr);
    const QStringList expected{
        "enter traced_test.cpp Widget.Compute", "leave traced_test.cpp Widget.Compute",
        "enter traced_test.cpp Widget.Compute", "leave traced_test.cpp Widget.Compute",
        "error traced_test.cpp Widget.Compute falhou"};
    EXPECT_EQ(rec.lines, expected);
}

TEST(Traced, AbortIsSwallowedWithItsRunTimeMessage)
{
    Recorder rec;
    SetTraceSink(&rec);
    bool reached = false;
    traced([&] {
        Abort();
        reached = true;
    });
    SetTraceSink(nullptr);
    EXPECT_FALSE(reached);
    ASSERT_EQ(rec.lines.size(), 3);
    EXPECT_TRUE(rec.lines.last().endsWith("Operation aborted"));
}
