#include "MediaFakes.h"

#include "CorvaneCore/State/MediaKeySource.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace PlayerCommandsTest {

class tst_PlayerCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optimisticUpdate_data();
    void optimisticUpdate();
    void noSourceDoesNothing();
    void pauseThenReadsThePlayerTwice();
    void twoQuickNextsReadThePlayerOnce();
    void toggleThenNextSkipsTheSecondRead();
    void modelGoneDuringTheWait();
    void mediaKeys_data();
    void mediaKeys();
};

void tst_PlayerCommands::optimisticUpdate_data()
{
    QTest::addColumn<MediaSnapshot>("shown");
    QTest::addColumn<PlayerCommand>("command");
    QTest::addColumn<double>("position");
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("anchorMoves");
    QTest::addColumn<bool>("pausedByUser");

    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const MediaSnapshot playing = track(u"A"_s, true, 50);
    const MediaSnapshot paused = track(u"A"_s, false, 50);
    const MediaSnapshot browser = track(u"Clip"_s, true, 50, PlayerSource::browser);

    // The shown track was sampled 4 s before the command.
    QTest::newRow("seek to 120") << playing << PlayerCommand{PlayerCommand::Seek{120}} << 120.0 << true << true << false;
    QTest::newRow("seek to -3 shows 0") << playing << PlayerCommand{PlayerCommand::Seek{-3}} << 0.0 << true << true << false;
    QTest::newRow("seek to no number shows 0")
        << playing << PlayerCommand{PlayerCommand::Seek{notANumber}} << 0.0 << true << true << false;
    QTest::newRow("seek on a browser waits for the player")
        << browser << PlayerCommand{PlayerCommand::Seek{120}} << 50.0 << true << false << false;
    QTest::newRow("pause freezes the extrapolated position")
        << playing << PlayerCommand{PlayerCommand::Toggle{}} << 54.0 << false << false << true;
    QTest::newRow("play starts from the stored position")
        << paused << PlayerCommand{PlayerCommand::Toggle{}} << 50.0 << true << true << false;
    QTest::newRow("next changes nothing shown") << playing << PlayerCommand{PlayerCommand::Next{}} << 50.0 << true << false << false;
    QTest::newRow("previous changes nothing shown")
        << playing << PlayerCommand{PlayerCommand::Previous{}} << 50.0 << true << false << false;
}

void tst_PlayerCommands::optimisticUpdate()
{
    QFETCH(MediaSnapshot, shown);
    QFETCH(PlayerCommand, command);
    QFETCH(double, position);
    QFETCH(bool, playing);
    QFETCH(bool, anchorMoves);
    QFETCH(bool, pausedByUser);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(shown);
    model.setLastUserPauseAt(model.now().addSecs(-100));
    fixture.clock().advance(4);
    const QDateTime anchor = model.mediaAnchor();
    fixture.test->operations.clear();

    model.send(command);

    QCOMPARE(model.media().position, position);
    QCOMPARE(model.media().isPlaying, playing);
    QCOMPARE(model.mediaAnchor() != anchor, anchorMoves);
    QCOMPARE(model.lastUserPauseAt() == model.now(), pausedByUser);
    if (std::holds_alternative<PlayerCommand::Toggle>(command.action) && !shown.isPlaying)
        QVERIFY(!model.lastUserPauseAt());
    QCOMPARE(fixture.test->count(u"clearNowPlayingBanner"_s), pausedByUser ? 1 : 0);
    QCOMPARE(model.pendingMediaCommands(), 1);
    // The command reaches the player of the shown source, after a fresh browser read is asked.
    AsyncTestSupport::settle();
    QCOMPARE(fixture.media->sent.size(), 1);
    PlayerCommand expected = command;
    if (auto *seek = std::get_if<PlayerCommand::Seek>(&expected.action); seek && std::isnan(seek->seconds))
        seek->seconds = 0;
    QVERIFY(fixture.media->sent.constFirst().command == expected);
    QCOMPARE(fixture.media->sent.constFirst().source, shown.source);
    QVERIFY(fixture.media->invalidations > 0);
}

void tst_PlayerCommands::noSourceDoesNothing()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();
    QSignalSpy mediaSpy(&model, &AppModel::mediaChanged);

    model.send({PlayerCommand::Toggle{}});
    model.send({PlayerCommand::Seek{10}});
    AsyncTestSupport::settle();

    QCOMPARE(mediaSpy.count(), 0);
    QCOMPARE(model.pendingMediaCommands(), 0);
    QCOMPARE(model.mediaCommandGeneration(), 0);
    QVERIFY(fixture.media->sent.isEmpty());
}

void tst_PlayerCommands::pauseThenReadsThePlayerTwice()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(track(u"A"_s, true, 20));
    const qsizetype reads = fixture.media->previousGiven.size();

    model.send({PlayerCommand::Toggle{}});
    fixture.media->playing = track(u"A"_s, false, 20);
    fixture.wait(0.3);
    QCOMPARE(fixture.media->previousGiven.size(), reads);
    fixture.wait(0.1);
    QCOMPARE(fixture.media->previousGiven.size(), reads + 1);
    QCOMPARE(model.pendingMediaCommands(), 1);
    fixture.wait(0.5);
    QCOMPARE(fixture.media->previousGiven.size(), reads + 1);
    fixture.wait(0.1);
    QCOMPARE(fixture.media->previousGiven.size(), reads + 2);
    QCOMPARE(model.pendingMediaCommands(), 0);
}

void tst_PlayerCommands::twoQuickNextsReadThePlayerOnce()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(track(u"A"_s, true));
    const qsizetype reads = fixture.media->previousGiven.size();
    QList<qint64> pending;

    model.send({PlayerCommand::Next{}});
    pending.append(model.pendingMediaCommands());
    fixture.wait(0.1);
    model.send({PlayerCommand::Next{}});
    pending.append(model.pendingMediaCommands());
    fixture.wait(0.3); // the first command's wait ends: a newer one was sent
    pending.append(model.pendingMediaCommands());
    QCOMPARE(fixture.media->previousGiven.size(), reads);
    fixture.wait(0.1); // 0.4 s after the second
    pending.append(model.pendingMediaCommands());

    QCOMPARE(pending, (QList<qint64>{1, 2, 1, 0}));
    QCOMPARE(fixture.media->sent.size(), 2);
    QCOMPARE(fixture.media->previousGiven.size(), reads + 1);
    fixture.wait(2);
    QCOMPARE(fixture.media->previousGiven.size(), reads + 1);
}

void tst_PlayerCommands::toggleThenNextSkipsTheSecondRead()
{
    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(track(u"A"_s, true));
    const qsizetype reads = fixture.media->previousGiven.size();

    model.send({PlayerCommand::Toggle{}});
    fixture.wait(0.5);
    QCOMPARE(fixture.media->previousGiven.size(), reads + 1); // the toggle's first read at 0.4 s
    model.send({PlayerCommand::Next{}});
    fixture.wait(3);

    // The next's read at 0.9 s; the toggle's read at 1.0 s is skipped.
    QCOMPARE(fixture.media->previousGiven.size(), reads + 2);
    QCOMPARE(model.pendingMediaCommands(), 0);
}

void tst_PlayerCommands::modelGoneDuringTheWait()
{
    MediaFixture fixture;
    fixture.show(track(u"A"_s, true));
    const qsizetype reads = fixture.media->previousGiven.size();
    fixture.model().send({PlayerCommand::Toggle{}});
    fixture.wait(0.2);
    // The model and its services go while the follow-up sleeps; the wait ends without them.
    QList<MediaSnapshot> *given = &fixture.media->previousGiven;
    QCOMPARE(given->size(), reads);
    fixture.test->model.reset();
    AsyncTestSupport::settle();
    fixture.test->factory = nullptr;
    QVERIFY(!fixture.test->model);
}

void tst_PlayerCommands::mediaKeys_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<MediaKey>("key");
    QTest::addColumn<std::optional<PlayerCommand>>("sent");

    const std::optional<PlayerCommand> nothing;
    const std::optional<PlayerCommand> toggle = PlayerCommand{PlayerCommand::Toggle{}};
    QTest::newRow("play while playing: left playing") << true << MediaKey::play << nothing;
    QTest::newRow("play while paused: plays") << false << MediaKey::play << toggle;
    QTest::newRow("pause while playing: pauses") << true << MediaKey::pause << toggle;
    QTest::newRow("pause while paused: left paused") << false << MediaKey::pause << nothing;
    QTest::newRow("play/pause while playing") << true << MediaKey::togglePlayPause << toggle;
    QTest::newRow("play/pause while paused") << false << MediaKey::togglePlayPause << toggle;
    QTest::newRow("next track") << true << MediaKey::nextTrack << std::optional<PlayerCommand>(PlayerCommand{PlayerCommand::Next{}});
    QTest::newRow("previous track")
        << false << MediaKey::previousTrack << std::optional<PlayerCommand>(PlayerCommand{PlayerCommand::Previous{}});
}

void tst_PlayerCommands::mediaKeys()
{
    QFETCH(bool, playing);
    QFETCH(MediaKey, key);
    QFETCH(std::optional<PlayerCommand>, sent);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(track(u"A"_s, playing));
    model.start();
    MediaKeySource *keys = fixture.test->factory->mediaKeys;
    QVERIFY(keys);

    Q_EMIT keys->pressed(key);
    // Answered at once: the command goes out on the next turn.
    QCOMPARE(model.pendingMediaCommands(), 0);
    AsyncTestSupport::settle();

    QCOMPARE(fixture.media->sent.size(), sent ? 1 : 0);
    if (sent)
        QVERIFY(fixture.media->sent.constFirst().command == *sent);
}

} // namespace PlayerCommandsTest

QTEST_MAIN(PlayerCommandsTest::tst_PlayerCommands)
#include "tst_PlayerCommands.moc"
