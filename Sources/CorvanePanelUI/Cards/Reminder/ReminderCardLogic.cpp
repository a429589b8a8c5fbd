#include "ReminderCardLogic.h"

#include "CorvaneModels/Markets/ClockText.h"
#include "CorvanePlatform/Localization/Localization.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"

#include <QtCore/QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct ReminderPreset {
    const char16_t *label;
    double minutes;
};

constexpr ReminderPreset reminderPresets[] = {{u"+5m", 5}, {u"+15m", 15}, {u"+30m", 30}, {u"+1h", 60}};

} // namespace

QStringList ReminderCardLogic::presets()
{
    QStringList labels;
    for (const ReminderPreset &preset : reminderPresets)
        labels.append(QString::fromUtf16(preset.label));
    return labels;
}

double ReminderCardLogic::presetMinutes(const QString &label)
{
    for (const ReminderPreset &preset : reminderPresets) {
        if (label == QStringView(preset.label))
            return preset.minutes;
    }
    return 0;
}

bool ReminderCardLogic::isArmed(const std::optional<QDateTime> &date)
{
    return date && date->isValid();
}

QString ReminderCardLogic::idleTitle(const QString &title)
{
    return title.isEmpty() ? u"Alarm"_s : title;
}

QString ReminderCardLogic::countdown(const QDateTime &date, const QDateTime &now)
{
    return clockText(std::max(0.0, double(now.msecsTo(date)) / 1000.0));
}

QString ReminderCardLogic::fireLine(const QDateTime &date, const QDateTime &now)
{
    const QString relative = RelativeDateText::describe(date, now, RelativeDateText::Style::numericShort);
    return localized(CORVANE_TR_NOOP("%1 · %2")).arg(relative, fireTime(date, now, QLocale()));
}

QString ReminderCardLogic::fireTime(const QDateTime &date, const QDateTime &now, const QLocale &locale)
{
    const QDateTime local = date.toLocalTime();
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    if (local.date() == now.toLocalTime().date())
        return u"Today, "_s + time;
    // The abbreviated date: the month's short name, the day and the year.
    return locale.toString(local.date(), u"MMM d, yyyy"_s) + u", "_s + time;
}

#include "moc_ReminderCardLogic.cpp"
