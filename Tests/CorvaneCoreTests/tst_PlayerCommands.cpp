/*
 * Runs the rows of the shared MediaKeyTable against a started model: a key pressed while the shown
 * track plays or stands still must send the row's command, or nothing where the row has none.
 */
#include "MediaFakes.h"
#include "MediaKeyTable.h"

#include "CorvaneServices/Media/MediaKeySource.h"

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
    MediaKeyTable::addRows();
}

void tst_PlayerCommands::mediaKeys()
{
    QFETCH(bool, playing);
    QFETCH(MediaKey, key);
    QFETCH(std::optional<PlayerCommand>, sent);

    MediaFixture fixture;
    AbstractAppModel &model = fixture.model();
    fixture.show(track(u"A"_s, playing));
    model.start();
    MediaKeySource *keys = fixture.test->factory->mediaKeys;
    QVERIFY(keys);

    Q_EMIT keys->pressed(key);
    // Answered at once: the command goes out on the next turn.
    QCOMPARE(model.media()->pendingMediaCommands(), 0);
    AsyncTestSupport::settle();

    // The count comes first because QCOMPARE leaves the function on a mismatch, so constFirst() is
    // never reached on an empty list.
    QCOMPARE(fixture.media->sent.size(), sent ? 1 : 0);
    if (sent)
        QVERIFY(fixture.media->sent.constFirst().command == *sent);
}

} // namespace PlayerCommandsTest

QTEST_MAIN(PlayerCommandsTest::tst_PlayerCommands)
#include "tst_PlayerCommands.moc"
