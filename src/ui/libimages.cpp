#include "ui/libimages.h"

#include "core/liblog.h"
#include "platform/base/Exceptions.h"
#include "platform/data/Field.h"
#include "platform/base/traced.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <cmath>

using platform::traced;

namespace ordavo {

namespace {

bool ResizableExtension(const QString& file)
{
    const QString ext = QFileInfo(file).suffix().toUpper();
    return ext == QLatin1String("JPG") || ext == QLatin1String("JPEG") || ext == QLatin1String("PNG");
}

void ReportMissing(const QString& file)
{
    ShowErrorDialog(QStringLiteral("o arquivo \"") + file + QStringLiteral("\" não foi encontrado!"));
}

QString WithSuffix(const QString& file, const QString& suffix)
{
    const QFileInfo info(file);
    const QString dir = info.path() == QLatin1String(".") && !file.startsWith(QLatin1String("./"))
                            ? QString()
                            : info.path() + u'/';
    const QString ext = info.suffix();
    return dir + info.completeBaseName() + suffix + (ext.isEmpty() ? QString() : u'.' + ext);
}

int MulDivRound(int a, int b, int c)
{
    if (c == 0) return -1;
    return int(std::llround(double(a) * b / c));
}

QImage ReadImage(const QString& file)
{
    QImageReader reader(file);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) throw platform::Exception(QStringLiteral("Não foi possível ler a imagem \"%1\": %2")
                                                      .arg(file, reader.errorString()));
    return image;
}

void WriteImage(const QImage& image, const QString& file)
{
    if (!image.save(file)) throw platform::Exception(QStringLiteral("Não foi possível gravar a imagem \"%1\"").arg(file));
}

} // namespace

void ImageResize(QImage& picture, int width, double ratio)
{
    traced([&] {
        if (picture.isNull() || width <= 0) return;
        const int W = picture.width(), H = picture.height();
        int w = width;
        int h = MulDivRound(w, H, W);
        int t = 0, x = 0, y = 0;
        if (ratio > 0) {
            t = int(std::trunc(ratio * w));
            if (h < t) {
                w = w + int(std::trunc((t - h) / ratio));
                h = t;
            }
            x = std::max(0, int(std::trunc((w - width) * 0.5)));
            y = std::max(0, int(std::trunc((h - t) * 0.5)));
        }
        QImage scaled = picture.scaled(std::max(1, w), std::max(1, h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (x > 0 || y > 0) scaled = scaled.copy(x, y, width, t);
        picture = scaled;
    });
}

void ImageResize(const QString& file, const QString& suffix, int width, double ratio)
{
    traced([&] {
        if (!ResizableExtension(file)) return;
        if (!QFileInfo::exists(file)) {
            ReportMissing(file);
            return;
        }
        QImage image = ReadImage(file);
        ImageResize(image, width, ratio);
        WriteImage(image, WithSuffix(file, suffix));
    });
}

void ImageReduzir(const QString& file, double percent)
{
    traced([&] {
        if (!ResizableExtension(file)) return;
        if (!QFileInfo::exists(file)) {
            ReportMissing(file);
            return;
        }
        const QImage image = ReadImage(file);
        // Rounded to the nearest integer, halves to even.
        const int w = int(std::nearbyint(image.width() * (100.0 - percent) / 100.0));
        const int h = int(std::nearbyint(image.height() * (100.0 - percent) / 100.0));
        WriteImage(image.scaled(std::max(1, w), std::max(1, h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), file);
    });
}

QString ImageDecodeType(QIODevice& stream)
{
    return traced(QString(), [&] {
        stream.seek(0);
        const QByteArray b = stream.read(4);
        stream.seek(0);
        auto at = [&](int i) { return i < b.size() ? quint8(b[i]) : quint8(0); };
        const quint16 w1 = quint16(at(0) | (at(1) << 8));
        const quint16 w2 = quint16(at(2) | (at(3) << 8));
        if (w1 == 0x4D42) return QStringLiteral("bmp");
        if (w1 == 0x4947 && w2 == 0x3846) return QStringLiteral("gif");
        if (w1 == 0x5089 && w2 == 0x474E) return QStringLiteral("png");
        if (w1 == 0xD8FF && (w2 == 0xE0FF || w2 == 0xDBFF || w2 == 0xEEFF || w2 == 0xE1FF)) return QStringLiteral("jpg");
        if (w1 == 0x0000 && w2 == 0x0001) return QStringLiteral("ico");
        return QString();
    });
}

void ImageBlobToFile(const platform::data::TField& field, const QString& file)
{
    traced([&] {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(file));
        f.write(field.AsBytes());
    });
}

QString ImageBlobType(const platform::data::TField& field)
{
    return traced(QString(), [&] {
        QByteArray bytes = field.AsBytes();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return ImageDecodeType(buffer);
    });
}

QString ImageDBMiniature(const QString& baseFile, const QString& suffix, const platform::data::TField& field,
                         double ratio, int width)
{
    return traced(QString(), [&] {
        const QString kind = ImageBlobType(field);
        const QFileInfo info(baseFile);
        const QString stem = info.path() + u'/' + info.completeBaseName();
        const QString extension = QStringLiteral(".").append(kind);
        const QString path = QString(stem).append(extension);
        ImageBlobToFile(field, path);
        ImageResize(path, suffix, width == 0 ? 200 : width, ratio);
        return QString(stem).append(suffix).append(extension);
    });
}

} // namespace ordavo
