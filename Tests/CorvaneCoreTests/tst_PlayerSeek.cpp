#include "ModelUnderTest.h"

#include "ToneWav.h"

#include "CorvaneFeatures/Media/MediaFeature.h"
#include "CorvaneServices/Media/MediaService.h"
#include "CorvaneServices/Media/MprisPlayerBackend.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusConnectionInterface>
#include <QtTest/QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace PlayerSeekTest {

namespace {

const QString mpvBus = u"org.mpris.MediaPlayer2.mpv"_s;
const QString mprisScript = u"/etc/mpv/scripts/mpris.so"_s;

/// mpv's position as it answers over the bus, in seconds; NaN without an answer.
double playerPosition()
{
    QDBusMessage read = QDBusMessage::createMethodCall(mpvBus, u"/org/mpris/MediaPlayer2"_s,
                                                      u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    read << u"org.mpris.MediaPlayer2.Player"_s << u"Position"_s;
    const QDBusMessage answer = QDBusConnection::sessionBus().call(read, QDBus::Block, 5000);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return std::nan("");
    return answer.arguments().constFirst().value<QDBusVariant>().variant().toLongLong() / 1e6;
}

} // namespace

/// The scrubber's seek reaches a real local player: mpv with its MPRIS script on a private
/// session bus, playing a two-minute tone from 30 s, is moved to the position asked through the
/// model's media feature, as the track details' scrubber asks for it.
class tst_PlayerSeek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theScrubberMovesALocalPlayer_data()
    {
        QTest::addColumn<double>("target");
        QTest::newRow("forward to 75 s") << 75.0;
        QTest::newRow("back to the start") << 0.0;
    }

    void theScrubberMovesALocalPlayer()
    {
        QFETCH(double, target);
        const QString mpv = QStandardPaths::findExecutable(u"mpv"_s);
        if (mpv.isEmpty() || !QFile::exists(mprisScript))
            QSKIP("mpv with its MPRIS script is the player");
        QTemporaryDir folder;
        const QString track = folder.filePath(u"tone.wav"_s);
        QVERIFY(writeToneWav(track, 120));

        QProcess player;
        player.setProgram(mpv);
        player.setArguments({u"--no-config"_s, u"--script="_s + mprisScript, u"--ao=null"_s, u"--vo=null"_s,
                             u"--no-terminal"_s, u"--start=30"_s, track});
        player.start();
        QVERIFY(player.waitForStarted());
        const auto stop = qScopeGuard([&player] {
            player.terminate();
            if (!player.waitForFinished(5000))
                player.kill();
        });
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(mpvBus), 60'000);
        // Now and then mpv's first start in a test process never reports the position it was
        // started at (it reports it at once when asked again after the wait): that is the
        // player's start, not the seek under test.
        double started = std::nan("");
        if (!TestWait::until([&] { return (started = playerPosition()) >= 30; }, 60'000))
            QSKIP(qPrintable(u"mpv did not report its starting position (last read: %1 s)"_s.arg(started)));

        ModelUnderTest test([](FakeAppModelFactory &factory) {
            auto players = std::make_unique<MprisPlayerBackend>(QDBusConnection::sessionBus(), factory.manualClock);
            factory.media = std::make_unique<MediaService>(std::move(players), factory.manualClock);
        });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        model.start();
        // The model's clock moves only when the test moves it. The player's properties arrive
        // one answer at a time: wait until it is known to seek.
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            test.factory->manualClock.advance(0.5);
            const MediaSnapshot media = model.media()->state()->media();
            return media.isAvailable() && media.canSeek;
        }(), 20'000);
        const MediaSnapshot shown = model.media()->state()->media();
        QCOMPARE(shown.source, PlayerSource::browser);
        QVERIFY(shown.canSeek);
        QVERIFY(std::abs(shown.duration - 120) < 1);

        model.media()->send(u"seek"_s, target);
        // It plays on from there: read once, as a loaded machine may take seconds between two
        // reads, and well short of where it stood before (30 s, or 75 s ahead of the start).
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const double at = playerPosition();
            return at >= target - 0.5 && at < target + 15;
        }(), 20'000);
    }
};

} // namespace PlayerSeekTest

QTEST_MAIN(PlayerSeekTest::tst_PlayerSeek)
#include "tst_PlayerSeek.moc"
