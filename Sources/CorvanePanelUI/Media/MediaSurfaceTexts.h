#pragma once

#include "MediaShown.h"

#include "CorvaneModels/Media/MediaSnapshot.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QTime>
#include <QtCore/QVariant>

#include <optional>

/// The decisions of the media header, the track details band, the scrubber and the recorder's
/// meter, as plain functions of the values they show. Texts go through the localisation
/// lookup with their English text as key.
namespace MediaSurfaceTexts {

/// The model's MediaSnapshot, or an object of its fields (as views under test are given):
/// "source" as its raw text, "title", "artist", "album", "duration", "position",
/// "isPlaying", "clientBundleID", "clientDisplayName". Anything else is the empty snapshot.
[[nodiscard]] MediaSnapshot snapshotOf(const QVariant &value);

/// The snapshot's fields and derived values, as the lyrics views read them.
[[nodiscard]] MediaShown shown(const MediaSnapshot &media);

/// The header's title line: the track's title, or "No media session".
[[nodiscard]] QString headerTitle(const MediaSnapshot &media);
/// The header's detail line: "artist · player", or the invitation to play something.
[[nodiscard]] QString headerDetail(const MediaSnapshot &media);
/// The application whose icon is drawn on the artwork; empty for no badge.
[[nodiscard]] QString badgeBundleID(const MediaSnapshot &media, bool showPlatformIcon);

/// The band's second line: artist and album, trimmed, the empty ones left out, joined by a
/// middle dot; the player's name when both are empty.
[[nodiscard]] QString detailLine(const MediaSnapshot &media);
/// The played fraction, 0…1; 0 without a length.
[[nodiscard]] double progress(double position, double duration);
/// The elapsed time under the scrubber: of the previewed fraction while one is dragged,
/// else of the position.
[[nodiscard]] QString elapsedText(double position, double duration, std::optional<double> preview);
/// The length of the track, or "LIVE" without one.
[[nodiscard]] QString totalText(double duration);
/// Whether the scrubber may seek: a length is known and the player is not a browser tab
/// (which takes no position). A snapshot without a player counts as seekable.
[[nodiscard]] bool canSeek(const MediaSnapshot &media, double duration);
/// Milliseconds between the band's refreshes: twice a second while playing; none (0) while
/// paused, when nothing moves and model changes re-render through bindings.
[[nodiscard]] int tickInterval(bool playing);

/// How many of the meter's sixteen capsules are lit at `level` (0…1): capsule i lights while
/// i / 16 < level.
[[nodiscard]] int litCapsules(double level);
/// The height of capsule `index` in points: 8, 12, 16, 20, and again.
[[nodiscard]] double capsuleHeight(int index);

/// The fraction of a slider under `x`: x over the width, or x itself on a slider of 1 point
/// or less; clamped to 0…1.
[[nodiscard]] double sliderFraction(double x, double width);
/// `value` moved by `step` and clamped to 0…1, as an accessibility increment moves it.
[[nodiscard]] double adjustedFraction(double value, double step);
/// The accessibility value of a fraction: its hundredths cut toward zero, then " percent".
/// The number is not clamped; a value that is not finite reads as 0.
[[nodiscard]] QString percentText(double fraction);

/// The top bar's time: hour and minute in the locale's short form, with its AM/PM marker
/// where it uses one; never seconds or a time zone.
[[nodiscard]] QString topBarTime(const QTime &time, const QLocale &locale);
/// The top bar's date: the abbreviated weekday and the day of the month.
[[nodiscard]] QString topBarDate(const QDate &date, const QLocale &locale);

/// Milliseconds from `nowMs` (since the epoch) to the start of the next minute, at least 1.
[[nodiscard]] int msToNextMinute(qint64 nowMs);

} // namespace MediaSurfaceTexts
