#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QStringView>

#include <optional>

/// The dates of feed items, read as the feed formats write them, locale-free.
namespace FeedDate {

/// `text` read by the first of these patterns (UTS #35, English names) that reads all of it:
/// "EEE, dd MMM yyyy HH:mm:ss Z", "EEE, d MMM yyyy HH:mm:ss Z", "yyyy-MM-dd'T'HH:mm:ssZ",
/// "yyyy-MM-dd'T'HH:mm:ss.SSSZ"; else as an internet date-time without a fraction of a second.
/// The instant in UTC, or none.
///
/// Names of days and months match in any case, in short or full form; numbers take one or two
/// digits (the year four); the zone is "+hhmm", "+hh:mm", "Z", or "GMT", "UT", "UTC" with an
/// optional offset ("GMT+1", "GMT+01:00"). The weekday must be a weekday's name but is not
/// compared with the date.
[[nodiscard]] std::optional<QDateTime> read(QStringView text);

} // namespace FeedDate
