/*
 * Holds what the Dashboard's frame shows and tells QML when it changes. While features are given,
 * reads go to their state and their change signals are passed on; otherwise the members here
 * answer and the setters announce. A page change goes through writeSection() and comes back
 * through sectionWasChanged(), which empties the query before announcing the page. A new query
 * refills the hits first and then updates the searching flag. Opening a hit sets the sub-page or
 * the pending module, turns the page and ends the search.
 */
#include "DashboardNavigation.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneDashboardUI/Search/DashboardSearchHits.h"
#include "CorvaneDashboardUI/Search/DashboardSearchIndex.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"

namespace {

// The catalogue is asked once, at the first search, and the list is kept for the rest of the run,
// so typing does not build it again.
const QList<ModuleID> &searchedModules()
{
    static const QList<ModuleID> catalog = ModuleCatalog::catalog();
    return catalog;
}

// QML gets the numbers of Module's own enumeration, so each ID passes through Module::of() first.
// Order and length are kept: entry 2 of the result stands for entry 2 of `modules`.
QList<int> moduleNumbers(const QList<ModuleID> &modules)
{
    QList<int> numbers;
    numbers.reserve(modules.size());
    for (ModuleID module : modules)
        numbers.append(static_cast<int>(Module::of(module)));
    return numbers;
}

} // namespace

DashboardNavigation::DashboardNavigation(QObject *parent)
    : QObject(parent)
    , m_hits(new DashboardSearchHits(this))
{
}

DashboardNavigation::~DashboardNavigation() = default;

void DashboardNavigation::setFeatures(FeatureRegistry *features)
{
    if (m_features == features)
        return;
    // Set before any signal below, since the getters choose their source by this pointer.
    m_features = features;
    QList<QMetaObject::Connection> &watch = m_featureConnections;
    // The connections to the former features go before new ones are added, or a change there would
    // still be announced as one of the current features.
    StatePropertyWatch::drop(watch);
    // Without features the sender is null; the test in each call keeps a null registry from being
    // dereferenced.
    StatePropertyWatch::add(watch, features ? features->dashboardNavigation()->state() : nullptr,
                            &DashboardNavigationState::dashboardSectionChanged, this,
                            &DashboardNavigation::sectionWasChanged);
    StatePropertyWatch::add(watch, features ? features->deckLayout()->state() : nullptr,
                            &DeckLayoutState::pendingModuleEditorChanged, this,
                            &DashboardNavigation::pendingModuleEditorChanged);
    StatePropertyWatch::add(watch, features ? features->moduleCatalogue() : nullptr,
                            &ModuleCatalogueFeature::installedModulesChanged, this,
                            &DashboardNavigation::installedModulesChanged);
    // The media change for many reasons, a new track among them. Comparing with the stored flag
    // passes on only a real switch between available and not.
    StatePropertyWatch::add(watch, features ? features->media()->state() : nullptr, &MediaState::mediaChanged, this, [this] {
        if (m_features->media()->state()->media().isAvailable() != m_mediaAvailable) {
            m_mediaAvailable = m_features->media()->state()->media().isAvailable();
            emit mediaAvailableChanged();
        }
    });
    // When the features go away this object returns to its own page, pending module and installed
    // list, and no getter follows the old pointer.
    StatePropertyWatch::whenEnded(watch, features, this, [this] { setFeatures(nullptr); });
    // Read once here because the watch above reports later changes only.
    if (features)
        m_mediaAvailable = features->media()->state()->media().isAvailable();
    // Every value may now come from another source, so all are announced without comparing. The
    // page is announced directly rather than through sectionWasChanged(), so a query being typed
    // survives the switch.
    emit featuresChanged();
    emit sectionChanged();
    emit pendingModuleEditorChanged();
    emit installedModulesChanged();
    emit mediaAvailableChanged();
}

// No value means that no page is chosen; section() turns that into an empty string.
std::optional<DashboardSection> DashboardNavigation::currentSection() const
{
    return m_features ? m_features->dashboardNavigation()->state()->dashboardSection() : m_section;
}

QString DashboardNavigation::section() const
{
    const std::optional<DashboardSection> shown = currentSection();
    return shown ? toRaw(*shown) : QString();
}

void DashboardNavigation::setSection(const QString &section)
{
    const std::optional<DashboardSection> chosen = fromRaw<DashboardSection>(section);
    // An empty string is a valid choice, that of no page. Any other text that names no page is
    // reported and leaves the page as it was.
    if (!chosen && !section.isEmpty()) {
        qWarning("DashboardNavigation: no Dashboard page %s", qPrintable(section));
        return;
    }
    writeSection(chosen);
}

void DashboardNavigation::writeSection(std::optional<DashboardSection> section)
{
    // Two absent pages compare equal too. Stopping here is what keeps the query when the shown
    // page is chosen again.
    if (currentSection() == section)
        return;
    if (m_features) {
        // The feature's state tells back through dashboardSectionChanged.
        m_features->dashboardNavigation()->selectDashboardSection(section);
        return;
    }
    m_section = section;
    sectionWasChanged();
}

void DashboardNavigation::sectionWasChanged()
{
    // Whoever turned the page (the sidebar, a hit, a card asking for a module's settings), the
    // chosen page gives way to no results.
    setQuery(QString());
    // Sent last, so a listener that reads `searching` or the hits now finds the search already
    // ended.
    emit sectionChanged();
}

QString DashboardNavigation::studioSection() const
{
    return toRaw(m_studioSection);
}

void DashboardNavigation::setStudioSection(const QString &section)
{
    // Unlike the page, the sub-page cannot be unset: an empty string is refused with the same
    // warning as an unknown name.
    const std::optional<WorkspaceSection> chosen = fromRaw<WorkspaceSection>(section);
    if (!chosen) {
        qWarning("DashboardNavigation: no Studio sub-page %s", qPrintable(section));
        return;
    }
    if (*chosen == m_studioSection)
        return;
    m_studioSection = *chosen;
    emit studioSectionChanged();
}

void DashboardNavigation::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    // Listeners of queryChanged() still see the hits of the former query; those follow in
    // refreshHits().
    m_query = query;
    emit queryChanged();
    refreshHits();
}

void DashboardNavigation::refreshHits()
{
    const bool searching = !m_query.trimmed().isEmpty();
    // The index is asked only for a query of more than blanks.
    m_hits->setHits(searching ? DashboardSearchIndex::results(m_query, searchedModules()) : QList<DashboardSearchEntry>());
    // Going from "a" to "ab" changes the hits but not the flag; going from "a" to two blanks ends
    // the search. The hits are already replaced when the flag turns, so the results view never
    // opens on old ones.
    if (searching != m_searching) {
        m_searching = searching;
        emit searchingChanged();
    }
}

Module::ID DashboardNavigation::pendingModuleEditor() const
{
    return Module::of(m_features ? m_features->deckLayout()->state()->pendingModuleEditor() : m_pendingModuleEditor);
}

QList<ModuleID> DashboardNavigation::installedModuleList() const
{
    return m_features ? m_features->moduleCatalogue()->installedModules() : m_installedModules;
}

QList<int> DashboardNavigation::installedModules() const
{
    return moduleNumbers(installedModuleList());
}

// Works only while no features are given. Unknown numbers are dropped before the comparison, so a
// list that differs from the current one by such numbers alone announces nothing.
void DashboardNavigation::setInstalledModules(const QList<int> &modules)
{
    if (m_features) {
        qWarning("DashboardNavigation: the installed modules are the features'");
        return;
    }
    QList<ModuleID> list;
    for (const int number : modules) {
        if (const std::optional<ModuleID> module = Module::known(number))
            list.append(*module);
    }
    if (list == m_installedModules)
        return;
    m_installedModules = list;
    emit installedModulesChanged();
}

bool DashboardNavigation::mediaAvailable() const
{
    return m_mediaAvailable;
}

void DashboardNavigation::setMediaAvailable(bool available)
{
    // With features the watch made in setFeatures() keeps this flag, and a value written here
    // would contradict their state.
    if (m_features) {
        qWarning("DashboardNavigation: the media status is the features'");
        return;
    }
    if (available == m_mediaAvailable)
        return;
    m_mediaAvailable = available;
    emit mediaAvailableChanged();
}

void DashboardNavigation::openSearchResult(const DashboardSearchDestination &destination)
{
    // Module hits lead to this page, installed or not, so their branch leaves the target alone.
    DashboardSection target = DashboardSection::extensions;
    if (const auto *page = std::get_if<DashboardSearchTarget::Page>(&destination)) {
        target = page->section;
    } else if (const auto *studio = std::get_if<DashboardSearchTarget::Studio>(&destination)) {
        // Chosen before the page turns, so the Studio page appears with the right sub-page at
        // once.
        setStudioSection(toRaw(studio->section));
        target = DashboardSection::workspace;
    } else if (const auto *module = std::get_if<DashboardSearchTarget::Module>(&destination)) {
        // A module that is not installed is found in the catalogue of the same page.
        if (installedModuleList().contains(module->module)) {
            // With features, the watched deck layout state announces the change; the local value
            // has to announce its own.
            if (m_features) {
                m_features->deckLayout()->setPendingModuleEditor(module->module);
            } else if (m_pendingModuleEditor != module->module) {
                m_pendingModuleEditor = module->module;
                emit pendingModuleEditorChanged();
            }
        }
    }
    writeSection(target);
    // Also when the page was already the one shown, where no page change clears it.
    setQuery(QString());
}

void DashboardNavigation::openResult(int row)
{
    const QList<DashboardSearchEntry> &hits = m_hits->hits();
    if (row < 0 || row >= hits.size())
        return;
    // A copy, because openSearchResult() clears the query and so replaces the hits, while the
    // destination and title are still needed afterwards.
    const DashboardSearchEntry hit = hits.at(row);
    openSearchResult(hit.destination);
    // A module hit opens the module's editor instead.
    if (!std::holds_alternative<DashboardSearchTarget::Module>(hit.destination))
        emit sectionRequested(hit.title);
}

bool DashboardNavigation::openFirstResult()
{
    if (m_hits->count() == 0)
        return false;
    openResult(0);
    return true;
}

// An unknown name gives an empty string without a warning, unlike setSection(). The lookups below
// do the same.
QString DashboardNavigation::sectionTitle(const QString &section)
{
    const std::optional<DashboardSection> known = fromRaw<DashboardSection>(section);
    return known ? title(*known) : QString();
}

QString DashboardNavigation::sectionSymbol(const QString &section)
{
    const std::optional<DashboardSection> known = fromRaw<DashboardSection>(section);
    return known ? symbol(*known) : QString();
}

// Studio names are looked up among the sub-pages, not the pages: "layout" has a title here,
// "Overview" has none.
QString DashboardNavigation::studioTitle(const QString &section)
{
    const std::optional<WorkspaceSection> known = fromRaw<WorkspaceSection>(section);
    return known ? title(*known) : QString();
}

QString DashboardNavigation::studioSymbol(const QString &section)
{
    const std::optional<WorkspaceSection> known = fromRaw<WorkspaceSection>(section);
    return known ? symbol(*known) : QString();
}

QString DashboardNavigation::studioSubtitle(const QString &section)
{
    const std::optional<WorkspaceSection> known = fromRaw<WorkspaceSection>(section);
    return known ? subtitle(*known) : QString();
}

#include "moc_DashboardNavigation.cpp"
#include "moc_DashboardMenu.cpp"
#include "moc_DashboardMenuEntry.cpp"
#include "moc_DashboardMenuEntryKind.cpp"
