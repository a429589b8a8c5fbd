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
    void mediaKeys_data();
    void mediaKeys();
};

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
    QCOMPARE(model.media()->pendingCommands(), 0);
    AsyncTestSupport::settle();

    QCOMPARE(fixture.media->sent.size(), sent ? 1 : 0);
    if (sent)
        QVERIFY(fixture.media->sent.constFirst().command == *sent);
}

} // namespace PlayerCommandsTest

QTEST_MAIN(PlayerCommandsTest::tst_PlayerCommands)
#include "tst_PlayerCommands.moc"
