#pragma once
// The icon catalogue: the pictures of buttons, menu items and image controls are files of the
// installation's "Imagens" folder, named by an icon index 0 to 155 (index 140 has no file). Screens
// call SetIcon; a missing or unreadable file leaves the control as it was.
//
// Controls: buttons (QAbstractButton, the styled buttons) take the picture as their icon, image
// labels (QLabel) show the file at its own size, menu actions (QAction) take it as their icon, SVG
// viewers (TBCSVGViewer) take the SVG text. Files ending in ".svg" are SVG texts, the others PNG.
#include <QColor>
#include <QString>

class QObject;

namespace ordavo {

constexpr int IconCount = 156;

// The "Imagens" folder followed by the index's file name; the folder alone for index 140 and for
// any index outside 0..155.
QString IconFileName(int index);
// Loads the file into the control; size > 0 resizes raster pictures to that width first
// (proportional height). Nothing when the file does not exist.
void LoadIconFile(QObject* control, const QString& path, int size);
void SetIcon(QObject* control, int index, int size);
// Recolours an SVG viewer's picture: its first fill="#xxxxxx" becomes the colour; other controls
// and texts without a fill attribute are left alone.
void SetSvgFillColor(QObject* control, const QColor& colour);

} // namespace ordavo
