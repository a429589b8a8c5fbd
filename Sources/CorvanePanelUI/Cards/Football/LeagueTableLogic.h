#pragma once

#include "CorvaneModels/Information/LeagueRow.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The league table card's columns, row texts, zone tints and separators and its footer, as
/// the singleton `LeagueTableLogic`.
class LeagueTableLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// From these widths (points) the goal difference and then the W-D-L column show.
    static constexpr double goalDifferenceWidth = 150;
    static constexpr double recordWidth = 190;

    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static bool showsGoalDifference(double width) { return width >= goalDifferenceWidth; }
    Q_INVOKABLE [[nodiscard]] static bool showsRecord(double width) { return width >= recordWidth; }
    /// "+12", "+0", "-4".
    Q_INVOKABLE [[nodiscard]] static QString goalDifferenceText(double difference);
    /// "20-5-3"; empty unless wins, draws and losses are all known.
    Q_INVOKABLE [[nodiscard]] static QString recordText(const LeagueRow &row);
    /// The zone's colour; an invalid colour when there is none or it does not read.
    Q_INVOKABLE [[nodiscard]] static QColor zoneColor(const LeagueRow &row);
    /// Whether a thin line goes before the row at `index`: its zone note differs from the row
    /// above's (one present and not the other, or two different notes).
    [[nodiscard]] static bool separatorBefore(const QList<LeagueRow> &rows, int index);
    /// Whether a line parts `row` from the row above it, `previous`: their zones differ.
    Q_INVOKABLE [[nodiscard]] static bool separatorBetween(const LeagueRow &previous, const LeagueRow &row);
    /// The team, with ": " and the zone note when there is one.
    Q_INVOKABLE [[nodiscard]] static QString toolTip(const LeagueRow &row);
    /// "1. Rovers, 60 points from 25 games, Champions League".
    Q_INVOKABLE [[nodiscard]] static QString accessibleLabel(const LeagueRow &row);
    /// "ESPN · " and the data's age in words, or "updating" without a fetch time.
    Q_INVOKABLE [[nodiscard]] static QString footerText(const QDateTime &updatedAt);
    [[nodiscard]] static QString footerText(const QDateTime &updatedAt, const QDateTime &now);
};
