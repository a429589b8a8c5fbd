#include "DashboardNavigation.h"

#include "CorvaneCore/State/AppModel.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "CorvaneDashboardUI/Search/DashboardSearchHits.h"
#include "CorvaneDashboardUI/Search/DashboardSearchIndex.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"

namespace {

const QList<ModuleID> &searchedModules()
{
    static const QList<ModuleID> catalog = ModuleCatalog::catalog();
    return catalog;
}

QStringList rawValues(const QList<ModuleID> &modules)
{
    QStringList raws;
    raws.reserve(modules.size());
    for (ModuleID module : modules)
        raws.append(toRaw(module));
    return raws;
}

} // namespace

DashboardNavigation::DashboardNavigation(QObject *parent)
    : QObject(parent)
    , m_hits(new DashboardSearchHits(this))
{
}

DashboardNavigation::~DashboardNavigation() = default;

FeatureStates *DashboardNavigation::features() const
{
    return m_model ? m_model->features() : nullptr;
}

void DashboardNavigation::setModel(AppModel *model)
{
    if (m_model == model)
        return;
    m_model = model;
    QList<QMetaObject::Connection> &watch = m_modelConnections;
    StatePropertyWatch::drop(watch);
    StatePropertyWatch::add(watch, model ? model->dashboardNavigation()->state() : nullptr,
                            &DashboardNavigationState::dashboardSectionChanged, this,
                            &DashboardNavigation::sectionWasChanged);
    StatePropertyWatch::add(watch, model ? model->deckLayout()->state() : nullptr,
                            &DeckLayoutState::pendingModuleEditorChanged, this,
                            &DashboardNavigation::pendingModuleEditorChanged);
    StatePropertyWatch::add(watch, model ? model->moduleCatalogue() : nullptr,
                            &ModuleCatalogueFeature::installedModulesChanged, this,
                            &DashboardNavigation::installedModulesChanged);
    StatePropertyWatch::add(watch, model ? model->media()->state() : nullptr, &MediaState::mediaChanged, this, [this] {
        if (m_model->media()->state()->media().isAvailable() != m_mediaAvailable) {
            m_mediaAvailable = m_model->media()->state()->media().isAvailable();
            emit mediaAvailableChanged();
        }
    });
    StatePropertyWatch::whenEnded(watch, model, this, [this] { setModel(nullptr); });
    if (model)
        m_mediaAvailable = model->media()->state()->media().isAvailable();
    emit modelChanged();
    emit sectionChanged();
    emit pendingModuleEditorChanged();
    emit installedModulesChanged();
    emit mediaAvailableChanged();
}

std::optional<DashboardSection> DashboardNavigation::currentSection() const
{
    return m_model ? m_model->dashboardNavigation()->state()->dashboardSection() : m_section;
}

QString DashboardNavigation::section() const
{
    const std::optional<DashboardSection> shown = currentSection();
    return shown ? toRaw(*shown) : QString();
}

void DashboardNavigation::setSection(const QString &section)
{
    const std::optional<DashboardSection> chosen = fromRaw<DashboardSection>(section);
    if (!chosen && !section.isEmpty()) {
        qWarning("DashboardNavigation: no Dashboard page %s", qPrintable(section));
        return;
    }
    writeSection(chosen);
}

void DashboardNavigation::writeSection(std::optional<DashboardSection> section)
{
    if (currentSection() == section)
        return;
    if (m_model) {
        // The feature's state tells back through dashboardSectionChanged.
        m_model->dashboardNavigation()->selectDashboardSection(section);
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
    emit sectionChanged();
}

QString DashboardNavigation::studioSection() const
{
    return toRaw(m_studioSection);
}

void DashboardNavigation::setStudioSection(const QString &section)
{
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
    m_query = query;
    emit queryChanged();
    refreshHits();
}

void DashboardNavigation::refreshHits()
{
    const bool searching = !m_query.trimmed().isEmpty();
    // The index is asked only for a query of more than blanks.
    m_hits->setHits(searching ? DashboardSearchIndex::results(m_query, searchedModules()) : QList<DashboardSearchEntry>());
    if (searching != m_searching) {
        m_searching = searching;
        emit searchingChanged();
    }
}

QString DashboardNavigation::pendingModuleEditor() const
{
    const std::optional<ModuleID> pending = m_model ? m_model->deckLayout()->state()->pendingModuleEditor()
                                                   : m_pendingModuleEditor;
    return pending ? toRaw(*pending) : QString();
}

QList<ModuleID> DashboardNavigation::installedModuleList() const
{
    return m_model ? m_model->moduleCatalogue()->installedModules() : m_installedModules;
}

QStringList DashboardNavigation::installedModules() const
{
    return rawValues(installedModuleList());
}

void DashboardNavigation::setInstalledModules(const QStringList &modules)
{
    if (m_model) {
        qWarning("DashboardNavigation: the installed modules are the model's");
        return;
    }
    QList<ModuleID> list;
    for (const QString &raw : modules) {
        if (const std::optional<ModuleID> module = fromRaw<ModuleID>(raw))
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
    if (m_model) {
        qWarning("DashboardNavigation: the media status is the model's");
        return;
    }
    if (available == m_mediaAvailable)
        return;
    m_mediaAvailable = available;
    emit mediaAvailableChanged();
}

void DashboardNavigation::openSearchResult(const DashboardSearchDestination &destination)
{
    DashboardSection target = DashboardSection::extensions;
    if (const auto *page = std::get_if<DashboardSearchTarget::Page>(&destination)) {
        target = page->section;
    } else if (const auto *studio = std::get_if<DashboardSearchTarget::Studio>(&destination)) {
        setStudioSection(toRaw(studio->section));
        target = DashboardSection::workspace;
    } else if (const auto *module = std::get_if<DashboardSearchTarget::Module>(&destination)) {
        // A module that is not installed is found in the catalogue of the same page.
        if (installedModuleList().contains(module->module)) {
            if (m_model) {
                m_model->deckLayout()->setPendingModuleEditor(module->module);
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
