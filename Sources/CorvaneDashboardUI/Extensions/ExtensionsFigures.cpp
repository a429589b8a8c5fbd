#include "ExtensionsFigures.h"

#include "CorvaneSharedUI/State/StatePropertyWatch.h"

#include "CorvaneModels/Qml/QmlValue.h"

#include <QtCore/QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

ExtensionsFigures::ExtensionsFigures(QObject *parent)
    : QObject(parent)
{
}

void ExtensionsFigures::setState(ExtensionsState *state)
{
    if (m_state == state)
        return;
    m_state = state;
    StatePropertyWatch::followSignals(m_connections, this, state,
                                      &ExtensionsState::moduleOrderChanged,
                                      &ExtensionsState::enabledModulesChanged,
                                      &ExtensionsState::footballLeagueLogoChanged);
    Q_EMIT stateChanged();
    Q_EMIT changed();
}

QList<ModuleID> ExtensionsFigures::installedModules() const
{
    if (!m_state)
        return {};
    QList<ModuleID> once;
    for (ModuleID module : m_state->moduleOrder()) {
        if (!once.contains(module))
            once.append(module);
    }
    return once;
}

QList<ModuleID> ExtensionsFigures::visibleModules() const
{
    QList<ModuleID> visible = installedModules();
    if (m_state)
        visible.removeIf([&enabled = m_state->enabledModules()](ModuleID module) { return !enabled.contains(module); });
    return visible;
}

QStringList ExtensionsFigures::groupOrder()
{
    return {u"System"_s, u"Daily"_s, u"Media"_s, u"Productivity"_s, u"Markets"_s, u"Utilities"_s};
}

QVariantList ExtensionsFigures::installedRows() const
{
    const QList<ModuleID> installed = installedModules();
    const QLocale locale;
    QVariantList rows;
    rows.reserve(installed.size());
    for (qsizetype index = 0; index < installed.size(); ++index) {
        const ModuleID module = installed.at(index);
        const bool visible = m_state->enabledModules().contains(module);
        const QString title = ModuleCatalog::title(module);
        rows.append(QVariantMap{
            {u"module"_s, toRaw(module)},
            {u"position"_s, int(index + 1)},
            {u"positionText"_s, locale.toString(index + 1)},
            {u"title"_s, title},
            {u"symbol"_s, ModuleCatalog::symbol(module)},
            {u"group"_s, ModuleCatalog::groupTitle(module).toUpper()},
            {u"description"_s, ModuleCatalog::description(module)},
            {u"visible"_s, visible},
            {u"status"_s, visible ? tr("Active in notch") : tr("Installed · hidden")},
            {u"switchLabel"_s, tr("Show %1").arg(title)},
            {u"actionsTip"_s, tr("Actions for %1").arg(title)},
            {u"upDisabled"_s, index == 0},
            {u"downDisabled"_s, index == installed.size() - 1},
            {u"removeDisabled"_s, installed.size() == 1},
        });
    }
    return rows;
}

QVariantList ExtensionsFigures::summaryTiles() const
{
    const QList<ModuleID> visible = visibleModules();
    const auto bands = std::count_if(visible.cbegin(), visible.cend(), [](ModuleID module) { return ModuleCatalog::isBand(module); });
    // The titles are shown as they stand, untranslated.
    return {
        QVariantMap{{u"symbol"_s, u"eye"_s}, {u"title"_s, u"VISIBLE"_s}, {u"value"_s, QString::number(visible.size())}},
        QVariantMap{{u"symbol"_s, u"square.grid.2x2"_s}, {u"title"_s, u"INSTALLED"_s},
                    {u"value"_s, QString::number(installedModules().size())}},
        QVariantMap{{u"symbol"_s, u"rectangle.split.3x1"_s}, {u"title"_s, u"BANDS"_s}, {u"value"_s, QString::number(bands)}},
    };
}

QVariantList ExtensionsFigures::catalogueGroups() const
{
    if (!m_state)
        return {};
    const QList<ModuleID> &order = m_state->moduleOrder();
    QList<ModuleID> available = ModuleCatalog::catalog();
    available.removeIf([&order](ModuleID module) { return order.contains(module); });
    const std::optional<QUrl> &logo = m_state->footballLeagueLogo();
    QVariantList groups;
    for (const QString &group : groupOrder()) {
        QVariantList cards;
        QString symbol;
        for (ModuleID module : std::as_const(available)) {
            if (ModuleCatalog::groupTitle(module) != group)
                continue;
            if (cards.isEmpty())
                symbol = ModuleCatalog::groupSymbol(module);
            cards.append(QVariantMap{
                {u"module"_s, toRaw(module)},
                {u"title"_s, ModuleCatalog::title(module)},
                {u"symbol"_s, ModuleCatalog::symbol(module)},
                {u"description"_s, ModuleCatalog::description(module)},
                {u"logo"_s, module == ModuleID::leagueTable && logo ? logo->toString() : QString()},
            });
        }
        if (!cards.isEmpty())
            groups.append(QVariantMap{{u"title"_s, group}, {u"symbol"_s, symbol}, {u"cards"_s, cards}});
    }
    return groups;
}

bool ExtensionsFigures::allInstalled() const
{
    return catalogueGroups().isEmpty();
}

int ExtensionsFigures::columns(qreal width, qreal minimum)
{
    constexpr qreal spacing = 12;
    if (!(width > 0) || !(minimum > 0))
        return 1;
    return std::max(1, int((width + spacing) / (minimum + spacing)));
}
