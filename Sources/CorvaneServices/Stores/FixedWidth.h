#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>

#include <optional>

/// Big-endian unsigned numbers of a fixed byte width, as signatures and key scalars carry them.
namespace FixedWidth {

/// `bytes` made exactly `width` bytes long: leading 0x00 bytes beyond the width dropped, then
/// 0x00 bytes put in front. None when more than `width` significant bytes remain.
[[nodiscard]] std::optional<QByteArray> unsignedBigEndian(QByteArrayView bytes, qsizetype width);

} // namespace FixedWidth
