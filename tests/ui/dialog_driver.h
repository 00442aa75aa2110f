#pragma once
// Drives a window shown modally: the script runs on the window once it is up (key clicks, reads),
// and a watchdog closes whatever is still open after a few seconds so that a failing test never
// hangs.
#include "ui/libForms.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace uitest {

template <class Open>
auto WithModal(const std::function<void(QWidget* window)>& script, Open open)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ran) return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        ran = true;
        poll.stop();
        script(w);
    });
    poll.start();
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        while (QWidget* w = QApplication::activeModalWidget()) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(ordavo::mrCancel);
            else w->close();
        }
    });
    watchdog.start(3000);
    return open();
}

inline ordavo::TOvForm* FormOf(QWidget* window)
{
    auto* w = dynamic_cast<ordavo::TOvFormWindow*>(window);
    return w ? w->Owner() : nullptr;
}

// Turns the dialog test seam on for one test.
struct SeamScope {
    SeamScope() { ordavo::DialogTestBegin(); }
    ~SeamScope() { ordavo::DialogTestEnd(); }
};

} // namespace uitest
