// The release control card as the deck makes it, on the real model whose store clients talk to
// a loopback server: a confirmed change goes through the model to the store, and a change whose
// release moved between question and answer is refused with nothing sent.
#include "../../CorvaneCoreTests/StoreModelFixture.h"
#include "CorvaneFeatures/Stores/StoresFeature.h"

#include "../DeckCellOnModel.h"
#include "CorvanePanelUI/Cards/Stores/ReleaseControlQuestion.h"

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ReleaseCardsOnModelTest {

using DeckCellOnModel::childText;

namespace {

const QString releaseOnModelPlay = u"/androidpublisher/v3/applications/com.example.app"_s;

// The fraction is pasted into the JSON as it is, so it has to be a valid JSON number such as 0.1.
QByteArray releaseOnModelTrack(const QByteArray &fraction)
{
    return R"({"track":"production","releases":[{"status":"inProgress","versionCodes":["42"],"userFraction":)" + fraction
        + "}]}";
}

PlayRollout releaseOnModelRollout(double fraction)
{
    // Package, version code and status match the track served above, so the share is the only
    // thing that can differ between the question and the store.
    return PlayRollout{u"com.example.app"_s, {u"42"_s}, GPReleaseStatus::inProgress, fraction};
}

} // namespace

// Both tests write store operations into the model's state and read the card's texts; the first
// also follows a confirmed change to the requests the loopback server saw.
class tst_ReleaseCardsOnModel : public QObject
{
    Q_OBJECT

private slots:
    void confirmedChangeReachesTheStore_data()
    {
        QTest::addColumn<double>("movedTo"); // the share a refresh brings after the question; 0: none
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("confirmed raise is applied") << 0.0 << true << QString();
        QTest::newRow("the share moved since the question: nothing sent")
            << 0.2 << false
            << u"The Google Play release changed after you confirmed, so nothing was sent. Check it and try again."_s;
    }

    void confirmedChangeReachesTheStore()
    {
        QFETCH(double, movedTo);
        QFETCH(bool, sent);
        QFETCH(QString, sentence);
        StoreModel store([](FakeAppModelFactory &factory) {
            StoreModel::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
            StoreModel::addPlayAccount(factory, {u"com.example.app"_s});
        });
        // The server holds the share the release has at the time of the answer: the moved one, or
        // the 0.1 that was shown.
        const QByteArray held = movedTo > 0 ? QByteArray::number(movedTo) : "0.1"_ba;
        // These routes cover a whole Play edit: open it, read the track, write the track, commit,
        // or delete the edit when it is given up.
        store.server.route("POST", releaseOnModelPlay + u"/edits"_s, LoopbackResponse::json(R"({"id":"e1"})"));
        store.server.route("GET", releaseOnModelPlay + u"/edits/e1/tracks/production"_s,
                           LoopbackResponse::json(releaseOnModelTrack(held)));
        store.server.route("PUT", releaseOnModelPlay + u"/edits/e1/tracks/production"_s, LoopbackResponse::json("{}"));
        store.server.route("POST", releaseOnModelPlay + u"/edits/e1:commit"_s, LoopbackResponse::json("{}"));
        store.server.route("DELETE", releaseOnModelPlay + u"/edits/e1"_s, LoopbackResponse{.status = 204});
        // App a1 gets an empty version list; for any other request the function returns
        // std::nullopt.
        store.answer = [](const LoopbackRequest &request) -> std::optional<LoopbackResponse> {
            if (request.path.startsWith(u"/v1/apps/a1/appStoreVersions?filter"_s))
                return LoopbackResponse::json(R"({"data":[]})");
            return std::nullopt;
        };
        AbstractAppModel &model = store.model();
        // setStoreOps() takes the whole struct, so the current one is read and only the rollout is
        // changed; a fresh struct would reset the other fields.
        StoreOpsState shown = model.stores()->state()->storeOps();
        shown.playRollout = releaseOnModelRollout(0.1);
        model.stores()->state()->setStoreOps(shown);

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, model, u"releaseControl"_s);
        QVERIFY(cell);
        QQuickItem *card = nullptr;
        // The inner parentheses make the assignment the tested condition, so each poll searches
        // again and leaves the found card in the pointer.
        QTRY_VERIFY((card = DeckCellOnModel::visualChild(cell.get(), u"ReleaseControlCard"_s)));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = DeckCellOnModel::visualChild(card, u"rolloutRow_play"_s)));
        QCOMPARE(childText(row, u"rolloutTitle"_s), u"Play 10%"_s);
        // From a share of 0.1 the next step up is 20%, the same 0.2 the question below is asked
        // with.
        QCOMPARE(childText(row, u"pillTitle"_s), u"To 20%"_s);

        // The pill's question, then the answer; a refresh may come in between.
        QVERIFY(QMetaObject::invokeMethod(card, "ask", Q_ARG(QString, u"raise"_s), Q_ARG(double, 0.2)));
        QVERIFY(card->property("asking").toBool());
        QCOMPARE(card->property("pending").value<ReleaseControlQuestion>().title, u"Increase rollout to 20%?"_s);
        if (movedTo > 0) {
            StoreOpsState refreshed = model.stores()->state()->storeOps();
            // The new share equals the 20% that was asked for, and the change must still be
            // refused: what counts is that the release is no longer the one at 10%.
            refreshed.playRollout = releaseOnModelRollout(movedTo);
            model.stores()->state()->setStoreOps(refreshed);
        }
        // Asking sends no request, so this has to be checked before the confirmation.
        QVERIFY(store.targets().isEmpty());
        QVERIFY(QMetaObject::invokeMethod(card, "confirm"));
        // Waiting for the track to be read comes first. releaseMutating is also false before the
        // change begins, so waiting for that alone could end too early and make the missing PUT
        // below prove nothing.
        QTRY_VERIFY(store.targets().contains(u"GET "_s + releaseOnModelPlay + u"/edits/e1/tracks/production"_s));
        QTRY_VERIFY(!model.stores()->state()->storeOps().releaseMutating);
        QCOMPARE(store.targets().contains(u"PUT "_s + releaseOnModelPlay + u"/edits/e1/tracks/production"_s), sent);
        // An empty sentence in the table means the status text is not checked for that row.
        if (!sentence.isEmpty())
            QCOMPARE(model.stores()->state()->storeOps().releaseStatus, sentence);
    }

    void vitalsCardShowsTheModelsRates()
    {
        StoreModel store([](FakeAppModelFactory &factory) { StoreModel::addFirebaseProject(factory); });
        AbstractAppModel &model = store.model();
        StoreOpsState ops = model.stores()->state()->storeOps();
        // The rates are fractions of 1, crashes first: 0.0109 is shown as 1.09%.
        ops.playVitals = PlayVitals{0.0109, 0.002, std::nullopt};
        // No crashes and three notes: the zero count is left out of the text, which reads "3
        // notes".
        ops.firebaseFeedback = BetaFeedback{0, 3, std::nullopt, std::nullopt};
        model.stores()->state()->setStoreOps(ops);

        QQmlEngine engine;
        std::unique_ptr<QQuickItem> cell = DeckCellOnModel::makeCell(engine, model, u"storeVitals"_s);
        QVERIFY(cell);
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = DeckCellOnModel::visualChild(cell.get(), u"StoreVitalsCard"_s)));
        QQuickItem *wide = nullptr;
        QTRY_VERIFY((wide = DeckCellOnModel::visualChild(card, u"vitalsWide"_s)));
        QTRY_COMPARE(childText(wide, u"metricRate"_s), u"1.09%"_s);
        QQuickItem *firebase = DeckCellOnModel::visualChild(wide, u"firebaseRow"_s);
        // The row is looked up once without polling, since the wait above has already seen the
        // wide layout filled.
        QVERIFY(firebase);
        QCOMPARE(childText(firebase, u"feedbackCounts"_s), u"3 notes"_s);
    }
};

} // namespace ReleaseCardsOnModelTest

QTEST_MAIN(ReleaseCardsOnModelTest::tst_ReleaseCardsOnModel)
#include "tst_ReleaseCardsOnModel.moc"
