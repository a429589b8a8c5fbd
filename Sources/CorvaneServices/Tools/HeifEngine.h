#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtGui/QImage>

#include <optional>

/// The HEIF engine library's work (libheif), behind HeifCodec; see HeifCodec for each call.
class HeifEngine
{
public:
    [[nodiscard]] virtual bool canEncode() const = 0;
    [[nodiscard]] virtual bool canDecode(QByteArrayView bytes) const = 0;
    [[nodiscard]] virtual QImage decode(QByteArrayView bytes, int maxMegabytes) const = 0;
    [[nodiscard]] virtual std::optional<QByteArray> encode(const QImage &image, int quality) const = 0;

protected:
    ~HeifEngine() = default;
};
