#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusFeature.h"

using namespace Qt::StringLiterals;

DeckLayoutFeature *DeckLayoutFeature::make(FeatureBuild<DeckLayoutFeature> &build)
{
    ModuleCatalogueFeature &catalogue = build.feature<ModuleCatalogueFeature>();
    const LyricsFeature &lyrics = build.feature<LyricsFeature>();
    auto *deck = new DeckLayoutFeature(build.context(), DeckLayoutInputs{
        .visibleModules = [&catalogue] { return catalogue.visibleModules(); },
        .lyricsFocus = [&lyrics] { return lyrics.state()->showsLyricsFocus(); },
    }, build.owner());
    PanelPresentationFeature &panel = build.feature<PanelPresentationFeature>();
    deck->m_launch = std::make_unique<Launch>(Launch{
        .catalogue = catalogue,
        .panel = panel,
        .quran = build.feature<QuranFeature>(),
    });
    // The deck gains a module that shows and loses one that no longer does; the drawn deck is
    // the layout restricted to the visible modules, and lyrics focus enlarges its band.
    connect(&catalogue, &ModuleCatalogueFeature::modulesStored, deck, &DeckLayoutFeature::reconcileLayout);
    connect(&catalogue, &ModuleCatalogueFeature::visibleModulesChanged, deck, &DeckLayoutFeature::followVisibleModules);
    connect(lyrics.state(), &LyricsState::showsLyricsFocusChanged, deck, &DeckLayoutFeature::followLyricsFocus);
    // The stored module order follows every edit among the modules laid out.
    connect(deck, &DeckLayoutFeature::layoutEdited, &catalogue,
            [&catalogue](const NotchLayout &layout) { catalogue.followLaidOutOrder(layout.orderedModules()); });
    // The catalogue's move buttons move the module in the deck.
    connect(&catalogue, &ModuleCatalogueFeature::deckMoveRequested, deck, &DeckLayoutFeature::moveModule);
    // The battery and storage faces' taps open what the system status opens.
    SystemStatusFeature &system = build.feature<SystemStatusFeature>();
    connect(deck, &DeckLayoutFeature::batterySettingsRequested, &system, &SystemStatusFeature::openBatterySettings);
    connect(deck, &DeckLayoutFeature::storageRequested, &system, &SystemStatusFeature::openStorage);
    // A collapsed panel has no room for the enlarged camera preview.
    connect(&panel, &PanelPresentationFeature::collapsed, deck, [deck] { deck->setCameraPreviewExpanded(false); });
    return deck;
}

void DeckLayoutFeature::load(const SettingsReader &)
{
    loadLayout();
}

void DeckLayoutFeature::restoreDefaults()
{
    restoreDefaultLayout();
}

void DeckLayoutFeature::launchModule(ModuleID module)
{
    m_context.traceOperation("launchModule"_L1);
    if (!m_launch)
        return;
    ModuleCatalogueFeature &catalogue = m_launch->catalogue;
    if (catalogue.state()->moduleOrder().contains(module)) {
        if (!catalogue.isModuleVisible(module))
            catalogue.setModule(module, true);
    } else {
        catalogue.installModule(module);
    }
    m_launch->panel.requestExpand(std::optional<bool>(true));
    if (module == ModuleID::camera)
        setCameraPreviewExpanded(true);
    else if (module == ModuleID::quran)
        m_launch->quran.setQuranExpanded(true);
}
