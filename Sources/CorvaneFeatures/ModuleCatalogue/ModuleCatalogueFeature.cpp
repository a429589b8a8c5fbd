// The module catalogue: loading both stored lists, the lists derived from them, and installing,
// switching, moving and removing modules.
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

#include "CorvaneModels/Modules/ModuleSelection.h"
#include "CorvaneModels/Qml/QmlValue.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QSet>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

/// The list with each module at its first place only: a stored order may repeat one.
QList<ModuleID> firstOccurrences(const QList<ModuleID> &modules)
{
    // The set answers whether a module was seen and the list keeps the order, so [A, B, A] comes
    // out as [A, B].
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

// Takes a list or a set alike. A list keeps its order in the result; the names taken from a set
// come in no defined order.
QStringList rawValues(const auto &modules)
{
    QStringList raw;
    raw.reserve(modules.size());
    for (const ModuleID module : modules)
        raw.append(toRaw(module));
    return raw;
}

} // namespace

// The installed and visible lists are not stored but worked out from the state on each call, so
// the state's signals are passed on as theirs. The visible list depends on both the order and the
// enabled set, hence its two connections, while the installed list follows the order alone.
ModuleCatalogueFeature::ModuleCatalogueFeature(FeatureContext context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_state(new ModuleCatalogueState(this))
{
    connect(m_state, &ModuleCatalogueState::moduleOrderChanged, this, &ModuleCatalogueFeature::installedModulesChanged);
    connect(m_state, &ModuleCatalogueState::moduleOrderChanged, this, &ModuleCatalogueFeature::visibleModulesChanged);
    connect(m_state, &ModuleCatalogueState::enabledModulesChanged, this, &ModuleCatalogueFeature::visibleModulesChanged);
}

// Builds both lists in local variables, puts them right there, and only then hands them to the
// state. The steps lean on one another: the enabled set is cut down to the order, so the order has
// to be complete first.
void ModuleCatalogueFeature::loadModules()
{
    SettingsStore &store = m_context.settings;
    // Unknown modules are dropped and a module listed twice counts once, at its first place;
    // the stored list stays as it is until the order is next written.
    QList<ModuleID> order;
    for (const QString &raw : store.stringList(SettingKeys::moduleOrder).value_or(QStringList())) {
        const std::optional<ModuleID> module = fromRaw<ModuleID>(raw);
        if (module && !order.contains(*module))
            order.append(*module);
    }
    // Read before the marker is set further down, because both the order and the enabled set are
    // decided by its earlier value.
    const bool lyricsMigrated = store.contains(SettingKeys::lyricsExtensionMigrated);
    // The defaults step in when no order is stored, and also when the stored one holds no known
    // module.
    if (order.isEmpty())
        order = ModuleCatalog::defaultModules();
    if (!lyricsMigrated && !order.contains(ModuleID::lyrics))
        order.prepend(ModuleID::lyrics);

    QSet<ModuleID> enabled;
    // A stored list that is empty differs from none at all: the first leaves the modules off, the
    // second switches on the whole order.
    if (const std::optional<QStringList> stored = store.stringList(SettingKeys::enabledModules)) {
        for (const QString &raw : *stored) {
            if (const std::optional<ModuleID> module = fromRaw<ModuleID>(raw))
                enabled.insert(*module);
        }
    } else {
        enabled = QSet<ModuleID>(order.cbegin(), order.cend());
    }
    // Keeps the enabled set within the order, as a stored name may belong to a module that is no
    // longer installed.
    enabled.removeIf([&order](ModuleID module) { return !order.contains(module); });
    // The order is sure to hold this module by now, either from before or from the prepend above,
    // so the insertion keeps the enabled set within the order.
    if (!lyricsMigrated)
        enabled.insert(ModuleID::lyrics);
    if (!store.contains(SettingKeys::cameraOverlayReverted)) {
        enabled.remove(ModuleID::camera);
        store.set(SettingKeys::cameraOverlayReverted, true);
    }
    store.set(SettingKeys::lyricsExtensionMigrated, true);
    m_state->setModuleOrder(order);
    m_state->setEnabledModules(enabled);

    // The retired combined delivery module becomes its three successors, stored at once.
    if (const std::optional<ModuleSelection> migrated = ModuleCatalog::migratingDelivery(order, enabled)) {
        m_state->setModuleOrder(migrated->order);
        m_state->setEnabledModules(migrated->enabled);
        store.set(SettingKeys::moduleOrder, rawValues(migrated->order));
        store.set(SettingKeys::enabledModules, rawValues(migrated->enabled));
    }
}

// Replaces both lists in the state and switches every default module on. Nothing is written to the
// settings here, and neither modulesStored nor modulesChanged is emitted.
void ModuleCatalogueFeature::restoreDefaultModules()
{
    const QList<ModuleID> modules = ModuleCatalog::defaultModules();
    m_state->setModuleOrder(modules);
    m_state->setEnabledModules(QSet<ModuleID>(modules.cbegin(), modules.cend()));
}

QList<ModuleID> ModuleCatalogueFeature::installedModules() const
{
    return firstOccurrences(m_state->moduleOrder());
}

// The order decides the sequence and the enabled set only filters it: order [A, B, C] with A and C
// enabled gives [A, C].
QList<ModuleID> ModuleCatalogueFeature::visibleModules() const
{
    QList<ModuleID> visible = installedModules();
    visible.removeIf([&enabled = m_state->enabledModules()](ModuleID module) { return !enabled.contains(module); });
    return visible;
}

QList<ModuleID> ModuleCatalogueFeature::visibleCardModules() const
{
    QList<ModuleID> cards = visibleModules();
    cards.removeIf([](ModuleID module) { return ModuleCatalog::isBand(module); });
    return cards;
}

// Asks the enabled set alone, not the order. That is enough as long as the set stays within the
// order, which is why installing and removing edit both together.
bool ModuleCatalogueFeature::isModuleVisible(ModuleID module) const
{
    return m_state->enabledModules().contains(module);
}

void ModuleCatalogueFeature::storeEnabledModules()
{
    // A set: the stored order means nothing to its readers.
    m_context.settings.set(SettingKeys::enabledModules, rawValues(m_state->enabledModules()));
}

// The state is edited before any signal goes out, so a receiver that reads it finds the new value.
// Only the enabled set is written, since switching leaves the order as it was.
void ModuleCatalogueFeature::setModule(ModuleID module, bool enabled)
{
    // Requests that change nothing are ignored silently, message included.
    if (m_state->enabledModules().contains(module) == enabled || !m_state->moduleOrder().contains(module))
        return;
    if (enabled) {
        m_state->editEnabledModules([module](QSet<ModuleID> &modules) { modules.insert(module); });
        Q_EMIT moduleSwitchedOn(module);
    } else {
        m_state->editEnabledModules([module](QSet<ModuleID> &modules) { modules.remove(module); });
    }
    m_context.requests.showWorkspaceMessage(std::nullopt);
    storeEnabledModules();
    Q_EMIT modulesStored();
    Q_EMIT modulesChanged();
}

// The new module goes to the end of the order and is enabled at once. moduleInstalled and
// modulesChanged come after both lists are stored, while moduleSwitchedOn is emitted before that.
void ModuleCatalogueFeature::installModule(ModuleID module)
{
    // A retired module is replaced by its successors at the next start: installing it would
    // only lose it.
    if (m_state->moduleOrder().contains(module) || ModuleCatalog::isRetired(module))
        return;
    m_state->editModuleOrder([module](QList<ModuleID> &order) { order.append(module); });
    m_state->editEnabledModules([module](QSet<ModuleID> &modules) { modules.insert(module); });
    Q_EMIT moduleSwitchedOn(module);
    m_context.requests.showWorkspaceMessage(
        localized(CORVANE_TR_NOOP("%1 added to the notch.")).arg(ModuleCatalog::title(module)));
    persistModules();
    Q_EMIT moduleInstalled(module);
    Q_EMIT modulesChanged();
}

// Three cases: a visible module is switched off, an installed but hidden one is switched on, and
// one not in the order is installed. Toggling therefore never removes a module from the order.
void ModuleCatalogueFeature::toggleModuleFromSearch(ModuleID module)
{
    m_context.traceOperation("toggleModuleFromSearch"_L1);
    if (isModuleVisible(module))
        setModule(module, false);
    else if (m_state->moduleOrder().contains(module))
        setModule(module, true);
    else
        installModule(module);
}

void ModuleCatalogueFeature::uninstallModule(ModuleID module)
{
    // The count is taken without repeats, so an order of [A, A] counts as one module and A stays.
    if (installedModules().size() <= 1 || !m_state->moduleOrder().contains(module)) {
        m_context.requests.showWorkspaceMessage(localized(CORVANE_TR_NOOP("Keep at least one extension installed.")));
        return;
    }
    // Takes out every occurrence, as a repeat left behind would keep the module installed.
    m_state->editModuleOrder([module](QList<ModuleID> &order) { order.removeAll(module); });
    m_state->editEnabledModules([module](QSet<ModuleID> &modules) { modules.remove(module); });
    m_context.requests.showWorkspaceMessage(localized(CORVANE_TR_NOOP("%1 removed. You can add it again from the catalog."))
                                         .arg(ModuleCatalog::title(module)));
    persistModules();
    Q_EMIT modulesChanged();
}

void ModuleCatalogueFeature::moveModule(ModuleID module, int step)
{
    m_context.traceOperation("moveModule"_L1);
    // A visible module's move is only requested here; the order is neither changed nor stored on
    // this path.
    if (visibleModules().contains(module)) {
        Q_EMIT deckMoveRequested(module, step);
        return;
    }
    // A hidden module is not in the deck: it trades places in the order with its neighbour
    // among the installed modules, whether that one shows or not.
    const QList<ModuleID> installed = installedModules();
    const QList<ModuleID> &order = m_state->moduleOrder();
    // Two different positions: `from` counts among the installed modules without repeats, `slot`
    // in the order as it stands. With order [A, A, B], B has `from` 1 and `slot` 2; a step of -1
    // targets A at slot 0 and gives [B, A, A].
    const qsizetype from = installed.indexOf(module);
    const qsizetype slot = order.indexOf(module);
    if (from < 0 || slot < 0)
        return;
    // A step past either end stops at that end: from 1 among four modules, a step of 5 lands on 3.
    // The list cannot be empty here, because `from` was found in it, so the upper bound is never
    // below the lower one.
    const qsizetype target = std::clamp<qsizetype>(from + step, 0, installed.size() - 1);
    if (target == from)
        return;
    const qsizetype otherSlot = order.indexOf(installed.at(target));
    m_state->editModuleOrder([slot, otherSlot](QList<ModuleID> &edited) { edited.swapItemsAt(slot, otherSlot); });
    persistModules();
}

// The signal comes after both writes, so a receiver reading the settings finds the order and the
// enabled set matching.
void ModuleCatalogueFeature::persistModules()
{
    m_context.traceOperation("persistModules"_L1);
    m_context.settings.set(SettingKeys::moduleOrder, rawValues(m_state->moduleOrder()));
    storeEnabledModules();
    Q_EMIT modulesStored();
}

// Takes the order as given and leaves the enabled set alone. An equal order returns early, which
// spares a write; modulesStored and modulesChanged are not emitted here.
void ModuleCatalogueFeature::followOrder(const QList<ModuleID> &order)
{
    if (order == m_state->moduleOrder())
        return;
    m_state->setModuleOrder(order);
    m_context.settings.set(SettingKeys::moduleOrder, rawValues(order));
}

// Merges the deck's sequence into the full order. Slots held by laid-out modules are refilled in
// the deck's sequence, and the other modules keep their places: order [A, B, C, D] laid out as [D,
// A, C] becomes [D, B, A, C].
void ModuleCatalogueFeature::followLaidOutOrder(const QList<ModuleID> &laidOut)
{
    QList<ModuleID> once;
    QSet<ModuleID> inOrder;
    for (ModuleID module : m_state->moduleOrder()) {
        if (!inOrder.contains(module)) {
            inOrder.insert(module);
            once.append(module);
        }
    }
    QList<ModuleID> queue;
    QSet<ModuleID> placed;
    for (ModuleID module : laidOut) {
        if (inOrder.contains(module) && !placed.contains(module))
            queue.append(module);
        // Marked even when the module is not in the order; that does no harm, as the loop below
        // only looks up modules of the order.
        placed.insert(module);
    }
    // Both sides hold each module of the order and the deck once, so the queue lasts exactly.
    qsizetype next = 0;
    for (ModuleID &slot : once) {
        if (placed.contains(slot))
            slot = queue.at(next++);
    }
    Q_ASSERT(next == queue.size());
    followOrder(once);
}

bool ModuleCatalogueFeature::isModuleVisible(Module::ID module) const
{
    const std::optional<ModuleID> id = Module::known(module);
    // `*id` is a ModuleID, so this picks the overload above instead of calling itself; the same
    // holds for the overloads that follow. An unknown module counts as not visible here and is
    // ignored by the others.
    return id && isModuleVisible(*id);
}

void ModuleCatalogueFeature::setModule(Module::ID module, bool enabled)
{
    if (const std::optional<ModuleID> id = Module::known(module))
        setModule(*id, enabled);
}

void ModuleCatalogueFeature::installModule(Module::ID module)
{
    if (const std::optional<ModuleID> id = Module::known(module))
        installModule(*id);
}

void ModuleCatalogueFeature::uninstallModule(Module::ID module)
{
    if (const std::optional<ModuleID> id = Module::known(module))
        uninstallModule(*id);
}

void ModuleCatalogueFeature::moveModule(Module::ID module, int step)
{
    if (const std::optional<ModuleID> id = Module::known(module))
        moveModule(*id, step);
}

QStringList ModuleCatalogueFeature::qmlInstalledModules() const
{
    return QmlValue::toQml(installedModules());
}

QStringList ModuleCatalogueFeature::qmlVisibleModules() const
{
    return QmlValue::toQml(visibleModules());
}

QStringList ModuleCatalogueFeature::qmlVisibleCardModules() const
{
    return QmlValue::toQml(visibleCardModules());
}

#include "moc_ModuleCatalogueFeature.cpp"
