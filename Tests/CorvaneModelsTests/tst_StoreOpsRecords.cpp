// Json.h first: moc fails on a file whose first include pulls in <concepts> (Json/Field.h).
#include "CorvanePlatform/Json/Json.h"

#include "CorvaneModels/Stores/ASCPhasedRelease.h"
#include "CorvaneModels/Stores/PlayRollout.h"
#include "CorvaneModels/Stores/PlayVitals.h"
#include "CorvaneModels/Stores/StoreOpsState.h"
#include "CorvaneModels/Stores/StoreReview.h"
#include "CorvaneModels/Stores/TeamRoster.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreOpsRecordsTest {

namespace {

// All review dates are counted back from this fixed instant, so the order never depends on when
// the test runs.
const QDateTime storeOpsNoon(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

// Makes a review with only store, ID and date set, the three values that the merge rows vary. More
// hours mean an older review.
StoreReview storeOpsReview(StoreKind store, const QString &id, qint64 hoursAgo)
{
    StoreReview review;
    review.store = store;
    review.reviewID = id;
    review.date = storeOpsNoon.addSecs(-hoursAgo * 3600);
    return review;
}

// Reduces reviews to their IDs in list order, so a failed comparison shows readable texts such as
// "appStore:a" and checks order and content at once.
QStringList storeOpsIDs(const QList<StoreReview> &reviews)
{
    QStringList ids;
    for (const StoreReview &review : reviews)
        ids.append(review.id());
    return ids;
}

// The address is derived from the name, so members whose names differ only in case share one.
// Roles and the admin flag are separate; setting one does not set the other.
TeamMember storeOpsMember(const QString &name, bool pending, QStringList roles = {}, bool admin = false)
{
    return TeamMember{name, name.toLower() + u"@example.com"_s, std::move(roles), admin, pending};
}

using StoreOpsFresh = QMap<StoreKind, std::optional<QList<StoreReview>>>;

} // namespace

class tst_StoreOpsRecords : public QObject
{
    Q_OBJECT

private slots:
    void refreshedKeepsFailedStoresAndReplacesTheOthers_data()
    {
        QTest::addColumn<QList<StoreReview>>("existing");
        // A store can be in three states: absent from the map means not refreshed, an empty
        // optional means the refresh failed, and an empty list means it succeeded and found
        // nothing.
        QTest::addColumn<StoreOpsFresh>("fresh");
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<QStringList>("expected");

        const QList<StoreReview> three{storeOpsReview(StoreKind::googlePlay, u"g"_s, 5),
                                       storeOpsReview(StoreKind::appStore, u"a"_s, 1),
                                       storeOpsReview(StoreKind::appGallery, u"h"_s, 3)};
        // The input is 5, 1 and 3 hours old; the result is newest first, 1, 3, 5, even though
        // nothing was fetched.
        QTest::newRow("nothing refreshed: re-sorted") << three << StoreOpsFresh() << qsizetype(30)
                                                      << QStringList{u"appStore:a"_s, u"appGallery:h"_s, u"googlePlay:g"_s};
        // The failed store keeps its old review "g", while the empty but successful answer removes
        // "a". The third store is not in the map and keeps "h".
        QTest::newRow("Play failed, App Store empty")
            << three
            << StoreOpsFresh{{StoreKind::googlePlay, std::nullopt}, {StoreKind::appStore, QList<StoreReview>()}}
            << qsizetype(30) << QStringList{u"appGallery:h"_s, u"googlePlay:g"_s};
        QTest::newRow("limit 0") << three << StoreOpsFresh() << qsizetype(0) << QStringList();

        // 25 reviews from 9000 to 9024 hours back; a higher number is older. The number is padded
        // to two digits.
        QList<StoreReview> lastYear;
        for (int i = 0; i < 25; ++i)
            lastYear.append(storeOpsReview(StoreKind::appStore, u"old%1"_s.arg(qint64(i), 2, 10, QChar(u'0')), 9000 + i));
        QList<StoreReview> newPlay;
        QStringList expected;
        // The new reviews are 0 to 9 hours old, so all ten come before the old ones, in the order
        // they are made.
        for (int i = 0; i < 10; ++i) {
            newPlay.append(storeOpsReview(StoreKind::googlePlay, u"new%1"_s.arg(i), i));
            expected.append(u"googlePlay:new%1"_s.arg(i));
        }
        // The 10 new reviews leave room for 20 of the 25 old ones, so old20 to old24, the oldest,
        // are cut off.
        for (int i = 0; i < 20; ++i)
            expected.append(u"appStore:old%1"_s.arg(qint64(i), 2, 10, QChar(u'0')));
        QTest::newRow("25 old App Store, 10 new Play: cut to 30")
            << lastYear << StoreOpsFresh{{StoreKind::googlePlay, newPlay}} << qsizetype(30) << expected;

        // Both reviews are two hours old, so the date cannot decide; the kept one has to come
        // first for the order to be predictable.
        const QList<StoreReview> tie{storeOpsReview(StoreKind::appStore, u"kept"_s, 2)};
        QTest::newRow("equal dates: kept before fresh")
            << tie << StoreOpsFresh{{StoreKind::googlePlay, QList<StoreReview>{storeOpsReview(StoreKind::googlePlay, u"fresh"_s, 2)}}}
            << qsizetype(30) << QStringList{u"appStore:kept"_s, u"googlePlay:fresh"_s};
    }

    void refreshedKeepsFailedStoresAndReplacesTheOthers()
    {
        QFETCH(QList<StoreReview>, existing);
        QFETCH(StoreOpsFresh, fresh);
        QFETCH(qsizetype, limit);
        QFETCH(QStringList, expected);
        // Comparing the ID lists covers merging, sorting and cutting in one step.
        QCOMPARE(storeOpsIDs(StoreReview::refreshed(existing, fresh, limit)), expected);
    }

    void rolloutPercentAndNextSteps_data()
    {
        QTest::addColumn<std::optional<double>>("fraction");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QList<double>>("next");
        QTest::newRow("1 %") << std::optional<double>(0.01) << 1 << QList<double>{0.02, 0.05, 0.1, 0.2, 0.5};
        // 1.5 rounds up to 2 percent, but the next steps are chosen by the exact fraction: 0.02 is
        // still above 0.015 and stays in the list.
        QTest::newRow("1.5 %") << std::optional<double>(0.015) << 2 << QList<double>{0.02, 0.05, 0.1, 0.2, 0.5};
        QTest::newRow("12.5 % rounds away from zero") << std::optional<double>(0.125) << 13 << QList<double>{0.2, 0.5};
        // A step equal to the present fraction is left out; only larger ones are offered.
        QTest::newRow("5 %") << std::optional<double>(0.05) << 5 << QList<double>{0.1, 0.2, 0.5};
        // 0.5 is the largest step on offer, so nothing follows it.
        QTest::newRow("50 %") << std::optional<double>(0.5) << 50 << QList<double>();
        // An absent fraction is not zero: it stands for a release to everyone, so 100 percent and
        // no further steps.
        QTest::newRow("no fraction: everyone") << std::optional<double>() << 100 << QList<double>();
    }

    void rolloutPercentAndNextSteps()
    {
        QFETCH(std::optional<double>, fraction);
        QFETCH(int, percent);
        QFETCH(QList<double>, next);
        const PlayRollout rollout{u"com.example.app"_s, {u"42"_s}, GPReleaseStatus::inProgress, fraction};
        QCOMPARE(rollout.percent(), percent);
        QCOMPARE(rollout.nextSteps(), next);
    }

    void phasedReleasePercent_data()
    {
        QTest::addColumn<ASCPhasedReleaseState>("state");
        QTest::addColumn<std::optional<qint64>>("day");
        QTest::addColumn<std::optional<int>>("percent");
        // Once complete, the day no longer matters: day 3 still gives 100.
        QTest::newRow("complete on day 3") << ASCPhasedReleaseState::complete << std::optional<qint64>(3) << std::optional<int>(100);
        // Days run from 1 to 7. A day on either side of that, or no day at all, gives no
        // percentage rather than a guessed one.
        QTest::newRow("active day 0") << ASCPhasedReleaseState::active << std::optional<qint64>(0) << std::optional<int>();
        QTest::newRow("active day 8") << ASCPhasedReleaseState::active << std::optional<qint64>(8) << std::optional<int>();
        QTest::newRow("active without a day") << ASCPhasedReleaseState::active << std::optional<qint64>() << std::optional<int>();
        QTest::newRow("active day 1") << ASCPhasedReleaseState::active << std::optional<qint64>(1) << std::optional<int>(1);
        // Pausing keeps the share of the day reached; it does not fall back to nothing.
        QTest::newRow("paused day 5") << ASCPhasedReleaseState::paused << std::optional<qint64>(5) << std::optional<int>(20);
        QTest::newRow("active day 7") << ASCPhasedReleaseState::active << std::optional<qint64>(7) << std::optional<int>(100);
    }

    void phasedReleasePercent()
    {
        QFETCH(ASCPhasedReleaseState, state);
        QFETCH(std::optional<qint64>, day);
        QFETCH(std::optional<int>, percent);
        QCOMPARE((ASCPhasedRelease{u"p1"_s, u"2.0"_s, state, day}.percent()), percent);
    }

    void vitalsThresholdsCountEquality()
    {
        // The limit itself already counts as over: 0.0109 does and 0.01089 does not.
        QVERIFY((PlayVitals{0.0109, std::nullopt, std::nullopt}.crashOverThreshold()));
        QVERIFY(!(PlayVitals{0.01089, std::nullopt, std::nullopt}.crashOverThreshold()));
        QVERIFY((PlayVitals{std::nullopt, 0.0047, std::nullopt}.anrOverThreshold()));
        // A rate that is absent is not over the limit, for either figure.
        QVERIFY(!PlayVitals().crashOverThreshold());
        QVERIFY(!PlayVitals().anrOverThreshold());
    }

    void storeKindReadsOnlyItsRawValues()
    {
        QCOMPARE(Json::decodeBytes<StoreKind>(R"("googlePlay")").value(), StoreKind::googlePlay);
        // Raw values are matched with exact case, so a capital first letter is enough for a
        // refusal.
        QVERIFY(!Json::decodeBytes<StoreKind>(R"("GooglePlay")"));
        // The reply limit depends on the store, so a text that fits one store may be too long for
        // another.
        QCOMPARE(replyLimit(StoreKind::appStore), 5970);
        QCOMPARE(replyLimit(StoreKind::appGallery), 350);
        // The ID carries the store in front, so equal review IDs from two stores do not collide.
        QCOMPARE(storeOpsReview(StoreKind::googlePlay, u"abc"_s, 0).id(), u"googlePlay:abc"_s);
    }

    void rosterOrderAndCounts_data()
    {
        QTest::addColumn<QList<TeamMember>>("members");
        QTest::addColumn<QStringList>("order");
        // The three counts are active, admin and pending, in that order.
        QTest::addColumn<QList<qsizetype>>("activeAdminPending");
        // Adam would be first by name but is pending, so he follows both active members. Bob comes
        // before zoe because case is ignored.
        QTest::newRow("active first, case ignored")
            << QList<TeamMember>{storeOpsMember(u"zoe"_s, false), storeOpsMember(u"Adam"_s, true), storeOpsMember(u"Bob"_s, false)}
            << QStringList{u"Bob"_s, u"zoe"_s, u"Adam"_s} << QList<qsizetype>{2, 0, 1};
        // The names are equal once lower-cased, so the sort must be stable to keep the input
        // order.
        QTest::newRow("equal lower-case names keep their order")
            << QList<TeamMember>{storeOpsMember(u"Sam"_s, false), storeOpsMember(u"sam"_s, false)}
            << QStringList{u"Sam"_s, u"sam"_s} << QList<qsizetype>{2, 0, 0};
        // The admin flag is set, yet the member is counted as pending only: {0, 0, 1}.
        QTest::newRow("pending admin is no admin")
            << QList<TeamMember>{storeOpsMember(u"Ann"_s, true, {u"ADMIN"_s}, true)} << QStringList{u"Ann"_s}
            << QList<qsizetype>{0, 0, 1};
        // U+1F600 is beyond the first plane; UTF-16 order would put it before U+FF21.
        QTest::newRow("code point order, composed forms equal")
            << QList<TeamMember>{storeOpsMember(u"\U0001F600"_s, false), storeOpsMember(u"\uFF21"_s, false),
                                 storeOpsMember(u"e\u0301b"_s, false), storeOpsMember(u"\u00E9a"_s, false)}
            << QStringList{u"\u00E9a"_s, u"e\u0301b"_s, u"\uFF21"_s, u"\U0001F600"_s} << QList<qsizetype>{4, 0, 0};
    }

    // The last row also covers accents. Its two accented names begin with the same letter, once
    // composed and once as a letter plus combining mark, so "a" and "b" after it decide. Comparing
    // raw code points would put the decomposed one first, since its plain "e" is smaller.
    void rosterOrderAndCounts()
    {
        QFETCH(QList<TeamMember>, members);
        QFETCH(QStringList, order);
        QFETCH(QList<qsizetype>, activeAdminPending);
        // The members are handed over in row order; the sorted order is read back through
        // members().
        const TeamRoster roster(members);
        QStringList names;
        for (const TeamMember &member : roster.members())
            names.append(member.name);
        QCOMPARE(names, order);
        QCOMPARE((QList<qsizetype>{roster.activeCount(), roster.adminCount(), roster.pendingCount()}), activeAdminPending);
    }

    void freshStatesAreEqual()
    {
        StoreOpsState changed;
        QCOMPARE(StoreOpsState(), StoreOpsState());
        // One changed flag must make the states unequal, so a change to it can be noticed by
        // comparing.
        changed.reviewsBusy = true;
        QVERIFY(changed != StoreOpsState());
    }
};

} // namespace StoreOpsRecordsTest

// The class is declared in a .cpp file, so the moc output has to be included after it; without
// that the Q_OBJECT members would be undefined at link time.
QTEST_GUILESS_MAIN(StoreOpsRecordsTest::tst_StoreOpsRecords)
#include "tst_StoreOpsRecords.moc"
