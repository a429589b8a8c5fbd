#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The colour of the Cloudflare card's deployment mark (`CloudflareTint.Green`).
namespace CloudflareTint {
Q_NAMESPACE
QML_ELEMENT

enum Tint {
    /// Still building, canceled or skipped.
    Secondary,
    /// Live.
    Green,
    /// Failed.
    Red,
};
Q_ENUM_NS(Tint)
} // namespace CloudflareTint
