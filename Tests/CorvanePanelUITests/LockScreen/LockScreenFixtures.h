/*
 * Turns plain values from QML (strings, numbers, lists and maps) into the C++ values the
 * lock-screen views take, each wrapped in a QVariant that keeps its C++ type on the way through
 * QML. The methods hold no state and do not depend on one another, except that lines() wraps the
 * list lyricLines() builds. List entries are read by position with value(), so a missing field
 * becomes an empty string, zero or false and raises no error.
 */
#pragma once

#include "CorvaneModels/Calendar/CalendarState.h"
#include "CorvaneModels/Information/WeatherSnapshot.h"
#include "CorvaneModels/LockScreen/LockScreenSections.h"
#include "CorvaneModels/Media/AudioOutputDevice.h"
#include "CorvaneModels/Media/LyricLine.h"
#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvaneModels/Prayer/PrayerSchedule.h"
#include "CorvaneModels/System/BatterySnapshot.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtGui/QImage>

/// Builds the model's values the lock-screen views read, which QML cannot make itself.
class LockScreenFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The seven choices: the defaults with the named ones (keys as the members) replaced.
    Q_INVOKABLE QVariant preferences(const QVariantMap &changes) const
    {
        // Starting from the defaults means a test names just the choices it cares about.
        // {"lyrics": false} switches the lyrics off and leaves the other six as they were.
        LockScreenSections::Preferences preferences = LockScreenSections::Preferences::defaults();
        // Tests for the key before reading it, because a missing key would convert to false and
        // switch the choice off. Keys that are not asked for below are ignored.
        const auto take = [&](const char *name, bool &flag) {
            if (changes.contains(QLatin1StringView(name)))
                flag = changes.value(QLatin1StringView(name)).toBool();
        };
        take("media", preferences.media);
        take("prayer", preferences.prayer);
        take("glance", preferences.glance);
        take("calendar", preferences.calendar);
        take("prayerCard", preferences.prayerCard);
        take("mediaCard", preferences.mediaCard);
        take("lyrics", preferences.lyrics);
        return QVariant::fromValue(preferences);
    }

    /// A track of the system player; `duration` and `position` in seconds.
    Q_INVOKABLE QVariant track(const QString &title, const QString &artist, const QString &album, bool playing,
                               double duration, double position) const
    {
        MediaSnapshot media;
        media.source = PlayerSource::browser;
        media.title = title;
        media.artist = artist;
        media.album = album;
        media.isPlaying = playing;
        media.duration = duration;
        media.position = position;
        return QVariant::fromValue(media);
    }

    /// A schedule of [name, ISO date-time] pairs, each prayer at its exact moment.
    Q_INVOKABLE QVariant schedule(const QVariantList &times) const
    {
        PrayerSchedule schedule;
        for (const QVariant &entry : times) {
            const QVariantList pair = entry.toList();
            // An offset in the text is kept, and a text without one is read as local time.
            // "2026-03-11T12:00:00+02:00" gives the date 2026-03-11 and the value "10:00", because
            // the value below is written in UTC while the date follows the entry's own offset.
            const QDateTime at = QDateTime::fromString(pair.value(1).toString(), Qt::ISODate);
            // Each entry overwrites the date, so the schedule ends with that of the last one; an
            // empty list leaves it unset.
            schedule.date = at.date().toString(Qt::ISODate);
            schedule.times.append(PrayerTime{.name = pair.value(0).toString(),
                                             .value = at.toUTC().toString(QStringLiteral("HH:mm")),
                                             .scheduledAt = at});
        }
        return QVariant::fromValue(schedule);
    }

    Q_INVOKABLE QVariant weather(double celsius, const QString &city) const
    {
        // The condition code is fixed at 0, so tests vary just the temperature and the city.
        return QVariant::fromValue(WeatherSnapshot{.tempC = celsius, .code = 0, .city = city});
    }

    Q_INVOKABLE QVariant battery(double level, bool charging) const
    {
        // The cast drops the fraction and does not round: 79.9 becomes 79.
        return QVariant::fromValue(BatterySnapshot{.level = qint64(level), .isCharging = charging});
    }

    /// A prayer without an exact moment, as the adhan playing names it.
    Q_INVOKABLE QVariant prayerTime(const QString &name, const QString &value) const
    {
        return QVariant::fromValue(PrayerTime{.name = name, .value = value});
    }

    Q_INVOKABLE QVariant calendarEvent(const QString &title, const QDateTime &start) const
    {
        // The event is wrapped as a whole CalendarState, with only its title and start filled in.
        return QVariant::fromValue(CalendarState{CalendarState::Event{CalendarEvent{.title = title, .startDate = start}}});
    }

    /// Timed lines of [seconds, text] pairs, as a lyrics feature's state holds them.
    Q_INVOKABLE QVariant lines(const QVariantList &lines) const { return QVariant::fromValue(lyricLines(lines)); }

    // Static and typed, so C++ code can build the same lines without an object or a QVariant. The
    // lines keep the order given; nothing is sorted here.
    static QList<LyricLine> lyricLines(const QVariantList &lines)
    {
        QList<LyricLine> result;
        for (const QVariant &entry : lines) {
            const QVariantList pair = entry.toList();
            result.append(LyricLine{.time = pair.value(0).toDouble(), .text = pair.value(1).toString()});
        }
        return result;
    }

    /// Sound outputs from [name, "bluetooth" or "builtIn", default] triples, numbered from 1.
    Q_INVOKABLE QVariant outputs(const QVariantList &rows) const
    {
        QList<AudioOutputDevice> devices;
        for (const QVariant &row : rows) {
            const QVariantList fields = row.toList();
            AudioOutputDevice device;
            // The size is read before the append, so the first device gets 1 and the second 2.
            device.id = quint32(devices.size() + 1);
            device.name = fields.value(0).toString();
            // Any text other than "bluetooth", a misspelt one included, gives a built-in output.
            device.transport = fields.value(1).toString() == QLatin1StringView("bluetooth")
                                   ? AudioOutputDevice::Transport::bluetooth
                                   : AudioOutputDevice::Transport::builtIn;
            // Taken as given: a list may have no default or several, which lets a test set up
            // either case.
            device.isDefault = fields.value(2).toBool();
            devices.append(device);
        }
        return QVariant::fromValue(devices);
    }

    /// Artwork: the left half one colour, the right half another.
    Q_INVOKABLE QVariant artwork(const QColor &left, const QColor &right) const
    {
        // Two flat halves make it possible to tell from a drawn pixel which side of the picture it
        // came from.
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(left);
        // The fill has already coloured the whole image, so only columns 32 to 63 are painted over
        // and 0 to 31 keep the left colour.
        for (int y = 0; y < 64; ++y) {
            for (int x = 32; x < 64; ++x)
                image.setPixelColor(x, y, right);
        }
        return QVariant::fromValue(image);
    }
};
