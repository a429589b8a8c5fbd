#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One row of the prayer card, as drawn at one tick of its clock.
struct PrayerRow {
    Q_GADGET
    QML_VALUE_TYPE(prayerRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT FINAL)
    Q_PROPERTY(QString time MEMBER time CONSTANT FINAL)
    Q_PROPERTY(bool isNext MEMBER isNext CONSTANT FINAL)
    Q_PROPERTY(bool passed MEMBER passed CONSTANT FINAL)
    Q_PROPERTY(bool adhan MEMBER adhan CONSTANT FINAL)
    Q_PROPERTY(QString countdown MEMBER countdown CONSTANT FINAL)

public:
    /// The prayer's name as the provider gives it, shown as it stands.
    QString name;
    QString symbol;
    /// The stored "HH:mm", or its 12-hour form.
    QString time;
    /// The next prayer: highlighted, with the countdown.
    bool isNext = false;
    /// Its time has come (never the next row): dimmed.
    bool passed = false;
    /// Its adhan is on: the bell shows.
    bool adhan = false;
    /// The next row's countdown; empty on the others.
    QString countdown;

    friend bool operator==(const PrayerRow &, const PrayerRow &) = default;
};
