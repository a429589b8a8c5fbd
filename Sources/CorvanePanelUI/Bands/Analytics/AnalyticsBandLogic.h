#pragma once

#include "CorvaneCore/State/Features/AnalyticsBandState.h"
#include "CorvaneModels/Business/GARow.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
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
    using QObject::QObject;

    [[nodiscard]] static QStringList pages();
    /// The carousel index of the page `raw`; -1 for none.
    Q_INVOKABLE [[nodiscard]] static int pageIndex(const QString &raw) { return int(pages().indexOf(raw)); }
    /// The page of a raw value; "overview" for any other text (the match is exact).
    Q_INVOKABLE [[nodiscard]] static QString pageOf(const QString &raw);
    /// The header's range label of a page ("TODAY", "7 DAYS", …).
    Q_INVOKABLE [[nodiscard]] static QString rangeLabel(const QString &page);
    /// The system symbol of a traffic channel's name.
    Q_INVOKABLE [[nodiscard]] static QString channelSymbol(const QString &channel);

    /// { hasSnapshot, connected, status, hasBreakdown, updatedAt, setupTitle, activeNow,
    ///   activeText, live, visitorsWord, minutes[], topPage{label, value}, topPagesTooltip,
    ///   tiles[…], trend{…}, channels{…}, pages{…}, countries{…}, devices[…] }
    Q_INVOKABLE [[nodiscard]] static QVariantMap content(AnalyticsBandState *state);

    /// One tile: { title, value, vs, hasChange, up, change, fraction, barOpacity, tooltip }.
    [[nodiscard]] static QVariantMap tile(const QString &title, qint64 today, qint64 yesterday);
    /// The minute bars' heights in a chart 22 high.
    [[nodiscard]] static QList<qreal> minuteHeights(const QList<qint64> &minutes);
    /// The minute under a pointer at `x` of a chart `width` wide with `count` bars; -1 for none.
    Q_INVOKABLE [[nodiscard]] static int minuteAt(qreal x, qreal width, int count);
    /// The readout of minute `index` of `minutes`: "Now · 4", "3m ago · 2"; empty outside.
    Q_INVOKABLE [[nodiscard]] static QString minuteReadout(const QVariantList &minutes, int index);
    /// The trend page: { total, average, best, columns[{value, fraction, shortName, tooltip}] }.
    [[nodiscard]] static QVariantMap trend(const QList<GARow> &days);
    /// The display name of a "yyyyMMdd" day, abbreviated ("Mon") or wide ("Monday"); the label
    /// itself when it is no such date.
    [[nodiscard]] static QString weekday(const QString &label, bool wide);
    /// A rank page: { empty, rows[{symbol, label, count, share, fraction, tooltip}] } of the
    /// first five rows, shares of the total of all rows.
    [[nodiscard]] static QVariantMap rank(const QList<GARow> &rows, const QString &unit, const QString &symbolKind);
    /// The devices column: [{ label, icon, share, fraction, opacity }].
    [[nodiscard]] static QVariantList devices(const QList<GARow> &rows);
};
