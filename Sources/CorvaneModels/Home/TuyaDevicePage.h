#pragma once

#include "TuyaDevice.h"

#include <QtCore/QList>

#include <optional>

/// One page of the cloud's device list.
struct TuyaDevicePage {
    QList<TuyaDevice> devices;
    bool hasMore = false;
    std::optional<QString> lastRowKey; ///< asks for the next page

    friend bool operator==(const TuyaDevicePage &, const TuyaDevicePage &) = default;
};
