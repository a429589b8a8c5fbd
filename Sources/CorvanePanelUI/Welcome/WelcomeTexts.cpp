/*
 * Builds the welcome's texts from plain arguments. The functions QML calls, greetingAt() and
 * eventWhenText(), fill in the local hour or the system locale and pass on to greeting() and
 * eventWhen(), which can be called with fixed values.
 */
#include "WelcomeTexts.h"

#include "CorvaneServices/Quran/QuranFont.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>

QString WelcomeTexts::greeting(bool prayerShown, int hour)
{
    if (prayerShown)
        return QCoreApplication::translate("WelcomeTexts", "Assalamualaikum");
    // Both ends are included, so 11:59 is still morning and 12:00 is afternoon; hours 18 to 23 and
    // 0 to 4 fall through to evening.
    if (hour >= 5 && hour <= 11)
        return QCoreApplication::translate("WelcomeTexts", "Good morning");
    if (hour >= 12 && hour <= 17)
        return QCoreApplication::translate("WelcomeTexts", "Good afternoon");
    return QCoreApplication::translate("WelcomeTexts", "Good evening");
}

QString WelcomeTexts::greetingAt(bool prayerShown, const QDateTime &date)
{
    return greeting(prayerShown, date.toLocalTime().time().hour());
}

QString WelcomeTexts::eventWhen(bool allDay, const QDateTime &start, const QLocale &locale)
{
    // The start is not read for an all-day event.
    if (allDay)
        return QCoreApplication::translate("WelcomeTexts", "today");
    // Hours and minutes only: some locales' short form still carries the seconds.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // Takes out the seconds with the separator before them: "HH:mm:ss" becomes "HH:mm", and
    // "h:mm:ss AP" keeps its marker as "h:mm AP".
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    return locale.toString(start.toLocalTime().time(), format);
}

QString WelcomeTexts::eventWhenText(bool allDay, const QDateTime &start)
{
    return eventWhen(allDay, start, QLocale::system());
}

QString WelcomeTexts::eventLabel(const QString &title, bool allDay, const QDateTime &start)
{
    return title + QStringLiteral(" · ") + eventWhenText(allDay, start);
}

QString WelcomeTexts::prayerLabel(const QString &name, const QString &time)
{
    // The pattern is translatable, so a language may reorder the two. Passing both to one arg()
    // call keeps a "%2" inside the name from being replaced by the time.
    return QCoreApplication::translate("WelcomeTexts", "%1 %2").arg(name, time);
}

QString WelcomeTexts::salutation()
{
    return QStringLiteral("ٱلسَّلَامُ عَلَيۡكُمۡ");
}

QString WelcomeTexts::salutationFamily()
{
    // Asked once, as the greeting is first made; it may come before the application's own
    // registration after the first frame, so it registers the typeface itself.
    static const QString family = QuranFont::isAvailable() ? QuranFont::family.toString() : QString();
    return family;
}

#include "moc_WelcomeTexts.cpp"
#include "moc_WelcomeEventGlance.cpp"
#include "moc_WelcomePrayerGlance.cpp"
