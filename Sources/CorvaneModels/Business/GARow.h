#pragma once

#include <QtCore/QString>

/// One labelled analytics count (a day, a channel, a page, a country, a device).
struct GARow {
    QString label;
    qint64 value = 0;

    friend bool operator==(const GARow &, const GARow &) = default;
};
