// What the editor sections of the tools, utilities, analytics and AI usage ask of the
// model beyond the bands' own operations: typed fields that refresh once the typing pauses,
// and the analytics key kept in the secret store alone.
#include "AppModel.h"
#include "CorvaneModels/Settings/SettingKeys.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Secrets/GAKeychain.h"
#include "CorvaneServices/Stores/GoogleServiceAccountAuth.h"
#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringDecoder>

using namespace Qt::StringLiterals;

namespace {

/// The largest key file read; a service-account key is a few kilobytes.
constexpr qint64 analyticsKeyFileLimit = 64 * 1024;

/// The file the user chooses in an open panel offering `mimeType`; none when cancelled.
QCoro::Task<std::optional<QUrl>> chooseEditorFile(QString mimeType)
{
    // Made before the co_await: GCC 12 destroys a braced temporary inside one twice.
    const FilePanel panel{FilePanel::Kind::open, false, {mimeType}, QString()};
    std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
    co_return chosen;
}

IntegrationSecretKeychain analyticsKeychain(AppModelFactory &factory)
{
    return {GAKeychain::service.toString(), factory.secretBackend(), factory.secretCache()};
}

/// The key's account when it is a service-account key with both members filled.
std::optional<QString> analyticsAccountEmail(const QString &json)
{
    const std::optional<GoogleServiceAccountAuth::ServiceAccount> account = GoogleServiceAccountAuth::parse(json);
    if (!account || account->clientEmail.trimmed().isEmpty() || account->privateKey.trimmed().isEmpty())
        return std::nullopt;
    return account->clientEmail;
}

} // namespace

void AppModel::refreshAfterEditing(std::unique_ptr<SleepClock::Wake> &wake, std::function<void()> refresh)
{
    // Replacing the wake cancels the one of the previous keystroke.
    wake = m_clock.wakeAt(SleepClock::deadlineAfter(m_clock.now(), SleepClock::fromSeconds(editRefreshDelay)),
                          std::move(refresh));
}

bool AppModel::setGAPropertyID(const QString &text)
{
    trace("setGAPropertyID"_L1);
    const std::optional<bool> changed = storeGAPropertyID(text);
    if (changed.value_or(false))
        refreshGoogleAnalyticsNow();
    return changed.has_value();
}

void AppModel::typeGAPropertyID(const QString &text)
{
    trace("typeGAPropertyID"_L1);
    // "properties/" while it is being typed is no mistake yet.
    const QString typed = text.trimmed();
    if (!typed.isEmpty() && u"properties/"_s.startsWith(typed))
        return;
    // Each numeric prefix of the ID would otherwise start a signed request.
    if (storeGAPropertyID(text).value_or(false))
        refreshAfterEditing(m_gaEditWake, [this] { refreshGoogleAnalyticsNow(); });
}

std::optional<bool> AppModel::storeGAPropertyID(const QString &text)
{
    QString id = text.trimmed();
    id.remove(u"properties/"_s);
    static const QRegularExpression digits(u"^[0-9]{1,20}$"_s);
    if (!digits.match(id).hasMatch()) {
        setGaStatus(u"That isn't a GA4 property ID — use the number from Admin → Property details, not a G- "
                    u"measurement ID."_s);
        return std::nullopt;
    }
    if (id == gaPropertyID())
        return false;
    setGaPropertyID(id);
    defaults().set(SettingKeys::gaPropertyID, id);
    setGaSnapshot(std::nullopt);
    setGaStatus(std::nullopt);
    return true;
}

QCoro::Task<bool> AppModel::setGAServiceAccountKey(QString text)
{
    trace("setGAServiceAccountKey"_L1);
    const std::optional<QString> email = analyticsAccountEmail(text);
    if (!email) {
        setGaStatus(u"That file isn't a Google service-account key (JSON with client_email and private_key)."_s);
        co_return false;
    }
    const LivenessToken alive = m_liveness.token();
    // The secret store or nothing: a key is never written to the settings.
    const IntegrationSecretKeychain keychain = analyticsKeychain(*m_factory);
    const bool stored = co_await keychain.write(GAKeychain::identifier, text);
    if (!alive)
        co_return false;
    if (!stored) {
        setGaStatus(u"The key couldn't be saved in your keyring, so it isn't kept. Unlock the keyring and "
                    u"choose the file again."_s);
        co_return false;
    }
    m_gaAccountLoaded = true;
    setGaServiceAccountEmail(email);
    setGaStatus(std::nullopt);
    refreshGoogleAnalyticsNow();
    co_return true;
}

void AppModel::importGAServiceAccountKey(const QUrl &file)
{
    trace("importGAServiceAccountKey"_L1);
    QFile key(file.toLocalFile());
    if (!file.isLocalFile() || key.size() > analyticsKeyFileLimit || !key.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = key.read(analyticsKeyFileLimit + 1);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Text that is not UTF-8 is ignored, as an unreadable file is.
    if (utf8.hasError())
        return;
    Async::detach([](AppModel *model, QString key) -> QCoro::Task<void> {
        co_await model->setGAServiceAccountKey(std::move(key));
    }(this, text));
}

void AppModel::chooseGAServiceAccountKey()
{
    trace("chooseGAServiceAccountKey"_L1);
    Async::detach([](AppModel *model) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        const std::optional<QUrl> chosen = co_await chooseEditorFile(u"application/json"_s);
        if (alive && chosen)
            model->importGAServiceAccountKey(*chosen);
    }(this));
}

void AppModel::loadGAServiceAccountIfNeeded()
{
    trace("loadGAServiceAccountIfNeeded"_L1);
    if (m_gaAccountLoaded)
        return;
    m_gaAccountLoaded = true;
    Async::detach([](AppModel *model) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        const IntegrationSecretKeychain keychain = analyticsKeychain(*model->m_factory);
        const std::optional<QString> key = co_await keychain.read(GAKeychain::identifier);
        if (!alive)
            co_return;
        model->setGaServiceAccountEmail(key ? analyticsAccountEmail(*key) : std::nullopt);
    }(this));
}

void AppModel::disconnectGoogleAnalytics()
{
    trace("disconnectGoogleAnalytics"_L1);
    m_gaEditWake.reset();
    setGaServiceAccountEmail(std::nullopt);
    setGaSnapshot(std::nullopt);
    setGaStatus(std::nullopt);
    Async::detach([](AppModel *model) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        const IntegrationSecretKeychain keychain = analyticsKeychain(*model->m_factory);
        const bool removed = co_await keychain.remove(GAKeychain::identifier);
        if (alive && !removed)
            model->setGaStatus(u"The key couldn't be removed from your keyring."_s);
    }(this));
}

void AppModel::refreshGoogleAnalyticsNow()
{
    trace("refreshGoogleAnalyticsNow"_L1);
    if (gaPropertyID().isEmpty() || !gaServiceAccountEmail())
        return;
    Async::detach(refreshGoogleAnalytics());
}

void AppModel::refreshAIUsageNow()
{
    trace("refreshAIUsageNow"_L1);
    if (aiUsageRefreshing())
        return;
    setAiUsageRefreshing(true);
    Async::detach([](AppModel *model) -> QCoro::Task<void> {
        const LivenessToken alive = model->m_liveness.token();
        co_await model->refreshAIUsage();
        if (alive)
            model->setAiUsageRefreshing(false);
    }(this));
}
