// The panel's behaviour: the hover settings, the display choice and the display refresh.
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorFeature.h"

#include "CorvaneModels/Geometry/StableDisplayID.h"
#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

PanelBehaviorFeature::PanelBehaviorFeature(FeatureContext context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_state(new PanelBehaviorState(this))
{
}

// Copies the stored values into the state without writing any setting or emitting displayChanged
// here.
void PanelBehaviorFeature::load(const SettingsReader &read)
{
    m_state->setSelectedDisplay(read.value(SettingKeys::selectedDisplay));
    const qint64 displayID = read.value(SettingKeys::selectedDisplayID);
    // The setting is a signed 64-bit number, the state's ID an unsigned 32-bit one. Out-of-range
    // values become 0, since a plain cast would wrap: 4294967297 would turn into 1, possibly
    // another screen's ID.
    m_state->setSelectedDisplayID(displayID >= 0 && displayID <= qint64(std::numeric_limits<quint32>::max())
                                      ? quint32(displayID)
                                      : 0);
    m_state->setExpandOnHover(read.value(SettingKeys::expandOnHover));
    m_state->setCollapseDelay(read.value(SettingKeys::collapseDelay));
}

// Puts the fallbacks into the state only; unlike the setters below, it neither writes the settings
// nor emits displayChanged itself.
void PanelBehaviorFeature::resetBehavior()
{
    m_state->setSelectedDisplay(SettingKeys::selectedDisplay.fallback);
    m_state->setSelectedDisplayID(quint32(SettingKeys::selectedDisplayID.fallback));
    m_state->setExpandOnHover(SettingKeys::expandOnHover.fallback);
    m_state->setCollapseDelay(SettingKeys::collapseDelay.fallback);
}

void PanelBehaviorFeature::setExpandOnHover(bool on)
{
    if (m_state->expandOnHover() == on)
        return;
    m_state->setExpandOnHover(on);
    m_context.settings.set(SettingKeys::expandOnHover, on);
}

void PanelBehaviorFeature::updateCollapseDelay(double seconds)
{
    // NaN passes no comparison and would reach the collapse wait: it changes nothing.
    if (std::isnan(seconds))
        return;
    const NumberSetting &row = SettingKeys::collapseDelay;
    // Limiting comes before the comparison, so a request beyond row.high while the delay is
    // already row.high writes nothing. Infinity ends at the nearer bound.
    const double limited = std::clamp(seconds, row.low, row.high);
    if (m_state->collapseDelay() == limited)
        return;
    m_state->setCollapseDelay(limited);
    m_context.settings.set(row, limited);
}

// Records the choice both as a list position and as the screen's ID, which is looked up in the
// list from the last refreshConnectedDisplays().
void PanelBehaviorFeature::updateDisplay(qint64 index)
{
    if (index == m_state->selectedDisplay())
        return;
    m_state->setSelectedDisplay(index);
    m_context.settings.set(SettingKeys::selectedDisplay, index);
    // Stays 0 when the index is negative or no listed screen has it. With screens at 0 and 1,
    // index 1 stores the second one's ID, index 2 stores 0.
    quint32 identifier = 0;
    for (const ConnectedDisplay &display : m_state->connectedDisplays()) {
        if (index >= 0 && display.index == index)
            identifier = display.id;
    }
    m_state->setSelectedDisplayID(identifier);
    m_context.settings.set(SettingKeys::selectedDisplayID, qint64(identifier));
    // Comes last, so that the relayout it triggers finds index and ID already matching.
    Q_EMIT displayChanged();
}

// Rebuilds the whole list, which ends empty without a GUI application; the selected index and ID
// stay untouched.
void PanelBehaviorFeature::refreshConnectedDisplays()
{
    m_context.traceOperation("refreshConnectedDisplays"_L1);
    QList<ConnectedDisplay> displays;
    // A program without a GUI application (a command-line tool, some tests) has no screens.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        for (qsizetype index = 0; index < screens.size(); ++index) {
            const QScreen *screen = screens.at(index);
            // A screen for which no stable ID can be made is still listed, with ID 0.
            const quint32 id = stableDisplayID(screen->name(), screen->manufacturer(), screen->model(),
                                               screen->serialNumber())
                                   .value_or(0);
            const QString name = screen->model().isEmpty() ? screen->name() : screen->model();
            displays.append({.id = id, .index = index, .name = name});
        }
    }
    m_state->setConnectedDisplays(displays);
}

#include "moc_PanelBehaviorFeature.cpp"
