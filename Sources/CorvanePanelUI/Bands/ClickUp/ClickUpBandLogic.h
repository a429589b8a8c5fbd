#pragma once

#include "CorvaneFeatures/ClickUp/ClickUpState.h"
#include "CorvaneModels/Business/ClickUpTask.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QTimeZone>
#include <QtCore/QVariant>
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

    /// The band at `now`, `height` points tall: { status, neverLoaded, tooltip, content
    /// ("connect" | "error" | "data"), errorText, tiles: [{ element, title, count, countText,
    /// due, tint, accessible }], line ("allClear" | "rows" | "workspace" | ""), rows: [row],
    /// workspaceText }. A tint is "red", "orange" or "purple"; `due` is a bucket's raw value or
    /// "". The rows are the most pressing tasks, as many as fit under the tiles (at most two).
    Q_INVOKABLE [[nodiscard]] static QVariantMap band(ClickUpState *state, const QDateTime &now, qreal height);
    [[nodiscard]] static QVariantMap band(const ClickUpState &state, const QDateTime &now,
                                          const QTimeZone &zone,
                                          qreal height = std::numeric_limits<qreal>::infinity());

    /// How many task rows a band `height` points tall holds below its header, and below the
    /// tile row when `withTiles`: none to two.
    [[nodiscard]] static int rowsThatFit(qreal height, bool withTiles);

    /// One compact task row: { id, url, name, listName, flagSymbol, flagTint, flagTooltip,
    /// dueText, dueTint, tooltip, accessible }; dueText is empty without a due date, a tint is
    /// "red", "orange", "yellow", "blue", "gray" or "secondary".
    [[nodiscard]] static QVariantMap taskRow(const ClickUpTask &task, const QDateTime &now,
                                             const QTimeZone &zone);

    /// The browser at `now` for its filters: { rows: [browser row], footer, updated,
    /// showsWorkspace, workspaces: [{ value, label }], statuses: [{ value, label }],
    /// listState ("loading" | "empty" | "rows"), emptyTitle, emptySymbol, emptyButton
    /// ("" | "integrations" | "clear"), subtitle, errorText, previousTasks, refreshText,
    /// refreshEnabled }. `due` is a bucket's raw value or "" for any date, `priority` -1 or 0–4.
    Q_INVOKABLE [[nodiscard]] static QVariantMap browse(ClickUpState *state, const QString &query,
                                                        const QString &due, const QString &status,
                                                        int priority, bool priorityFirst,
                                                        const QDateTime &now);
    [[nodiscard]] static QVariantMap browse(const ClickUpState &state, const QString &query,
                                            const QString &due, const QString &status, int priority,
                                            bool priorityFirst, const QDateTime &now, const QTimeZone &zone);

    /// `ms` milliseconds as "1h 5m"; "Unavailable" when negative, infinite or not a number.
    [[nodiscard]] static QString duration(double ms);
    /// Each word's first letter in upper case and the rest in lower case.
    [[nodiscard]] static QString capitalised(const QString &text);
};
