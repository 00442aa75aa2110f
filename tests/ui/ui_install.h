#pragma once
// A throw-away installation for the screen-kit tests (folders under a temporary root, error
// dialogs collected), plus small picture helpers.
#include "support/temp_install.h"

#include <QColor>
#include <QImage>
#include <QPainter>

namespace uitest {

using Install = testsupport::TempInstall;

// A picture of the size whose left/top tenth is red, middle green and right/bottom tenth blue
// (bands across the longer side), so that a cut from the middle shows only green.
inline QImage Bands(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter p(&image);
    if (width >= height) {
        p.fillRect(0, 0, width / 10, height, Qt::red);
        p.fillRect(width - width / 10, 0, width / 10, height, Qt::blue);
    } else {
        p.fillRect(0, 0, width, height / 10, Qt::red);
        p.fillRect(0, height - height / 10, width, height / 10, Qt::blue);
    }
    return image;
}

inline bool IsGreenish(const QColor& c)
{
    return c.green() > 200 && c.red() < 60 && c.blue() < 60;
}

} // namespace uitest
