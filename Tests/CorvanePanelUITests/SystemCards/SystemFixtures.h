#pragma once

#include "CorvanePanelUI/Cards/Clipboard/ClipboardCardLogic.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvaneServices/Desktop/QuickToggleState.h"
#include "CorvaneServices/Monitor/SystemSample.h"

#include <QtCore/QObject>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

/// Builds the model's switch state and system samples for the Quick Tests, which cannot make
/// these values themselves.
class SystemFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// From { darkMode, desktopIconsHidden, microphoneMuted, lowPower }; absent is off.
    Q_INVOKABLE static QVariant toggles(const QVariantMap &fields)
    {
        QuickToggleState state;
        state.darkMode = fields.value(QStringLiteral("darkMode")).toBool();
        state.desktopIconsHidden = fields.value(QStringLiteral("desktopIconsHidden")).toBool();
        state.microphoneMuted = fields.value(QStringLiteral("microphoneMuted")).toBool();
        state.lowPower = fields.value(QStringLiteral("lowPower")).toBool();
        return QVariant::fromValue(state);
    }

    /// From [{ cpu, memory, memoryUsedBytes, down, up }…], oldest first.
    Q_INVOKABLE static QVariant samples(const QVariantList &rows)
    {
        QList<SystemSample> samples;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            samples.append({fields.value(QStringLiteral("cpu")).toDouble(), fields.value(QStringLiteral("memory")).toDouble(),
                            fields.value(QStringLiteral("memoryUsedBytes")).toULongLong(),
                            fields.value(QStringLiteral("down")).toDouble(), fields.value(QStringLiteral("up")).toDouble()});
        }
        return QVariant::fromValue(samples);
    }

    /// A clipboard history from texts, newest first, copied a minute apart from now on back.
    Q_INVOKABLE static QVariant clips(const QStringList &texts)
    {
        QList<ClipboardClip> clips;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const QString &text : texts) {
            ClipboardClip clip;
            clip.text = text;
            clip.copiedAt = now.addSecs(-60 * clips.size());
            clips.append(clip);
        }
        return QVariant::fromValue(clips);
    }

    /// The history without its first clip, as the model leaves it after a removal.
    Q_INVOKABLE static QVariant droppingFirst(const QVariant &clips)
    {
        return QVariant::fromValue(clips.value<QList<ClipboardClip>>().mid(1));
    }
    /// The history with a new clip of `text` first.
    Q_INVOKABLE static QVariant adding(const QVariant &clips, const QString &text)
    {
        QList<ClipboardClip> list = clips.value<QList<ClipboardClip>>();
        ClipboardClip clip;
        clip.text = text;
        list.prepend(clip);
        return QVariant::fromValue(list);
    }

    /// A forecast for Lisbon at 20 °C (H 24, L 17), humidity 64.5 %, wind 5 m/s, eight hours
    /// from 14:00 and six days; `hours` and `days` cut the lists, `details` false drops humidity
    /// and wind, `tempC` changes the current reading.
    Q_INVOKABLE static QVariant weather(int hours = 8, int days = 6, bool details = true, double tempC = 20)
    {
        WeatherSnapshot weather;
        weather.tempC = tempC;
        weather.highC = 24.4;
        weather.lowC = 16.5;
        weather.code = 2;
        weather.city = QStringLiteral("Lisbon");
        if (details) {
            weather.humidity = 64.5;
            weather.windSpeed = 5;
        }
        const QDateTime start(QDate(2026, 6, 1), QTime(14, 0));
        for (int i = 0; i < hours; ++i)
            weather.hourly.append({start.addSecs(3600 * i), 20.0 + i, i % 3});
        QList<DayPoint> daily;
        for (int i = 0; i < days; ++i)
            daily.append({QDateTime(QDate(2026, 6, 1).addDays(i), QTime(0, 0)), 22.0 + i % 3, 12.0 + i % 2, i % 4});
        weather.daily = daily;
        return QVariant::fromValue(weather);
    }
};
