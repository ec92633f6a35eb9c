/*
 * Packs a system, its run and its label into one block of bytes, and reads them back. The head
 * states how long the matrix and the run are, and these sizes alone split the bytes that follow
 * it. Both ways of reading go through the same head check: a full read then hands each part to the
 * reader of its own file format, while a label read stops there. A failure at any point yields no
 * content, with the reason kept in the reader until its next call.
 */
#include "JournalContent.h"

#include "files/FailureReason.h"
#include "files/MatrixFile.h"
#include "files/RevealFile.h"
#include "files/RunFile.h"
#include "model/Limits.h"
#include "model/Result.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::Journal)
};

// The first journals held the revealed cells where the run now is.
const QByteArray FormatLine = QByteArrayLiteral("zelvorn-journal 2\n");
const QByteArray RevealFormatLine = QByteArrayLiteral("zelvorn-journal 1\n");
// File names are the longest part of the label; a path has at most 4096 bytes.
constexpr qint64 HeadLineLimit = 64 * 1024;

TSettings largestGrid() {
    TSettings settings;
    settings.GridWidth = settings.GridHeight = GridSizeLimits.Max;
    return settings;
}

} // namespace

// The matrix and the run are encoded first because the head, written before them, carries their
// sizes. With a matrix of 500 bytes and a run of 200, the reader takes 500 bytes after the head
// line, then 200.
QByteArray encodeJournal(const JournalContent& content) {
    const QByteArray matrix = MatrixFileWriter().encode(content.Matrix);
    const QByteArray run = runJson(content.Run, content.Matrix.Settings);
    QJsonObject head{
        {QStringLiteral("time"), content.About.Time.toString(Qt::ISODateWithMs)},
        {QStringLiteral("fileName"), content.About.FileName},
        {QStringLiteral("systemCode"), content.About.SystemCode},
        {QStringLiteral("kept"), content.About.Kept},
        {QStringLiteral("modified"), content.Modified},
        {QStringLiteral("lockRating"), content.Matrix.Settings.LockRating},
        {QStringLiteral("matrixBytes"), matrix.size()},
        {QStringLiteral("runBytes"), run.size()},
    };
    // Without a seed the key is left out, which reads back as no seed. As qint64 a seed above
    // 2147483647 keeps its value, where an int could not hold it.
    if (content.Seed)
        head.insert(QStringLiteral("seed"), qint64(*content.Seed));
    QByteArray bytes = FormatLine;
    // Compact JSON has no line breaks, and those inside strings are escaped, so the head stays the
    // single line that readHead takes.
    bytes += QJsonDocument(head).toJson(QJsonDocument::Compact);
    bytes += '\n';
    bytes += matrix;
    bytes += run;
    return bytes;
}

bool JournalReader::fail(const QString& reason) {
    m_error = reason;
    return false;
}

// On success the device stands at the first byte of the matrix, where read() goes on.
std::optional<JournalReader::Head> JournalReader::readHead(QIODevice& device) {
    // Both format lines are equally long, so one bound serves for either, and a foreign file
    // without line breaks is not read whole.
    const QByteArray format = device.readLine(FormatLine.size() + 1);
    if (format != FormatLine && format != RevealFormatLine) {
        fail(Words::tr("not a journal of this program"));
        return std::nullopt;
    }
    const QByteArray line = device.readLine(HeadLineLimit);
    QJsonParseError parseError;
    const QJsonObject json = QJsonDocument::fromJson(line, &parseError).object();
    // A head longer than HeadLineLimit comes back cut, without its line break, and is refused here
    // just as one that ends early.
    if (!line.endsWith('\n') || parseError.error != QJsonParseError::NoError) {
        fail(Words::tr("a damaged journal head"));
        return std::nullopt;
    }
    Head head;
    head.About.Time =
        QDateTime::fromString(json.value(QLatin1String("time")).toString(), Qt::ISODateWithMs);
    head.About.FileName = json.value(QLatin1String("fileName")).toString();
    head.About.SystemCode = json.value(QLatin1String("systemCode")).toString();
    head.About.Kept = json.value(QLatin1String("kept")).toBool();
    // A head that lacks these two keys counts as modified, with the ratings lock on.
    head.Modified = json.value(QLatin1String("modified")).toBool(true);
    head.LockRating = json.value(QLatin1String("lockRating")).toBool(true);
    const QJsonValue seed = json.value(QLatin1String("seed"));
    // The range is checked before the cast, as converting a double outside it to uint32_t is
    // undefined. A seed of -1 or 4294967296 leaves the journal readable, but without a seed.
    if (seed.isDouble() && seed.toDouble() >= 0 && seed.toDouble() <= 4294967295.0)
        head.Seed = uint32_t(seed.toDouble());
    // A missing or non-integer size becomes -1, which the check below refuses.
    head.MatrixBytes = json.value(QLatin1String("matrixBytes")).toInteger(-1);
    head.HoldsRun = format == FormatLine;
    head.RunBytes =
        json.value(QLatin1String(head.HoldsRun ? "runBytes" : "revealBytes")).toInteger(-1);
    const TSettings largest = largestGrid();
    // The sizes come from the file, so they are held to what the largest grid can need before
    // read() asks the device for that many bytes.
    if (head.MatrixBytes < 0 ||
        head.MatrixBytes > matrixFileSize(largest.GridWidth, largest.GridHeight) ||
        head.RunBytes < 0 ||
        head.RunBytes > (head.HoldsRun ? runFileSizeLimit() : revealFileSizeLimit(largest))) {
        fail(Words::tr("a damaged journal head"));
        return std::nullopt;
    }
    return head;
}

std::optional<JournalContent> JournalReader::read(QIODevice& device) {
    const std::optional<Head> head = readHead(device);
    if (!head)
        return std::nullopt;
    const QByteArray matrixBytes = device.read(head->MatrixBytes);
    const QByteArray runBytes = device.read(head->RunBytes);
    // A device that ends early returns fewer bytes than asked: a head stating 200 run bytes with
    // 150 left is refused before any parsing.
    if (matrixBytes.size() != head->MatrixBytes || runBytes.size() != head->RunBytes) {
        fail(Words::tr("a journal cut short"));
        return std::nullopt;
    }
    JournalContent content;
    content.About = head->About;
    content.Modified = head->Modified;
    content.Seed = head->Seed;
    QBuffer matrixDevice;
    matrixDevice.setData(matrixBytes);
    matrixDevice.open(QIODevice::ReadOnly);
    MatrixFileReader matrixReader;
    if (!matrixReader.read(matrixDevice, content.Matrix)) {
        fail(matrixReader.errorString());
        return std::nullopt;
    }
    // The lock comes from the head, and is set only after the matrix reader has filled the
    // settings.
    content.Matrix.Settings.LockRating = head->LockRating;
    QBuffer runDevice;
    runDevice.setData(runBytes);
    runDevice.open(QIODevice::ReadOnly);
    // Either reader needs the matrix read above: the run belongs to its cells, the reveals to its
    // grid settings.
    if (head->HoldsRun) {
        RunFileReader runReader;
        if (!runReader.read(runDevice, content.Matrix, content.Run)) {
            fail(runReader.errorString());
            return std::nullopt;
        }
    } else {
        RevealFileReader revealReader;
        // Only the revealed cells are filled in; the rest of the run stays as a new TRun has it.
        if (!revealReader.read(runDevice, content.Matrix.Settings, content.Run.Revealed)) {
            fail(revealReader.errorString());
            return std::nullopt;
        }
    }
    m_error.clear();
    return content;
}

namespace {
// Opens `file` for reading; the failure names the file and the reason.
TResult<void, QString> openForReading(QFile& file) {
    // Cleared so that an error number left by an earlier call is not taken for the reason of this
    // failure.
    errno = 0;
    if (file.open(QIODevice::ReadOnly))
        return {};
    return failure(Words::tr("Cannot read %1: %2")
                       .arg(QDir::toNativeSeparators(file.fileName()), failureReason(file, errno)));
}
} // namespace

std::optional<JournalContent> JournalReader::read(const QString& path) {
    QFile file(path);
    if (const TResult<void, QString> opened = openForReading(file); !opened) {
        m_error = opened.why();
        return std::nullopt;
    }
    std::optional<JournalContent> content = read(file);
    // The other overload leaves the bare reason in m_error; here it is wrapped with the path, as
    // in "Cannot read PATH: a journal cut short".
    if (!content)
        m_error = Words::tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), m_error);
    return content;
}

// The matrix and the run are not looked at, so a journal damaged after its head still gives a
// label, though read() refuses it.
std::optional<JournalContent::Label> JournalReader::readLabel(const QString& path) {
    QFile file(path);
    if (const TResult<void, QString> opened = openForReading(file); !opened) {
        m_error = opened.why();
        return std::nullopt;
    }
    const std::optional<Head> head = readHead(file);
    if (!head) {
        m_error = Words::tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), m_error);
        return std::nullopt;
    }
    m_error.clear();
    return head->About;
}

} // namespace zelvorn
