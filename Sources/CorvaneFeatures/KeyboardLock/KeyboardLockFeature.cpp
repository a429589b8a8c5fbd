// The keyboard lock: locking, unlocking early, the countdown and the lock's length.
#include "CorvaneFeatures/KeyboardLock/KeyboardLockFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Input/KeyboardLockService.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

KeyboardLockFeature::KeyboardLockFeature(FeatureContext context, KeyboardLockService &service, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(service)
    , m_state(new KeyboardLockState(this))
{
    // The service's ticks arrive in a later turn of the event loop: one queued before an early
    // unlock must not bring the countdown back while no lock runs.
    connect(&m_service, &KeyboardLockService::tick, this, [this](double remaining) {
        if (m_state->isKeyboardLocked())
            m_state->setKeyboardLockRemaining(remaining);
    });
    // Brings the state back when the service ends the lock itself, as when the time runs out.
    connect(&m_service, &KeyboardLockService::unlocked, this, [this] {
        m_state->setIsKeyboardLocked(false);
        m_state->setKeyboardLockRemaining(0);
    });
}

void KeyboardLockFeature::load(const SettingsReader &read)
{
    m_state->setKeyboardLockDuration(read.value(SettingKeys::keyboardLockDuration));
}

void KeyboardLockFeature::toggleKeyboardLock()
{
    m_context.traceOperation("toggleKeyboardLock"_L1);
    // The state's flag decides, not the service, so it has to follow each lock and unlock.
    if (m_state->isKeyboardLocked())
        unlockKeyboard();
    else
        lockKeyboard();
}

void KeyboardLockFeature::lockKeyboard()
{
    m_context.traceOperation("lockKeyboard"_L1);
    if (m_state->isKeyboardLocked())
        return;
    // Without trust no lock is attempted and the state stays unlocked; the request's result is
    // dropped, so the user has to lock again.
    if (!m_service.isTrusted()) {
        static_cast<void>(m_service.requestTrust());
        m_state->setKeyboardLockMessage(u"Keyboard lock needs an X11 session. Log in to one, then try again."_s);
        return;
    }
    // Read once, so the service and the countdown start from the same length.
    const double duration = m_state->keyboardLockDuration();
    if (!m_service.lock(duration)) {
        m_state->setKeyboardLockMessage(u"Couldn't engage the keyboard lock. Try again."_s);
        return;
    }
    // Set only after the service has accepted the lock, since the tick handler ignores ticks while
    // this is false. The message of an earlier failed attempt is cleared with it.
    m_state->setIsKeyboardLocked(true);
    m_state->setKeyboardLockRemaining(duration);
    m_state->setKeyboardLockMessage(std::nullopt);
}

void KeyboardLockFeature::unlockKeyboard()
{
    m_context.traceOperation("unlockKeyboard"_L1);
    m_service.unlock();
    // Written here as well as on the service's signal, so views change at once; an `unlocked` that
    // follows sets the same values again.
    m_state->setIsKeyboardLocked(false);
    m_state->setKeyboardLockRemaining(0);
}

void KeyboardLockFeature::setKeyboardLockDuration(double seconds)
{
    m_context.traceOperation("setKeyboardLockDuration"_L1);
    // Comparisons with NaN are false, so std::clamp would pass it through into the state and the
    // store.
    if (std::isnan(seconds))
        return;
    const auto &row = SettingKeys::keyboardLockDuration;
    // With bounds of 5 and 1,800, 3 becomes 5 and 4,000 becomes 1,800; state and store both get
    // the limited value.
    const double limited = std::clamp(seconds, row.low, row.high);
    m_state->setKeyboardLockDuration(limited);
    m_context.settings.set(row, limited);
}

#include "moc_KeyboardLockFeature.cpp"
