#pragma once

#include <QtCore/QString>

/// One home of the cloud user, read while listing scenes.
struct TuyaHome {
    QString id;
    QString name;

    friend bool operator==(const TuyaHome &, const TuyaHome &) = default;
};
