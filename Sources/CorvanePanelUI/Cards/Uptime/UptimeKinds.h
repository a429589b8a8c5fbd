#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// What the uptime card's parts show, for views to compare as `UptimeKinds.Data`.
namespace UptimeKinds {
Q_NAMESPACE
QML_ELEMENT

/// The card's body.
enum Body {
    /// No site is watched: the set-up prompt.
    Empty,
    /// No site is checked yet: loading rows.
    Loading,
    /// The rows, or the compact summary.
    Data,
};
Q_ENUM_NS(Body)

/// The colour of a status dot or a certificate badge.
enum Tint {
    Secondary,
    Red,
    Orange,
    Yellow,
    Green,
};
Q_ENUM_NS(Tint)
} // namespace UptimeKinds
