/*
 * Attaches a FootballCardModel to a real FootballState, writes to the state and reads the outcome
 * through the model. Two tests attach first and write afterwards, which shows that the model
 * follows changes; the last one writes first, which shows that it also takes up what is already
 * there. Where the state should outlive the model it is declared before it, since locals are
 * destroyed in reverse order.
 */
#include "CorvanePanelUI/Cards/Football/FootballCardModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FootballCardModelTest {

/// The football cards' view model over a real state: the logo it loads, whether and when data
/// came, and the failure, each following the state as the feature writes it.
class tst_FootballCardModel : public QObject
{
    Q_OBJECT

private slots:
    void logoSource_data()
    {
        QTest::addColumn<std::optional<QUrl>>("logo");
        QTest::addColumn<QUrl>("source");

        QTest::newRow("no logo") << std::optional<QUrl>() << QUrl();
        QTest::newRow("https") << std::optional<QUrl>(QUrl(u"https://a.example/pl.png"_s)) << QUrl(u"https://a.example/pl.png"_s);
        QTest::newRow("http") << std::optional<QUrl>(QUrl(u"http://a.example/pl.png"_s)) << QUrl(u"http://a.example/pl.png"_s);
        QTest::newRow("a local file") << std::optional<QUrl>(QUrl(u"file:///home/x.png"_s)) << QUrl();
    }
    void logoSource()
    {
        QFETCH(std::optional<QUrl>, logo);
        QFETCH(QUrl, source);
        FootballState state;
        FootballCardModel model;
        model.setState(&state);
        state.setFootballLeagueLogo(logo);
        QCOMPARE(model.logoSource(), source);
    }

    void followsTheFetchAndTheFailure()
    {
        FootballState state;
        FootballCardModel model;
        model.setState(&state);
        // The spy starts after setState, so attaching the state does not count towards the total
        // checked at the end.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        QVERIFY(!model.loaded());
        QVERIFY(!model.updatedAt().isValid());
        QVERIFY(!model.hasError());

        const QDateTime at(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
        state.setFootballUpdatedAt(at);
        // The update time alone marks the data as loaded; no table or matches have been set.
        QVERIFY(model.loaded());
        QCOMPARE(model.updatedAt(), at);
        state.setFootballError(u"League data unavailable"_s);
        QVERIFY(model.hasError());
        QCOMPARE(model.errorText(), u"League data unavailable"_s);
        // An empty sentence is still a failure.
        state.setFootballError(QString());
        QVERIFY(model.hasError());
        state.setFootballError(std::nullopt);
        QVERIFY(!model.hasError());
        QCOMPARE(model.errorText(), QString());
        // One signal for each write: the time, the sentence, the empty sentence and the clearing.
        // Going from a sentence to an empty one therefore counts as a change too.
        QCOMPARE(changed.count(), 4);
    }

    void aStateGoneLeavesNothing()
    {
        FootballCardModel model;
        {
            // The inner scope destroys the state while the model lives on. The error is never
            // cleared, so its absence afterwards comes from the state being gone.
            FootballState state;
            state.setFootballError(u"League data unavailable"_s);
            model.setState(&state);
            QVERIFY(model.hasError());
        }
        QVERIFY(!model.hasError());
        QCOMPARE(model.state(), nullptr);
    }
};

} // namespace FootballCardModelTest

QTEST_MAIN(FootballCardModelTest::tst_FootballCardModel)
#include "tst_FootballCardModel.moc"
