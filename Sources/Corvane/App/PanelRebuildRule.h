#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include <optional>

/// When the panel controllers are built anew and when the existing ones are only laid out
/// again.
namespace PanelRebuildRule {

/// The display choice that shows one panel per screen.
inline constexpr qint64 allDisplays = -2;

enum class Action { rebuild, relayout };

/// One entry per screen in the platform's order: its display identifier, 0 for a screen
/// without one.
[[nodiscard]] QList<quint32> screenSignature(const QList<std::optional<quint32>> &displayIDs);

/// The forced screen indices of the controllers to build: one per screen for all displays,
/// else one controller without an index (none in the list).
[[nodiscard]] QList<std::optional<int>> controllerScreens(qint64 selectedDisplay, qsizetype screenCount);

/// What a layout change does: rebuild when the number of controllers is not the expected
/// one (a panel per screen for all displays with at least one screen, else one) or the
/// screens' signature changed; otherwise lay the panels out again.
[[nodiscard]] Action onLayoutChange(qsizetype controllerCount, qint64 selectedDisplay,
                                    const QList<quint32> &signature, const QList<quint32> &lastSignature);

} // namespace PanelRebuildRule
