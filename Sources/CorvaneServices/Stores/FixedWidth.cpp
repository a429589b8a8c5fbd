/*
 * Fits a number to a width: for width 2, 00 01 02 gives 01 02, and 05 gives 00 05.
 */
#include "FixedWidth.h"

namespace FixedWidth {

std::optional<QByteArray> unsignedBigEndian(QByteArrayView bytes, qsizetype width)
{
    while (bytes.size() > width && bytes.front() == '\0')
        bytes = bytes.sliced(1);
    if (bytes.size() > width)
        return std::nullopt;
    return QByteArray(width - bytes.size(), '\0') + bytes.toByteArray();
}

} // namespace FixedWidth
