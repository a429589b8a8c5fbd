// The deck layout feature in the model: made over the visible modules and the lyrics focus, its
// edits carrying the module order.
#include "AppModel.h"

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"

using namespace Qt::StringLiterals;

namespace {

/// `order` rearranged so the modules the layout holds follow the layout's order, each in one
/// of their slots; modules the layout does not hold (switched off) keep theirs. A module
/// listed twice in `order` keeps only its first slot.
QList<ModuleID> orderFollowingLayout(const QList<ModuleID> &order, const NotchLayout &layout)
{
    QList<ModuleID> once;
    QSet<ModuleID> inOrder;
    for (ModuleID module : order) {
        if (!inOrder.contains(module)) {
            inOrder.insert(module);
            once.append(module);
        }
    }
    QList<ModuleID> queue;
    QSet<ModuleID> laidOut;
    for (ModuleID module : layout.orderedModules()) {
        if (inOrder.contains(module) && !laidOut.contains(module))
            queue.append(module);
        laidOut.insert(module);
    }
    // Both sides hold each module of order ∩ layout once, so the queue lasts exactly.
    qsizetype next = 0;
    for (ModuleID &slot : once) {
        if (laidOut.contains(slot))
            slot = queue.at(next++);
    }
    Q_ASSERT(next == queue.size());
    return once;
}

} // namespace

void AppModel::createDeckLayout()
{
    m_deckLayout = new DeckLayoutFeature(featureContext(), DeckLayoutInputs{
        .visibleModules = [this] { return m_moduleCatalogue->visibleModules(); },
        .lyricsFocus = [this] { return m_lyrics->state()->showsLyricsFocus(); },
    }, this);
    // The drawn deck is the layout restricted to the visible modules; lyrics focus enlarges its band.
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::visibleModulesChanged, m_deckLayout,
            &DeckLayoutFeature::followVisibleModules);
    connect(m_lyrics->state(), &LyricsState::showsLyricsFocusChanged, m_deckLayout, &DeckLayoutFeature::followLyricsFocus);
    // The stored module order follows every edit among the modules laid out.
    connect(m_deckLayout, &DeckLayoutFeature::layoutEdited, this, [this](const NotchLayout &layout) {
        m_moduleCatalogue->followOrder(orderFollowingLayout(m_moduleCatalogue->state()->moduleOrder(), layout));
    });
    connect(m_deckLayout, &DeckLayoutFeature::layoutChangeRequested, this, &AppModel::layoutChanged);
    connect(m_deckLayout, &DeckLayoutFeature::dashboardPageRequested, m_dashboardNavigation,
            &DashboardNavigationFeature::openDashboardPage);
    // The battery and storage faces' taps open what the system status opens.
    connect(m_deckLayout, &DeckLayoutFeature::batterySettingsRequested, m_systemStatus,
            &SystemStatusFeature::openBatterySettings);
    connect(m_deckLayout, &DeckLayoutFeature::storageRequested, m_systemStatus, &SystemStatusFeature::openStorage);
}
