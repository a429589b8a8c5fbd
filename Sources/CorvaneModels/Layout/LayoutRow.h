#pragma once

#include "CorvanePlatform/Json/Field.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

#include <tuple>
#include <variant>

/// One row of the deck: a row of cards on the grid, or one full-width band.
struct LayoutRow {
    /// A row of cards in the user's order.
    struct Cards {
        static constexpr const char *jsonCase = "cards";
        QList<ModuleID> modules;

        static constexpr auto jsonFields() { return std::tuple{Json::field("_0", &Cards::modules)}; }
        friend bool operator==(const Cards &, const Cards &) = default;
    };
    /// A full-width band of one module.
    struct Band {
        static constexpr const char *jsonCase = "band";
        ModuleID module = ModuleID::lyrics;

        static constexpr auto jsonFields() { return std::tuple{Json::field("_0", &Band::module)}; }
        friend bool operator==(const Band &, const Band &) = default;
    };
    /// Stored as {"cards": {"_0": [...]}} or {"band": {"_0": "..."}}.
    using Kind = std::variant<Cards, Band>;

    /// Identifies the row across edits, drags and views.
    QUuid id = QUuid::createUuid();
    Kind kind;
    /// For a card row: cards that do not fit on one page go to further pages of this row,
    /// paged sideways, instead of into new rows. No effect on a band row.
    bool carousel = false;

    /// A card row with a new identifier.
    [[nodiscard]] static LayoutRow cards(QList<ModuleID> modules, bool carousel = false);

    /// The card row's list, or the band's module alone.
    [[nodiscard]] QList<ModuleID> modules() const;
    [[nodiscard]] bool isBand() const { return std::holds_alternative<Band>(kind); }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &LayoutRow::id), Json::field("kind", &LayoutRow::kind),
                          Json::field("carousel", &LayoutRow::carousel)};
    }

    friend bool operator==(const LayoutRow &, const LayoutRow &) = default;
};

[[nodiscard]] size_t qHash(const LayoutRow &row, size_t seed = 0) noexcept;
