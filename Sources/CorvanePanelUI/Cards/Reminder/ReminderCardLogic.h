#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// What the reminder card shows at one moment, as the singleton `ReminderCardLogic`.
class ReminderCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The preset chips' labels, in order; presetMinutes() gives each one's minutes.
    Q_PROPERTY(QStringList presets READ presets CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QStringList presets();
    Q_INVOKABLE [[nodiscard]] static double presetMinutes(const QString &label);

    /// Whether `date` (none while disarmed) is an armed reminder.
    [[nodiscard]] static bool isArmed(const std::optional<QDateTime> &date);
    /// The title while nothing is armed: the reminder's title, else "Alarm".
    Q_INVOKABLE [[nodiscard]] static QString idleTitle(const QString &title);
    /// Minutes and seconds left until `date` ("60:00", "0:00" once due; never negative).
    Q_INVOKABLE [[nodiscard]] static QString countdown(const QDateTime &date, const QDateTime &now);
    /// The relative and the absolute fire time: "in 5 min. · Today, 3:45 PM".
    Q_INVOKABLE [[nodiscard]] static QString fireLine(const QDateTime &date, const QDateTime &now);
    /// "Today, " and the short time when `date` falls on the day of `now`, else the date with
    /// its abbreviated month and the short time.
    [[nodiscard]] static QString fireTime(const QDateTime &date, const QDateTime &now, const QLocale &locale);
};
