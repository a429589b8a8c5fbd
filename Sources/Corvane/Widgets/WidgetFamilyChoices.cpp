/*
 * Translates widget sizes to short texts in the settings store and back. family() reads and checks
 * the stored text, choose() checks and writes a new one, and follow() ties both to a live widget
 * state: it applies the kept size, then answers the familyChosen signal. A stored or picked size
 * that the widget does not come in is not applied.
 */
#include "WidgetFamilyChoices.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QStandardPaths>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Family = DesktopWidgetState::Family;

constexpr std::array<std::pair<Family, QLatin1StringView>, 3> familyNames{{
    {Family::Small, "small"_L1},
    {Family::Medium, "medium"_L1},
    {Family::Large, "large"_L1},
}};

QLatin1StringView toRaw(Family family)
{
    for (const auto &[value, name] : familyNames) {
        if (value == family)
            return name;
    }
    // Reached only for a value that is not in the table.
    return familyNames.front().second;
}

std::optional<Family> fromRaw(QStringView text)
{
    for (const auto &[value, name] : familyNames) {
        if (text == name)
            return value;
    }
    return std::nullopt;
}

} // namespace

WidgetFamilyChoices::WidgetFamilyChoices(SettingsStore &store)
    : m_store(store)
{
}

QString WidgetFamilyChoices::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/com.corvane.native/widgets.json"_s;
}

QString WidgetFamilyChoices::keyOf(WidgetKind kind)
{
    return u"widgetFamily."_s + WidgetDescription::of(kind).name;
}

DesktopWidgetState::Family WidgetFamilyChoices::family(WidgetKind kind) const
{
    const WidgetDescription &widget = WidgetDescription::of(kind);
    const QString key = keyOf(kind);
    if (!m_store.contains(key))
        return widget.defaultFamily;
    const std::optional<QString> text = m_store.string(key);
    const std::optional<Family> stored = text ? fromRaw(*text) : std::nullopt;
    // Covers a key without a text, a text that is not in the table, and a known size this widget
    // does not offer.
    if (!stored || !widget.offers(*stored)) {
        m_store.noteDiscarded(key);
        return widget.defaultFamily;
    }
    return *stored;
}

bool WidgetFamilyChoices::choose(WidgetKind kind, Family family)
{
    // Checked before the store is touched, so an earlier choice survives a refused one.
    if (!WidgetDescription::of(kind).offers(family))
        return false;
    m_store.set(keyOf(kind), QString(toRaw(family)));
    return m_store.flush();
}

void WidgetFamilyChoices::follow(WidgetKind kind, DesktopWidgetState *state)
{
    state->setFamilies(WidgetDescription::of(kind).families);
    state->setFamily(family(kind));
    // With `state` as context the connection ends when the state is destroyed. The lambda also
    // uses `this`, so these choices must live as long as the state. Each call adds a connection,
    // so a state is followed once.
    QObject::connect(state, &DesktopWidgetState::familyChosen, state, [this, kind, state](Family chosen) {
        if (!WidgetDescription::of(kind).offers(chosen))
            return;
        // A choice that could not be written still shows: the store keeps it pending and says why.
        choose(kind, chosen);
        state->setFamily(chosen);
    });
}
