// The module catalogue: which modules are installed, in what order, and which are switched
// on; the lists derived from them; installing, switching, moving and removing modules; and
// which group files a saved link.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvaneModels/Qml/QmlValue.h"
#include "CorvanePlatform/Localization/Localization.h"

#include <QtCore/QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// The list with each module at its first place only: a stored order may repeat one.
QList<ModuleID> firstOccurrences(const QList<ModuleID> &modules)
{
    QList<ModuleID> once;
    once.reserve(modules.size());
    QSet<ModuleID> seen;
    for (ModuleID module : modules) {
        if (!seen.contains(module)) {
            seen.insert(module);
            once.append(module);
        }
    }
    return once;
}

} // namespace

void AppModel::connectDerivedValues()
{
    const auto emitting = [this](auto signal) { return [this, signal] { Q_EMIT(this->*signal)(); }; };
    connect(this, &AppModelState::moduleOrderChanged, this, emitting(&AppModel::installedModulesChanged));
    for (auto input : {&AppModelState::moduleOrderChanged, &AppModelState::enabledModulesChanged}) {
        connect(this, input, this, emitting(&AppModel::visibleModulesChanged));
        connect(this, input, this, emitting(&AppModel::effectiveLayoutChanged));
        connect(this, input, this, emitting(&AppModel::layoutCardRowsHeightChanged));
    }
    // The layout's own inputs are connected as the deck layout feature is made.
}

QList<ModuleID> AppModel::installedModules() const
{
    return firstOccurrences(moduleOrder());
}

QList<ModuleID> AppModel::visibleModules() const
{
    QList<ModuleID> visible = installedModules();
    visible.removeIf([&enabled = enabledModules()](ModuleID module) { return !enabled.contains(module); });
    return visible;
}

QList<ModuleID> AppModel::visibleCardModules() const
{
    QList<ModuleID> cards = visibleModules();
    cards.removeIf([](ModuleID module) { return ModuleCatalog::isBand(module); });
    return cards;
}

bool AppModel::isModuleVisible(ModuleID module) const
{
    return enabledModules().contains(module);
}

QStringList AppModel::qmlInstalledModules() const
{
    return QmlValue::toQml(installedModules());
}

QStringList AppModel::qmlVisibleModules() const
{
    return QmlValue::toQml(visibleModules());
}

QStringList AppModel::qmlVisibleCardModules() const
{
    return QmlValue::toQml(visibleCardModules());
}

void AppModel::storeModules(const TextListSetting &row, const QList<ModuleID> &modules)
{
    QStringList raw;
    raw.reserve(modules.size());
    for (ModuleID module : modules)
        raw.append(toRaw(module));
    defaults().set(row, raw);
}

void AppModel::setModule(ModuleID module, bool enabled)
{
    // Requests that change nothing are ignored silently, message included.
    if (enabledModules().contains(module) == enabled || !moduleOrder().contains(module))
        return;
    if (enabled) {
        editEnabledModules([module](QSet<ModuleID> &modules) { modules.insert(module); });
        refresh(module);
    } else {
        editEnabledModules([module](QSet<ModuleID> &modules) { modules.remove(module); });
    }
    setWorkspaceMessage(std::nullopt);
    storeModules(SettingKeys::enabledModules, QList<ModuleID>(enabledModules().cbegin(), enabledModules().cend()));
    m_deckLayout->reconcileLayout();
    syncAgentEnabled();
    Q_EMIT layoutChanged();
}

void AppModel::installModule(ModuleID module)
{
    if (moduleOrder().contains(module))
        return;
    editModuleOrder([module](QList<ModuleID> &order) { order.append(module); });
    editEnabledModules([module](QSet<ModuleID> &modules) { modules.insert(module); });
    refresh(module);
    setWorkspaceMessage(localized(CORVANE_TR_NOOP("%1 added to the notch.")).arg(ModuleCatalog::title(module)));
    persistModules();
    refreshSystem();
    syncAgentEnabled();
    Q_EMIT layoutChanged();
}

void AppModel::uninstallModule(ModuleID module)
{
    if (installedModules().size() <= 1 || !moduleOrder().contains(module)) {
        setWorkspaceMessage(localized(CORVANE_TR_NOOP("Keep at least one extension installed.")));
        return;
    }
    editModuleOrder([module](QList<ModuleID> &order) { order.removeAll(module); });
    editEnabledModules([module](QSet<ModuleID> &modules) { modules.remove(module); });
    setWorkspaceMessage(localized(CORVANE_TR_NOOP("%1 removed. You can add it again from the catalog."))
                            .arg(ModuleCatalog::title(module)));
    persistModules();
    syncAgentEnabled();
    Q_EMIT layoutChanged();
}

void AppModel::moveModule(ModuleID module, int step)
{
    trace("moveModule"_L1);
    if (visibleModules().contains(module)) {
        // A band on a row of its own moves with its row; anything else moves as a card, across
        // rows when it leaves its own.
        if (ModuleCatalog::isBand(module)) {
            for (const LayoutRow &row : m_deckLayout->state()->notchLayout().rows) {
                if (row.modules() == QList<ModuleID>{module}) {
                    m_deckLayout->moveRow(row.id, step);
                    return;
                }
            }
        }
        m_deckLayout->nudgeModule(module, step);
        return;
    }
    // A hidden module is not in the deck: it trades places in the order with its neighbour
    // among the installed modules, whether that one shows or not.
    const QList<ModuleID> installed = installedModules();
    const qsizetype from = installed.indexOf(module);
    const qsizetype slot = moduleOrder().indexOf(module);
    if (from < 0 || slot < 0)
        return;
    const qsizetype target = std::clamp<qsizetype>(from + step, 0, installed.size() - 1);
    if (target == from)
        return;
    const qsizetype otherSlot = moduleOrder().indexOf(installed.at(target));
    editModuleOrder([slot, otherSlot](QList<ModuleID> &order) { order.swapItemsAt(slot, otherSlot); });
    persistModules();
}

void AppModel::setModule(const QString &module, bool enabled)
{
    if (const std::optional<ModuleID> known = fromRaw<ModuleID>(QStringView(module)))
        setModule(*known, enabled);
}

void AppModel::installModule(const QString &module)
{
    if (const std::optional<ModuleID> known = fromRaw<ModuleID>(QStringView(module)))
        installModule(*known);
}

void AppModel::uninstallModule(const QString &module)
{
    if (const std::optional<ModuleID> known = fromRaw<ModuleID>(QStringView(module)))
        uninstallModule(*known);
}

void AppModel::moveModule(const QString &module, int step)
{
    if (const std::optional<ModuleID> known = fromRaw<ModuleID>(QStringView(module)))
        moveModule(*known, step);
}
