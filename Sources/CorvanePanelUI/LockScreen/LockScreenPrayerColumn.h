#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One prayer of the lock-screen deck's prayer card, as its column shows it.
struct LockScreenPrayerColumn {
    Q_GADGET
    QML_VALUE_TYPE(lockScreenPrayerColumn)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QString timeText MEMBER timeText CONSTANT FINAL)
    /// "passed", "next" or "upcoming".
    Q_PROPERTY(QString status MEMBER status CONSTANT FINAL)
    Q_PROPERTY(bool isNext READ isNext CONSTANT FINAL)
    Q_PROPERTY(bool isPassed READ isPassed CONSTANT FINAL)
    /// The exact moment; invalid when the schedule gives none.
    Q_PROPERTY(QDateTime scheduledAt MEMBER scheduledAt CONSTANT FINAL)
    /// The adhan plays for this prayer.
    Q_PROPERTY(bool adhanOn MEMBER adhanOn CONSTANT FINAL)

public:
    QString name;
    QString timeText;
    QString status;
    QDateTime scheduledAt;
    bool adhanOn = false;

    [[nodiscard]] bool isNext() const { return status == QLatin1StringView("next"); }
    [[nodiscard]] bool isPassed() const { return status == QLatin1StringView("passed"); }

    friend bool operator==(const LockScreenPrayerColumn &, const LockScreenPrayerColumn &) = default;
};
