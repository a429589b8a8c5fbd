#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>

#include <memory>
#include <optional>

/// A time zone that a calendar file defines itself (a VTIMEZONE), for zone names that the
/// system's database does not know (programs name zones their own way). Copies share one
/// definition; safe to use from any thread.
class ICalendarZone
{
public:
    /// The zone of a VTIMEZONE's text; none when it defines no usable offsets.
    [[nodiscard]] static std::optional<ICalendarZone> fromDefinition(const QByteArray &vtimezone);

    /// Seconds east of UTC at the moment `utcSeconds` (since 1970).
    [[nodiscard]] int offsetAt(qint64 utcSeconds) const;

    friend bool operator==(const ICalendarZone &a, const ICalendarZone &b) { return a.m_definition == b.m_definition; }

private:
    struct Zone;
    ICalendarZone(QByteArray definition, std::shared_ptr<Zone> zone);

    QByteArray m_definition;
    std::shared_ptr<Zone> m_zone;
};
