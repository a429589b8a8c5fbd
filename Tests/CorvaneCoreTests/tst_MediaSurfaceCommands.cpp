#include "MediaFakes.h"

#include <QtCore/QMetaObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MediaSurfaceCommandsTest {

/// The player commands and the panel-height request as the panel's media views call them,
/// through the meta-object, by name.
class tst_MediaSurfaceCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namedCommandsReachThePlayer_data();
    void namedCommandsReachThePlayer();
    void aLayoutChangeIsAskedOnce();
};

void tst_MediaSurfaceCommands::namedCommandsReachThePlayer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QList<PlayerCommand>>("sent");

    QTest::newRow("toggle") << u"toggle"_s << 0.0 << QList<PlayerCommand>{{PlayerCommand::Toggle{}}};
    QTest::newRow("previous") << u"previous"_s << 0.0 << QList<PlayerCommand>{{PlayerCommand::Previous{}}};
    QTest::newRow("next") << u"next"_s << 0.0 << QList<PlayerCommand>{{PlayerCommand::Next{}}};
    QTest::newRow("seek to 50 s") << u"seek"_s << 50.0 << QList<PlayerCommand>{{PlayerCommand::Seek{50}}};
    QTest::newRow("an unknown name sends nothing") << u"rewind"_s << 5.0 << QList<PlayerCommand>{};
}

void tst_MediaSurfaceCommands::namedCommandsReachThePlayer()
{
    QFETCH(QString, name);
    QFETCH(double, seconds);
    QFETCH(QList<PlayerCommand>, sent);

    MediaFixture fixture;
    AppModel &model = fixture.model();
    fixture.show(track(u"A"_s, true, 10));
    QVERIFY(QMetaObject::invokeMethod(&model, "send", Q_ARG(QString, name), Q_ARG(double, seconds)));
    AsyncTestSupport::settle();

    QList<PlayerCommand> received;
    for (const auto &command : std::as_const(fixture.media->sent))
        received.append(command.command);
    QCOMPARE(received, sent);
    if (name == "seek"_L1)
        QCOMPARE(model.media().position, seconds);
}

void tst_MediaSurfaceCommands::aLayoutChangeIsAskedOnce()
{
    MediaFixture fixture;
    QVERIFY(QMetaObject::invokeMethod(&fixture.model(), "notifyLayoutChange"));
    QCOMPARE(fixture.layoutChanges, 1);
}

} // namespace MediaSurfaceCommandsTest

QTEST_GUILESS_MAIN(MediaSurfaceCommandsTest::tst_MediaSurfaceCommands)
#include "tst_MediaSurfaceCommands.moc"
