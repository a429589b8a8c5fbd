#pragma once

#include "AnalyticsBandContent.h"

#include "CorvaneFeatures/Analytics/AnalyticsState.h"
#include "CorvaneModels/Business/GARow.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

/// The analytics band's figures for QML, as the singleton `AnalyticsBandLogic`: the header and
/// set-up texts, the overview's live strip and tiles, the minute bars, and the trend, rank and
/// audience pages. The snapshot is a value QML has no type for, so it is read here.
class AnalyticsBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The carousel pages' raw values, in order.
    Q_PROPERTY(QStringList pages READ pages CONSTANT FINAL)

public:
    /// The carousel pages, in the order of `pages`.
    enum class Page { Overview, Trend, Channels, Pages, Audience };
    Q_ENUM(Page)

    using QObject::QObject;

    [[nodiscard]] static QStringList pages();
    /// The page of a raw value; Overview for any other text (the match is exact).
    // The enumeration named with its class, as QML's compiler finds it only so.
    Q_INVOKABLE [[nodiscard]] static AnalyticsBandLogic::Page pageKind(const QString &raw);
    /// The carousel index of the page `raw`; -1 for none.
    Q_INVOKABLE [[nodiscard]] static int pageIndex(const QString &raw) { return int(pages().indexOf(raw)); }
    /// The page of a raw value; "overview" for any other text (the match is exact).
    Q_INVOKABLE [[nodiscard]] static QString pageOf(const QString &raw);
    /// The header's range label of a page ("TODAY", "7 DAYS", …).
    Q_INVOKABLE [[nodiscard]] static QString rangeLabel(const QString &page);
    /// The system symbol of a traffic channel's name.
    Q_INVOKABLE [[nodiscard]] static QString channelSymbol(const QString &channel);

    Q_INVOKABLE [[nodiscard]] static AnalyticsBandContent content(AnalyticsState *state);
    /// The header's update time: "Updated 5 minutes ago", measured at `now`; empty without a
    /// snapshot's time.
    Q_INVOKABLE [[nodiscard]] static QString updatedText(const QDateTime &updatedAt, const QDateTime &now);

    [[nodiscard]] static AnalyticsTile tile(const QString &title, qint64 today, qint64 yesterday);
    /// The minute bars' heights in a chart 22 high.
    [[nodiscard]] static QList<qreal> minuteHeights(const QList<qint64> &minutes);
    /// The minute under a pointer at `x` of a chart `width` wide with `count` bars; -1 for none.
    Q_INVOKABLE [[nodiscard]] static int minuteAt(qreal x, qreal width, int count);
    /// The readout of minute `index` of `minutes`: "Now · 4", "3m ago · 2"; empty outside.
    [[nodiscard]] static QString minuteReadout(const QList<qint64> &minutes, qsizetype index);
    [[nodiscard]] static AnalyticsTrend trend(const QList<GARow> &days);
    /// The display name of a "yyyyMMdd" day, abbreviated ("Mon") or wide ("Monday"); the label
    /// itself when it is no such date.
    [[nodiscard]] static QString weekday(const QString &label, bool wide);
    /// A rank page of the first five rows, shares of the total of all rows.
    [[nodiscard]] static AnalyticsRank rank(const QList<GARow> &rows, const QString &unit, const QString &symbolKind);
    [[nodiscard]] static QList<AnalyticsDevice> devices(const QList<GARow> &rows);
};
