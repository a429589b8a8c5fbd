#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtQmlIntegration/qqmlintegration.h>
#include <QtCore/QDateTime>
#include <QtCore/QUrl>

#include <optional>
#include <tuple>

/// One match of the followed league.
struct Fixture {
    Q_GADGET
    QML_VALUE_TYPE(fixture)
    Q_PROPERTY(QDateTime date MEMBER date CONSTANT FINAL)
    Q_PROPERTY(QString home MEMBER home CONSTANT FINAL)
    Q_PROPERTY(QString away MEMBER away CONSTANT FINAL)
    Q_PROPERTY(QString homeName MEMBER homeName CONSTANT FINAL)
    Q_PROPERTY(QString awayName MEMBER awayName CONSTANT FINAL)
    /// The ground; empty without one (an empty name is a venue too: see `hasVenue`).
    Q_PROPERTY(QString venue READ venueText CONSTANT FINAL)
    Q_PROPERTY(bool hasVenue READ hasVenue CONSTANT FINAL)
    /// The clubs' crests; empty without one.
    Q_PROPERTY(QUrl homeLogo READ homeLogoUrl CONSTANT FINAL)
    Q_PROPERTY(QUrl awayLogo READ awayLogoUrl CONSTANT FINAL)
    /// The goals; 0 while not known.
    Q_PROPERTY(double homeScore READ homeGoals CONSTANT FINAL)
    Q_PROPERTY(double awayScore READ awayGoals CONSTANT FINAL)
    Q_PROPERTY(bool hasHomeScore READ hasHomeScore CONSTANT FINAL)
    Q_PROPERTY(bool hasAwayScore READ hasAwayScore CONSTANT FINAL)
    /// The status text of a match under way; empty otherwise (and possibly while live).
    Q_PROPERTY(QString liveDetail READ liveText CONSTANT FINAL)
    Q_PROPERTY(bool live READ isLive CONSTANT FINAL)
    Q_PROPERTY(bool finished READ isFinished CONSTANT FINAL)

    [[nodiscard]] QString venueText() const { return venue.value_or(QString()); }
    [[nodiscard]] bool hasVenue() const { return venue.has_value(); }
    [[nodiscard]] QUrl homeLogoUrl() const { return homeLogo.value_or(QUrl()); }
    [[nodiscard]] QUrl awayLogoUrl() const { return awayLogo.value_or(QUrl()); }
    [[nodiscard]] double homeGoals() const { return double(homeScore.value_or(0)); }
    [[nodiscard]] double awayGoals() const { return double(awayScore.value_or(0)); }
    [[nodiscard]] bool hasHomeScore() const { return homeScore.has_value(); }
    [[nodiscard]] bool hasAwayScore() const { return awayScore.has_value(); }
    [[nodiscard]] QString liveText() const { return liveDetail.value_or(QString()); }

public:
    QDateTime date; ///< kick-off
    QString home; ///< the home club's short code
    QString away; ///< the away club's short code
    QString homeName;
    QString awayName;
    std::optional<QString> venue;
    std::optional<QUrl> homeLogo;
    std::optional<QUrl> awayLogo;
    std::optional<qint64> homeScore; ///< present for a match under way or finished
    std::optional<qint64> awayScore;
    std::optional<QString> liveDetail; ///< status text of a match under way
    std::optional<bool> finished;

    /// The home code, the away code and the kick-off in seconds since 1970 (shortest decimal that
    /// reads back, always with a fraction): "ARS-CHE-1723903200.0".
    [[nodiscard]] QString id() const;
    /// Under way: the scores service sent a status text, whatever it says (an empty one counts).
    [[nodiscard]] bool isLive() const { return liveDetail.has_value(); }
    /// Finished only when known to be; absent counts as not finished.
    [[nodiscard]] bool isFinished() const { return finished.value_or(false); }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("date", &Fixture::date),
                          Json::field("home", &Fixture::home),
                          Json::field("away", &Fixture::away),
                          Json::field("homeName", &Fixture::homeName),
                          Json::field("awayName", &Fixture::awayName),
                          Json::field("venue", &Fixture::venue),
                          Json::field("homeLogo", &Fixture::homeLogo),
                          Json::field("awayLogo", &Fixture::awayLogo),
                          Json::field("homeScore", &Fixture::homeScore),
                          Json::field("awayScore", &Fixture::awayScore),
                          Json::field("liveDetail", &Fixture::liveDetail),
                          Json::field("finished", &Fixture::finished)};
    }

    friend bool operator==(const Fixture &, const Fixture &) = default;
};
