/*
 * Works out the Extensions page's rows, tiles and groups from the catalogue feature, with the
 * league logo from the football state. The getters compute their result on each call and cache
 * nothing, so changed() is what tells bindings to read them again. Both states are held by
 * QPointer and may be null: without a catalogue the rows and groups are empty and the tiles count
 * 0, while without a football state just the logo is missing.
 */
#include "ExtensionsFigures.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

#include "CorvaneModels/Qml/QmlValue.h"

#include <QtCore/QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

ExtensionsFigures::ExtensionsFigures(QObject *parent)
    : QObject(parent)
{
}

// Replaces the followed catalogue. The pointer is stored before the signals go out, so a handler
// that reads a property already sees the new catalogue. Setting the same one again emits nothing.
void ExtensionsFigures::setCatalogue(ModuleCatalogueFeature *catalogue)
{
    if (m_catalogue == catalogue)
        return;
    m_catalogue = catalogue;
    StatePropertyWatch::followSignalsUntil(m_connections, this, catalogue, [this] { setCatalogue(nullptr); },
                                           &ModuleCatalogueFeature::installedModulesChanged,
                                           &ModuleCatalogueFeature::visibleModulesChanged);
    Q_EMIT catalogueChanged();
    // The computed properties notify through changed(), not catalogueChanged(), so both signals
    // are needed here.
    Q_EMIT changed();
}

void ExtensionsFigures::setFootball(FootballState *football)
{
    if (m_football == football)
        return;
    m_football = football;
    StatePropertyWatch::followSignalsUntil(m_footballConnections, this, football, [this] { setFootball(nullptr); },
                                           &FootballState::footballLeagueLogoChanged);
    Q_EMIT footballChanged();
    Q_EMIT changed();
}

QList<ModuleID> ExtensionsFigures::installedModules() const
{
    return m_catalogue ? m_catalogue->installedModules() : QList<ModuleID>();
}

QList<ModuleID> ExtensionsFigures::visibleModules() const
{
    return m_catalogue ? m_catalogue->visibleModules() : QList<ModuleID>();
}

// These strings are compared with ModuleCatalog::groupTitle() in catalogueGroups(), so they are
// keys as well as headings: a module whose group title is not listed here appears in no group.
QStringList ExtensionsFigures::groupOrder()
{
    return {u"System"_s, u"Daily"_s, u"Media"_s, u"Productivity"_s, u"Markets"_s, u"Utilities"_s};
}

QString ExtensionsFigures::activeStatus(ModuleID module)
{
    // These two add nothing to the deck: the row says where they do show.
    switch (module) {
    case ModuleID::computerAgent:
        return tr("Active · hold Tab; shows in the compact notch while working");
    case ModuleID::agentStatus:
        return tr("Active · shows in the compact notch while an agent works");
    default:
        return tr("Active in notch");
    }
}

QList<InstalledModuleRow> ExtensionsFigures::installedRows() const
{
    const QList<ModuleID> installed = installedModules();
    const QLocale locale;
    QList<InstalledModuleRow> rows;
    rows.reserve(installed.size());
    // With three modules, index 0 becomes position 1 with up disabled, and index 2 becomes
    // position 3 with down disabled. A single module has up, down and remove all disabled.
    for (qsizetype index = 0; index < installed.size(); ++index) {
        const ModuleID module = installed.at(index);
        // m_catalogue needs no test here: without a catalogue the installed list is empty and the
        // loop does not run.
        const bool visible = m_catalogue->isModuleVisible(module);
        const QString title = ModuleCatalog::title(module);
        rows.append({
            .module = Module::of(module),
            .position = int(index + 1),
            .positionText = locale.toString(index + 1),
            .title = title,
            .symbol = ModuleCatalog::symbol(module),
            .group = ModuleCatalog::groupTitle(module).toUpper(),
            .description = ModuleCatalog::description(module),
            .visible = visible,
            .status = visible ? activeStatus(module) : tr("Installed · hidden"),
            .switchLabel = tr("Show %1").arg(title),
            .actionsTip = tr("Actions for %1").arg(title),
            .upDisabled = index == 0,
            .downDisabled = index == installed.size() - 1,
            .removeDisabled = installed.size() == 1,
        });
    }
    return rows;
}

QList<ExtensionsCountTile> ExtensionsFigures::summaryTiles() const
{
    const QList<ModuleID> visible = visibleModules();
    // Counts bands among the visible modules, so a hidden band is left out: five installed, three
    // of them visible and one of those a band, gives 3, 5 and 1.
    const auto bands = std::count_if(visible.cbegin(), visible.cend(), [](ModuleID module) { return ModuleCatalog::isBand(module); });
    // The titles are shown as they stand, untranslated.
    return {
        {.symbol = u"eye"_s, .title = u"VISIBLE"_s, .value = QString::number(visible.size())},
        {.symbol = u"square.grid.2x2"_s, .title = u"INSTALLED"_s, .value = QString::number(installedModules().size())},
        {.symbol = u"rectangle.split.3x1"_s, .title = u"BANDS"_s, .value = QString::number(bands)},
    };
}

QList<CatalogueModuleGroup> ExtensionsFigures::catalogueGroups() const
{
    if (!m_catalogue)
        return {};
    const QList<ModuleID> &order = m_catalogue->state()->moduleOrder();
    QList<ModuleID> available = ModuleCatalog::catalog();
    // What remains keeps the catalogue's own order, which is then the order of the cards within a
    // group.
    available.removeIf([&order](ModuleID module) { return order.contains(module); });
    const std::optional<QUrl> logo = m_football ? m_football->footballLeagueLogo() : std::nullopt;
    QList<CatalogueModuleGroup> groups;
    for (const QString &title : groupOrder()) {
        CatalogueModuleGroup group{.title = title};
        for (ModuleID module : std::as_const(available)) {
            if (ModuleCatalog::groupTitle(module) != title)
                continue;
            // The first module still on offer supplies the group's symbol, so it is set once,
            // before the first card is added.
            if (group.cards.isEmpty())
                group.symbol = ModuleCatalog::groupSymbol(module);
            group.cards.append({
                .module = Module::of(module),
                .title = ModuleCatalog::title(module),
                .symbol = ModuleCatalog::symbol(module),
                .description = ModuleCatalog::description(module),
                .logo = module == ModuleID::leagueTable && logo ? logo->toString() : QString(),
            });
        }
        // A group whose modules are all in the order is dropped, so no heading stands without
        // cards; allInstalled() relies on this.
        if (!group.cards.isEmpty())
            groups.append(group);
    }
    return groups;
}

// Builds the groups and tests for none, so it agrees with what catalogueGroups() shows. It is also
// true without a catalogue.
bool ExtensionsFigures::allInstalled() const
{
    return catalogueGroups().isEmpty();
}

int ExtensionsFigures::columns(qreal width, qreal minimum)
{
    constexpr qreal spacing = 12;
    // Written as a negated comparison so that NaN, too, gives one column.
    if (!(width > 0) || !(minimum > 0))
        return 1;
    // n columns need n * minimum + (n - 1) * 12, so one spacing is added to the width before
    // dividing. For a minimum of 240, a width of 492 gives 504 / 252 = 2 columns, and 491 gives 1.
    return std::max(1, int((width + spacing) / (minimum + spacing)));
}

#include "moc_ExtensionsFigures.cpp"
#include "moc_CatalogueModuleCard.cpp"
#include "moc_CatalogueModuleGroup.cpp"
#include "moc_ExtensionsCountTile.cpp"
#include "moc_InstalledModuleRow.cpp"
