/*
 * Turns arrays of plain JavaScript objects from a Quick Test into typed lists and stores them on a
 * state object. The single entry point picks a builder by property name, gets the finished list
 * back wrapped in a QVariant, then writes it through the target's own writer method or, failing
 * that, as an ordinary property. The builders are static and keep nothing between calls, so a
 * second call replaces the earlier list instead of adding to it. Keys a builder doesn't read are
 * ignored without a message, so a misspelled key shows up only as a default value.
 */
#pragma once

#include "CorvaneModels/Information/CurrencyRate.h"
#include "CorvaneModels/Information/Fixture.h"
#include "CorvaneModels/Information/LeagueRow.h"
#include "CorvaneModels/Information/ReadingBook.h"
#include "CorvaneModels/Information/TodoItem.h"
#include "CorvaneModels/Information/TodoList.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// Fills a state's lists for the Quick Tests, which cannot make the value types themselves:
/// from an array of plain objects, fields left out keeping their defaults.
class PersonalCardFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Sets the list property `name` of `state` (a state, or a feature's fixture) to values built
    /// from `maps`, as the model or the feature would hand them over.
    Q_INVOKABLE static void set(QObject *state, const QString &name, const QVariantList &maps)
    {
        // Stays invalid unless the name matches a branch below, and that is how an unknown name is
        // noticed.
        QVariant value;
        if (name == u"todoItems"_qs)
            value = todoItems(maps);
        else if (name == u"todoLists"_qs)
            value = todoLists(maps);
        else if (name == u"readingBooks"_qs)
            value = books(maps);
        else if (name == u"currencyRates"_qs)
            value = rates(maps);
        else if (name == u"leagueTable"_qs)
            value = leagueRows(maps);
        else if (name == u"fixtures"_qs)
            value = fixtures(maps);
        // An empty array still passes here, because the builder returns a valid QVariant holding
        // an empty list; that is how a test clears a list. The second qFatal catches a target that
        // does not declare the property: setProperty then returns false, even though it adds a
        // dynamic property of that name.
        if (!value.isValid())
            qFatal("cannot set %s", qPrintable(name));
        // A feature's state is read-only to views: its fixture writes it instead.
        if (state->metaObject()->indexOfMethod("assign(QString,QVariant)") >= 0)
            QMetaObject::invokeMethod(state, "assign", Q_ARG(QString, name), Q_ARG(QVariant, value));
        else if (!state->setProperty(name.toLatin1().constData(), value))
            qFatal("cannot set %s", qPrintable(name));
    }

    // Builds to-do items in the order given. An entry with only an id of "a" becomes an open item
    // titled "a" in the list "inbox".
    static QVariant todoItems(const QVariantList &maps)
    {
        QList<TodoItem> items;
        for (const QVariant &entry : maps) {
            const QVariantMap map = entry.toMap();
            TodoItem item;
            item.id = map.value(u"id"_qs).toString();
            item.title = map.value(u"title"_qs, item.id).toString();
            item.listID = map.value(u"listID"_qs, u"inbox"_qs).toString();
            item.isDone = map.value(u"isDone"_qs).toBool();
            // A null due date counts as none, the same as leaving the key out, so the item keeps
            // its default.
            if (const QVariant due = map.value(u"dueDate"_qs); due.isValid() && !due.isNull())
                item.dueDate = due.toDateTime();
            // Only the exact text "high" has an effect; other values leave the default priority
            // without an error.
            if (map.value(u"priority"_qs).toString() == u"high"_qs)
                item.priority = TodoPriority::high;
            // A fixed UTC time keeps results independent of the clock and time zone. Items without
            // their own createdAt all tie on it, so a test about creation order has to pass the
            // key.
            item.createdAt = map.value(u"createdAt"_qs, QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC)).toDateTime();
            items.append(item);
        }
        return QVariant::fromValue(items);
    }

    // Reads id and name only; the symbol is the same for every list.
    static QVariant todoLists(const QVariantList &maps)
    {
        QList<TodoList> lists;
        for (const QVariant &entry : maps) {
            const QVariantMap map = entry.toMap();
            lists.append({.id = map.value(u"id"_qs).toString(), .name = map.value(u"name"_qs).toString(), .symbol = u"tray"_qs});
        }
        return QVariant::fromValue(lists);
    }

    // Builds books whose title falls back to the bookID; absent page numbers become 0.
    static QVariant books(const QVariantList &maps)
    {
        QList<ReadingBook> shelf;
        for (const QVariant &entry : maps) {
            const QVariantMap map = entry.toMap();
            ReadingBook book;
            book.bookID = map.value(u"bookID"_qs).toString();
            book.title = map.value(u"title"_qs, book.bookID).toString();
            book.author = map.value(u"author"_qs).toString();
            book.totalPages = map.value(u"totalPages"_qs).toLongLong();
            book.currentPage = map.value(u"currentPage"_qs).toLongLong();
            if (const QVariant cover = map.value(u"coverURL"_qs); cover.isValid())
                book.coverURL = QUrl(cover.toString());
            // Minutes count from a fixed start, so tests can order books by small numbers: 90
            // gives 09:30 UTC, and a missing key gives 08:00.
            book.updatedAt = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(map.value(u"updatedMinute"_qs).toInt() * 60);
            shelf.append(book);
        }
        return QVariant::fromValue(shelf);
    }

    /// Rates from { symbol, rate }.
    static QVariant rates(const QVariantList &maps)
    {
        QList<CurrencyRate> list;
        for (const QVariant &entry : maps) {
            const QVariantMap map = entry.toMap();
            list.append({.symbol = map.value(u"symbol"_qs).toString(), .rate = map.value(u"rate"_qs).toDouble()});
        }
        return QVariant::fromValue(list);
    }

    // Builds table rows in the order given; position is taken from the entry, not from its place
    // in the array.
    static QVariant leagueRows(const QVariantList &maps)
    {
        QList<LeagueRow> rows;
        for (const QVariant &entry : maps) {
            const QVariantMap map = entry.toMap();
            LeagueRow row;
            row.position = map.value(u"position"_qs).toLongLong();
            row.team = map.value(u"team"_qs).toString();
            row.abbr = map.value(u"abbr"_qs).toString();
            row.played = map.value(u"played"_qs).toLongLong();
            row.goalDifference = map.value(u"goalDifference"_qs).toLongLong();
            row.points = map.value(u"points"_qs).toLongLong();
            // The presence of wins decides for all three counts. With wins 3 alone, draws and
            // losses are set to 0; with draws but no wins, all three keep their defaults.
            if (map.contains(u"wins"_qs)) {
                row.wins = map.value(u"wins"_qs).toLongLong();
                row.draws = map.value(u"draws"_qs).toLongLong();
                row.losses = map.value(u"losses"_qs).toLongLong();
            }
            if (map.contains(u"zoneNote"_qs))
                row.zoneNote = map.value(u"zoneNote"_qs).toString();
            if (map.contains(u"zoneColor"_qs))
                row.zoneColor = map.value(u"zoneColor"_qs).toString();
            rows.append(row);
        }
        return QVariant::fromValue(rows);
    }

    // Builds matches; a missing homeName or awayName repeats the short home or away value.
    static QVariant fixtures(const QVariantList &maps)
    {
        QList<Fixture> list;
        for (const QVariant &entry : maps) {
            const QVariantMap map = entry.toMap();
            Fixture match;
            match.date = map.value(u"date"_qs).toDateTime();
            match.home = map.value(u"home"_qs).toString();
            match.away = map.value(u"away"_qs).toString();
            match.homeName = map.value(u"homeName"_qs, match.home).toString();
            match.awayName = map.value(u"awayName"_qs, match.away).toString();
            if (map.contains(u"venue"_qs))
                match.venue = map.value(u"venue"_qs).toString();
            // Tests for the key, not the value, so a score of 0 is stored as a real score while a
            // missing one keeps the default.
            if (map.contains(u"homeScore"_qs))
                match.homeScore = map.value(u"homeScore"_qs).toLongLong();
            if (map.contains(u"awayScore"_qs))
                match.awayScore = map.value(u"awayScore"_qs).toLongLong();
            if (map.contains(u"liveDetail"_qs))
                match.liveDetail = map.value(u"liveDetail"_qs).toString();
            if (map.contains(u"finished"_qs))
                match.finished = map.value(u"finished"_qs).toBool();
            list.append(match);
        }
        return QVariant::fromValue(list);
    }
};
