#pragma once

#include "SecretItem.h"
#include "SecretLookup.h"
#include "SecretStatus.h"

#include <QtCore/QByteArray>

#include <QCoro/QCoroTask>

/// The store behind every secret of the application: the desktop's Secret Service
/// (KeychainSecretBackend, made and owned by the application), memory in tests. Calls are
/// asynchronous so no read blocks the GUI thread; make them from the thread that owns the
/// backend.
class SecretBackend
{
public:
    virtual ~SecretBackend();

    /// The item's bytes, or why there are none.
    virtual QCoro::Task<SecretLookup> read(SecretItem item) = 0;
    /// Creates the item or replaces its value in one step; the old value stays until the new
    /// one is stored.
    virtual QCoro::Task<SecretStatus> write(SecretItem item, QByteArray data) = 0;
    /// Deletes the item; notFound when there was none.
    virtual QCoro::Task<SecretStatus> remove(SecretItem item) = 0;

protected:
    SecretBackend() = default;
    SecretBackend(const SecretBackend &) = default;
    SecretBackend &operator=(const SecretBackend &) = default;
};
