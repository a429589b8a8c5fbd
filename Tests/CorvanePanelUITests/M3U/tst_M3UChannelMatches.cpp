/*
 * Checks the channel list's filtering at two levels: the static functions matches() and
 * firstPlayable(), which work on playlist indexes, and the list model, which keeps channels,
 * search text and group and shows the rows that pass. A group and a text must both match. Rows of
 * the model count within the matches, so they differ from playlist indexes as soon as something is
 * filtered out.
 */
#include "CorvanePanelUI/Cards/M3U/M3UChannelMatches.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace M3UChannelMatchesTest {

namespace {

// Leaving out `group` gives a channel with no group, which is not the same as a group with an
// empty title.
M3UChannel makeChannel(const QString &name, const QString &url, std::optional<QString> group = std::nullopt)
{
    return M3UChannel{.name = name, .url = QUrl(url), .logo = std::nullopt, .group = std::move(group)};
}

// News One (News), Sport Two (Sport), Plain Three (no group), NEWS FOUR (News, plain http),
// Zürich Live (news, lower-case group), Élan (Talk).
QList<M3UChannel> playlist()
{
    // The expected results below are indexes into this order, so inserting or moving a channel
    // means revising them.
    return {makeChannel(u"News One"_s, u"https://a.example/1.m3u8"_s, u"News"_s),
            makeChannel(u"Sport Two"_s, u"https://a.example/2.m3u8"_s, u"Sport"_s),
            makeChannel(u"Plain Three"_s, u"https://a.example/3.m3u8"_s),
            makeChannel(u"NEWS FOUR"_s, u"http://a.example/4.m3u8"_s, u"News"_s),
            makeChannel(u"Zürich Live"_s, u"https://a.example/5.m3u8"_s, u"news"_s),
            makeChannel(u"Élan"_s, u"file:///tmp/6.ts"_s, u"Talk"_s)};
}

} // namespace

/// What the channel list shows for a search text and a group, and what Return plays.
class tst_M3UChannelMatches : public QObject
{
    Q_OBJECT

private slots:
    void matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<std::optional<QString>>("group");
        QTest::addColumn<QList<qsizetype>>("expected");

        // An empty optional stands for all groups.
        const std::optional<QString> all;
        QTest::newRow("empty query, all groups: the whole playlist in order") << QString() << all
                                                                             << QList<qsizetype>{0, 1, 2, 3, 4, 5};
        QTest::newRow("spaces and tabs only: the whole playlist") << u"  \t  "_s << all
                                                                  << QList<qsizetype>{0, 1, 2, 3, 4, 5};
        QTest::newRow("spaces only, in a group: that group") << u"   "_s << std::optional<QString>(u"News"_s)
                                                             << QList<qsizetype>{0, 3};
        QTest::newRow("surrounding spaces are trimmed") << u"  one\t"_s << all << QList<qsizetype>{0};
        QTest::newRow("no-break spaces are trimmed too") << u"\u00A0one\u00A0"_s << all << QList<qsizetype>{0};
        QTest::newRow("inner spaces count") << u"news one"_s << all << QList<qsizetype>{0};
        QTest::newRow("lower case finds upper case") << u"news"_s << all << QList<qsizetype>{0, 3};
        QTest::newRow("upper case finds lower case") << u"PLAIN"_s << all << QList<qsizetype>{2};
        // Ignoring case has to reach beyond ASCII: "élan" must find "Élan" at index 5.
        QTest::newRow("accented letters across cases") << u"élan"_s << all << QList<qsizetype>{5};
        QTest::newRow("a word only a group title holds matches nothing") << u"talk"_s << all << QList<qsizetype>{};
        QTest::newRow("the address is not searched") << u"example"_s << all << QList<qsizetype>{};
        QTest::newRow("group filter hides ungrouped channels") << QString() << std::optional<QString>(u"Sport"_s)
                                                               << QList<qsizetype>{1};
        // Group titles are compared exactly, unlike the search text: "news" as a group gives only
        // index 4, while "news" as a search gives 0 and 3.
        QTest::newRow("group filter is case-sensitive") << QString() << std::optional<QString>(u"news"_s)
                                                        << QList<qsizetype>{4};
        QTest::newRow("group and query together") << u"four"_s << std::optional<QString>(u"News"_s)
                                                  << QList<qsizetype>{3};
        QTest::newRow("a group nobody has: nothing") << QString() << std::optional<QString>(u"Film"_s)
                                                     << QList<qsizetype>{};
    }

    void matches()
    {
        QFETCH(QString, query);
        QFETCH(std::optional<QString>, group);
        QFETCH(QList<qsizetype>, expected);
        QCOMPARE(M3UChannelMatches::matches(playlist(), query, group, QLocale(QLocale::English)), expected);
    }

    void returnPlaysTheFirstPlayableMatch_data()
    {
        QTest::addColumn<QList<M3UChannel>>("channels");
        QTest::addColumn<std::optional<QString>>("expected");

        // Its plain http address is what makes this channel not playable.
        const M3UChannel refused = makeChannel(u"Radio http"_s, u"http://r.example/a"_s);
        const M3UChannel first = makeChannel(u"Radio One"_s, u"https://r.example/1"_s);
        const M3UChannel second = makeChannel(u"Radio Two"_s, u"https://r.example/2"_s);
        QTest::newRow("not playable, then two playable: the first playable")
            << QList<M3UChannel>{refused, first, second} << std::optional<QString>(first.id());
        QTest::newRow("none playable: nothing") << QList<M3UChannel>{refused, refused} << std::optional<QString>();
        QTest::newRow("no matches: nothing") << QList<M3UChannel>{} << std::optional<QString>();
    }

    void returnPlaysTheFirstPlayableMatch()
    {
        QFETCH(QList<M3UChannel>, channels);
        QFETCH(std::optional<QString>, expected);
        // Every index in order, as matches() would give for an empty search over all groups.
        QList<qsizetype> all;
        for (qsizetype i = 0; i < channels.size(); ++i)
            all.append(i);
        const std::optional<M3UChannel> chosen = M3UChannelMatches::firstPlayable(channels, all);
        // Reduced to ids, so that one comparison covers both a wrong channel and a choice where
        // there should be none.
        QCOMPARE(chosen ? std::optional<QString>(chosen->id()) : std::nullopt, expected);

        // The list model gives the same channel to the view, as a value it can pass on.
        M3UChannelMatches model;
        model.setChannels(channels);
        const M3UChannel shown = model.firstPlayableMatch();
        // With nothing to play the model still returns a channel, one that is not playable, so
        // callers must test isPlayable() before using it.
        QCOMPARE(shown.isPlayable(), expected.has_value());
        if (expected)
            QCOMPARE(shown.id(), *expected);
    }

    // The model the list view shows: rows follow the text and group, the count is announced,
    // and the row of the current channel is found for scrolling.
    void listModelFollowsItsInputs()
    {
        M3UChannelMatches model;
        QSignalSpy counts(&model, &M3UChannelMatches::countChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setChannels(playlist());
        QCOMPARE(model.rowCount(), 6);
        // The row is looked up by channel id, which for this channel is its address.
        QCOMPARE(model.rowOf(u"https://a.example/5.m3u8"_s), 4);

        model.setQuery(u"news"_s);
        QCOMPARE(model.rowCount(), 2);
        // Row 1 is the second match, which is index 3 in the playlist; row 0 is "News One".
        QCOMPARE(model.data(model.index(1), M3UChannelMatches::NameRole).toString(), u"NEWS FOUR"_s);
        QCOMPARE(model.data(model.index(1), M3UChannelMatches::PlayableRole).toBool(), false);
        QCOMPARE(model.rowOf(u"https://a.example/5.m3u8"_s), -1);
        QCOMPARE(model.firstPlayableMatch().name, u"News One"_s);

        // A title alone filters nothing while `grouped` is false, so the two matches for "news"
        // remain.
        model.setGroupTitle(u"Sport"_s);
        QCOMPARE(model.count(), 2);
        // Now both conditions apply, and the only Sport channel, "Sport Two", does not contain
        // "news".
        model.setGrouped(true);
        QCOMPARE(model.count(), 0);
        QVERIFY(!model.firstPlayableMatch().isPlayable());
        model.setQuery(QString());
        QCOMPARE(model.count(), 1);
        // Not grouped is "all groups"; an empty title is a group of its own.
        model.setGrouped(false);
        QCOMPARE(model.count(), 6);
        // setGroup() also switches grouping on, as the check below shows. "Plain Three" has no
        // group at all, so it does not count as one with an empty title, and nothing matches.
        model.setGroup(QString());
        QCOMPARE(model.count(), 0);
        QVERIFY(model.grouped());
        QCOMPARE(model.rowOf(QString()), -1);
        // The count went 0, 6, 2, 0, 1, 6, 0, which is six changes; at least five must have been
        // announced.
        QVERIFY(counts.size() >= 5);

        // The same playlist again (every state change of the model hands it over) filters nothing.
        const qsizetype before = resets.size();
        // playlist() builds a new list each time, so the model has to recognise it by its content.
        model.setChannels(playlist());
        QCOMPARE(resets.size(), before);
    }

    // Filtering per keystroke over a long playlist; names are lowered once per playlist.
    void benchmarkKeystrokeOverTenThousandChannels()
    {
        QList<M3UChannel> channels;
        channels.reserve(10'000);
        for (int i = 0; i < 10'000; ++i)
            channels.append(makeChannel(u"Channel %1 Ünïcode"_s.arg(i), u"https://s.example/%1.m3u8"_s.arg(i),
                                        u"Group %1"_s.arg(i % 40)));
        M3UChannelMatches model;
        // Done outside the measured loop, so the cost of taking over the playlist is not part of
        // the result.
        model.setChannels(channels);
        const QStringList keys{u"c"_s, u"ch"_s, u"cha"_s, u"chan"_s, u"channel 9"_s, u"channel 99"_s};
        // Cycles through the keys, so each run sets a text different from the one before, also
        // when it wraps from "channel 99" back to "c".
        int step = 0;
        QBENCHMARK {
            model.setQuery(keys.at(step++ % keys.size()));
        }
        // Holds whichever key came last: even "channel 99" finds 99, 990 to 999 and 9900 to 9999,
        // which is 111 channels.
        QVERIFY(model.count() > 0);
    }
};

} // namespace M3UChannelMatchesTest

QTEST_MAIN(M3UChannelMatchesTest::tst_M3UChannelMatches)
#include "tst_M3UChannelMatches.moc"
