#pragma once

#include "CorvaneModels/Information/FootballLeague.h"
#include "CorvaneModels/Information/Fixture.h"
#include "CorvaneModels/Information/LeagueRow.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <optional>

/// League tables and current matches from the scores service's public site API. Holds no data:
/// every call makes one fresh request, and every failure (transport, a status other than 200, a
/// body that does not read) gives an empty result. Calls may overlap; destroying the service
/// cancels what is in flight and those calls end empty.
///
/// The readers and the kick-off text are static and pure, usable from any thread.
class FootballService : public QObject
{
    Q_OBJECT

public:
    /// The current matches of a league and the league's logo.
    struct Upcoming {
        QList<Fixture> fixtures;
        std::optional<QUrl> leagueLogo;

        friend bool operator==(const Upcoming &, const Upcoming &) = default;
    };

    /// How many matches `upcoming` gives when the caller does not say.
    static constexpr qsizetype defaultLimit = 8;

    /// `baseAddress`: scheme and host of the scores service (configuration; tests aim it at
    /// the loopback server).
    explicit FootballService(QUrl baseAddress = FootballLeagues::defaultBaseAddress(), QObject *parent = nullptr);
    ~FootballService() override;

    [[nodiscard]] QUrl baseAddress() const { return m_baseAddress; }

    /// The league's table in table order; empty on any failure.
    virtual QCoro::Task<QList<LeagueRow>> table(FootballLeague league);
    /// Matches under way and to come by kick-off, then the latest finished ones, at most
    /// `limit` in all, with the league's logo; nothing on any failure.
    virtual QCoro::Task<Upcoming> upcoming(FootballLeague league, qsizetype limit = defaultLimit);

    /// The rows of a standings response, sorted by position; empty when it does not read.
    [[nodiscard]] static QList<LeagueRow> parseTable(QByteArrayView body);
    /// The fixtures of a scoreboard response as `upcoming` gives them, seen at `now`.
    [[nodiscard]] static QList<Fixture> parseScoreboard(QByteArrayView body, qsizetype limit = defaultLimit,
                                                        const QDateTime &now = QDateTime::currentDateTimeUtc());
    /// The league's logo in a scoreboard response, a dark variant preferred.
    [[nodiscard]] static std::optional<QUrl> parseLeagueLogo(QByteArrayView body);
    /// A kick-off text: an internet date-time, or one whose time lacks seconds.
    [[nodiscard]] static std::optional<QDateTime> parseDate(QStringView text);
    /// The kick-off as "EEE HH:mm" ("Sat 15:00") or, on a 12-hour clock, "EEE h:mm a"
    /// ("Sat 3:00 PM"), in the user's locale and time zone.
    [[nodiscard]] static QString fixtureText(const QDateTime &date, bool use24Hour = true);

private:
    QUrl m_baseAddress;
    /// Cancelled on destruction, so requests in flight stop at once.
    CancellationToken m_stop;
    LivenessGuard m_liveness; // last: the first member destroyed
};
