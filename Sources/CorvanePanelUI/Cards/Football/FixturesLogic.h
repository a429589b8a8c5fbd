#pragma once

#include "CorvaneModels/Information/Fixture.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The fixtures card's pages and texts, as the singleton `FixturesLogic`.
class FixturesLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr qsizetype maxPages = 8;

    /// What the card shows under its header.
    enum class Content { Status, NoGames, Single, Pager };
    Q_ENUM(Content)

    using QObject::QObject;

    /// The model's first 8 matches, in its order.
    [[nodiscard]] static QList<Fixture> pages(const QList<Fixture> &fixtures);
    /// Without pages: the status (loading or the failure) until data came without a failure.
    Q_INVOKABLE [[nodiscard]] static FixturesLogic::Content content(int pageCount, bool loaded, bool failed);
    /// "No LaLiga games in the next few days."
    Q_INVOKABLE [[nodiscard]] static QString noGamesText(const QString &leagueName);
    /// The page to show after the pages changed: the one of the match shown before (the same
    /// home, away and kick-off, whatever its score or minute now), else the first; -1 without
    /// pages.
    [[nodiscard]] static int keptPage(const QList<Fixture> &pages, const QString &shownID);
    Q_INVOKABLE [[nodiscard]] static QString id(const Fixture &fixture) { return fixture.id(); }
    /// A match with nothing set, for a page that shows none.
    Q_INVOKABLE [[nodiscard]] static Fixture emptyFixture() { return {}; }
    /// A live or finished match shows its score.
    Q_INVOKABLE [[nodiscard]] static bool showsScore(const Fixture &fixture) { return fixture.isLive() || fixture.isFinished(); }
    Q_INVOKABLE [[nodiscard]] static bool isLive(const Fixture &fixture) { return fixture.isLive(); }
    /// "2–1", a missing score as 0; "VS" before kick-off.
    Q_INVOKABLE [[nodiscard]] static QString centreText(const Fixture &fixture);
    /// The goals the centre shows for each side, a missing score as 0, so a view can count them.
    Q_INVOKABLE [[nodiscard]] static int homeGoals(const Fixture &fixture) { return int(fixture.homeScore.value_or(0)); }
    Q_INVOKABLE [[nodiscard]] static int awayGoals(const Fixture &fixture) { return int(fixture.awayScore.value_or(0)); }
    /// "2–1": the home and away goals with an en dash between.
    Q_INVOKABLE [[nodiscard]] static QString scoreText(int home, int away);
    /// The live detail, "FT", or the kick-off as the clock setting says.
    Q_INVOKABLE [[nodiscard]] static QString stateText(const Fixture &fixture, bool use24Hour);
    /// "· " and the venue; empty without one.
    Q_INVOKABLE [[nodiscard]] static QString venueText(const Fixture &fixture);
    Q_INVOKABLE [[nodiscard]] static QString dotLabel(const Fixture &fixture);
};
