#pragma once

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

/// The rows of the welcome view, as the singleton `OnboardingTexts`: one per thing this
/// computer gives the notch, each saying whether it is there and, when it is not, what is
/// missing and how to fix it. Nothing here asks for a permission: Linux has none to grant.
class OnboardingTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The five rows in order: media player, current location, keyring, tray, X11 session.
    /// Each is a map of id, symbol, tint, title, detail, status, statusText and fix. The status
    /// is "ready" (a green mark with statusText: "On", the place name, or the tray's protocol),
    /// "enable" (a button titled statusText that switches the current location on) or
    /// "missing" (statusText in orange, and the fix under the detail).
    /// `trayProtocol` names the tray that shows the icon; empty when none does.
    /// `currentLatitude` is undefined while no position is known.
    Q_INVOKABLE [[nodiscard]] static QVariantList rows(bool mediaPlayerSeen, bool geoClueAvailable,
                                                       bool keyringAvailable, const QString &trayProtocol, bool x11Session,
                                                       bool useCurrentLocation, const QVariant &currentLatitude,
                                                       const QString &locationPlaceName);
};
