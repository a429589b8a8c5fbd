#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the focus card shows for the model's focus values at one moment, as the singleton
/// `FocusCardLogic`. A period runs exactly when its end is set (a valid date); the end is
/// never compared with the clock to decide that.
class FocusCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The shortest and longest period the shorten and extend controls allow, in seconds.
    static constexpr double shortestDuration = 60;
    static constexpr double longestDuration = 5400;

    using QObject::QObject;

    /// Whether `end` (a date, or undefined/invalid for none) marks a running period.
    Q_INVOKABLE [[nodiscard]] static bool isRunning(const QVariant &end);
    /// The header's trailing text: the length in whole minutes and "M" while idle ("25M"),
    /// else the end as the locale's short time ("3:45 PM").
    Q_INVOKABLE [[nodiscard]] static QString headerText(const QVariant &end, double duration);
    [[nodiscard]] static QString headerText(const QVariant &end, double duration, const QLocale &locale);
    Q_INVOKABLE [[nodiscard]] static double progress(const QVariant &end, double duration, const QDateTime &now);
    Q_INVOKABLE [[nodiscard]] static double remaining(const QVariant &end, double duration, const QDateTime &now);
    /// Where the dial's arc ends: the progress but at least 0.01 while running, else a full ring.
    Q_INVOKABLE [[nodiscard]] static double arcEnd(bool running, double progress);
    /// Minutes and two-digit seconds ("25:00", "4:07").
    Q_INVOKABLE [[nodiscard]] static QString clockText(double seconds);
    Q_INVOKABLE [[nodiscard]] static bool canShorten(double duration) { return duration > shortestDuration; }
    Q_INVOKABLE [[nodiscard]] static bool canExtend(double duration) { return duration < longestDuration; }
};
