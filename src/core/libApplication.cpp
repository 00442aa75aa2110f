#include "core/libApplication.h"

#include "core/liblog.h"
#include "platform/base/traced.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <optional>

namespace ordavo {

namespace {

struct ParamState {
    QMutex lock;
    std::optional<QStringList> params; // unset: the application's own arguments
};

ParamState& State()
{
    static ParamState s;
    return s;
}

} // namespace

void SetParams(const QStringList& params)
{
    QMutexLocker g(&State().lock);
    State().params = params;
}

QStringList Params()
{
    {
        QMutexLocker g(&State().lock);
        if (State().params) return *State().params;
    }
    if (!QCoreApplication::instance()) return {};
    return QCoreApplication::arguments().mid(1);
}

bool FindParam(const QString& word)
{
    return platform::traced(false, [&] { return FindParamNumber(word) > 0; });
}

int FindParamNumber(const QString& word)
{
    return platform::traced(-1, [&] {
        const QString wanted = word.toUpper();
        const QStringList params = Params();
        for (qsizetype i = 0; i < params.size(); ++i)
            if (params.at(i).toUpper() == wanted) return int(i + 1);
        return -1;
    });
}

void AppWait(int milliseconds)
{
    platform::traced([&] {
        QElapsedTimer clock; // monotonic, 64-bit: unaffected by the tick counter's wrap
        clock.start();
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(1);
        } while (clock.elapsed() < milliseconds);
    });
}

} // namespace ordavo
