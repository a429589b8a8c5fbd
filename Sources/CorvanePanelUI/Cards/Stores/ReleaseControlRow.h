#pragma once

#include "ReleaseControlMenuEntry.h"
#include "ReleaseControlPill.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One store's gradual release on the release control card.
struct ReleaseControlRow {
    Q_GADGET
    QML_VALUE_TYPE(releaseControlRow)
    /// "play" or "appStore".
    Q_PROPERTY(QString store MEMBER store CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT FINAL)
    /// How far the release has reached, 0 to 1.
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT FINAL)
    /// Halted or paused: the row is tinted orange.
    Q_PROPERTY(bool halted MEMBER halted CONSTANT FINAL)
    /// The actions menu's accessible name.
    Q_PROPERTY(QString menuLabel MEMBER menuLabel CONSTANT FINAL)
    /// The pill; its change is empty when the row has none.
    Q_PROPERTY(ReleaseControlPill pill MEMBER pill CONSTANT FINAL)
    /// The actions menu, in its order.
    Q_PROPERTY(QList<ReleaseControlMenuEntry> menu MEMBER menu CONSTANT FINAL)

public:
    QString store;
    QString symbol;
    QString title;
    QString detail;
    double fraction = 0;
    bool halted = false;
    QString menuLabel;
    ReleaseControlPill pill;
    QList<ReleaseControlMenuEntry> menu;

    friend bool operator==(const ReleaseControlRow &, const ReleaseControlRow &) = default;
};
