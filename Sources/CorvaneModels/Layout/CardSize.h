#pragma once

#include "CorvanePlatform/Json/Result.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <algorithm>

/// A card's size in grid units. Always within range: the constructor and decoding clamp,
/// so a stored {"width": 9, "height": 0} reads as 3 by 1.
struct CardSize {
    constexpr CardSize() = default;
    /// Clamps `width` to 1...3 columns and `height` to 1...2 grid rows.
    constexpr CardSize(qint64 width, qint64 height)
        : m_width(int(std::clamp<qint64>(width, 1, 3))), m_height(int(std::clamp<qint64>(height, 1, 2)))
    {
    }

    /// Columns covered, 1 to 3.
    [[nodiscard]] constexpr int width() const { return m_width; }
    /// Grid rows covered, 1 to 2.
    [[nodiscard]] constexpr int height() const { return m_height; }

    /// "2×1": width, the multiplication sign, height.
    [[nodiscard]] QString label() const;

    /// The sizes offered to the user: 1×1, 2×1, 3×1, 1×2, 2×2, 3×2.
    [[nodiscard]] static QList<CardSize> presets();

    /// {"width": …, "height": …}, both required integers, clamped on reading.
    static QJsonValue jsonEncode(const CardSize &size);
    static Json::Result<CardSize> jsonDecode(const QJsonValue &json);

    friend constexpr bool operator==(const CardSize &, const CardSize &) = default;

private:
    int m_width = 1;
    int m_height = 1;
};

[[nodiscard]] inline size_t qHash(const CardSize &size, size_t seed = 0) noexcept
{
    return qHashMulti(seed, size.width(), size.height());
}

namespace ModuleCatalog {

/// The size of a module's card when the layout stores none: 1×2 for `todo`, 1×1 otherwise.
[[nodiscard]] constexpr CardSize defaultCardSize(ModuleID module)
{
    return module == ModuleID::todo ? CardSize(1, 2) : CardSize(1, 1);
}

} // namespace ModuleCatalog
