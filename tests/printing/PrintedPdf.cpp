/*
 * Reads finished print jobs back by running command-line tools and parsing what they print. The
 * tools go through run(), whose null string means failure and whose empty string means success
 * without output; queueIdle and raster depend on that difference. PrintOutput waits for the queue
 * and picks out the new files, and the pdf functions then extract title, size, direction, text or
 * pixels from one of them. When a tool fails, they return an empty, zero, false or null value,
 * which the caller has to check.
 */
#include "PrintedPdf.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTransform>

#include <algorithm>

namespace zelvorn::test {

namespace {
// Runs a tool; its standard output, or a null string when it failed.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // ends up here like a timeout after 60 seconds or a non-zero exit code.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Success without output must not look like failure: lpstat prints nothing for an idle queue,
    // and pdftoppm writes its result to a file.
    return out.isNull() ? QStringLiteral("") : out;
}

int jobNumber(const QString& file) {
    // "job_12.pdf" gives 12; a name that does not match gives 0 and sorts first.
    static const QRegularExpression number(QStringLiteral("job_(\\d+)\\.pdf$"));
    return number.match(file).captured(1).toInt();
}

QString infoField(const QString& file, const QString& field) {
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        // The colon belongs to the match, so a field name cannot match a longer one that starts
        // the same way.
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    }
    return QString();
}

bool queueIdle() {
    // If lpstat fails the queue counts as busy, so newJobs keeps polling until its deadline
    // instead of reading files that may be incomplete.
    const QString jobs = run(QStringLiteral("lpstat"), {QStringLiteral("-o")});
    return !jobs.isNull() && jobs.trimmed().isEmpty();
}
} // namespace

QString PrintOutput::directory() {
    return qEnvironmentVariable("ZELVORN_PRINT_OUTPUT_DIR");
}

QStringList PrintOutput::jobs() {
    const QDir folder(directory());
    QStringList files;
    for (const QFileInfo& entry : folder.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        files << entry.absoluteFilePath();
    // Compared as numbers, because as text job_10 would come before job_9.
    std::sort(files.begin(), files.end(),
              [](const QString& a, const QString& b) { return jobNumber(a) < jobNumber(b); });
    return files;
}

QStringList PrintOutput::newJobs(const QStringList& before) {
    // The jobs are queued before the dialog closes; once the queue is idle,
    // cups-pdf has written every one of them.
    QDeadlineTimer deadline(120000);
    while (!queueIdle()) {
        if (deadline.hasExpired())
            return {};
        QThread::msleep(200);
    }
    // Keeps the order of jobs(), so the first new file belongs to the job sent first.
    QStringList fresh;
    for (const QString& file : jobs()) {
        if (!before.contains(file))
            fresh << file;
    }
    return fresh;
}

namespace pdf {

QString title(const QString& file) {
    QString title = infoField(file, QStringLiteral("Title"));
    // cups-pdf keeps the PostScript string's parentheses.
    if (title.startsWith(QLatin1Char('(')) && title.endsWith(QLatin1Char(')')))
        title = title.mid(1, title.size() - 2);
    // The ó of "Descripción" arrives as the two characters "Ã³"; taken as Latin-1 bytes and read
    // as UTF-8 they become ó again. A title that was already right has a lone ó byte, which is
    // invalid UTF-8 and yields the replacement character, so it is returned unchanged.
    const QString decoded = QString::fromUtf8(title.toLatin1());
    return decoded.contains(QChar::ReplacementCharacter) ? title : decoded;
}

int pages(const QString& file) {
    return infoField(file, QStringLiteral("Pages")).toInt();
}

QSize pageSize(const QString& file, int page) {
    // "Page    2 size: 595 x 842 pts (A4)"
    const QString info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page),
                                        QStringLiteral("-l"), QString::number(page), file});
    static const QRegularExpression line(QStringLiteral("Page +\\d+ size: +([^\n]*)"));
    // "595 x 842 pts (A4)" splits into 595, x, 842, pts and (A4), so the numbers are parts 0 and
    // 2.
    const QStringList parts = line.match(info).captured(1).split(QLatin1Char(' '));
    if (parts.size() < 3)
        return {};
    return {qRound(parts[0].toDouble()), qRound(parts[2].toDouble())};
}

bool turnedOnSheet(const QString& file) {
    // <word xMin="11.3" yMin="791.3" xMax="21.5" yMax="831.9">Sistema</word>
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"));
    const QRegularExpressionMatch box =
        word.match(run(QStringLiteral("pdftotext"),
                       {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                        QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")}));
    const auto at = [&box](int n) { return box.captured(n).toDouble(); };
    // The sample word above is 21.5 - 11.3 = 10.2 wide and 831.9 - 791.3 = 40.6 high, so it runs
    // up the sheet. A page without words counts as not turned.
    return box.hasMatch() && at(4) - at(2) > at(3) - at(1);
}

QString text(const QString& file, int page) {
    QStringList arguments{QStringLiteral("-layout")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    return run(QStringLiteral("pdftotext"), arguments << file << QStringLiteral("-"));
}

QImage raster(const QString& file, int page, int dpi) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    // With -singlefile the image is named prefix.png without a page number, the name loaded below.
    // It is read into memory before the temporary folder is deleted on return.
    if (run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
             QStringLiteral("no"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
             QString::number(page), QStringLiteral("-l"), QString::number(page),
             QStringLiteral("-singlefile"), QStringLiteral("-png"), file, prefix})
            .isNull())
        return {};
    const QImage sheet =
        QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    // Text running up the sheet reads from left to right after a clockwise quarter turn. The
    // direction is taken from the first page, whichever page was rasterised.
    return turnedOnSheet(file) ? sheet.transformed(QTransform().rotate(90)) : sheet;
}

} // namespace pdf

} // namespace zelvorn::test
