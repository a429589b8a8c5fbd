#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// The one change a release row offers as a pill beside its title.
struct ReleaseControlPill {
    Q_GADGET
    QML_VALUE_TYPE(releaseControlPill)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    /// The change it asks for; empty when the row has no pill.
    Q_PROPERTY(QString change MEMBER change CONSTANT FINAL)
    /// The share a raise goes to, 0 to 1.
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT FINAL)
    /// Whether the row has a pill.
    Q_PROPERTY(bool shown MEMBER shown CONSTANT FINAL)

public:
    QString title;
    QString symbol;
    QString change;
    double fraction = 0;
    bool shown = false;

    friend bool operator==(const ReleaseControlPill &, const ReleaseControlPill &) = default;
};
