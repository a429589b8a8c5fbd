#include "KeepAwakeCardLogic.h"

#include "CorvaneModels/Clipboard/KeepAwake.h"

#include <QtCore/QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

std::optional<QDateTime> endOf(const std::optional<QDateTime> &until)
{
    return until && until->isValid() ? until : std::nullopt;
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

bool KeepAwakeCardLogic::isOn(const std::optional<QDateTime> &until)
{
    return endOf(until).has_value();
}

QString KeepAwakeCardLogic::remainingText(const std::optional<QDateTime> &until, const QDateTime &now)
{
    const std::optional<QDateTime> end = endOf(until);
    const std::optional<double> left = end ? KeepAwake::remaining(*end, now) : std::nullopt;
    if (!left)
        return QCoreApplication::translate("KeepAwakeCard", "Until off");
    const auto seconds = qint64(std::nearbyint(*left));
    if (seconds >= 3600)
        return QString::number(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
    return QString::number(seconds / 60) + u':' + twoDigits(seconds % 60);
}

QList<KeepAwakePreset> KeepAwakeCardLogic::presets()
{
    const auto texts = [](const std::optional<double> &period) -> std::pair<QString, QString> {
        if (!period)
            return {u"∞"_s, QCoreApplication::translate("KeepAwakeCard", "Keep awake until turned off")};
        const int hours = int(*period / 3600);
        return {u"%1h"_s.arg(hours), hours == 1
                    ? QCoreApplication::translate("KeepAwakeCard", "Keep awake for 1 hour")
                    : QCoreApplication::translate("KeepAwakeCard", "Keep awake for %1 hours").arg(hours)};
    };
    QList<KeepAwakePreset> presets;
    for (const std::optional<double> &period : KeepAwake::presets()) {
        const auto [title, name] = texts(period);
        presets.append({.title = title, .name = name, .seconds = period.value_or(0), .endless = !period});
    }
    return presets;
}

#include "moc_KeepAwakeCardLogic.cpp"
#include "moc_KeepAwakePreset.cpp"
