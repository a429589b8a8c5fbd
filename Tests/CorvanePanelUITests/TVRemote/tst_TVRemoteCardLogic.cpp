/*
 * Checks the static functions of TVRemoteCardLogic, which read a TVRemoteState from a QVariant and
 * choose the card's content, its labels and whether it is compact. Each call depends only on its
 * arguments, so the tests build a state, wrap it and compare the answer. They cover which
 * condition wins when several hold, and what is written while a value is unknown. No window is
 * needed, hence the main without a GUI.
 */
#include "CorvanePanelUI/Cards/TVRemote/TVRemoteCardLogic.h"

#include "CorvaneModels/Home/TVRemoteState.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TVRemoteCardLogicTest {

namespace {

// Builds only the fields that decide the content. Status and error are optional, and leaving them
// unset is a case of its own, different from a status that says off.
QVariant tvLogicState(const QString &host, std::optional<TVStatus> status, std::optional<QString> error = {})
{
    TVRemoteState state;
    state.host = host;
    state.status = status;
    state.error = std::move(error);
    return QVariant::fromValue(state);
}

} // namespace

/// What the TV remote card chooses and writes for the model's state.
class tst_TVRemoteCardLogic : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix the order of the checks. A missing address wins even over a known status;
    // without a status, an error decides between message and connecting; with one, on or off
    // decides, and an error no longer hides the remote.
    void content_data()
    {
        QTest::addColumn<QVariant>("state");
        QTest::addColumn<QString>("content");
        const TVStatus on{true, 5, 100, false};
        QTest::newRow("no address, even with a status") << tvLogicState(QString(), on) << u"setup"_s;
        QTest::newRow("no status, an error") << tvLogicState(u"tv.local"_s, std::nullopt, u"x"_s) << u"message"_s;
        QTest::newRow("no status, no error") << tvLogicState(u"tv.local"_s, std::nullopt) << u"connecting"_s;
        QTest::newRow("on with an error") << tvLogicState(u"tv.local"_s, on, u"x"_s) << u"remote"_s;
        // A default TVStatus counts as off, but it is present, so the card shows off and not
        // connecting.
        QTest::newRow("off") << tvLogicState(u"tv.local"_s, TVStatus{}) << u"off"_s;
    }
    void content()
    {
        QFETCH(QVariant, state);
        QFETCH(QString, content);
        QCOMPARE(TVRemoteCardLogic::content(state), content);
    }

    // One short side is enough to be compact: 149 wide is too narrow at any height, and 95 high is
    // too low even at 300 wide. 150 by 96 is the smallest size that is not compact.
    void compact_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("compact");
        QTest::newRow("149 by 200") << 149.0 << 200.0 << true;
        QTest::newRow("300 by 95") << 300.0 << 95.0 << true;
        QTest::newRow("150 by 96") << 150.0 << 96.0 << false;
    }
    void compact()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, compact);
        QCOMPARE(TVRemoteCardLogic::isCompact(width, height), compact);
    }

    void texts()
    {
        TVRemoteState state;
        state.host = u"tv.local"_s;
        QCOMPARE(TVRemoteCardLogic::title(QVariant::fromValue(state)), u"TV"_s);
        state.modelName = u"kd-55x85j"_s;
        // On, but with no volume known: the visible text becomes a dash and the value text stays
        // empty, so that no false 0 is shown.
        state.status = TVStatus{true, std::nullopt, 100, false};
        const QVariant unknownVolume = QVariant::fromValue(state);
        QCOMPARE(TVRemoteCardLogic::title(unknownVolume), u"KD-55X85J"_s);
        QCOMPARE(TVRemoteCardLogic::volumeText(unknownVolume), u"\u2013"_s);
        QCOMPARE(TVRemoteCardLogic::volumeValue(unknownVolume), QString());
        QCOMPARE(TVRemoteCardLogic::powerLabel(unknownVolume), u"Turn TV off"_s);
        // Muting does not hide the level, which still reads 30. The labels name what a press will
        // do, not the present state: a muted TV that is off offers Unmute and Turn TV on.
        state.status = TVStatus{false, 30, 100, true};
        const QVariant muted = QVariant::fromValue(state);
        QCOMPARE(TVRemoteCardLogic::volumeText(muted), u"30"_s);
        QCOMPARE(TVRemoteCardLogic::volumeValue(muted), u"Volume 30"_s);
        QCOMPARE(TVRemoteCardLogic::muteLabel(muted), u"Unmute TV"_s);
        QCOMPARE(TVRemoteCardLogic::powerLabel(muted), u"Turn TV on"_s);
        QVERIFY(!TVRemoteCardLogic::hasKey(muted, u"Return"_s));
        state.keys.insert(u"Return"_s, u"AAAA"_s);
        // The state is wrapped again because a QVariant holds a copy: the one made earlier does
        // not see the key added since.
        QVERIFY(TVRemoteCardLogic::hasKey(QVariant::fromValue(state), u"Return"_s));
    }
};

} // namespace TVRemoteCardLogicTest

QTEST_GUILESS_MAIN(TVRemoteCardLogicTest::tst_TVRemoteCardLogic)
#include "tst_TVRemoteCardLogic.moc"
