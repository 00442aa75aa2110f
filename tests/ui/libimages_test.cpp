#include "ui/libimages.h"
#include "ui_install.h"

#include "platform/data/MemDataset.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

using namespace ordavo;

namespace {

class ImagesTest : public uitest::Install {
protected:
    QString Save(const QImage& image, const QString& name)
    {
        const QString path = root + name;
        EXPECT_TRUE(image.save(path));
        return path;
    }
    static QSize SizeOf(const QString& path) { return QImageReader(path).size(); }
};

TEST_F(ImagesTest, ResizeToASquareCutsTheMiddleOfTheScaledPicture)
{
    // A wide picture is stretched to 135 x 90 and its middle kept; a tall one is scaled to 90 x 180
    // and cut 45 pixels from the top. Either way the red and blue edges fall outside.
    struct Case {
        QSize source;
        QString name;
    } cases[] = {{{1000, 500}, "foto.jpg"}, {{500, 1000}, "alta.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = Save(uitest::Bands(c.source.width(), c.source.height()), c.name);
        ImageResize(path, QStringLiteral("_pdv"), 90, 1);
        const QString out = root + QFileInfo(c.name).completeBaseName() + "_pdv." + QFileInfo(c.name).suffix();
        const QImage result(out);
        ASSERT_FALSE(result.isNull());
        EXPECT_EQ(result.size(), QSize(90, 90));
        for (QPoint p : {QPoint(0, 0), QPoint(89, 0), QPoint(0, 89), QPoint(89, 89), QPoint(45, 45)})
            EXPECT_TRUE(uitest::IsGreenish(result.pixelColor(p))) << p.x() << "," << p.y();
    }
}

TEST_F(ImagesTest, ResizeToASquarePinsTheStretchAndTheCropOffset)
{
    // Dark up to 3/10 and from 7/10 of the longer side, light between. A 1000 x 500 JPEG at width 90
    // is stretched to 135 x 90 (not scaled to 180 x 90) and kept from x 22: its edges land at 40.5 - 22
    // and 94.5 - 22. A 500 x 1000 PNG is scaled to 90 x 180 and kept from y 45: edges at 54 - 45 and 126 - 45.
    struct Case {
        QSize source;
        QString name;
        int darkBefore, lightAfter, lightBefore, darkAfter; // columns (wide) or rows (tall) of the result
    } cases[] = {{{1000, 500}, "largo.jpg", 17, 20, 71, 74}, {{500, 1000}, "alto.png", 7, 11, 79, 83}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const bool wide = c.source.width() > c.source.height();
        const int side = std::max(c.source.width(), c.source.height());
        QImage source(c.source, QImage::Format_RGB32);
        source.fill(Qt::black);
        QPainter(&source).fillRect(wide ? QRect(side * 3 / 10, 0, side * 4 / 10, c.source.height())
                                        : QRect(0, side * 3 / 10, c.source.width(), side * 4 / 10),
                                   Qt::white);
        ImageResize(Save(source, c.name), QStringLiteral("_pdv"), 90, 1);
        const QImage result(root + QFileInfo(c.name).completeBaseName() + "_pdv." + QFileInfo(c.name).suffix());
        ASSERT_EQ(result.size(), QSize(90, 90));
        const auto at = [&](int i) { return qGray(wide ? result.pixel(i, 45) : result.pixel(45, i)); };
        EXPECT_LT(at(c.darkBefore), 80);
        EXPECT_GT(at(c.lightAfter), 175);
        EXPECT_GT(at(c.lightBefore), 175);
        EXPECT_LT(at(c.darkAfter), 80);
    }
}

TEST_F(ImagesTest, ResizeWithoutRatioKeepsTheProportionsUncut)
{
    QImage image = uitest::Bands(1000, 500);
    ImageResize(image, 90, 0);
    EXPECT_EQ(image.size(), QSize(90, 45));
    EXPECT_GT(image.pixelColor(1, 20).red(), 200);   // the red edge is still there
    EXPECT_GT(image.pixelColor(88, 20).blue(), 200);
}

TEST_F(ImagesTest, ReduceShrinksInPlaceRoundingHalvesToEven)
{
    const QString path = Save(uitest::Bands(101, 51), "foto.png");
    ImageReduzir(path, 20);
    EXPECT_EQ(SizeOf(path), QSize(81, 41));
    // 50% of 45 and 47: 22.5 -> 22, 23.5 -> 24
    const QString half = Save(uitest::Bands(45, 47), "meio.PNG");
    ImageReduzir(half, 50);
    EXPECT_EQ(SizeOf(half), QSize(22, 24));
}

TEST_F(ImagesTest, OtherExtensionsAreLeftAloneAndMissingFilesReported)
{
    const QString bmp = Save(uitest::Bands(100, 50), "foto.bmp");
    ImageResize(bmp, QStringLiteral("_pdv"), 90, 1);
    ImageReduzir(bmp, 20);
    EXPECT_FALSE(QFileInfo::exists(root + "foto_pdv.bmp"));
    EXPECT_EQ(SizeOf(bmp), QSize(100, 50));
    EXPECT_TRUE(errors.isEmpty());

    const QString missing = root + "nada.jpg";
    ImageResize(missing, QStringLiteral("_pdv"), 90, 1);
    ImageReduzir(missing, 20);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_EQ(errors[0], "o arquivo \"" + missing + "\" não foi encontrado!");
    EXPECT_FALSE(QFileInfo::exists(root + "nada_pdv.jpg"));
}

TEST(ImageDecodeType, KnowsTheKindsByTheirFirstBytes)
{
    const struct {
        QByteArray bytes;
        QString kind;
    } cases[] = {
        {QByteArray("BM\x10\x00", 4), "bmp"},
        {"GIF89a", "gif"},
        {QByteArray("\x89PNG\r\n", 6), "png"},
        {QByteArray("\xFF\xD8\xFF\xE0", 4), "jpg"},
        {QByteArray("\xFF\xD8\xFF\xDB", 4), "jpg"},
        {QByteArray("\xFF\xD8\xFF\xEE", 4), "jpg"},
        {QByteArray("\xFF\xD8\xFF\xE1", 4), "jpg"},
        {QByteArray("\xFF\xD8\xFF\xE2", 4), ""},
        {QByteArray("\x00\x00\x01\x00", 4), "ico"},
        {"BM", "bmp"},   // fewer than four bytes: the first word is enough
        {"G", ""},
        {"", ""},
        {"%PDF", ""},
    };
    for (const auto& c : cases) {
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(ImageDecodeType(buffer), c.kind) << c.bytes.toHex().toStdString();
        EXPECT_EQ(buffer.pos(), 0);
    }
}

TEST_F(ImagesTest, MiniatureOfAPictureFieldIsWrittenBesideTheBaseFile)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        uitest::Bands(400, 200).save(&buffer, "PNG");
    }
    platform::data::TMemDataset ds;
    ds.FieldDefs().Add(QStringLiteral("FOTO"), platform::data::TFieldType::ftBlob);
    ds.CreateTable();
    ds.Open();
    ds.AppendRecord({png});
    const platform::data::TField& field = ds.FieldByName(QStringLiteral("FOTO"));
    EXPECT_EQ(ImageBlobType(field), "png");

    const QString thumb = ImageDBMiniature(root + "produto.jpg", QStringLiteral("_webpdv"), field, 1, 0);
    EXPECT_EQ(thumb, root + "produto_webpdv.png");
    EXPECT_EQ(SizeOf(root + "produto.png"), QSize(400, 200));
    EXPECT_EQ(SizeOf(thumb), QSize(200, 200));
}

} // namespace
