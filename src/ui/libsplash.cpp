#include "ui/libsplash.h"

#include "core/libfiles.h"
#include "core/liblog.h"
#include "platform/base/traced.h"
#include "ui/libInterface.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace ordavo {

namespace {

class TSplashWindow : public QWidget {
public:
    explicit TSplashWindow(const QImage& picture)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FPicture(picture)
    {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_DeleteOnClose, false);
        SetControlTag(this, tagOwnTheme);
        setWindowTitle(QString());
        setFixedSize(picture.size());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, FPicture);
    }

private:
    QImage FPicture;
};

QPointer<QWidget>& Splash()
{
    static QPointer<QWidget> splash;
    return splash;
}

bool& Shown()
{
    static bool shown = false;
    return shown;
}

} // namespace

void splash_start()
{
    platform::traced([&] {
        QString file;
        for (const char* name : {"splash.jpg", "splash.jpeg", "splash.gif", "splash.png"}) {
            const QString path = FileDirImagens() + QString::fromLatin1(name);
            if (QFileInfo(path).isFile()) {
                file = path;
                break;
            }
        }
        if (file.isEmpty()) return;
        const QImage picture = QImageReader(file).read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull()) return;
        auto* window = new TSplashWindow(picture);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            window->move(area.center() - QPoint(picture.width() / 2, picture.height() / 2));
        }
        window->show();
        Splash() = window;
        Shown() = true;
    });
}

void splash_finish()
{
    platform::traced([&] {
        if (!Shown()) return;
        if (QWidget* window = Splash().data()) {
            window->close();
            delete window;
        }
        Splash() = nullptr;
        Shown() = false;
    });
}

bool SplashShown()
{
    return Shown();
}

QWidget* SplashWindow()
{
    return Splash().data();
}

} // namespace ordavo
