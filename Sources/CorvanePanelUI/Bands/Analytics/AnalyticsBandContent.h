#pragma once

#include "AnalyticsDevice.h"
#include "AnalyticsRank.h"
#include "AnalyticsTile.h"
#include "AnalyticsTrend.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the analytics band shows at one moment: the set-up texts until a snapshot arrives, then
/// the overview's live strip and tiles and, with a breakdown, the trend, rank and audience pages.
struct AnalyticsBandContent {
    Q_GADGET
    QML_VALUE_TYPE(analyticsBandContent)
    Q_PROPERTY(bool hasSnapshot MEMBER hasSnapshot CONSTANT FINAL)
    /// Whether a property and a service account are set, so a refresh can run.
    Q_PROPERTY(bool connected MEMBER connected CONSTANT FINAL)
    /// Why the last refresh failed; empty when it did not.
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(QString setupTitle MEMBER setupTitle CONSTANT FINAL)
    Q_PROPERTY(bool hasBreakdown MEMBER hasBreakdown CONSTANT FINAL)
    /// When the snapshot was made; invalid without one.
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt CONSTANT FINAL)
    Q_PROPERTY(QString activeNow MEMBER activeNow CONSTANT FINAL)
    /// Whether anyone is active now.
    Q_PROPERTY(bool live MEMBER live CONSTANT FINAL)
    /// "visitor now" or "visitors now".
    Q_PROPERTY(QString visitorsWord MEMBER visitorsWord CONSTANT FINAL)
    /// The bar heights of the active users per minute, the current minute last.
    Q_PROPERTY(QList<qreal> minuteHeights MEMBER minuteHeights CONSTANT FINAL)
    /// The readout of each minute: "Now · 4", "3m ago · 2".
    Q_PROPERTY(QList<QString> minuteReadouts MEMBER minuteReadouts CONSTANT FINAL)
    Q_PROPERTY(bool hasTopPage MEMBER hasTopPage CONSTANT FINAL)
    Q_PROPERTY(QString topPageLabel MEMBER topPageLabel CONSTANT FINAL)
    Q_PROPERTY(QString topPageValue MEMBER topPageValue CONSTANT FINAL)
    /// Every top page with its views, a line each.
    Q_PROPERTY(QString topPagesTooltip MEMBER topPagesTooltip CONSTANT FINAL)
    /// Users, sessions, views and key events.
    Q_PROPERTY(QList<AnalyticsTile> tiles MEMBER tiles CONSTANT FINAL)
    Q_PROPERTY(AnalyticsTrend trend MEMBER trend CONSTANT FINAL)
    Q_PROPERTY(AnalyticsRank channels MEMBER channels CONSTANT FINAL)
    Q_PROPERTY(AnalyticsRank pages MEMBER pages CONSTANT FINAL)
    Q_PROPERTY(AnalyticsRank countries MEMBER countries CONSTANT FINAL)
    Q_PROPERTY(QList<AnalyticsDevice> devices MEMBER devices CONSTANT FINAL)

public:
    bool hasSnapshot = false;
    bool connected = false;
    QString status;
    QString setupTitle;
    bool hasBreakdown = false;
    QDateTime updatedAt;
    QString activeNow;
    bool live = false;
    QString visitorsWord;
    QList<qreal> minuteHeights;
    QList<QString> minuteReadouts;
    bool hasTopPage = false;
    QString topPageLabel;
    QString topPageValue;
    QString topPagesTooltip;
    QList<AnalyticsTile> tiles;
    AnalyticsTrend trend;
    AnalyticsRank channels;
    AnalyticsRank pages;
    AnalyticsRank countries;
    QList<AnalyticsDevice> devices;

    friend bool operator==(const AnalyticsBandContent &, const AnalyticsBandContent &) = default;
};
