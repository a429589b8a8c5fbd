/*
 * Tells from the chosen display and the screens which panel controllers are wanted, and whether a
 * change needs new ones; the functions keep no state, so the caller passes in the last signature.
 */
#include "PanelRebuildRule.h"

namespace PanelRebuildRule {

QList<quint32> screenSignature(const QList<std::optional<quint32>> &displayIDs)
{
    QList<quint32> signature;
    signature.reserve(displayIDs.size());
    for (const std::optional<quint32> &id : displayIDs)
        signature.append(id.value_or(0));
    return signature;
}

QList<std::optional<int>> controllerScreens(qint64 selectedDisplay, qsizetype screenCount)
{
    if (selectedDisplay != allDisplays)
        return {std::nullopt};
    QList<std::optional<int>> screens;
    for (int index = 0; index < screenCount; ++index)
        screens.append(index);
    return screens;
}

Action onLayoutChange(qsizetype controllerCount, qint64 selectedDisplay, const QList<quint32> &signature,
                      const QList<quint32> &lastSignature)
{
    // With all displays chosen, three screens expect three controllers and no screen still expects
    // one. Comparing signatures also catches one screen swapped for another, where the count stays
    // right.
    const qsizetype expected = selectedDisplay == allDisplays && !signature.isEmpty() ? signature.size() : 1;
    if (controllerCount != expected || signature != lastSignature)
        return Action::rebuild;
    return Action::relayout;
}

} // namespace PanelRebuildRule
