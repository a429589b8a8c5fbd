#include "InMemorySecretBackend.h"

#include <QtCore/QMutexLocker>

namespace {

/// Service names hold no zero character, so this key is unambiguous.
QString keyOf(const SecretItem &item)
{
    return item.service + QChar(u'\0') + item.account;
}

} // namespace

InMemorySecretBackend::InMemorySecretBackend() = default;
InMemorySecretBackend::~InMemorySecretBackend() = default;

QCoro::Task<SecretLookup> InMemorySecretBackend::read(SecretItem item)
{
    const QMutexLocker locker(&m_mutex);
    ++m_reads;
    m_readItems.append(item);
    if (m_failure)
        co_return SecretLookup{*m_failure, {}};
    const auto found = m_items.constFind(keyOf(item));
    if (found == m_items.cend())
        co_return SecretLookup{SecretStatus::notFound, {}};
    co_return SecretLookup{SecretStatus::success, *found};
}

QCoro::Task<SecretStatus> InMemorySecretBackend::write(SecretItem item, QByteArray data)
{
    const QMutexLocker locker(&m_mutex);
    ++m_writes;
    if (m_failure)
        co_return *m_failure;
    if (m_writeFailure)
        co_return *m_writeFailure;
    m_items.insert(keyOf(item), data);
    co_return SecretStatus::success;
}

QCoro::Task<SecretStatus> InMemorySecretBackend::remove(SecretItem item)
{
    const QMutexLocker locker(&m_mutex);
    ++m_writes;
    if (m_failure)
        co_return *m_failure;
    if (m_writeFailure)
        co_return *m_writeFailure;
    co_return m_items.remove(keyOf(item)) ? SecretStatus::success : SecretStatus::notFound;
}

void InMemorySecretBackend::setFailure(std::optional<SecretStatus> status)
{
    const QMutexLocker locker(&m_mutex);
    m_failure = status;
}

void InMemorySecretBackend::setWriteFailure(std::optional<SecretStatus> status)
{
    const QMutexLocker locker(&m_mutex);
    m_writeFailure = status;
}

void InMemorySecretBackend::setItem(const SecretItem &item, const QByteArray &data)
{
    const QMutexLocker locker(&m_mutex);
    m_items.insert(keyOf(item), data);
}

std::optional<QByteArray> InMemorySecretBackend::item(const SecretItem &item) const
{
    const QMutexLocker locker(&m_mutex);
    const auto found = m_items.constFind(keyOf(item));
    if (found == m_items.cend())
        return std::nullopt;
    return *found;
}

qsizetype InMemorySecretBackend::itemCount() const
{
    const QMutexLocker locker(&m_mutex);
    return m_items.size();
}

int InMemorySecretBackend::readCount() const
{
    const QMutexLocker locker(&m_mutex);
    return m_reads;
}

int InMemorySecretBackend::writeCount() const
{
    const QMutexLocker locker(&m_mutex);
    return m_writes;
}

QList<SecretItem> InMemorySecretBackend::readItems() const
{
    const QMutexLocker locker(&m_mutex);
    return m_readItems;
}
