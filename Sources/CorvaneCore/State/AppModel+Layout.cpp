// The deck layout feature in the model: made over the visible modules and the lyrics focus, its
// edits carrying the module order.
#include "AppModel.h"

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"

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
    connect(m_deckLayout, &DeckLayoutFeature::layoutEdited, m_moduleCatalogue,
            [this](const NotchLayout &layout) { m_moduleCatalogue->followLaidOutOrder(layout.orderedModules()); });
    // The catalogue's move buttons move the module in the deck.
    connect(m_moduleCatalogue, &ModuleCatalogueFeature::deckMoveRequested, m_deckLayout, &DeckLayoutFeature::moveModule);
    // The battery and storage faces' taps open what the system status opens.
    connect(m_deckLayout, &DeckLayoutFeature::batterySettingsRequested, m_systemStatus,
            &SystemStatusFeature::openBatterySettings);
    connect(m_deckLayout, &DeckLayoutFeature::storageRequested, m_systemStatus, &SystemStatusFeature::openStorage);
}
