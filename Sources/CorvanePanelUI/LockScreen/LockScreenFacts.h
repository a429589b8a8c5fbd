#pragma once

#include "LockScreenPrayerColumn.h"

#include "CorvaneFeatures/Calendar/CalendarFeatureState.h"
#include "CorvaneFeatures/Location/LocationState.h"
#include "CorvaneFeatures/LockScreen/LockScreenState.h"
#include "CorvaneFeatures/Lyrics/LyricsState.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneFeatures/Prayer/PrayerState.h"
#include "CorvaneFeatures/SystemStatus/SystemStatusState.h"
#include "CorvaneFeatures/Weather/WeatherState.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>


/// What the lock-screen views show of the lock-screen feature's state (with the other features'
/// own states and the battery reading) at `now`: the notch's sections, the deck's cards and the
/// texts of their rows, worked out by the model's own rules (LockScreenAnswers) and worked out
/// again whenever a state or the time changes.
class LockScreenFacts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The lock-screen feature's state; without it the choices are the defaults.
    Q_PROPERTY(LockScreenState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// The weather feature's state; without it the glance shows no forecast.
    Q_PROPERTY(WeatherState *weather READ weather WRITE setWeather NOTIFY weatherChanged FINAL)
    /// The system status feature's state; without it the glance shows no battery.
    Q_PROPERTY(SystemStatusState *systemStatus READ systemStatus WRITE setSystemStatus NOTIFY systemStatusChanged FINAL)
    /// The calendar feature's state; without it the notch shows no event.
    Q_PROPERTY(CalendarFeatureState *calendar READ calendar WRITE setCalendar NOTIFY calendarChanged FINAL)
    /// The prayer feature's state; without it no prayer, adhan or prayer card shows.
    Q_PROPERTY(PrayerState *prayer READ prayer WRITE setPrayer NOTIFY prayerChanged FINAL)
    /// The place the prayer card names; none names none.
    Q_PROPERTY(LocationState *location READ location WRITE setLocation NOTIFY locationChanged FINAL)
    /// The lyrics feature's state; without it the media card shows no lines.
    Q_PROPERTY(LyricsState *lyrics READ lyrics WRITE setLyrics NOTIFY lyricsChanged FINAL)
    /// The media feature, with the playing track and its position; without it nothing plays.
    Q_PROPERTY(MediaFeature *media READ media WRITE setMedia NOTIFY mediaChanged FINAL)
    /// The time the answers are for: the views' clock tick.
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged FINAL)

    // The locked notch.
    Q_PROPERTY(bool showsMedia READ showsMedia NOTIFY changed FINAL)
    Q_PROPERTY(bool showsPrayer READ showsPrayer NOTIFY changed FINAL)
    Q_PROPERTY(bool showsGlance READ showsGlance NOTIFY changed FINAL)
    Q_PROPERTY(bool showsCalendar READ showsCalendar NOTIFY changed FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    /// Points below the top inset: the sections' heights and the margins.
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY changed FINAL)
    // The deck.
    Q_PROPERTY(bool showsMediaCard READ showsMediaCard NOTIFY changed FINAL)
    Q_PROPERTY(bool showsLyrics READ showsLyrics NOTIFY changed FINAL)
    Q_PROPERTY(bool wantsDeck READ wantsDeck NOTIFY changed FINAL)
    // The playing track.
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString artist READ artist NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    /// Equal for every snapshot of one track.
    Q_PROPERTY(QString identity READ identity NOTIFY changed FINAL)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed FINAL)
    Q_PROPERTY(double duration READ duration NOTIFY changed FINAL)
    // The synced lyrics at `now`: the line sung (empty for none), whether it is an instrumental
    // stretch, and the next line unless that is one.
    Q_PROPERTY(QString lyricLine READ lyricLine NOTIFY changed FINAL)
    Q_PROPERTY(bool lyricIsInstrumental READ lyricIsInstrumental NOTIFY changed FINAL)
    Q_PROPERTY(QString nextLyricLine READ nextLyricLine NOTIFY changed FINAL)
    // The prayer row: the adhan playing, else the next prayer.
    Q_PROPERTY(QString adhanPrayer READ adhanPrayer NOTIFY changed FINAL)
    Q_PROPERTY(QString prayerText READ prayerText NOTIFY changed FINAL)
    Q_PROPERTY(QString prayerSymbol READ prayerSymbol NOTIFY changed FINAL)
    Q_PROPERTY(QDateTime nextPrayerDate READ nextPrayerDate NOTIFY changed FINAL)
    // The glance row.
    Q_PROPERTY(bool hasWeather READ hasWeather NOTIFY changed FINAL)
    Q_PROPERTY(QString weatherText READ weatherText NOTIFY changed FINAL)
    Q_PROPERTY(QString weatherSymbol READ weatherSymbol NOTIFY changed FINAL)
    Q_PROPERTY(bool hasBattery READ hasBattery NOTIFY changed FINAL)
    Q_PROPERTY(QString batteryText READ batteryText NOTIFY changed FINAL)
    Q_PROPERTY(QString batterySymbol READ batterySymbol NOTIFY changed FINAL)
    Q_PROPERTY(bool batteryLow READ batteryLow NOTIFY changed FINAL)
    // The event row.
    Q_PROPERTY(QString eventTitle READ eventTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString eventTime READ eventTime NOTIFY changed FINAL)
    // The prayer card.
    Q_PROPERTY(QList<LockScreenPrayerColumn> columns READ columns NOTIFY changed FINAL)
    /// The next prayer's name, "Isha" when every prayer has passed: the header's badge.
    Q_PROPERTY(QString headerPrayer READ headerPrayer NOTIFY changed FINAL)
    Q_PROPERTY(int nextIndex READ nextIndex NOTIFY changed FINAL)
    Q_PROPERTY(QString placeText READ placeText NOTIFY changed FINAL)
    /// Where `now` sits on the day rail, 0…1.
    Q_PROPERTY(double railPosition READ railPosition NOTIFY changed FINAL)

public:
    explicit LockScreenFacts(QObject *parent = nullptr);
    ~LockScreenFacts() override;

    [[nodiscard]] LockScreenState *state() const { return m_state; }
    void setState(LockScreenState *state);
    [[nodiscard]] WeatherState *weather() const { return m_weather; }
    void setWeather(WeatherState *weather);
    [[nodiscard]] SystemStatusState *systemStatus() const { return m_systemStatus; }
    void setSystemStatus(SystemStatusState *systemStatus);
    [[nodiscard]] CalendarFeatureState *calendar() const { return m_calendar; }
    void setCalendar(CalendarFeatureState *calendar);
    [[nodiscard]] PrayerState *prayer() const { return m_prayer; }
    void setPrayer(PrayerState *prayer);
    [[nodiscard]] LocationState *location() const { return m_location; }
    void setLocation(LocationState *location);
    [[nodiscard]] LyricsState *lyrics() const { return m_lyrics; }
    void setLyrics(LyricsState *lyrics);
    [[nodiscard]] MediaFeature *media() const { return m_media; }
    void setMedia(MediaFeature *media);
    [[nodiscard]] QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    [[nodiscard]] bool showsMedia() const { return m_showsMedia; }
    [[nodiscard]] bool showsPrayer() const { return m_showsPrayer; }
    [[nodiscard]] bool showsGlance() const { return m_showsGlance; }
    [[nodiscard]] bool showsCalendar() const { return m_showsCalendar; }
    [[nodiscard]] bool isEmpty() const { return !m_showsMedia && !m_showsPrayer && !m_showsGlance && !m_showsCalendar; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] bool showsMediaCard() const { return m_showsMediaCard; }
    [[nodiscard]] bool showsLyrics() const { return m_showsLyrics; }
    [[nodiscard]] bool wantsDeck() const { return m_wantsDeck; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString artist() const { return m_artist; }
    [[nodiscard]] QString subtitle() const { return m_subtitle; }
    [[nodiscard]] QString identity() const { return m_identity; }
    [[nodiscard]] bool isPlaying() const { return m_isPlaying; }
    [[nodiscard]] double duration() const { return m_duration; }
    [[nodiscard]] QString lyricLine() const { return m_lyricLine; }
    [[nodiscard]] bool lyricIsInstrumental() const { return m_lyricIsInstrumental; }
    [[nodiscard]] QString nextLyricLine() const { return m_nextLyricLine; }
    [[nodiscard]] QString adhanPrayer() const { return m_adhanPrayer; }
    [[nodiscard]] QString prayerText() const { return m_prayerText; }
    [[nodiscard]] QString prayerSymbol() const { return m_prayerSymbol; }
    [[nodiscard]] QDateTime nextPrayerDate() const { return m_nextPrayerDate; }
    [[nodiscard]] bool hasWeather() const { return m_hasWeather; }
    [[nodiscard]] QString weatherText() const { return m_weatherText; }
    [[nodiscard]] QString weatherSymbol() const { return m_weatherSymbol; }
    [[nodiscard]] bool hasBattery() const { return m_hasBattery; }
    [[nodiscard]] QString batteryText() const { return m_batteryText; }
    [[nodiscard]] QString batterySymbol() const { return m_batterySymbol; }
    [[nodiscard]] bool batteryLow() const { return m_batteryLow; }
    [[nodiscard]] QString eventTitle() const { return m_eventTitle; }
    [[nodiscard]] QString eventTime() const { return m_eventTime; }
    [[nodiscard]] QList<LockScreenPrayerColumn> columns() const { return m_columns; }
    [[nodiscard]] QString headerPrayer() const { return m_headerPrayer; }
    [[nodiscard]] int nextIndex() const { return m_nextIndex; }
    [[nodiscard]] QString placeText() const { return m_placeText; }
    [[nodiscard]] double railPosition() const { return m_railPosition; }

Q_SIGNALS:
    void stateChanged();
    void weatherChanged();
    void systemStatusChanged();
    void calendarChanged();
    void prayerChanged();
    void locationChanged();
    void lyricsChanged();
    void mediaChanged();
    void nowChanged();
    /// Any answer may have changed.
    void changed();

private Q_SLOTS:
    void update();

private:
    void follow();

    QPointer<LockScreenState> m_state;
    QPointer<WeatherState> m_weather;
    QList<QMetaObject::Connection> m_weatherConnections;
    QPointer<SystemStatusState> m_systemStatus;
    QList<QMetaObject::Connection> m_systemStatusConnections;
    QPointer<CalendarFeatureState> m_calendar;
    QList<QMetaObject::Connection> m_calendarConnections;
    QPointer<LyricsState> m_lyrics;
    QList<QMetaObject::Connection> m_lyricsConnections;
    QPointer<MediaFeature> m_media;
    QList<QMetaObject::Connection> m_mediaConnections;
    QPointer<PrayerState> m_prayer;
    QPointer<LocationState> m_location;
    QList<QMetaObject::Connection> m_locationConnections;
    QList<QMetaObject::Connection> m_prayerConnections;
    QList<QMetaObject::Connection> m_connections;
    QDateTime m_now;

    bool m_showsMedia = false;
    bool m_showsPrayer = false;
    bool m_showsGlance = false;
    bool m_showsCalendar = false;
    double m_contentHeight = 0;
    bool m_showsMediaCard = false;
    bool m_showsLyrics = false;
    bool m_wantsDeck = false;
    QString m_title;
    QString m_artist;
    QString m_subtitle;
    QString m_identity;
    bool m_isPlaying = false;
    double m_duration = 0;
    QString m_lyricLine;
    bool m_lyricIsInstrumental = false;
    QString m_nextLyricLine;
    QString m_adhanPrayer;
    QString m_prayerText;
    QString m_prayerSymbol;
    QDateTime m_nextPrayerDate;
    bool m_hasWeather = false;
    QString m_weatherText;
    QString m_weatherSymbol;
    bool m_hasBattery = false;
    QString m_batteryText;
    QString m_batterySymbol;
    bool m_batteryLow = false;
    QString m_eventTitle;
    QString m_eventTime;
    QList<LockScreenPrayerColumn> m_columns;
    QString m_headerPrayer = QStringLiteral("Isha");
    int m_nextIndex = -1;
    QString m_placeText;
    double m_railPosition = 0;
};
