#include "KeychainSecretBackend.h"

#include "SecretText.h"

#include <QCoro/QCoroSignal>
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

} // namespace

KeychainSecretBackend::KeychainSecretBackend() = default;
KeychainSecretBackend::~KeychainSecretBackend() = default;

QCoro::Task<SecretLookup> KeychainSecretBackend::read(SecretItem item)
{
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
    const auto job = makeJob<QKeychain::WritePasswordJob>(item);
    job->setTextData(QString::fromUtf8(data));
    co_return statusOf(co_await run(job.get()));
}

QCoro::Task<SecretStatus> KeychainSecretBackend::remove(SecretItem item)
{
    const auto job = makeJob<QKeychain::DeletePasswordJob>(item);
    co_return statusOf(co_await run(job.get()));
}
