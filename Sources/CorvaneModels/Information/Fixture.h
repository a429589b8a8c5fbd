#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"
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
    Q_PROPERTY(QVariant venue READ qmlVenue CONSTANT FINAL)
    Q_PROPERTY(QVariant homeLogo READ qmlHomeLogo CONSTANT FINAL)
    Q_PROPERTY(QVariant awayLogo READ qmlAwayLogo CONSTANT FINAL)
    Q_PROPERTY(QVariant homeScore READ qmlHomeScore CONSTANT FINAL)
    Q_PROPERTY(QVariant awayScore READ qmlAwayScore CONSTANT FINAL)
    Q_PROPERTY(QVariant liveDetail READ qmlLiveDetail CONSTANT FINAL)
    Q_PROPERTY(QVariant finished READ qmlFinished CONSTANT FINAL)

    [[nodiscard]] QVariant qmlVenue() const { return QmlValue::toQml(venue); }
    [[nodiscard]] QVariant qmlHomeLogo() const { return QmlValue::toQml(homeLogo); }
    [[nodiscard]] QVariant qmlAwayLogo() const { return QmlValue::toQml(awayLogo); }
    [[nodiscard]] QVariant qmlHomeScore() const { return QmlValue::toQml(homeScore); }
    [[nodiscard]] QVariant qmlAwayScore() const { return QmlValue::toQml(awayScore); }
    [[nodiscard]] QVariant qmlLiveDetail() const { return QmlValue::toQml(liveDetail); }
    [[nodiscard]] QVariant qmlFinished() const { return QmlValue::toQml(finished); }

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
