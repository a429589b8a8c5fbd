#include "GifFrameDelays.h"

#include <QtCore/QByteArray>
#include <QtCore/QIODevice>

#include <cstring>

namespace {

constexpr char extensionIntroducer = 0x21;
constexpr char imageSeparator = 0x2c;
constexpr char trailer = 0x3b;
constexpr quint8 graphicControlLabel = 0xf9;
constexpr quint8 plainTextLabel = 0x01;

bool readExactly(QIODevice &device, char *data, qint64 size)
{
    return device.read(data, size) == size;
}

bool skipExactly(QIODevice &device, qint64 size)
{
    return size == 0 || device.skip(size) == size;
}

/// Skips a colour table when `flags` announce one.
bool skipColourTable(QIODevice &device, quint8 flags)
{
    if (!(flags & 0x80))
        return true;
    return skipExactly(device, 3 * (qint64(1) << ((flags & 0x07) + 1)));
}

/// Skips data sub-blocks up to and including their terminator.
bool skipSubBlocks(QIODevice &device)
{
    for (;;) {
        char size = 0;
        if (!readExactly(device, &size, 1))
            return false;
        if (size == 0)
            return true;
        if (!skipExactly(device, quint8(size)))
            return false;
    }
}

} // namespace

namespace GifFrameDelays {

std::optional<QList<int>> read(QIODevice &device, qsizetype maxImages)
{
    char header[13];
    if (!readExactly(device, header, sizeof header))
        return std::nullopt;
    if (std::memcmp(header, "GIF87a", 6) != 0 && std::memcmp(header, "GIF89a", 6) != 0)
        return std::nullopt;
    if (!skipColourTable(device, quint8(header[10])))
        return QList<int>();

    QList<int> delays;
    // A timing block applies to the next image only; an image without one has delay 0.
    int pending = 0;
    while (delays.size() < maxImages) {
        char introducer = 0;
        if (!readExactly(device, &introducer, 1) || introducer == trailer)
            break;
        if (introducer == extensionIntroducer) {
            char label = 0;
            if (!readExactly(device, &label, 1))
                break;
            if (quint8(label) == graphicControlLabel) {
                char block[5];
                if (!readExactly(device, block, 1) || quint8(block[0]) < 4
                    || !readExactly(device, block + 1, 4) || !skipExactly(device, quint8(block[0]) - 4))
                    break;
                pending = quint8(block[2]) | (quint8(block[3]) << 8);
            } else if (quint8(label) == plainTextLabel) {
                pending = 0; // text is drawn in place of an image and takes its timing
            }
            if (!skipSubBlocks(device))
                break;
        } else if (introducer == imageSeparator) {
            char descriptor[9];
            char codeSize = 0;
            if (!readExactly(device, descriptor, sizeof descriptor))
                break;
            delays.append(pending);
            pending = 0;
            if (!skipColourTable(device, quint8(descriptor[8])) || !readExactly(device, &codeSize, 1)
                || !skipSubBlocks(device))
                break;
        } else {
            break;
        }
    }
    return delays;
}

} // namespace GifFrameDelays
