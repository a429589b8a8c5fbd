// Knock gestures: the stored configuration, the detector and the knock test.
#include "CorvaneFeatures/Knock/KnockFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Knock/KnockDetectionService.h"

#include <utility>

using namespace Qt::StringLiterals;

KnockFeature::KnockFeature(FeatureContext context, KnockDetectionService &detector, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_detector(detector)
    , m_state(new KnockState(this))
{
    // In place before the detector first starts, sensor or not.
    connect(&m_detector, &KnockDetectionService::gesture, this, &KnockFeature::recognised);
}

// Fills the state and leaves the detector alone. start() reads the configuration set here, so it
// has to run after this for the stored one to count.
void KnockFeature::load(const SettingsReader &read)
{
    m_state->setKnockConfiguration(read.value(SettingKeys::knockConfiguration).value_or(KnockConfiguration::default_));
}

void KnockFeature::start()
{
    // Asked first, because the condition below reads the answer from the state.
    refreshKnockHardwareAvailability();
    const KnockConfiguration &configuration = m_state->knockConfiguration();
    if (configuration.isEnabled && m_state->knockHardwareAvailable()) {
        m_context.traceOperation("startKnockDetection"_L1);
        m_detector.start(configuration.sensitivity);
    }
}

// Sends the detector's gestures one of two ways: into the state during a test, or out as
// knockActionRequested, which make() connects to executeKnockAction().
void KnockFeature::recognised(KnockGesture gesture)
{
    if (m_state->knockTestModeActive()) {
        m_state->setKnockTestLastGesture(gesture);
        return;
    }
    // Looked up now: a changed action takes effect at the next knock.
    Q_EMIT knockActionRequested(m_state->knockConfiguration().action(gesture));
}

void KnockFeature::storeConfiguration(const KnockConfiguration &configuration)
{
    m_state->setKnockConfiguration(configuration);
    const QByteArray encoded = Json::encodeBytes(configuration);
    // Empty bytes mean the encoding failed. The earlier stored value then stays, and the next
    // load() brings that one back.
    if (!encoded.isEmpty())
        m_context.settings.set(SettingKeys::knockConfiguration, encoded);
}

void KnockFeature::setKnockEnabled(bool on)
{
    m_context.traceOperation("setKnockEnabled"_L1);
    KnockConfiguration configuration = m_state->knockConfiguration();
    // Setting the value it already has neither writes the settings nor touches the detector.
    if (on == configuration.isEnabled)
        return;
    configuration.isEnabled = on;
    storeConfiguration(configuration);
    if (!on) {
        m_detector.stop();
        return;
    }
    // Without the sensor knocks stay on in the configuration; nothing starts.
    refreshKnockHardwareAvailability();
    if (m_state->knockHardwareAvailable())
        m_detector.start(configuration.sensitivity);
}

void KnockFeature::setKnockSensitivity(KnockSensitivity sensitivity)
{
    m_context.traceOperation("setKnockSensitivity"_L1);
    // storeConfiguration() replaces the whole configuration, so the change starts from a copy of
    // the current one to keep the on/off choice and the three actions.
    KnockConfiguration configuration = m_state->knockConfiguration();
    configuration.sensitivity = sensitivity;
    storeConfiguration(configuration);
    m_detector.updateSensitivity(sensitivity);
}

// The detector is not told: it reports gestures, and what they do is looked up in recognised().
void KnockFeature::setKnockAction(const KnockAction &action, KnockGesture gesture)
{
    m_context.traceOperation("setKnockAction"_L1);
    KnockConfiguration configuration = m_state->knockConfiguration();
    // There is no default case: a gesture value without its own case would leave the actions as
    // they are and still store the configuration.
    switch (gesture) {
    case KnockGesture::single:
        configuration.singleKnockAction = action;
        break;
    case KnockGesture::double_:
        configuration.doubleKnockAction = action;
        break;
    case KnockGesture::triple:
        configuration.tripleKnockAction = action;
        break;
    }
    storeConfiguration(configuration);
}

// The state keeps the last answer; start(), setKnockEnabled() and startKnockTest() call this just
// before they read it.
void KnockFeature::refreshKnockHardwareAvailability()
{
    m_context.traceOperation("refreshKnockHardwareAvailability"_L1);
    m_state->setKnockHardwareAvailable(m_detector.isHardwareAvailable());
}

void KnockFeature::startKnockTest()
{
    m_context.traceOperation("startKnockTest"_L1);
    // A second call during a test ends here, so the gesture on show is not wiped.
    if (m_state->knockTestModeActive())
        return;
    refreshKnockHardwareAvailability();
    if (!m_state->knockHardwareAvailable())
        return;
    // Set before the detector starts, so that even its first gesture is recorded by recognised()
    // and triggers no action.
    m_state->setKnockTestModeActive(true);
    m_state->setKnockTestLastGesture(std::nullopt);
    m_detector.start(m_state->knockConfiguration().sensitivity);
}

void KnockFeature::stopKnockTest()
{
    m_context.traceOperation("stopKnockTest"_L1);
    if (!m_state->knockTestModeActive())
        return;
    m_state->setKnockTestModeActive(false);
    m_state->setKnockTestLastGesture(std::nullopt);
    // Reads the configuration as it is now, not as it was when the test began: a test started with
    // knocks off, and knocks turned on meanwhile, leaves the detector running.
    if (!m_state->knockConfiguration().isEnabled)
        m_detector.stop();
}

void KnockFeature::clearKnockTestLastGesture()
{
    m_context.traceOperation("clearKnockTestLastGesture"_L1);
    m_state->setKnockTestLastGesture(std::nullopt);
}

#include "moc_KnockFeature.cpp"
