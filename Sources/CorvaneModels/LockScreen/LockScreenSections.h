#pragma once

/// The sections of the locked notch that show: those the user wants and that have content.
class LockScreenSections
{
public:
    /// What the user wants on the lock screen; each flag is its own setting.
    struct Preferences {
        bool media = false;
        bool prayer = false;
        bool glance = false;
        bool calendar = false;
        bool prayerCard = true;
        bool mediaCard = true;
        bool lyrics = true;

        /// Every flag on except calendar; also the value of a missing or unreadable setting.
        [[nodiscard]] static constexpr Preferences defaults()
        {
            return {.media = true, .prayer = true, .glance = true, .calendar = false};
        }

        friend bool operator==(const Preferences &, const Preferences &) = default;
    };

    /// Which sections have content now.
    struct Availability {
        bool media = false;
        bool prayer = false;
        bool glance = false;
        bool calendar = false;

        friend bool operator==(const Availability &, const Availability &) = default;
    };

    /// Height of the now-playing section, in points.
    static constexpr double mediaHeight = 92;
    /// Height of each other section, in points.
    static constexpr double rowHeight = 34;
    /// Total vertical margin of the stack, half above and half below, in points.
    static constexpr double padding = 24;

    /// Each section shows when it is both wanted and available.
    constexpr LockScreenSections(const Preferences &preferences, const Availability &availability)
        : m_media(preferences.media && availability.media),
          m_prayer(preferences.prayer && availability.prayer),
          m_glance(preferences.glance && availability.glance),
          m_calendar(preferences.calendar && availability.calendar)
    {
    }

    [[nodiscard]] constexpr bool media() const { return m_media; }
    [[nodiscard]] constexpr bool prayer() const { return m_prayer; }
    [[nodiscard]] constexpr bool glance() const { return m_glance; }
    [[nodiscard]] constexpr bool calendar() const { return m_calendar; }

    [[nodiscard]] constexpr bool isEmpty() const { return !m_media && !m_prayer && !m_glance && !m_calendar; }
    /// The height of the locked notch's content in points; an empty stack keeps the height of
    /// one row so its placeholder fits.
    [[nodiscard]] double contentHeight() const;

    friend bool operator==(const LockScreenSections &, const LockScreenSections &) = default;

private:
    bool m_media;
    bool m_prayer;
    bool m_glance;
    bool m_calendar;
};
