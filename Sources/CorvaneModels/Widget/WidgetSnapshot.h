#pragma once

// Qt's headers ahead of the codec's standard headers, which moc cannot read first.
#include <QtCore/QDateTime>
#include <QtCore/QJsonValue>
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include "CorvanePlatform/Json/Result.h"

#include <optional>
#include <tuple>

/// What the application shows its desktop widgets: the playing track, the next calendar event
/// and the next prayer. Stored by WidgetSnapshotStore in a fixed JSON form (sorted keys,
/// instants as ISO 8601 text in whole seconds), so equal snapshots give equal bytes.
struct WidgetSnapshot {
    struct Track {
        QString title;
        QString artist;
        QString album;
        /// Display label of the player the track comes from.
        QString source;
        /// False while paused.
        bool isPlaying = false;
        /// The writer had artwork for this track; the artwork file is then in the folder.
        bool hasArtwork = false;

        friend bool operator==(const Track &, const Track &) = default;

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::field("title", &Track::title), Json::field("artist", &Track::artist),
                              Json::field("album", &Track::album), Json::field("source", &Track::source),
                              Json::field("isPlaying", &Track::isPlaying),
                              Json::field("hasArtwork", &Track::hasArtwork)};
        }
    };

    struct UpcomingEvent {
        QString title;
        /// Name of the calendar that holds the event.
        QString calendar;
        QDateTime start;
        QDateTime end;

        friend bool operator==(const UpcomingEvent &, const UpcomingEvent &) = default;

        /// Instants as ISO 8601 text; undefined for an instant that text cannot hold.
        static QJsonValue jsonEncode(const UpcomingEvent &event);
        static Json::Result<UpcomingEvent> jsonDecode(const QJsonValue &json);
    };

    struct Prayer {
        /// The prayer's name as shown to the user.
        QString name;
        /// The prayer's clock time as ready-made display text.
        QString time;
        /// The moment of the prayer.
        QDateTime date;

        friend bool operator==(const Prayer &, const Prayer &) = default;

        static QJsonValue jsonEncode(const Prayer &prayer);
        static Json::Result<Prayer> jsonDecode(const QJsonValue &json);
    };

    /// Absent when no track is available.
    std::optional<Track> track;
    /// Absent when the calendar has no event to show.
    std::optional<UpcomingEvent> nextEvent;
    /// Absent when there is no next prayer to give.
    std::optional<Prayer> nextPrayer;

    friend bool operator==(const WidgetSnapshot &, const WidgetSnapshot &) = default;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("track", &WidgetSnapshot::track),
                          Json::field("nextEvent", &WidgetSnapshot::nextEvent),
                          Json::field("nextPrayer", &WidgetSnapshot::nextPrayer)};
    }

    /// "2024-03-05T06:07:08Z": the instant in UTC, its fraction of a second dropped; none for an
    /// invalid instant or one outside the years 1 to 9999.
    [[nodiscard]] static std::optional<QString> instantText(const QDateTime &instant);
    /// Reads the ISO 8601 date-and-time form with a zone ("Z" or "+hh:mm"), optionally with a
    /// fraction of a second, which is dropped; none for anything else and for an instant that
    /// instantText() cannot write. The result is in UTC, in whole seconds.
    [[nodiscard]] static std::optional<QDateTime> instant(QStringView text);
};
