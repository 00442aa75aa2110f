#include "ui/libEncerra.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ordavo {

namespace {

struct TEncerraState {
    bool Ending = false;
    int Code = 0;
    QPointer<QTimer> Timer;
};

TEncerraState& EncerraState()
{
    static TEncerraState state;
    return state;
}

// One pass: the modal windows, then the windows, then the loops.
void EncerraPasso()
{
    TEncerraState& s = EncerraState();
    for (int guard = 0; guard < 64; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) break;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
        else modal->hide();
        if (QApplication::activeModalWidget() == modal) modal->hide();
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
    QCoreApplication::exit(s.Code);
}

} // namespace

void ApplicationRequestEnd(int code)
{
    TEncerraState& s = EncerraState();
    s.Code = code;
    s.Ending = true;
    if (!qApp || s.Timer) return;
    // Repeated while the program is still in some loop: code that goes on after a closed window
    // may open another one before it gets back to the main loop.
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, qApp, &EncerraPasso);
    s.Timer = timer;
    timer->start();
    QTimer::singleShot(0, qApp, &EncerraPasso);
}

bool ApplicationEnding()
{
    return EncerraState().Ending;
}

void ApplicationEndDone()
{
    TEncerraState& s = EncerraState();
    delete s.Timer.data();
    s.Ending = false;
    s.Code = 0;
}

} // namespace ordavo
