#include "KeychainSecretBackend.h"

#include "SecretText.h"

#include "CorvanePlatform/Concurrency/FirstFrameGate.h"

#include <QCoro/QCoroDBusPendingCall>
#include <QCoro/QCoroSignal>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusPendingCall>
#include <QtDBus/QDBusReply>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

template<class JobType>
using JobPointer = std::unique_ptr<JobType, DeleteLater>;

/// A job set up the same way for every call: no plain-text fallback, deleted by its caller.
template<class JobType>
JobPointer<JobType> makeJob(const SecretItem &item)
{
    JobPointer<JobType> job(new JobType(item.service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(item.account);
    return job;
}

/// Starts the job and waits for it; the job queues its work, so finished() cannot come first.
QCoro::Task<QKeychain::Error> run(QKeychain::Job *job)
{
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    co_return job->error();
}

SecretStatus statusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return SecretStatus::success;
    case QKeychain::EntryNotFound:
        return SecretStatus::notFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return SecretStatus::locked;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return SecretStatus::unavailable;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        return SecretStatus::failed;
    }
    return SecretStatus::failed;
}

/// Whether the Secret Service still holds `item`, locked or not; none when it cannot tell
/// (no service, or no answer). A search reaches locked items without unlocking them, where a
/// read of one finds nothing.
QCoro::Task<std::optional<bool>> stillStored(const SecretItem &item)
{
    QDBusMessage search = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"),
                                                         QStringLiteral("/org/freedesktop/secrets"),
                                                         QStringLiteral("org.freedesktop.Secret.Service"),
                                                         QStringLiteral("SearchItems"));
    static const QMetaType registered = qDBusRegisterMetaType<QMap<QString, QString>>();
    static_cast<void>(registered);
    // The attributes QtKeychain stores an item under.
    const QMap<QString, QString> attributes{{QStringLiteral("server"), item.service}, {QStringLiteral("user"), item.account}};
    search << QVariant::fromValue(attributes);
    const QDBusMessage answer = co_await QDBusConnection::sessionBus().asyncCall(search, 10'000);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().size() != 2)
        co_return std::nullopt;
    const auto paths = [](const QVariant &value) { return qdbus_cast<QList<QDBusObjectPath>>(value); };
    co_return !paths(answer.arguments().at(0)).isEmpty() || !paths(answer.arguments().at(1)).isEmpty();
}

} // namespace

KeychainSecretBackend::KeychainSecretBackend() = default;

KeychainSecretBackend::KeychainSecretBackend(FirstFrameGate &firstFrame)
    : m_firstFrame(&firstFrame)
{
}

KeychainSecretBackend::~KeychainSecretBackend() = default;

QCoro::Task<void> KeychainSecretBackend::afterFirstFrame() const
{
    if (m_firstFrame)
        co_await m_firstFrame->opened();
}

QCoro::Task<SecretLookup> KeychainSecretBackend::read(SecretItem item)
{
    co_await afterFirstFrame();
    const auto job = makeJob<QKeychain::ReadPasswordJob>(item);
    const SecretStatus status = statusOf(co_await run(job.get()));
    if (status != SecretStatus::success)
        co_return SecretLookup{status, {}};
    co_return SecretLookup{status, job->binaryData()};
}

QCoro::Task<SecretStatus> KeychainSecretBackend::write(SecretItem item, QByteArray data)
{
    if (!SecretText::isStorableText(data))
        co_return SecretStatus::failed;
    co_await afterFirstFrame();
    const auto job = makeJob<QKeychain::WritePasswordJob>(item);
    job->setTextData(QString::fromUtf8(data));
    co_return statusOf(co_await run(job.get()));
}

QCoro::Task<SecretStatus> KeychainSecretBackend::remove(SecretItem item)
{
    co_await afterFirstFrame();
    const auto job = makeJob<QKeychain::DeletePasswordJob>(item);
    const SecretStatus deleted = statusOf(co_await run(job.get()));
    if (deleted != SecretStatus::success && deleted != SecretStatus::notFound)
        co_return deleted;
    // A locked keyring answers a delete with success and keeps the item, and a read then finds
    // nothing either: a search, which sees locked items too, tells whether it is gone.
    const std::optional<bool> kept = co_await stillStored(item);
    if (kept == true)
        co_return SecretStatus::locked;
    co_return deleted;
}
