/*
 * Checks how the TV remote card's model turns a TV remote state into what the card displays: its
 * content choice, texts, key flags and signals. A test builds a TVRemoteState, stores it in a
 * TVRemoteFeatureState and attaches that to a TVRemoteCardModel with setState; the model then
 * follows later stores and is read back directly. No event loop runs between a store and its
 * check, so updates have to arrive synchronously. Where both are used, the feature state is
 * declared before the model and so outlives it.
 */
#include "CorvanePanelUI/Cards/TVRemote/TVRemoteCardModel.h"

#include "CorvaneModels/Home/TVRemoteState.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TVRemoteCardModelTest {

namespace {

TVRemoteState tvModelState(const QString &host, std::optional<TVStatus> status, std::optional<QString> error = {})
{
    TVRemoteState state;
    state.host = host;
    state.status = status;
    state.error = std::move(error);
    return state;
}

} // namespace

/// What the TV remote card chooses and writes for the feature's state.
class tst_TVRemoteCardModel : public QObject
{
    Q_OBJECT

private slots:
    void content_data()
    {
        QTest::addColumn<TVRemoteState>("state");
        QTest::addColumn<TVRemoteCardModel::Content>("content");
        const TVStatus on{true, 5, 100, false};
        // The rows pin an order of precedence: an empty host wins over a known status, a status
        // wins over an error, and an error counts only while no status is known.
        QTest::newRow("no address, even with a status") << tvModelState(QString(), on) << TVRemoteCardModel::Setup;
        QTest::newRow("no status, an error") << tvModelState(u"tv.local"_s, std::nullopt, u"x"_s)
                                             << TVRemoteCardModel::Message;
        QTest::newRow("no status, no error") << tvModelState(u"tv.local"_s, std::nullopt)
                                             << TVRemoteCardModel::Connecting;
        QTest::newRow("on with an error") << tvModelState(u"tv.local"_s, on, u"x"_s) << TVRemoteCardModel::Remote;
        // A default TVStatus means a television that is off, which is different from having no
        // status.
        QTest::newRow("off") << tvModelState(u"tv.local"_s, TVStatus{}) << TVRemoteCardModel::Off;
    }
    void content()
    {
        QFETCH(TVRemoteState, state);
        TVRemoteFeatureState feature;
        feature.setTvRemote(state);
        TVRemoteCardModel model;
        // The state is stored before the model is attached, so setState itself has to read it and
        // cannot wait for the next change.
        model.setState(&feature);
        QTEST(model.content(), "content");
        QCOMPARE(model.host(), state.host);
    }

    void withoutAStateItAsksForSetUp()
    {
        TVRemoteCardModel model;
        QCOMPARE(model.content(), TVRemoteCardModel::Setup);
        QCOMPARE(model.title(), u"TV"_s);
    }

    void compact_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("compact");
        // One short side is enough: a width of 149 or a height of 95 makes the card compact
        // whatever the other side is, while 150 by 96 is not.
        QTest::newRow("149 by 200") << 149.0 << 200.0 << true;
        QTest::newRow("300 by 95") << 300.0 << 95.0 << true;
        QTest::newRow("150 by 96") << 150.0 << 96.0 << false;
    }
    void compact()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        TVRemoteCardModel model;
        model.setWidth(width);
        model.setHeight(height);
        QTEST(model.compact(), "compact");
    }

    void texts()
    {
        TVRemoteFeatureState feature;
        TVRemoteCardModel model;
        model.setState(&feature);
        TVRemoteState state;
        state.host = u"tv.local"_s;
        feature.setTvRemote(state);
        QCOMPARE(model.title(), u"TV"_s);
        state.modelName = u"kd-55x85j"_s;
        // The television is on but reports no volume, so the visible text falls back to a dash and
        // the spoken value stays empty.
        state.status = TVStatus{true, std::nullopt, 100, false};
        feature.setTvRemote(state);
        QCOMPARE(model.title(), u"KD-55X85J"_s);
        QCOMPARE(model.volumeText(), u"\u2013"_s);
        QCOMPARE(model.volumeValue(), QString());
        QCOMPARE(model.powerLabel(), u"Turn TV off"_s);
        QCOMPARE(model.muteLabel(), u"Mute TV"_s);
        state.status = TVStatus{false, 30, 100, true};
        state.error = u"This TV doesn't offer that button."_s;
        feature.setTvRemote(state);
        // The volume still reads 30 although the television is off and muted; those flags change
        // the button labels, not the number.
        QCOMPARE(model.volumeText(), u"30"_s);
        QCOMPARE(model.volumeValue(), u"Volume 30"_s);
        QCOMPARE(model.muteLabel(), u"Unmute TV"_s);
        QCOMPARE(model.powerLabel(), u"Turn TV on"_s);
        QCOMPARE(model.errorText(), u"This TV doesn't offer that button."_s);
        QVERIFY(model.hasError());
    }

    void keys()
    {
        TVRemoteFeatureState feature;
        TVRemoteCardModel model;
        model.setState(&feature);
        TVRemoteState state;
        state.host = u"tv.local"_s;
        feature.setTvRemote(state);
        QVERIFY(!model.hasBack());
        QVERIFY(!model.hasUp());
        // Created after the first store, so the count covers only the store that brings the keys.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        state.keys = {{u"Return"_s, u"AAAA"_s}, {u"Up"_s, u"AAAB"_s}, {u"Home"_s, u"AAAC"_s}};
        feature.setTvRemote(state);
        // Three keys arrive in one store and are announced once.
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.hasBack());
        QVERIFY(model.hasUp());
        QVERIFY(model.hasHome());
        QVERIFY(!model.hasDown());
        QVERIFY(!model.hasLeft());
        QVERIFY(!model.hasRight());
        // The names come back sorted, not in the order given above. The extra parentheses keep the
        // commas inside the braces from splitting the macro's arguments.
        QCOMPARE(state.keyNames(), (QStringList{u"Home"_s, u"Return"_s, u"Up"_s}));
    }

    void toldOnlyWhenTheAddressChanges()
    {
        TVRemoteFeatureState feature;
        feature.setTvRemote(TVRemoteState{.host = u"tv.local"_s});
        TVRemoteCardModel model;
        QSignalSpy moved(&model, &TVRemoteCardModel::addressChanged);
        model.setState(&feature);
        // Attaching counts as one move, from no address to tv.local.
        QCOMPARE(moved.count(), 1);
        feature.editTvRemote([](TVRemoteState &state) { state.busy = true; });
        feature.editTvRemote([](TVRemoteState &state) { state.status = TVStatus{true, 3, 100, false}; });
        QCOMPARE(moved.count(), 1);
        feature.editTvRemote([](TVRemoteState &state) { state.host = u"10.0.0.2"_s; });
        QCOMPARE(moved.count(), 2);
        model.setState(nullptr);
        // Detaching empties the address, which is a change as well.
        QCOMPARE(moved.count(), 3);
    }

    void optionalFieldsReachQmlWithTheirFlags()
    {
        TVRemoteState state;
        QVERIFY(!state.hasStatus());
        QVERIFY(!state.hasModelName());
        QVERIFY(!state.hasError());
        QVERIFY(!state.hasUpdatedAt());
        QCOMPARE(state.statusOrDefault(), TVStatus());
        QVERIFY(!state.statusOrDefault().hasVolume());
        // A volume of 0 is a real reading: hasVolume has to be true, because the number 0 alone
        // cannot tell silence from a missing value.
        state.status = TVStatus{true, 0, 100, false};
        QVERIFY(state.hasStatus());
        QVERIFY(state.statusOrDefault().hasVolume());
        QCOMPARE(state.statusOrDefault().volumeOrZero(), 0);
    }
};

} // namespace TVRemoteCardModelTest

QTEST_GUILESS_MAIN(TVRemoteCardModelTest::tst_TVRemoteCardModel)
#include "tst_TVRemoteCardModel.moc"
