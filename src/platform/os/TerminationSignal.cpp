#include "platform/os/TerminationSignal.h"

#include <QSocketNotifier>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

int g_termPipe[2] = {-1, -1};

void OnTermSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // a full pipe already holds a request
    [[maybe_unused]] const ssize_t n = write(g_termPipe[1], &byte, 1);
    errno = saved;
}

QtMessageHandler g_previousHandler = nullptr;
int g_displayLossCode = 1;
std::function<void(const QString&)> g_displayLossNote;

void DisplayLossHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        if (g_displayLossNote) g_displayLossNote(message);
        std::_Exit(g_displayLossCode);
    }
    if (g_previousHandler) g_previousHandler(type, context, message);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

bool InstallTerminationRequest(QObject* context, std::function<void()> onRequest)
{
    if (!context || !onRequest) return false;
    if (g_termPipe[0] < 0) {
        if (pipe(g_termPipe) != 0) return false;
        for (int fd : g_termPipe) {
            fcntl(fd, F_SETFD, FD_CLOEXEC);
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        }
    }
    auto* notifier = new QSocketNotifier(g_termPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onRequest = std::move(onRequest)] {
        char buffer[16];
        while (read(g_termPipe[0], buffer, sizeof buffer) > 0) {
        }
        onRequest();
    });
    struct sigaction action {};
    action.sa_handler = &OnTermSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return sigaction(SIGTERM, &action, nullptr) == 0;
}

void InstallDisplayLossEnd(int exitCode, std::function<void(const QString&)> note)
{
    g_displayLossCode = exitCode;
    g_displayLossNote = std::move(note);
    QtMessageHandler previous = qInstallMessageHandler(&DisplayLossHandler);
    if (previous != &DisplayLossHandler) g_previousHandler = previous;
}

} // namespace platform
