#pragma once

#include "ClickUpBandFacts.h"
#include "ClickUpBandTask.h"
#include "ClickUpBrowserFacts.h"
#include "CorvaneFeatures/ClickUp/ClickUpState.h"
#include "CorvaneModels/Business/ClickUpTask.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QTimeZone>
#include <QtQml/qqmlregistration.h>

#include <limits>

/// What the ClickUp band, its task rows and its task browser show, as the singleton
/// `ClickUpBandLogic`. The tasks are values QML has no type for, so they are read here from the
/// band's state; days are counted in `zone` (the user's by default).
class ClickUpBandLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The tasks of the chosen workspace (every task when none is chosen), in the model's order.
    [[nodiscard]] static QList<ClickUpTask> visibleTasks(const ClickUpState &state);

    /// The band at `now`, `height` points tall; empty without a state.
    Q_INVOKABLE [[nodiscard]] static ClickUpBandFacts band(ClickUpState *state, const QDateTime &now, qreal height);
    [[nodiscard]] static ClickUpBandFacts band(const ClickUpState &state, const QDateTime &now,
                                               const QTimeZone &zone,
                                               qreal height = std::numeric_limits<qreal>::infinity());

    /// How many task rows a band `height` points tall holds below its header, and below the
    /// tile row when `withTiles`: none to two.
    [[nodiscard]] static int rowsThatFit(qreal height, bool withTiles);

    /// One compact task row of the band.
    [[nodiscard]] static ClickUpBandTask taskRow(const ClickUpTask &task, const QDateTime &now,
                                                 const QTimeZone &zone);

    /// The browser at `now` for its filters; empty without a state. `due` is a bucket's raw
    /// value or "" for any date, `priority` -1 or 0–4.
    Q_INVOKABLE [[nodiscard]] static ClickUpBrowserFacts browse(ClickUpState *state, const QString &query,
                                                                const QString &due, const QString &status,
                                                                int priority, bool priorityFirst,
                                                                const QDateTime &now);
    [[nodiscard]] static ClickUpBrowserFacts browse(const ClickUpState &state, const QString &query,
                                                    const QString &due, const QString &status, int priority,
                                                    bool priorityFirst, const QDateTime &now, const QTimeZone &zone);

    /// `ms` milliseconds as "1h 5m"; "Unavailable" when negative, infinite or not a number.
    [[nodiscard]] static QString duration(double ms);
    /// Each word's first letter in upper case and the rest in lower case.
    [[nodiscard]] static QString capitalised(const QString &text);
};
