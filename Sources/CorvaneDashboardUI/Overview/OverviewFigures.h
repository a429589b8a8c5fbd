#pragma once

#include "OverviewCalendarRow.h"
#include "OverviewPrayerCell.h"
#include "Weather/OverviewWeatherHour.h"

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/Location/LocationState.h"
#include "CorvaneFeatures/Media/MediaState.h"
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusState.h"
#include "CorvaneFeatures/Weather/WeatherState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Overview page writes, worked out from the features' states at an instant: the status
/// tiles, the now-playing card's texts and progress, the calendar rows, the prayer cells and
/// the weather card. `now` moves to the current time whenever the state changes (the page has
/// no timers of its own); the calendar list and a playing track's progress set it while they
/// tick. Lists are arrays of plain objects, one per row, cell or hour.
class OverviewFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WeatherState *weatherState READ weatherState WRITE setWeatherState NOTIFY weatherStateChanged FINAL)
    /// The media feature's state; without it nothing plays.
    Q_PROPERTY(MediaState *mediaState READ mediaState WRITE setMediaState NOTIFY mediaStateChanged FINAL)
    Q_PROPERTY(CalendarFeatureState *calendarState READ calendarState WRITE setCalendarState NOTIFY calendarStateChanged FINAL)
    /// The prayer feature's state; without it no schedule shows.
    Q_PROPERTY(PrayerState *prayerState READ prayerState WRITE setPrayerState NOTIFY prayerStateChanged FINAL)
    Q_PROPERTY(LocationState *locationState READ locationState WRITE setLocationState NOTIFY locationStateChanged FINAL)
    /// The system status feature's state, with the battery; none shows no battery.
    Q_PROPERTY(SystemStatusState *systemStatusState READ systemStatusState WRITE setSystemStatusState NOTIFY systemStatusStateChanged FINAL)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY changed FINAL)
    // The page and its status strip.
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(bool mediaActive READ mediaActive NOTIFY changed FINAL)
    Q_PROPERTY(QString mediaStatus READ mediaStatus NOTIFY changed FINAL)
    Q_PROPERTY(bool calendarActive READ calendarActive NOTIFY changed FINAL)
    Q_PROPERTY(QString calendarStatus READ calendarStatus NOTIFY changed FINAL)
    Q_PROPERTY(bool prayerActive READ prayerActive NOTIFY changed FINAL)
    Q_PROPERTY(QString prayerStatus READ prayerStatus NOTIFY changed FINAL)
    Q_PROPERTY(bool batteryActive READ batteryActive NOTIFY changed FINAL)
    Q_PROPERTY(QString batteryStatus READ batteryStatus NOTIFY changed FINAL)
    Q_PROPERTY(QString batterySymbol READ batterySymbol NOTIFY changed FINAL)
    // The now-playing card.
    Q_PROPERTY(QString trackTitle READ trackTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString trackDetail READ trackDetail NOTIFY changed FINAL)
    Q_PROPERTY(bool playing READ playing NOTIFY changed FINAL)
    Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString sourceBundleID READ sourceBundleID NOTIFY changed FINAL)
    Q_PROPERTY(double position READ position NOTIFY changed FINAL)
    /// The bar's total: the track's length, at least one second.
    Q_PROPERTY(double progressTotal READ progressTotal NOTIFY changed FINAL)
    Q_PROPERTY(QString elapsedText READ elapsedText NOTIFY changed FINAL)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY changed FINAL)
    Q_PROPERTY(QString progressAccessibleValue READ progressAccessibleValue NOTIFY changed FINAL)
    Q_PROPERTY(QString nowPlayingAccessibleName READ nowPlayingAccessibleName NOTIFY changed FINAL)
    // The calendar card: its rows, else a message, or the busy indicator.
    Q_PROPERTY(QList<OverviewCalendarRow> calendarRows READ calendarRows NOTIFY changed FINAL)
    Q_PROPERTY(QString calendarMessage READ calendarMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool calendarChecking READ calendarChecking NOTIFY changed FINAL)
    /// The rows come from the timeline list, which ticks every 30 seconds.
    Q_PROPERTY(bool calendarTicks READ calendarTicks NOTIFY changed FINAL)
    // The prayer card.
    Q_PROPERTY(QString locationLabel READ locationLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString prayerDate READ prayerDate NOTIFY changed FINAL)
    Q_PROPERTY(QString prayerMessage READ prayerMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString prayerMessageSymbol READ prayerMessageSymbol NOTIFY changed FINAL)
    Q_PROPERTY(QString prayerSource READ prayerSource NOTIFY changed FINAL)
    Q_PROPERTY(QList<OverviewPrayerCell> prayerCells READ prayerCells NOTIFY changed FINAL)
    // The weather card.
    Q_PROPERTY(bool hasWeather READ hasWeather NOTIFY changed FINAL)
    Q_PROPERTY(QString weatherSymbol READ weatherSymbol NOTIFY changed FINAL)
    Q_PROPERTY(QString weatherMessage READ weatherMessage NOTIFY changed FINAL)
    Q_PROPERTY(QString weatherMessageSymbol READ weatherMessageSymbol NOTIFY changed FINAL)
    Q_PROPERTY(QString temperature READ temperature NOTIFY changed FINAL)
    Q_PROPERTY(QString weatherCity READ weatherCity NOTIFY changed FINAL)
    Q_PROPERTY(QString conditionLine READ conditionLine NOTIFY changed FINAL)
    Q_PROPERTY(QList<OverviewWeatherHour> weatherHours READ weatherHours NOTIFY changed FINAL)

public:
    explicit OverviewFigures(QObject *parent = nullptr);

    [[nodiscard]] WeatherState *weatherState() const { return m_weather; }
    [[nodiscard]] MediaState *mediaState() const { return m_media; }
    void setMediaState(MediaState *media);
    void setWeatherState(WeatherState *weather);
    [[nodiscard]] CalendarFeatureState *calendarState() const { return m_calendar; }
    void setCalendarState(CalendarFeatureState *calendar);
    [[nodiscard]] PrayerState *prayerState() const { return m_prayer; }
    void setPrayerState(PrayerState *prayer);
    [[nodiscard]] LocationState *locationState() const { return m_location; }
    void setLocationState(LocationState *location);
    [[nodiscard]] SystemStatusState *systemStatusState() const { return m_systemStatus; }
    void setSystemStatusState(SystemStatusState *systemStatus);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] bool mediaActive() const;
    [[nodiscard]] QString mediaStatus() const;
    [[nodiscard]] bool calendarActive() const;
    [[nodiscard]] QString calendarStatus() const;
    [[nodiscard]] bool prayerActive() const;
    [[nodiscard]] QString prayerStatus() const;
    [[nodiscard]] bool batteryActive() const;
    [[nodiscard]] QString batteryStatus() const;
    [[nodiscard]] QString batterySymbol() const;

    [[nodiscard]] QString trackTitle() const;
    [[nodiscard]] QString trackDetail() const;
    [[nodiscard]] bool playing() const;
    [[nodiscard]] QString sourceLabel() const;
    [[nodiscard]] QString sourceBundleID() const;
    [[nodiscard]] double position() const;
    [[nodiscard]] double progressTotal() const;
    [[nodiscard]] QString elapsedText() const;
    [[nodiscard]] QString remainingText() const;
    [[nodiscard]] QString progressAccessibleValue() const;
    [[nodiscard]] QString nowPlayingAccessibleName() const;

    [[nodiscard]] QList<OverviewCalendarRow> calendarRows() const;
    [[nodiscard]] QString calendarMessage() const;
    [[nodiscard]] bool calendarChecking() const;
    [[nodiscard]] bool calendarTicks() const;

    [[nodiscard]] QString locationLabel() const;
    [[nodiscard]] QString prayerDate() const;
    [[nodiscard]] QString prayerMessage() const;
    [[nodiscard]] QString prayerMessageSymbol() const;
    [[nodiscard]] QString prayerSource() const;
    [[nodiscard]] QList<OverviewPrayerCell> prayerCells() const;

    [[nodiscard]] bool hasWeather() const;
    [[nodiscard]] QString weatherSymbol() const;
    [[nodiscard]] QString weatherMessage() const;
    [[nodiscard]] QString weatherMessageSymbol() const;
    [[nodiscard]] QString temperature() const;
    [[nodiscard]] QString weatherCity() const;
    [[nodiscard]] QString conditionLine() const;
    [[nodiscard]] QList<OverviewWeatherHour> weatherHours() const;

    /// The calendar row of `event` at `now`.
    [[nodiscard]] static OverviewCalendarRow calendarRow(const CalendarEvent &event, const QDateTime &now);
    /// The battery tile's symbol for a reading (none: no battery).
    [[nodiscard]] static QString batterySymbol(const std::optional<BatterySnapshot> &battery);

Q_SIGNALS:
    void weatherStateChanged();
    void mediaStateChanged();
    void calendarStateChanged();
    void prayerStateChanged();
    void locationStateChanged();
    void systemStatusStateChanged();
    void changed();

private Q_SLOTS:
    void stateTouched();

private:
    [[nodiscard]] bool locationDenied() const;

    QDateTime m_now;
    QPointer<WeatherState> m_weather;
    QList<QMetaObject::Connection> m_weatherConnections;
    QPointer<MediaState> m_media;
    QList<QMetaObject::Connection> m_mediaConnections;
    QPointer<CalendarFeatureState> m_calendar;
    QList<QMetaObject::Connection> m_calendarConnections;
    QPointer<PrayerState> m_prayer;
    QList<QMetaObject::Connection> m_prayerConnections;
    QPointer<LocationState> m_location;
    QList<QMetaObject::Connection> m_locationConnections;
    QPointer<SystemStatusState> m_systemStatus;
    QList<QMetaObject::Connection> m_systemStatusConnections;
};
