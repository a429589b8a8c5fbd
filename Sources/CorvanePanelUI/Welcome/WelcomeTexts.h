#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQml/qqmlregistration.h>

/// The texts of the launch greeting, for QML as the singleton `WelcomeTexts`: the greeting by
/// the hour, the salutation and its typeface, and the glance's event time. Stateless apart from
/// the typeface check, which is asked once.
class WelcomeTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The Arabic salutation shown above the greeting when prayer times are on.
    Q_PROPERTY(QString salutation READ salutation CONSTANT FINAL)
    /// The Quran typeface's family when it can be used, else empty (the system font draws).
    Q_PROPERTY(QString salutationFamily READ salutationFamily CONSTANT FINAL)
    /// The Quran typeface can be used: salutationFamily names it.
    Q_PROPERTY(bool hasSalutationFamily READ hasSalutationFamily CONSTANT FINAL)

public:
    using QObject::QObject;

    /// "Assalamualaikum" when prayer times are on; otherwise by the hour of the local time:
    /// 5 to 11 "Good morning", 12 to 17 "Good afternoon", else "Good evening". Translated.
    [[nodiscard]] static QString greeting(bool prayerShown, int hour);
    /// greeting() at `date` in the local time zone.
    Q_INVOKABLE [[nodiscard]] static QString greetingAt(bool prayerShown, const QDateTime &date);
    /// "today" for an all-day event, else its start in `locale`'s short time format.
    [[nodiscard]] static QString eventWhen(bool allDay, const QDateTime &start, const QLocale &locale);
    /// eventWhen() in the system's locale and the local time zone.
    Q_INVOKABLE [[nodiscard]] static QString eventWhenText(bool allDay, const QDateTime &start);
    /// The glance's event label: the title, " · ", then eventWhenText().
    Q_INVOKABLE [[nodiscard]] static QString eventLabel(const QString &title, bool allDay, const QDateTime &start);
    /// The glance's prayer label: the name, one space, the time.
    Q_INVOKABLE [[nodiscard]] static QString prayerLabel(const QString &name, const QString &time);

    [[nodiscard]] static QString salutation();
    [[nodiscard]] static QString salutationFamily();
    [[nodiscard]] static bool hasSalutationFamily() { return !salutationFamily().isEmpty(); }
};
