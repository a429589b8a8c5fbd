#include "Mp4Duration.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtCore/QtEndian>

#include <array>
#include <cstring>
#include <limits>
#include <optional>

namespace {

/// A file with more boxes than this before its movie header is not one we made.
constexpr int boxLimit = 4096;

struct Box {
    std::array<char, 4> type{};
    qint64 start = 0; ///< of its content
    qint64 end = 0; ///< one past its last byte
};

[[nodiscard]] bool readExactly(QIODevice &device, char *data, qint64 size)
{
    return device.read(data, size) == size;
}

/// The box at the device's position, which must lie within [.., limit); none when its header
/// cannot be read or its size makes no sense there.
[[nodiscard]] std::optional<Box> readBox(QIODevice &device, qint64 limit)
{
    const qint64 at = device.pos();
    std::array<uchar, 8> header{};
    if (limit - at < 8 || !readExactly(device, reinterpret_cast<char *>(header.data()), 8))
        return std::nullopt;
    Box box;
    std::memcpy(box.type.data(), header.data() + 4, 4);
    quint64 size = qFromBigEndian<quint32>(header.data());
    qint64 headerSize = 8;
    if (size == 1) {
        std::array<uchar, 8> large{};
        if (limit - at < 16 || !readExactly(device, reinterpret_cast<char *>(large.data()), 8))
            return std::nullopt;
        size = qFromBigEndian<quint64>(large.data());
        headerSize = 16;
    } else if (size == 0) {
        // The last box: it runs to the end.
        size = static_cast<quint64>(limit - at);
    }
    if (size < static_cast<quint64>(headerSize) || size > static_cast<quint64>(limit - at))
        return std::nullopt;
    box.start = at + headerSize;
    box.end = at + static_cast<qint64>(size);
    return box;
}

/// The first box of `type` among the boxes in [from, limit); the device is left at its content.
[[nodiscard]] std::optional<Box> findBox(QIODevice &device, qint64 from, qint64 limit, const char (&type)[5])
{
    qint64 at = from;
    for (int count = 0; count < boxLimit && at < limit; ++count) {
        if (!device.seek(at))
            return std::nullopt;
        const std::optional<Box> box = readBox(device, limit);
        if (!box)
            return std::nullopt;
        if (std::memcmp(box->type.data(), type, 4) == 0)
            return box;
        at = box->end;
    }
    return std::nullopt;
}

[[nodiscard]] double durationFromMovieHeader(QIODevice &device, const Box &header)
{
    std::array<uchar, 32> content{};
    const qint64 available = header.end - header.start;
    // Version (1 byte) and flags (3), then times: 32 bits each in version 0, 64 in version 1.
    if (available < 4 || !readExactly(device, reinterpret_cast<char *>(content.data()), 4))
        return 0;
    const uchar version = content[0];
    quint32 timeScale = 0;
    quint64 duration = 0;
    bool unknown = false;
    if (version == 0) {
        if (available < 4 + 16 || !readExactly(device, reinterpret_cast<char *>(content.data()), 16))
            return 0;
        timeScale = qFromBigEndian<quint32>(content.data() + 8);
        const quint32 length = qFromBigEndian<quint32>(content.data() + 12);
        unknown = length == std::numeric_limits<quint32>::max();
        duration = length;
    } else if (version == 1) {
        if (available < 4 + 28 || !readExactly(device, reinterpret_cast<char *>(content.data()), 28))
            return 0;
        timeScale = qFromBigEndian<quint32>(content.data() + 16);
        duration = qFromBigEndian<quint64>(content.data() + 20);
        unknown = duration == std::numeric_limits<quint64>::max();
    } else {
        return 0;
    }
    if (timeScale == 0 || unknown)
        return 0;
    return static_cast<double>(duration) / timeScale;
}

} // namespace

namespace Mp4Duration {

double read(QIODevice &device)
{
    if (!device.isOpen() || device.isSequential())
        return 0;
    const qint64 size = device.size();
    const std::optional<Box> movie = findBox(device, 0, size, "moov");
    if (!movie)
        return 0;
    const std::optional<Box> header = findBox(device, movie->start, movie->end, "mvhd");
    if (!header || !device.seek(header->start))
        return 0;
    return durationFromMovieHeader(device, *header);
}

double read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return read(file);
}

} // namespace Mp4Duration
