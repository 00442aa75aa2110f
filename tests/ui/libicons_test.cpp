#include "ui/BCControls.h"
#include "ui/libicons.h"
#include "ui_install.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace ordavo;

namespace {

class IconsTest : public uitest::Install {
protected:
    void PutPicture(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(FileDirImagens() + name));
    }
    void PutText(const QString& name, const QString& text) { Put(FileDirImagens() + name, text.toUtf8()); }
};

TEST_F(IconsTest, FileNamesByIndex)
{
    const QString folder = FileDirImagens();
    EXPECT_EQ(IconFileName(0), folder + "msg_info.png");
    EXPECT_EQ(IconFileName(27), folder + "icon_ok.png");
    EXPECT_EQ(IconFileName(84), folder + "button_customer.png");
    EXPECT_EQ(IconFileName(107), folder + "button_party.png");
    EXPECT_EQ(IconFileName(139), folder + "pdvAviso.png");
    EXPECT_EQ(IconFileName(141), folder + "checkout_barcode.png");
    EXPECT_EQ(IconFileName(155), folder + "checkout_menutef.svg");
    for (int index : {140, -1, 156}) EXPECT_EQ(IconFileName(index), folder) << index;
}

TEST_F(IconsTest, MissingFilesAndIndex140LeaveTheControlAlone)
{
    QPushButton button;
    SetIcon(&button, 27, 0);   // no icon_ok.png
    SetIcon(&button, 140, 0);  // the folder itself
    EXPECT_TRUE(button.icon().isNull());
    SetIcon(nullptr, 27, 0);
}

TEST_F(IconsTest, ButtonsMenuItemsAndImagesTakeThePicture)
{
    PutPicture("icon_ok.png", {32, 24});
    QPushButton button;
    SetIcon(&button, 27, 0);
    ASSERT_FALSE(button.icon().isNull());
    EXPECT_EQ(button.iconSize(), QSize(32, 24));

    QAction item(QStringLiteral("Salvar"));
    SetIcon(&item, 27, 16);
    ASSERT_FALSE(item.icon().isNull());
    EXPECT_EQ(item.icon().availableSizes().value(0), QSize(16, 12));

    QLabel image;
    SetIcon(&image, 27, 16);  // an image shows the file at its own size
    EXPECT_EQ(image.pixmap().size(), QSize(32, 24));
}

TEST_F(IconsTest, SvgViewerShowsTheFileAndTakesANewFillColour)
{
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
        "<rect fill=\"#123456\" width=\"5\" height=\"5\"/><rect fill=\"#123456\" x=\"5\" width=\"5\" height=\"5\"/></svg>");
    PutText("checkout_barcode.svg", svg);
    TBCSVGViewer viewer;
    SetIcon(&viewer, 149, 0);
    EXPECT_EQ(viewer.SVGString(), svg);

    SetSvgFillColor(&viewer, QColor(255, 0, 0));
    QString expected = svg;
    expected.replace(expected.indexOf("#123456"), 7, "#FF0000");  // only the first one
    EXPECT_EQ(viewer.SVGString(), expected);

    const QString plain = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>");
    viewer.SetSVGString(plain);
    SetSvgFillColor(&viewer, QColor(255, 0, 0));
    EXPECT_EQ(viewer.SVGString(), plain);

    QPushButton other;  // not an SVG viewer: nothing happens
    SetSvgFillColor(&other, QColor(255, 0, 0));
}

} // namespace
