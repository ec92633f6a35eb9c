#pragma once

#include "MapExportOptions.h"
#include "MapStyle.h"
#include "model/Matrix.h"

#include <QList>
#include <QRect>
#include <QRgb>
#include <QString>

class QIODevice;

namespace zelvorn {

// Map files for other programs, drawn by the same renderer as the window: a PNG
// that looks exactly like the window's map, an SVG of vector shapes and real
// text, a one-page vector PDF of the map's size (one point per map pixel).
// Drawing needs a QGuiApplication, as all drawing with fonts does.

// The window's look at the options' cell size, black labels when they are wanted.
// Raster glyphs for images; vector shapes otherwise.
TMapStyle ExportStyle(const TMapExportOptions& options, bool raster);

// The colours a style can put on a raster map, the background first; none when
// smoothing mixes them.
QList<QRgb> StylePalette(const TMapStyle& style);

// The PNG is drawn and encoded in strips of `stripHeight` rows (0: about a
// megapixel each) so that memory stays small for any map; its pixels are those
// of RenderMapArea.
bool WriteMapPng(const TMatrix& matrix, const TMapStyle& style, const QRect& area,
                 QIODevice& device, QString& error, int stripHeight = 0);
bool WriteMapSvg(const TMatrix& matrix, const TMapStyle& style, const QRect& area,
                 QIODevice& device, QString& error);
bool WriteMapPdf(const TMatrix& matrix, const TMapStyle& style, const QRect& area,
                 QIODevice& device, QString& error);

// Saves the map as `path` in `format`; on failure `error` names the file and the reason.
bool ExportMapImage(const TMatrix& matrix, const QString& path, TImageFormat format,
                    const TMapExportOptions& options, QString& error);

} // namespace zelvorn
