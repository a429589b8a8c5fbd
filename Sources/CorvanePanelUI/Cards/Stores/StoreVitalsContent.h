#pragma once

#include "StoreVitalsFeedback.h"
#include "StoreVitalsMetric.h"

#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the store vitals card shows for the store-operations state.
struct StoreVitalsContent {
    Q_GADGET
    QML_VALUE_TYPE(storeVitalsContent)
    /// Whether a Google Play, App Store or Firebase account is set up.
    Q_PROPERTY(bool connected MEMBER connected CONSTANT FINAL)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT FINAL)
    /// Whether the last refresh failed and the figures shown are older.
    Q_PROPERTY(bool stale MEMBER stale CONSTANT FINAL)
    Q_PROPERTY(QString emptyText MEMBER emptyText CONSTANT FINAL)
    /// Whether Google Play's rates are known.
    Q_PROPERTY(bool hasPlay MEMBER hasPlay CONSTANT FINAL)
    Q_PROPERTY(StoreVitalsMetric crash MEMBER crash CONSTANT FINAL)
    Q_PROPERTY(StoreVitalsMetric anr MEMBER anr CONSTANT FINAL)
    Q_PROPERTY(StoreVitalsFeedback testFlight MEMBER testFlight CONSTANT FINAL)
    Q_PROPERTY(StoreVitalsFeedback firebase MEMBER firebase CONSTANT FINAL)
    /// The sources that reported, TestFlight first.
    Q_PROPERTY(QList<StoreVitalsFeedback> feedback MEMBER feedback CONSTANT FINAL)
    Q_PROPERTY(bool hasFeedback MEMBER hasFeedback CONSTANT FINAL)

public:
    bool connected = false;
    bool busy = false;
    bool stale = false;
    QString emptyText;
    bool hasPlay = false;
    StoreVitalsMetric crash;
    StoreVitalsMetric anr;
    StoreVitalsFeedback testFlight;
    StoreVitalsFeedback firebase;
    QList<StoreVitalsFeedback> feedback;
    bool hasFeedback = false;

    friend bool operator==(const StoreVitalsContent &, const StoreVitalsContent &) = default;
};
