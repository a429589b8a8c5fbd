#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

/// An enumeration control of a device (a menu or segments).
struct TuyaChoice {
    QString code;
    QString label;
    QString symbol;
    QString value;          ///< the current option, as the device reports it
    QList<QString> options; ///< at least two, in the cloud's order

    /// The option as shown: "_" as spaces, each word capitalised ("white_light" reads
    /// "White Light").
    [[nodiscard]] static QString title(const QString &option);

    friend bool operator==(const TuyaChoice &, const TuyaChoice &) = default;
};
