#pragma once

#include "ReleaseControlRow.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the release control card shows for the store-operations state.
struct ReleaseControlContent {
    Q_GADGET
    QML_VALUE_TYPE(releaseControlContent)
    /// Whether an App Store or Google Play team is set up.
    Q_PROPERTY(bool connected MEMBER connected CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    /// Whether the last refresh failed and the rows shown are older.
    Q_PROPERTY(bool stale MEMBER stale CONSTANT FINAL)
    /// Whether a change is being applied now.
    Q_PROPERTY(bool mutating MEMBER mutating CONSTANT FINAL)
    /// The model's sentence about the last refresh or change; empty when there is none.
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(QString emptyText MEMBER emptyText CONSTANT FINAL)
    /// Google Play's row first, then the App Store's; empty unless there are rows to show.
    Q_PROPERTY(QList<ReleaseControlRow> rows MEMBER rows CONSTANT FINAL)

public:
    bool connected = false;
    bool busy = false;
    bool stale = false;
    bool mutating = false;
    QString status;
    QString emptyText;
    QList<ReleaseControlRow> rows;

    friend bool operator==(const ReleaseControlContent &, const ReleaseControlContent &) = default;
};
