#include "KnockSettingsFigures.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"

using namespace Qt::StringLiterals;

namespace {

constexpr KnockGesture gestures[] = {KnockGesture::single, KnockGesture::double_, KnockGesture::triple};
constexpr KnockSensitivity sensitivities[] = {KnockSensitivity::low, KnockSensitivity::medium,
                                              KnockSensitivity::high};

} // namespace

void KnockSettingsFigures::setKnock(KnockFeature *knock)
{
    if (m_knock == knock)
        return;
    m_knock = knock;
    // The state ends with its feature.
    StatePropertyWatch::followSignalsUntil(m_connections, this, knock ? knock->state() : nullptr,
                                           [this] { setKnock(nullptr); }, &KnockState::knockConfigurationChanged,
                                           &KnockState::knockHardwareAvailableChanged);
    Q_EMIT knockChanged();
    Q_EMIT changed();
}

bool KnockSettingsFigures::enabled() const
{
    return m_knock && m_knock->state()->knockConfiguration().isEnabled;
}

bool KnockSettingsFigures::hardwareAvailable() const
{
    return m_knock && m_knock->state()->knockHardwareAvailable();
}

QStringList KnockSettingsFigures::gestureTitles()
{
    QStringList titles;
    for (KnockGesture gesture : gestures)
        titles.append(label(gesture));
    return titles;
}

QList<KnockAction> KnockSettingsFigures::actionOptions()
{
    QList<KnockAction> options = KnockAction::simpleCases();
    // Every catalogue module is offered, whether or not the user shows it.
    for (ModuleID module : ModuleCatalog::catalog())
        options.append(KnockAction{KnockAction::LaunchExtension{module}});
    return options;
}

QStringList KnockSettingsFigures::actionTitles()
{
    QStringList titles;
    for (const KnockAction &action : actionOptions())
        titles.append(action.label());
    return titles;
}

QStringList KnockSettingsFigures::actionSymbols()
{
    QStringList symbols;
    for (const KnockAction &action : actionOptions())
        symbols.append(action.symbol());
    return symbols;
}

QList<int> KnockSettingsFigures::actionIndexes() const
{
    const KnockConfiguration configuration = m_knock ? m_knock->state()->knockConfiguration() : KnockConfiguration::default_;
    const QList<KnockAction> options = actionOptions();
    QList<int> indexes;
    for (KnockGesture gesture : gestures)
        indexes.append(int(options.indexOf(configuration.action(gesture))));
    return indexes;
}

QStringList KnockSettingsFigures::sensitivityTitles()
{
    QStringList titles;
    for (KnockSensitivity sensitivity : sensitivities)
        titles.append(label(sensitivity));
    return titles;
}

int KnockSettingsFigures::sensitivityIndex() const
{
    const KnockSensitivity current =
        m_knock ? m_knock->state()->knockConfiguration().sensitivity : KnockConfiguration::default_.sensitivity;
    return int(std::find(std::begin(sensitivities), std::end(sensitivities), current) - std::begin(sensitivities));
}

QString KnockSettingsFigures::statusText() const
{
    return hardwareAvailable() ? localized(CORVANE_TR_NOOP("Motion Sensor Available"))
                               : localized(CORVANE_TR_NOOP("Motion Sensor Unavailable"));
}

QString KnockSettingsFigures::statusSymbol() const
{
    return hardwareAvailable() ? u"checkmark.circle.fill"_s : u"xmark.circle"_s;
}

void KnockSettingsFigures::setEnabled(bool on)
{
    if (m_knock)
        m_knock->setKnockEnabled(on);
}

void KnockSettingsFigures::chooseAction(int gesture, int option)
{
    const QList<KnockAction> options = actionOptions();
    if (!m_knock || gesture < 0 || gesture >= int(std::size(gestures)) || option < 0 || option >= options.size())
        return;
    m_knock->setKnockAction(options.at(option), gestures[gesture]);
}

void KnockSettingsFigures::chooseSensitivity(int index)
{
    if (!m_knock || index < 0 || index >= int(std::size(sensitivities)))
        return;
    m_knock->setKnockSensitivity(sensitivities[index]);
}

#include "moc_KnockSettingsFigures.cpp"
