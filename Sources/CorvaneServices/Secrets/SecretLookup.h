#pragma once

#include "SecretStatus.h"

#include <QtCore/QByteArray>

/// What one read of the secret store gave: the item's bytes when the status is success.
struct SecretLookup {
    SecretStatus status = SecretStatus::failed;
    QByteArray data;

    friend bool operator==(const SecretLookup &, const SecretLookup &) = default;
};
