#include "CardSize.h"

#include "CorvanePlatform/Json/Json.h"

using namespace Qt::StringLiterals;

namespace {

// The stored numbers before clamping: any integer reads, so an out-of-range size is clamped
// rather than failing the whole layout.
struct StoredCardSize {
    qint64 width = 1;
    qint64 height = 1;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("width", &StoredCardSize::width),
                          Json::field("height", &StoredCardSize::height)};
    }
};

} // namespace

QString CardSize::label() const
{
    return u"%1×%2"_s.arg(m_width).arg(m_height);
}

QList<CardSize> CardSize::presets()
{
    return {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}};
}

QJsonValue CardSize::jsonEncode(const CardSize &size)
{
    return Json::encode(StoredCardSize{size.width(), size.height()});
}

Json::Result<CardSize> CardSize::jsonDecode(const QJsonValue &json)
{
    const Json::Result<StoredCardSize> stored = Json::decode<StoredCardSize>(json);
    if (!stored)
        return stored.error();
    return CardSize(stored->width, stored->height);
}
