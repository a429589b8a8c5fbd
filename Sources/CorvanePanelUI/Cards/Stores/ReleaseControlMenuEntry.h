#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One entry of a release row's actions menu, or a divider between entries.
struct ReleaseControlMenuEntry {
    Q_GADGET
    QML_VALUE_TYPE(releaseControlMenuEntry)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    /// The change the entry asks for ("raise", "halt", …); empty for a divider.
    Q_PROPERTY(QString change MEMBER change CONSTANT FINAL)
    /// The share a raise goes to, 0 to 1; 0 for the other changes.
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT FINAL)
    /// Shown in red: the change stops users from getting the build.
    Q_PROPERTY(bool destructive MEMBER destructive CONSTANT FINAL)
    Q_PROPERTY(bool divider MEMBER divider CONSTANT FINAL)

public:
    QString title;
    QString change;
    double fraction = 0;
    bool destructive = false;
    bool divider = false;

    friend bool operator==(const ReleaseControlMenuEntry &, const ReleaseControlMenuEntry &) = default;
};
