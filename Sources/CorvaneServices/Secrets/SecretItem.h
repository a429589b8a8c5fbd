#pragma once

#include <QtCore/QString>

/// Where one secret lives in the secret store: a service (one per integration) and an account
/// within it. There is at most one item per service and account.
struct SecretItem {
    QString service;
    QString account;

    friend bool operator==(const SecretItem &, const SecretItem &) = default;
};
