#pragma once
// Picture helpers of the record screens: a resized copy of a JPEG or PNG file, shrinking a file in
// place, the kind of a picture by its first bytes, and thumbnails of a record's picture field.
//
// Resizing to a width w with a ratio r: the height follows the picture's proportions; with r > 0 the
// result is the w x Trunc(r * w) frame cut from the middle of the scaled picture (a picture too
// wide for the frame is first stretched to the frame's height); with r = 0 it is not cut.
//
// Errors are reported to the trace facility; a missing file is shown in the error dialog.
#include <QString>

class QImage;
class QIODevice;

namespace platform::data {
class TField;
}

namespace ordavo {

// Writes the resized copy beside the file, the suffix inserted before the extension
// (foto.jpg + "_pdv" -> foto_pdv.jpg). Only ".JPG", ".JPEG" and ".PNG" files (any case).
void ImageResize(const QString& file, const QString& suffix, int width, double ratio);
// The same computation on a picture in memory, replaced by the result.
void ImageResize(QImage& picture, int width, double ratio);
// Shrinks a JPEG or PNG file in place by the percentage.
void ImageReduzir(const QString& file, double percent);
// "bmp", "gif", "png", "jpg", "ico" or empty, from the first four bytes; the device is left at 0.
QString ImageDecodeType(QIODevice& stream);
void ImageBlobToFile(const platform::data::TField& field, const QString& file);
QString ImageBlobType(const platform::data::TField& field);
// Saves the field's picture beside the base file (its extension by the picture's kind), writes
// the resized copy with the suffix (width 0 means 200) and returns the copy's path.
QString ImageDBMiniature(const QString& baseFile, const QString& suffix, const platform::data::TField& field,
                         double ratio, int width);

} // namespace ordavo
