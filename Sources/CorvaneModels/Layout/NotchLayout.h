#pragma once

#include "CorvanePlatform/Json/Field.h"
#include "CardSize.h"
#include "GridPlacement.h"
#include "LayoutRow.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>
#include <tuple>

/// The user's deck: its rows from top to bottom, the card sizes chosen and the height steps
/// chosen for bands. A plain value: every edit returns a new layout.
///
/// The edits and reconciliation keep three invariants (a decoded layout need not hold them
/// until it is reconciled): each module occurs once, card rows are not empty, and a
/// non-carousel card row holds only cards that fit on its first page.
struct NotchLayout {
    QList<LayoutRow> rows;
    /// Card sizes keyed by module raw value; a module without one has its default size.
    QMap<QString, CardSize> sizes;
    /// Chosen band height steps keyed by band module raw value, stored as given and limited
    /// when read. Never holds step 0; absent rather than empty.
    std::optional<QMap<QString, qint64>> bandSteps;

    // Grid constants; lengths in points.
    static constexpr int columns = 3;
    /// The largest card height in grid rows.
    static constexpr int maxRowUnits = 2;
    static constexpr qreal unitHeight = 113;
    /// Space between grid cells and between pages.
    static constexpr qreal gap = 6;
    /// Vertical space added to every card row.
    static constexpr qreal rowPadding = 18;
    /// The page dots under a paged carousel row.
    static constexpr qreal dotsHeight = 14;

    // Queries.

    /// The stored size, or the module's default size.
    [[nodiscard]] CardSize size(ModuleID module) const;
    /// The stored band step limited to the module's height steps; 0 when none is stored.
    [[nodiscard]] int bandStep(ModuleID module) const;
    /// The band's height at its chosen step, in points.
    [[nodiscard]] qreal bandHeight(ModuleID module) const;
    /// The modules of all rows, row after row.
    [[nodiscard]] QList<ModuleID> orderedModules() const;
    /// The first row holding the module.
    [[nodiscard]] std::optional<qsizetype> rowIndex(ModuleID module) const;

    /// The band's chosen height step set to `step` (limited to its steps); unchanged for a
    /// card module or a band of one height.
    [[nodiscard]] NotchLayout resizingBand(ModuleID module, qint64 step) const;

    // Grid and pages.

    /// The grid height of a row: its tallest card, 1 for a row without modules.
    [[nodiscard]] int units(const LayoutRow &row) const;
    /// The pages of a card row (repeated modules counted once): at most one for a
    /// non-carousel row, whose cards beyond it are not drawn; as many as it takes to place
    /// every card for a carousel. None for a band row or an empty row.
    [[nodiscard]] QList<QList<GridPlacement>> pages(const LayoutRow &row) const;
    /// The height of a row in the card area in points; 0 for a band row. `expanded` names a
    /// card shown enlarged to two grid rows; `allPages` stacks a carousel's pages.
    [[nodiscard]] qreal height(const LayoutRow &row, std::optional<ModuleID> expanded = std::nullopt,
                               bool allPages = false) const;
    /// The sum of height() over all rows.
    [[nodiscard]] qreal cardRowsHeight(std::optional<ModuleID> expanded = std::nullopt,
                                       bool allPages = false) const;

    // Reconciliation with the modules in use.

    /// A fresh layout: each band a band row, then all cards in one carousel row. A module
    /// listed twice is placed once.
    [[nodiscard]] static NotchLayout migrated(const QList<ModuleID> &modules);
    /// The first band row of the retired delivery module replaced by a card row of its
    /// three successors.
    [[nodiscard]] NotchLayout replacingDeliveryBand() const;
    /// Exactly the visible modules, each once, in their current places where they have one;
    /// new cards go to the nearest card row from the bottom that takes them, new bands to
    /// the bottom. Sizes and band steps of hidden modules are kept for their return.
    [[nodiscard]] NotchLayout reconciled(const QList<ModuleID> &visible) const;
    /// Restricted to the modules in the set; nothing added, nothing normalised.
    [[nodiscard]] NotchLayout filtered(const QSet<ModuleID> &modules) const;
    /// Each module in its first place only; card rows emptied by this stay.
    [[nodiscard]] NotchLayout deduplicated() const;
    /// Adds a module at the end of the card row at `rowIndex` (which must be a card row).
    void append(ModuleID module, qsizetype rowIndex);

    // Edits. All but movingRow and removing finish with normalized().

    /// Empty card rows removed; a non-carousel row that does not fit on one page keeps the
    /// cards of its first page, and the rest move to a new row directly below, until every
    /// such row fits.
    [[nodiscard]] NotchLayout normalized() const;
    /// The module taken out of every card row; emptied rows stay and bands are untouched.
    [[nodiscard]] NotchLayout removing(ModuleID module) const;
    /// The card moved into the card row `rowId` at `index` (limited to the row).
    [[nodiscard]] NotchLayout moving(ModuleID module, const QUuid &rowId, qsizetype index) const;
    /// The card moved to a new row of its own before the row now at `index`, or at the bottom.
    [[nodiscard]] NotchLayout movingToNewRow(ModuleID module, qsizetype index) const;
    /// The whole row moved to `position` (limited to the rows); nothing normalised.
    [[nodiscard]] NotchLayout movingRow(const QUuid &rowId, qsizetype position) const;
    /// The card's size set; a default size is stored as no entry. The module need not be
    /// in any row.
    [[nodiscard]] NotchLayout resizing(ModuleID module, CardSize size) const;
    /// The card row's paging switched on or off; paging off splits it into rows of its pages.
    [[nodiscard]] NotchLayout settingCarousel(const QUuid &rowId, bool carousel) const;
    /// The card moved `step` places within its row, or across to the neighbouring card row
    /// when it would leave the row.
    [[nodiscard]] NotchLayout nudging(ModuleID module, int step) const;
    /// The card moved to the end of the nearest card row above (direction −1) or the front
    /// of the nearest below (+1), else onto a new row of its own when it shares its row.
    /// Direction 0 changes nothing.
    [[nodiscard]] NotchLayout movingAcrossRows(ModuleID module, int direction) const;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("rows", &NotchLayout::rows), Json::field("sizes", &NotchLayout::sizes),
                          Json::field("bandSteps", &NotchLayout::bandSteps)};
    }

    friend bool operator==(const NotchLayout &, const NotchLayout &) = default;

private:
    [[nodiscard]] qsizetype indexOfRow(const QUuid &rowId) const;
};

[[nodiscard]] size_t qHash(const NotchLayout &layout, size_t seed = 0) noexcept;
