/*
 * Turns plain rows written in QML or C++ into typed tasks, workspaces and uptime states, so that a
 * test names just the fields it cares about. The invokable functions wrap whole lists in a
 * QVariant for QML, while task() and uptimeState() hand C++ callers the bare type. Everything is
 * static and keeps no state between calls. All times are offsets from now(), so results don't
 * depend on the day the tests run.
 */
#pragma once

#include "CorvaneModels/Business/ClickUpTask.h"
#include "CorvaneModels/Business/ClickUpWorkspace.h"
#include "CorvaneModels/Business/UptimeState.h"
#include "VariantListConverter.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// Builds for the work cards' tests the ClickUp tasks and uptime states QML cannot make itself.
/// Times are given in hours from the fixed moment `now` (noon UTC).
class WorkCardsFixtures : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime now READ now CONSTANT)

public:
    using QObject::QObject;

    // Noon leaves twelve hours to midnight on either side: an offset of 11.5 is still the same UTC
    // day, 12.5 is the next.
    [[nodiscard]] static QDateTime now() { return QDateTime(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC); }

    /// From [{ id, name, status, priority, dueInHours, list, workspace, tags, spent, estimate }…];
    /// every field but the name may be absent; the address is made from the id.
    [[nodiscard]] static ClickUpTask task(const QVariantMap &fields)
    {
        ClickUpTask task;
        task.name = fields.value(QStringLiteral("name")).toString();
        // Without an id the name serves as one, so two unnamed-id rows with the same name also
        // share an id and address.
        task.id = fields.value(QStringLiteral("id"), task.name).toString();
        task.status = fields.value(QStringLiteral("status"), QStringLiteral("open")).toString();
        task.workspace = fields.value(QStringLiteral("workspace")).toString();
        task.url = fields.value(QStringLiteral("url"), QStringLiteral("https://app.clickup.com/t/") + task.id).toString();
        task.tags = fields.value(QStringLiteral("tags")).toStringList();
        // From here on a field is set only when the row has it; otherwise the task keeps its own
        // default, which tests of missing values rely on.
        if (fields.contains(QStringLiteral("priority")))
            task.priority = fields.value(QStringLiteral("priority")).toString();
        // Fractions count: 11.5 hours become 41400 seconds, that is 23:30 on the same day.
        // Negative hours lie in the past.
        if (fields.contains(QStringLiteral("dueInHours")))
            task.dueDate = now().addSecs(qint64(3600 * fields.value(QStringLiteral("dueInHours")).toDouble()));
        if (fields.contains(QStringLiteral("list")))
            task.listName = fields.value(QStringLiteral("list")).toString();
        if (fields.contains(QStringLiteral("spent")))
            task.spent = fields.value(QStringLiteral("spent")).toDouble();
        if (fields.contains(QStringLiteral("estimate")))
            task.estimate = fields.value(QStringLiteral("estimate")).toDouble();
        return task;
    }
    Q_INVOKABLE static QVariant tasks(const QVariantList &rows)
    {
        registerVariantListConverter<ClickUpTask>();
        QList<ClickUpTask> tasks;
        for (const QVariant &row : rows)
            tasks.append(task(row.toMap()));
        return QVariant::fromValue(tasks);
    }
    Q_INVOKABLE static QVariant workspaces(const QStringList &names)
    {
        registerVariantListConverter<ClickUpWorkspace>();
        QList<ClickUpWorkspace> workspaces;
        // The same string fills both leading fields, so a test can use the name wherever a
        // workspace is looked up.
        for (const QString &name : names)
            workspaces.append({name, name});
        return QVariant::fromValue(workspaces);
    }
    /// From [{ site, up, latency, status, error, certDays }…]; a row without `up` is unchecked.
    [[nodiscard]] static UptimeState uptimeState(const QVariantList &rows)
    {
        UptimeState state;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            const QString site = fields.value(QStringLiteral("site")).toString();
            // The site is listed before the check for `up`, so an unchecked row still appears in
            // `sites` but has no entry in `results`.
            state.sites.append(site);
            if (!fields.contains(QStringLiteral("up")))
                continue;
            UptimeCheck check;
            check.isUp = fields.value(QStringLiteral("up")).toBool();
            check.checkedAt = now();
            if (fields.contains(QStringLiteral("latency")))
                check.latency = fields.value(QStringLiteral("latency")).toLongLong();
            if (fields.contains(QStringLiteral("status")))
                check.statusCode = fields.value(QStringLiteral("status")).toLongLong();
            if (fields.contains(QStringLiteral("error")))
                check.error = fields.value(QStringLiteral("error")).toString();
            // The extra hour keeps the expiry off the exact day boundary: 10 days become 867600
            // seconds, still 10 when cut to whole days. With -1 the expiry is 23 hours ago.
            if (fields.contains(QStringLiteral("certDays")))
                check.certExpiry = now().addSecs(qint64(86400 * fields.value(QStringLiteral("certDays")).toDouble()) + 3600);
            state.results.insert(site, check);
        }
        return state;
    }
    Q_INVOKABLE static QVariant uptime(const QVariantList &rows) { return QVariant::fromValue(uptimeState(rows)); }
};
