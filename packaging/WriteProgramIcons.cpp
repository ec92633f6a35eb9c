// Writes the program's icon for installation, drawn by the map renderer as the
// window draws it: <dir>/hicolor/<n>x<n>/apps/<name>.png for each size given,
// and <dir>/hicolor/scalable/apps/<name>.svg, named after the application ID.
//
//   zelvorn-icon-writer DIR NAME SIZE...

#include "mainwindow/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The size whose glyph the scalable icon repeats, outlines included.
constexpr int ScalableSize = 64;

bool WritePng(const QString& dir, const QString& name, int size) {
    const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(dir).arg(size);
    return QDir().mkpath(folder) &&
           zelvorn::programIconImage(size).save(folder + QStringLiteral("/%1.png").arg(name),
                                                "PNG");
}

bool WriteSvg(const QString& dir, const QString& name) {
    const QString folder = dir + QStringLiteral("/hicolor/scalable/apps");
    if (!QDir().mkpath(folder))
        return false;
    QSvgGenerator svg;
    svg.setFileName(folder + QStringLiteral("/%1.svg").arg(name));
    svg.setTitle(QStringLiteral("Zelvorn"));
    svg.setSize(QSize(ScalableSize, ScalableSize));
    svg.setViewBox(QRect(0, 0, ScalableSize, ScalableSize));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    zelvorn::paintScalableProgramIcon(painter, ScalableSize);
    return painter.end();
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs fonts, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: zelvorn-icon-writer DIR NAME SIZE...\n");
        return 2;
    }
    const QString dir = arguments[0];
    const QString name = arguments[1];
    for (const QString& argument : arguments.mid(2)) {
        bool ok = false;
        const int size = argument.toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "zelvorn-icon-writer: not an icon size: %s\n",
                         qPrintable(argument));
            return 2;
        }
        if (!WritePng(dir, name, size)) {
            std::fprintf(stderr, "zelvorn-icon-writer: cannot write the %d pixel icon in %s\n",
                         size, qPrintable(dir));
            return 1;
        }
    }
    if (!WriteSvg(dir, name)) {
        std::fprintf(stderr, "zelvorn-icon-writer: cannot write the scalable icon in %s\n",
                     qPrintable(dir));
        return 1;
    }
    return 0;
}
