#pragma once

#include "OnboardingCheck.h"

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
    /// `trayProtocol` names the tray that shows the icon; empty when none does.
    /// `currentLatitude` is undefined while no position is known.
    Q_INVOKABLE [[nodiscard]] static QList<OnboardingCheck> rows(bool mediaPlayerSeen, bool geoClueAvailable,
                                                             bool keyringAvailable, const QString &trayProtocol,
                                                             bool x11Session, bool useCurrentLocation,
                                                             const QVariant &currentLatitude,
                                                             const QString &locationPlaceName);
};
