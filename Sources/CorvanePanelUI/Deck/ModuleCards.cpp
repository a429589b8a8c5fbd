/*
 * Answers what QML asks about a module's deck cell: the module number is first resolved to a known
 * ModuleID, then that module's row in the card table or the catalogue is read. A number that names
 * no module gets an empty or neutral answer. componentName() gives the name that cardComponent()
 * builds, initialProperties() gives the feature states that view needs, and runAction() carries
 * out the action that actionMethod() and actionSection() describe. The lookups are static and keep
 * nothing; only cardComponent() has state, a cache of components by name.
 */
#include "ModuleCards.h"

#include "ModuleCardTable.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QRegularExpression>
#include <QtCore/QVariantMap>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

// Missing card views are expected while cards are still being built: debug level only.
Q_LOGGING_CATEGORY(moduleCardsLog, "com.corvane.native.Deck", QtInfoMsg)

std::optional<ModuleID> moduleCardsModule(Module::ID module)
{
    // The static lookups resolve their number here first, so table rows and catalogue entries are
    // read only for a ModuleID that exists.
    return Module::known(module);
}

} // namespace

ModuleCards::ModuleCards(QObject *parent)
    : QObject(parent)
{
}

QString ModuleCards::way(Module::ID module)
{
    const auto id = moduleCardsModule(module);
    return ModuleCardTable::wayName(id ? ModuleCardTable::row(*id).way : CardWay::empty);
}

QString ModuleCards::componentName(Module::ID module)
{
    const auto id = moduleCardsModule(module);
    return id ? QString::fromLatin1(ModuleCardTable::row(*id).component) : QString();
}

QString ModuleCards::provider(Module::ID module)
{
    const auto id = moduleCardsModule(module);
    return id ? QString::fromLatin1(ModuleCardTable::row(*id).provider) : QString();
}

// An unknown module gets the system gray of the requested scheme; a default QColor would be
// invalid.
QColor ModuleCards::accent(Module::ID module, bool dark)
{
    const auto id = moduleCardsModule(module);
    const ColorScheme scheme = dark ? ColorScheme::dark : ColorScheme::light;
    return id ? ModuleCardTable::accent(*id, scheme) : SystemColors::color(SystemColor::gray, scheme);
}

QString ModuleCards::actionMethod(Module::ID module)
{
    const auto id = moduleCardsModule(module);
    return id ? ModuleCardTable::actionMethod(ModuleCardTable::row(*id).action) : QString();
}

QString ModuleCards::actionSection(Module::ID module)
{
    const auto id = moduleCardsModule(module);
    // The module test has to come first, because the second test dereferences `id`. A row's
    // section is optional, and a row without one gives the same empty string as an unknown module.
    if (!id || !ModuleCardTable::row(*id).section)
        return {};
    return toRaw(*ModuleCardTable::row(*id).section);
}

// `deck` is required even for actions that another feature carries out: without it nothing runs.
// An action that is started returns true at once, whatever comes of it in the feature.
bool ModuleCards::runAction(Module::ID module, DeckLayoutFeature *deck, NewsFeedFeature *newsFeed,
                            VoiceMemoFeature *voiceMemo, AirDropFeature *airDrop, KeyboardLockFeature *keyboardLock)
{
    const auto id = moduleCardsModule(module);
    if (!id || !deck)
        return false;
    const ModuleCardRow &row = ModuleCardTable::row(*id);
    // With no default label, compiler switch warnings can point out a CardAction that has no case.
    // A `break` means that the feature the action needs is null, and leads to the warning after
    // the switch.
    switch (row.action) {
    case CardAction::none:
        return false;
    case CardAction::openBatterySettings:
        deck->openBatterySettings();
        return true;
    case CardAction::openStorage:
        deck->openStorage();
        return true;
    case CardAction::toggleKeyboardLock:
        if (!keyboardLock)
            break;
        keyboardLock->toggleKeyboardLock();
        return true;
    case CardAction::refreshRSS:
        if (!newsFeed)
            break;
        newsFeed->refreshRSS();
        return true;
    case CardAction::openDashboard:
        // A row with this action but no section of its own opens the overview page.
        deck->openDashboardPage(toRaw(row.section.value_or(DashboardSection::overview)));
        return true;
    case CardAction::toggleAudioRecording:
        if (!voiceMemo)
            break;
        voiceMemo->toggleAudioRecording();
        return true;
    case CardAction::openAirDropPicker:
        if (!airDrop)
            break;
        airDrop->openAirDropPicker();
        return true;
    }
    qCWarning(moduleCardsLog) << "no feature is given for" << ModuleCardTable::actionMethod(row.action) << "of" << module;
    return false;
}

QString ModuleCards::symbol(Module::ID module)
{
    const auto id = moduleCardsModule(module);
    return id ? ModuleCatalog::symbol(*id) : QString();
}

QString ModuleCards::title(Module::ID module)
{
    const auto id = moduleCardsModule(module);
    return id ? QString::fromUtf8(enumRow(*id).title) : QString();
}

QString ModuleCards::upperTitle(Module::ID module)
{
    return title(module).toUpper(); // QString::toUpper does not depend on the locale
}

bool ModuleCards::isBand(Module::ID module)
{
    const auto id = moduleCardsModule(module);
    return id && ModuleCatalog::isBand(*id);
}

// The row's `states` is one comma-separated string, and each part serves both as the property read
// from `features` and as the key in the result: "a,b" gives a map with the keys a and b. A module
// whose row names no states gets an empty but valid map, which differs from the invalid QVariant
// returned for an unknown module or a missing state.
QVariant ModuleCards::initialProperties(Module::ID module, QObject *features)
{
    const auto id = moduleCardsModule(module);
    if (!id)
        return {};
    QVariantMap properties;
    const QString states = QString::fromLatin1(ModuleCardTable::row(*id).states);
    for (const QString &name : states.split(u',', Qt::SkipEmptyParts)) {
        const QVariant state = features ? features->property(name.toLatin1().constData()) : QVariant();
        // Validity alone is not enough: a property can exist and still hold a null pointer. With
        // null `features` the first name already ends here.
        if (!state.isValid() || !state.value<QObject *>()) {
            qCDebug(moduleCardsLog) << "no feature state" << name << "for" << module;
            return {};
        }
        properties.insert(name, state);
    }
    return properties;
}

// The returned component belongs to this object, its parent, so callers must not delete it.
QQmlComponent *ModuleCards::cardComponent(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    if (const auto found = m_components.constFind(name); found != m_components.constEnd())
        return *found;
    // qmlEngine() finds an engine only for an object that QML has set up; without one no component
    // is built and the answer is null.
    QQmlEngine *engine = qmlEngine(this);
    QQmlComponent *component = nullptr;
    // Only plain type names reach the snippet, so nothing but a type lookup can happen.
    static const QRegularExpression typeName(u"^[A-Z][A-Za-z0-9]*$"_s);
    if (engine && typeName.match(name).hasMatch()) {
        auto *made = new QQmlComponent(engine, this);
        // A one-line document lets a type be built from its name alone: for CalendarCard the text
        // ends in "CalendarCard {}" after the two imports.
        made->setData("import QtQuick\nimport Corvane.PanelUI\n"_ba + name.toLatin1() + " {}\n", QUrl());
        if (made->isReady()) {
            component = made;
        } else if (made->errorString().contains(u" is not a type"_s)) {
            // This case is picked by the wording of the engine's error text; with other wording a
            // missing view would be logged as a warning below.
            qCDebug(moduleCardsLog) << "no card view" << name << "yet";
            delete made;
        } else {
            // A card view that exists but does not build: say so, and show the fallback.
            qCWarning(moduleCardsLog) << "card view" << name << "failed:" << made->errorString();
            delete made;
        }
    }
    // Null is stored as well, so a name that failed is not compiled or logged again while this
    // object lives.
    m_components.insert(name, component);
    return component;
}

#include "moc_ModuleCards.cpp"
