#include "ui/libInterface.h"
#include "ui/libsounds.h"
#include "ui/libsplash.h"
#include "ui_install.h"

#include <QWidget>

using namespace ordavo;

namespace {

class SplashTest : public uitest::Install {
protected:
    void TearDown() override
    {
        splash_finish();
        uitest::Install::TearDown();
    }
    void PutPicture(const QString& name, QSize size, const char* format)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30, 128));
        ASSERT_TRUE(image.save(FileDirImagens() + name, format));
    }
};

TEST_F(SplashTest, NoPictureShowsNothing)
{
    splash_start();
    EXPECT_FALSE(SplashShown());
    EXPECT_EQ(SplashWindow(), nullptr);
    splash_finish();
    EXPECT_FALSE(SplashShown());
}

TEST_F(SplashTest, TheFirstPictureInOrderIsShownAndFinishRemovesIt)
{
    PutPicture("splash.png", {120, 60}, "PNG");
    // Qt writes no GIF: a hand-made one, an 80 x 40 screen with one pixel drawn.
    Put(FileDirImagens() + "splash.gif",
        QByteArray("GIF89a\x50\x00\x28\x00\x80\x00\x00"
                   "\x00\x00\x00\xff\xff\xff"
                   "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                   "\x02\x02\x44\x01\x00\x3b",
                   6 + 7 + 6 + 10 + 6));
    splash_start();
    ASSERT_TRUE(SplashShown());
    QWidget* window = SplashWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->size(), QSize(80, 40));  // the GIF comes before the PNG
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(ControlTag(window), tagOwnTheme);
    splash_finish();
    EXPECT_FALSE(SplashShown());
    EXPECT_EQ(SplashWindow(), nullptr);
}

TEST_F(SplashTest, MissingSoundIsSilent)
{
    snd_play(QStringLiteral("alert.wav"));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
