#pragma once

#include "SecretBackend.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>

#include <optional>

/// A secret store in memory, for tests: it keeps any bytes, counts the calls it answers and
/// can be told to refuse them the way a keyring does. Calls end without waiting.
class InMemorySecretBackend final : public SecretBackend
{
public:
    InMemorySecretBackend();
    ~InMemorySecretBackend() override;

    QCoro::Task<SecretLookup> read(SecretItem item) override;
    QCoro::Task<SecretStatus> write(SecretItem item, QByteArray data) override;
    QCoro::Task<SecretStatus> remove(SecretItem item) override;

    /// While set, every call gives this status and changes nothing (locked, unavailable…).
    void setFailure(std::optional<SecretStatus> status);
    /// While set, writes and removals give this status and change nothing; reads still work.
    void setWriteFailure(std::optional<SecretStatus> status);

    /// Puts `data` under `item` as another program might have, bypassing every check.
    void setItem(const SecretItem &item, const QByteArray &data);
    /// The stored bytes, or none.
    [[nodiscard]] std::optional<QByteArray> item(const SecretItem &item) const;
    [[nodiscard]] qsizetype itemCount() const;

    /// How many reads reached the store.
    [[nodiscard]] int readCount() const;
    /// The items of the reads that reached the store, in order.
    [[nodiscard]] QList<SecretItem> readItems() const;
    /// How many writes and removals reached the store.
    [[nodiscard]] int writeCount() const;

private:
    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_items; // by service and account
    std::optional<SecretStatus> m_failure;
    std::optional<SecretStatus> m_writeFailure;
    int m_reads = 0;
    QList<SecretItem> m_readItems;
    int m_writes = 0;
};
