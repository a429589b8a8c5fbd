// Web analytics: a token signed with the stored service-account key, then one snapshot of the
// property, every failure worded as one sentence. The key lives in the secret store alone.
#include "CorvaneFeatures/Analytics/AnalyticsFeature.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Business/GAService.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Stores/GoogleServiceAccountAuth.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

/// The largest key file read; a service-account key is a few kilobytes.
constexpr qint64 keyFileLimit = 64 * 1024;

/// The key's account when it is a service-account key with both members filled.
std::optional<QString> accountEmail(const QString &json)
{
    const std::optional<GoogleServiceAccountAuth::ServiceAccount> account = GoogleServiceAccountAuth::parse(json);
    // Blank members count as missing: a client_email of "  " is refused even if the JSON parses.
    // The email is returned untrimmed.
    if (!account || account->clientEmail.trimmed().isEmpty() || account->privateKey.trimmed().isEmpty())
        return std::nullopt;
    return account->clientEmail;
}

} // namespace

AnalyticsFeature::AnalyticsFeature(FeatureContext context, AnalyticsServices services, OneShotEvent &secretsRead,
                                   QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_secretsRead(secretsRead)
    , m_state(new AnalyticsState(this))
{
}

AnalyticsFeature::~AnalyticsFeature()
{
    // Ends the tokens first, so that coroutines still waiting for the keyring, the network or the
    // file dialog return without touching members that are being destroyed.
    m_liveness.end();
}

void AnalyticsFeature::load(const SettingsReader &read)
{
    m_state->setGaPropertyID(read.value(SettingKeys::gaPropertyID));
}

// Waits for the secrets, claims m_gaBusy, reads the key, trades it for an access token and fetches
// the snapshot. After each co_await `alive` is tested before a member is used. Past the claim,
// each exit with the feature still alive has to clear m_gaBusy, or every later refresh would be
// dropped.
QCoro::Task<void> AnalyticsFeature::refreshGoogleAnalytics()
{
    m_context.traceOperation("refreshGoogleAnalytics"_L1);
    const LivenessToken alive = m_liveness.token();
    // Comes before the claim, so a refresh that is still waiting here does not count as the
    // running one.
    co_await m_secretsRead.wait();
    // One at a time: an overlapping refresh is dropped.
    if (!alive || m_gaBusy)
        co_return;
    m_gaBusy = true;
    // A copy, to be compared after the requests with the property chosen by then.
    const QString propertyID = m_state->gaPropertyID();
    std::optional<GoogleServiceAccountAuth::ServiceAccount> account;
    // Without a property ID the keyring is not asked. `account` then stays empty, so a missing ID,
    // a missing key and a key that does not parse all end in the same sentence below.
    if (!propertyID.isEmpty()) {
        const std::optional<QString> key = co_await SecretSlots::googleAnalytics.read(m_context.secrets, m_context.secretCache);
        if (!alive)
            co_return;
        if (key)
            account = GoogleServiceAccountAuth::parse(*key);
    }
    if (!account) {
        m_state->setGaStatus(u"Add your property ID and a service-account key in Settings."_s);
        m_gaBusy = false;
        co_return;
    }
    const GoogleServiceAccountAuth auth(m_services.token);
    const std::optional<QString> token = co_await auth.accessToken(*account, GAService::readOnlyScope.toString());
    if (!alive)
        co_return;
    if (!token) {
        m_state->setGaStatus(u"Couldn't sign in with this key — it may be revoked."_s);
        m_gaBusy = false;
        co_return;
    }
    const Expected<GASnapshot, GAService::Failure> result =
        co_await GAService::snapshot(propertyID, *token, m_services.dataAPI);
    if (!alive)
        co_return;
    // Released before the property is compared: the refresh started there would otherwise find the
    // flag set and drop itself.
    m_gaBusy = false;
    // A property chosen meanwhile must not show the old one's figures; its refresh was dropped
    // while this one ran, so it runs now.
    if (m_state->gaPropertyID() != propertyID) {
        // The old result is discarded whole, failures included: if 123 was asked for and 456 is
        // set by now, neither the figures nor an error of 123 is shown.
        Async::detach(refreshGoogleAnalytics());
        co_return;
    }
    if (!result) {
        // The figures already shown stay, under the sentence.
        m_state->setGaStatus(result.error() == GAService::Failure::unauthorized
                                 ? u"No access — add "_s + account->clientEmail + u" as a Viewer on this property."_s
                                 : u"Couldn't reach Google Analytics."_s);
        co_return;
    }
    m_state->setGaSnapshot(*result);
    m_state->setGaStatus(std::nullopt);
}

// Returns false only for text that is not a property ID. An unchanged ID is accepted and returns
// true, but starts no refresh.
bool AnalyticsFeature::setGAPropertyID(const QString &text)
{
    m_context.traceOperation("setGAPropertyID"_L1);
    const std::optional<bool> changed = storeGAPropertyID(text);
    if (changed.value_or(false))
        refreshGoogleAnalyticsNow();
    return changed.has_value();
}

// A valid ID goes to the state and the settings at every keystroke that changes it; only the
// refresh waits, until typingPause seconds have passed without another change.
void AnalyticsFeature::typeGAPropertyID(const QString &text)
{
    m_context.traceOperation("typeGAPropertyID"_L1);
    // "properties/" while it is being typed is no mistake yet.
    const QString typed = text.trimmed();
    // Asks whether "properties/" starts with the typed text, not the reverse: "prop" returns here,
    // while "properties/1" goes on and is stored as "1". An empty string would match too, hence
    // the first test; a cleared field goes on to the error sentence.
    if (!typed.isEmpty() && u"properties/"_s.startsWith(typed))
        return;
    // Each numeric prefix of the ID would otherwise start a signed request. Replacing the wake
    // cancels the one of the previous keystroke.
    if (storeGAPropertyID(text).value_or(false))
        m_typingWake = m_context.clock.wakeAt(
            SleepClock::deadlineAfter(m_context.clock.now(), SleepClock::fromSeconds(typingPause)),
            [this] { refreshGoogleAnalyticsNow(); });
}

// Has three outcomes: nullopt for text that is not an ID, false for the ID already set, true for a
// new one. "properties/123456" is stored as "123456"; "G-AB12" or a number of 21 digits fails the
// pattern and leaves the stored ID alone.
std::optional<bool> AnalyticsFeature::storeGAPropertyID(const QString &text)
{
    QString id = text.trimmed();
    id.remove(u"properties/"_s);
    static const QRegularExpression digits(u"^[0-9]{1,20}$"_s);
    if (!digits.match(id).hasMatch()) {
        m_state->setGaStatus(u"That isn't a GA4 property ID — use the number from Admin → Property details, not a G- "
                             u"measurement ID."_s);
        return std::nullopt;
    }
    // Returns before anything is written, so entering the same ID again keeps the figures on show.
    if (id == m_state->gaPropertyID())
        return false;
    m_state->setGaPropertyID(id);
    m_context.settings.set(SettingKeys::gaPropertyID, id);
    // The figures belong to the previous property, so they go at once and not only when new ones
    // arrive.
    m_state->setGaSnapshot(std::nullopt);
    m_state->setGaStatus(std::nullopt);
    return true;
}

// Takes the text by value, as it has to survive the co_await. Text that fails the check is refused
// before the stored key is touched.
QCoro::Task<bool> AnalyticsFeature::setGAServiceAccountKey(QString text)
{
    m_context.traceOperation("setGAServiceAccountKey"_L1);
    const std::optional<QString> email = accountEmail(text);
    if (!email) {
        m_state->setGaStatus(
            u"That file isn't a Google service-account key (JSON with client_email and private_key)."_s);
        co_return false;
    }
    const LivenessToken alive = m_liveness.token();
    // The secret store or nothing: a key is never written to the settings.
    const bool stored = co_await SecretSlots::googleAnalytics.write(text, m_context.secrets, m_context.secretCache);
    if (!alive)
        co_return false;
    if (!stored) {
        m_state->setGaStatus(u"The key couldn't be saved in your keyring, so it isn't kept. Unlock the keyring and "
                             u"choose the file again."_s);
        co_return false;
    }
    // The email is known from the text just written, so loadGAServiceAccountIfNeeded() has no need
    // to read the keyring.
    m_accountLoaded = true;
    m_state->setGaServiceAccountEmail(email);
    m_state->setGaStatus(std::nullopt);
    // Has to follow setGaServiceAccountEmail(): without an email in the state this call starts
    // nothing.
    refreshGoogleAnalyticsNow();
    co_return true;
}

void AnalyticsFeature::importGAServiceAccountKey(const QUrl &file)
{
    m_context.traceOperation("importGAServiceAccountKey"_L1);
    QFile key(file.toLocalFile());
    // The size is tested before opening, so a file above 65536 bytes is not read at all; one of
    // exactly 65536 passes. Each of these refusals leaves the status unchanged.
    if (!file.isLocalFile() || key.size() > keyFileLimit || !key.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = key.read(keyFileLimit + 1);
    // Stateless, because the whole text is decoded in one call: a sequence cut off at the end is
    // then an error and is not held back for a next chunk.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Text that is not UTF-8 is ignored, as an unreadable file is.
    if (utf8.hasError())
        return;
    // The lambda captures nothing and gets the feature and the text as parameters: parameters are
    // copied into the coroutine's frame, while captures would live in the lambda object, which is
    // gone after this statement.
    Async::detach([](AnalyticsFeature *feature, QString key) -> QCoro::Task<void> {
        co_await feature->setGAServiceAccountKey(std::move(key));
    }(this, text));
}

void AnalyticsFeature::chooseGAServiceAccountKey()
{
    m_context.traceOperation("chooseGAServiceAccountKey"_L1);
    Async::detach([](AnalyticsFeature *feature) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        const std::optional<QUrl> chosen = co_await feature->m_services.chooseKeyFile();
        // The feature may have been destroyed while the dialog was open, so `feature` is not used
        // again until `alive` has been tested.
        if (alive && chosen)
            feature->importGAServiceAccountKey(*chosen);
    }(this));
}

void AnalyticsFeature::loadGAServiceAccountIfNeeded()
{
    m_context.traceOperation("loadGAServiceAccountIfNeeded"_L1);
    if (m_accountLoaded)
        return;
    // Set before the read, so that a second call while the keyring is still answering does not
    // start another one.
    m_accountLoaded = true;
    Async::detach([](AnalyticsFeature *feature) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        const std::optional<QString> key =
            co_await SecretSlots::googleAnalytics.read(feature->m_context.secrets, feature->m_context.secretCache);
        if (!alive)
            co_return;
        // A missing key, or one that accountEmail() refuses, leaves the email empty, which also
        // keeps refreshGoogleAnalyticsNow() from starting a request.
        feature->m_state->setGaServiceAccountEmail(key ? accountEmail(*key) : std::nullopt);
    }(this));
}

void AnalyticsFeature::disconnectGoogleAnalytics()
{
    m_context.traceOperation("disconnectGoogleAnalytics"_L1);
    // Cancels the refresh that a recent keystroke may have scheduled. The property ID itself is
    // kept.
    m_typingWake.reset();
    m_state->setGaServiceAccountEmail(std::nullopt);
    m_state->setGaSnapshot(std::nullopt);
    m_state->setGaStatus(std::nullopt);
    Async::detach([](AnalyticsFeature *feature) -> QCoro::Task<void> {
        const LivenessToken alive = feature->m_liveness.token();
        const bool removed = co_await SecretSlots::googleAnalytics.remove(feature->m_context.secrets, feature->m_context.secretCache);
        if (alive && !removed)
            feature->m_state->setGaStatus(u"The key couldn't be removed from your keyring."_s);
    }(this));
}

void AnalyticsFeature::refreshGoogleAnalyticsNow()
{
    m_context.traceOperation("refreshGoogleAnalyticsNow"_L1);
    // Holds for refreshes that follow a new ID or key: without both a property and a known account
    // they end silently. The store loop calls refreshGoogleAnalytics() directly and gets the
    // sentence about the missing setup.
    if (m_state->gaPropertyID().isEmpty() || !m_state->gaServiceAccountEmail())
        return;
    Async::detach(refreshGoogleAnalytics());
}

// Discards the value and touches neither the state nor m_accountLoaded, so the email is still
// loaded separately.
QCoro::Task<void> AnalyticsFeature::readStoredSecrets()
{
    co_await SecretSlots::googleAnalytics.read(m_context.secrets, m_context.secretCache);
}

#include "moc_AnalyticsFeature.cpp"
