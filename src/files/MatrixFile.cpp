/*
 * Turns a TMatrix into fixed-size big-endian records and back. Reading decodes and checks the
 * header first, because the grid size in it tells how many cell records follow; the body is then
 * read whole and decoded row by row. Writing runs the same field order in the other direction,
 * either into one buffer or record by record into a device. The encoding and decoding functions
 * hold no format tags, so they agree only through the order of their calls. The path overloads
 * wrap the device ones, and failures are reported through a false, null or empty result with the
 * reason in m_error.
 */
#include "MatrixFile.h"

#include "FailureReason.h"
#include "SaveFile.h"
#include "model/Limits.h"
#include "model/Result.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace zelvorn {

namespace {
// Its messages in the language of the program's windows; a program that
// installs no translation, as the tool, keeps them English.
struct Words {
    // Gives Words a static tr() whose lookup context is this exact string; changing it would
    // detach existing translations.
    Q_DECLARE_TR_FUNCTIONS(zelvorn::MatrixFile)
};
} // namespace
namespace {

using TRecord = std::array<char, MatrixRecordSize>;

// Fills a record field by field in the declared order; the record starts zeroed,
// which gives the zero padding of texts and of the header's unused tail.
class RecordEncoder {
public:
    void number(int32_t value) {
        // Values outside 16 bits wrap silently: 70000 is stored as 4464. Negative ones keep their
        // two's complement bits, so -2 becomes FF FE.
        const auto bits = static_cast<uint16_t>(value); // the low 16 bits, as the format says
        m_record[m_pos++] = static_cast<char>(bits >> 8);
        m_record[m_pos++] = static_cast<char>(bits & 0xFF);
    }
    void flag(bool value) { m_record[m_pos++] = value ? 1 : 0; }
    // Stores a length byte, then the characters, in a field that always takes 1 + Capacity bytes.
    // The text must not be longer than Capacity, or the copy would run into the next field.
    template <int Capacity> void text(const TFixedText<Capacity>& value) {
        const std::string_view chars = value.view();
        m_record[m_pos] = static_cast<char>(chars.size());
        std::memcpy(m_record.data() + m_pos + 1, chars.data(), chars.size());
        // Moves on by the full field width, not by the text's length, so later fields keep fixed
        // offsets.
        m_pos += 1 + Capacity;
    }

    int position() const { return m_pos; }
    const TRecord& record() const { return m_record; }

private:
    TRecord m_record{};
    int m_pos = 0;
};

// Mirror of RecordEncoder over a borrowed pointer. It does no bounds checks: the caller must
// supply a full record that outlives the decoder.
class RecordDecoder {
public:
    explicit RecordDecoder(const char* record) : m_record(record) {}

    int32_t number() {
        // The cast to unsigned keeps a byte of 0x80 or above from sign-extending and spoiling the
        // combined value.
        const auto high = static_cast<uint8_t>(m_record[m_pos++]);
        const auto low = static_cast<uint8_t>(m_record[m_pos++]);
        // Going through int16_t restores the sign: FF FE is 65534 unsigned and comes back as -2.
        return static_cast<int16_t>(uint16_t(high << 8 | low));
    }
    // Only the byte 1 counts as true; any other value reads as false and would be written back as
    // 0.
    bool flag() { return m_record[m_pos++] == 1; }
    // A length byte above the capacity is taken as the capacity: never past the field.
    template <int Capacity> void text(TFixedText<Capacity>& value) {
        // Read as unsigned, so a damaged length byte of FF is 255 and gets capped, rather than -1.
        const int stated = static_cast<uint8_t>(m_record[m_pos]);
        const int length = stated < Capacity ? stated : Capacity;
        value.assign(std::string_view(m_record + m_pos + 1, size_t(length)));
        m_pos += 1 + Capacity;
    }

private:
    const char* m_record;
    int m_pos = 0;
};

// Five numbers of two bytes and one flag byte: 5 * 2 + 1 = 11. The other 195 bytes of the header
// record stay zero.
constexpr int HeaderUsedBytes = 11;

TRecord encodeHeader(const TSettings& settings) {
    RecordEncoder encoder;
    encoder.number(settings.GridWidth);
    encoder.number(settings.GridHeight);
    encoder.number(settings.MinStepsToCPU);
    encoder.number(settings.SystemCode);
    encoder.number(settings.SystemRating);
    encoder.flag(settings.LockCode);
    Q_ASSERT(encoder.position() == HeaderUsedBytes);
    return encoder.record();
}

// The order of these calls is the cell layout. decodeCell must read the same fields in the same
// order, so a change here needs the same change there.
TRecord encodeCell(const TMatrixCell& cell) {
    RecordEncoder encoder;
    encoder.number(cell.NodeType);
    encoder.number(cell.NodeNumber);
    encoder.number(cell.ParentType);
    encoder.number(cell.BackDir);
    for (bool spare : cell.SpareFlags)
        encoder.flag(spare);
    encoder.number(cell.FileCount);
    for (int32_t value : cell.FileValue)
        encoder.number(value);
    for (int32_t size : cell.FileSize)
        encoder.number(size);
    encoder.number(cell.IceType);
    encoder.number(cell.IceRating);
    encoder.number(cell.SecurityRating);
    encoder.number(cell.SecurityCode);
    encoder.text(cell.Message);
    for (const auto& name : cell.FileName)
        encoder.text(name);
    // The fields must fill the record exactly; a changed capacity or array size in TMatrixCell
    // shifts the layout and trips this in debug builds.
    Q_ASSERT(encoder.position() == MatrixRecordSize);
    return encoder.record();
}

// Takes the numbers as they stand, without range checks, so node, ICE and security codes from a
// damaged file reach the matrix and its users must cope with them.
void decodeCell(const char* record, TMatrixCell& cell) {
    RecordDecoder decoder(record);
    cell.NodeType = decoder.number();
    cell.NodeNumber = decoder.number();
    cell.ParentType = decoder.number();
    cell.BackDir = decoder.number();
    for (bool& spare : cell.SpareFlags)
        spare = decoder.flag();
    cell.FileCount = decoder.number();
    for (int32_t& value : cell.FileValue)
        value = decoder.number();
    for (int32_t& size : cell.FileSize)
        size = decoder.number();
    cell.IceType = decoder.number();
    cell.IceRating = decoder.number();
    cell.SecurityRating = decoder.number();
    cell.SecurityCode = decoder.number();
    decoder.text(cell.Message);
    for (auto& name : cell.FileName)
        decoder.text(name);
}

// A read that stopped on an error: how far it came, and the system's reason.
struct TReadError {
    qint64 BytesRead;
    QString Reason;
};

// What the device holds, up to `wanted` bytes: fewer when it has no more.
TResult<QByteArray, TReadError> readUpTo(QIODevice& device, qint64 wanted) {
    QByteArray bytes(wanted, Qt::Uninitialized);
    qint64 got = 0;
    // A device may hand over less than was asked for, so reading goes on until the count is
    // reached, the data ends or an error occurs.
    while (got < wanted) {
        // Cleared before each read, so that a reason taken from errno belongs to this call and not
        // to an earlier one.
        errno = 0;
        const qint64 n = device.read(bytes.data() + got, wanted - got);
        if (n < 0)
            return failure(TReadError{got, failureReason(device, errno)});
        if (n == 0)
            break;
        got += n;
    }
    // Cuts off the uninitialized tail; callers detect a short file by comparing this size with
    // what they wanted.
    bytes.resize(got);
    return bytes;
}

// Why a grid has no records to write, or nothing when it has.
std::optional<QString> gridRefusal(const TSettings& settings) {
    // An empty optional means the grid is acceptable; a text is the reason for refusal, which
    // callers put into m_error.
    if (GridSizeLimits.allows(settings.GridWidth) && GridSizeLimits.allows(settings.GridHeight))
        return std::nullopt;
    return Words::tr("the grid size %1 x %2 is outside %3 to %4")
        .arg(settings.GridWidth)
        .arg(settings.GridHeight)
        .arg(GridSizeLimits.Min)
        .arg(GridSizeLimits.Max);
}

} // namespace

bool MatrixFileReader::read(QIODevice& device, TMatrix& matrix) {
    m_error.clear();
    if (!device.isReadable()) {
        m_error = Words::tr("the device is not open for reading");
        return false;
    }
    const TResult<QByteArray, TReadError> headerRead = readUpTo(device, MatrixRecordSize);
    if (!headerRead) {
        m_error = Words::tr("read error: %1").arg(headerRead.why().Reason);
        return false;
    }
    const QByteArray& header = *headerRead;
    if (header.size() < MatrixRecordSize) {
        m_error = Words::tr("the file is shorter than a header record: %1 of %2 bytes")
                      .arg(header.size())
                      .arg(MatrixRecordSize);
        return false;
    }

    TSettings settings;
    RecordDecoder decoder(header.constData());
    settings.GridWidth = decoder.number();
    settings.GridHeight = decoder.number();
    settings.MinStepsToCPU = decoder.number();
    settings.SystemCode = decoder.number();
    settings.SystemRating = decoder.number();
    settings.LockCode = decoder.flag();
    // The size is checked before it is used to allocate the body buffer. With at most 99 in each
    // direction the body is at most 9801 * 206 = 2019006 bytes, whatever the header claims.
    if (!GridSizeLimits.allows(settings.GridWidth)) {
        m_error = Words::tr("the width %1 is outside %2 to %3")
                      .arg(settings.GridWidth)
                      .arg(GridSizeLimits.Min)
                      .arg(GridSizeLimits.Max);
        return false;
    }
    if (!GridSizeLimits.allows(settings.GridHeight)) {
        m_error = Words::tr("the height %1 is outside %2 to %3")
                      .arg(settings.GridHeight)
                      .arg(GridSizeLimits.Min)
                      .arg(GridSizeLimits.Max);
        return false;
    }

    // All cell records are read before the matrix is touched, so a refused file
    // leaves the caller's system as it was.
    const qint64 cells = qint64(settings.GridWidth) * settings.GridHeight;
    // Asks for exactly the records the grid needs; bytes after the last one are not read and do
    // not cause a refusal.
    const TResult<QByteArray, TReadError> bodyRead = readUpTo(device, cells * MatrixRecordSize);
    if (!bodyRead) {
        // Integer division counts whole records only: an error after 500 bytes reports 2 complete
        // cells.
        m_error = Words::tr("read error after %1 complete cells: %2")
                      .arg(bodyRead.why().BytesRead / MatrixRecordSize)
                      .arg(bodyRead.why().Reason);
        return false;
    }
    const QByteArray& body = *bodyRead;
    if (body.size() < cells * MatrixRecordSize) {
        m_error =
            Words::tr("truncated: %1 of %2 cells").arg(body.size() / MatrixRecordSize).arg(cells);
        return false;
    }

    // The ratings lock is not in the file: it stays as the caller had it.
    settings.LockRating = matrix.Settings.LockRating;
    matrix.Settings = settings;
    // Cells outside the new grid are not reached by the loop below, so without this they would
    // keep contents from the previous matrix.
    matrix.CellList.ClearCells();
    const char* record = body.constData();
    for (int32_t row = 0; row < settings.GridHeight; ++row) {
        for (int32_t col = 0; col < settings.GridWidth; ++col) {
            decodeCell(record, matrix.cell(row, col));
            record += MatrixRecordSize;
        }
    }
    return true;
}

bool MatrixFileReader::read(const QString& path, TMatrix& matrix) {
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = Words::tr("Cannot open %1: %2")
                      .arg(QDir::toNativeSeparators(path), failureReason(file, errno));
        return false;
    }
    if (read(file, matrix))
        return true;
    // Wraps the reason the device overload has just left in m_error, so the inner text becomes %2
    // of the new one.
    m_error = Words::tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(path), m_error);
    return false;
}

// Loads into a fresh matrix that is dropped on failure, so the caller gets either a fully loaded
// one or null.
std::unique_ptr<TMatrix> MatrixFileReader::read(QIODevice& device) {
    auto matrix = std::make_unique<TMatrix>();
    return read(device, *matrix) ? std::move(matrix) : nullptr;
}

std::unique_ptr<TMatrix> MatrixFileReader::read(const QString& path) {
    auto matrix = std::make_unique<TMatrix>();
    return read(path, *matrix) ? std::move(matrix) : nullptr;
}

QByteArray MatrixFileWriter::encode(const TMatrix& matrix) {
    m_error.clear();
    if (const auto refusal = gridRefusal(matrix.Settings)) {
        m_error = *refusal;
        return {};
    }
    const TSettings& settings = matrix.Settings;
    // The buffer starts uninitialized and has exactly the file's length, so the header and each
    // grid cell must fill their 206 bytes, empty cells included.
    QByteArray bytes(matrixFileSize(settings.GridWidth, settings.GridHeight), Qt::Uninitialized);
    char* at = bytes.data();
    const auto put = [&at](const TRecord& record) {
        std::memcpy(at, record.data(), MatrixRecordSize);
        at += MatrixRecordSize;
    };
    put(encodeHeader(settings));
    for (int32_t row = 0; row < settings.GridHeight; ++row) {
        for (int32_t col = 0; col < settings.GridWidth; ++col) {
            // Most cells of a system are empty, and an empty record is all zeros.
            const TMatrixCell& cell = matrix.cell(row, col);
            // A shortcut that must give the same bytes as encodeCell. If an empty cell ever held a
            // field not encoded as zeros, this output and that of write() would differ.
            if (cell.isEmpty()) {
                std::memset(at, 0, MatrixRecordSize);
                at += MatrixRecordSize;
            } else {
                put(encodeCell(cell));
            }
        }
    }
    return bytes;
}

// Stops at the first record that fails, leaving what was already written in the device. The path
// overload depends on SaveFile to keep such a partial result away from the target.
bool MatrixFileWriter::write(const TMatrix& matrix, QIODevice& device) {
    m_error.clear();
    if (const auto refusal = gridRefusal(matrix.Settings)) {
        m_error = *refusal;
        return false;
    }
    const TSettings& settings = matrix.Settings;
    if (!device.isWritable()) {
        m_error = Words::tr("the device is not open for writing");
        return false;
    }

    qint64 written = 0;
    const auto put = [&](const TRecord& record) {
        const qint64 n = device.write(record.data(), MatrixRecordSize);
        // A short write counts as a failure just as an error does; there is no retry for the
        // remainder.
        if (n == MatrixRecordSize) {
            written += n;
            return true;
        }
        m_error = Words::tr("write error after %1 bytes: %2")
                      .arg(written + (n > 0 ? n : 0))
                      .arg(device.errorString());
        return false;
    };
    if (!put(encodeHeader(settings)))
        return false;
    for (int32_t row = 0; row < settings.GridHeight; ++row) {
        for (int32_t col = 0; col < settings.GridWidth; ++col) {
            if (!put(encodeCell(matrix.cell(row, col))))
                return false;
        }
    }
    return true;
}

bool MatrixFileWriter::write(const TMatrix& matrix, const QString& path) {
    m_error.clear();
    // Checked here as well as in the device overload, so a refused grid is reported with the path
    // and before SaveFile is involved.
    if (const auto refusal = gridRefusal(matrix.Settings)) {
        m_error = Words::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), *refusal);
        return false;
    }
    SaveFile file(path);
    if (file.save([&](QIODevice& device) { return write(matrix, device); }))
        return true;
    // Replaces the text the inner write() may have set with the one SaveFile reports.
    m_error = file.errorString();
    return false;
}

} // namespace zelvorn
