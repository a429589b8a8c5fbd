#include "MediaFakes.h"

#include <QtCore/QMetaObject>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MediaSurfaceCommandsTest {

/// The track details as the panel's media views open them, through the meta-object, by name:
/// the model fits the panel once (the commands by name are the media feature's own tests).
class tst_MediaSurfaceCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aLayoutChangeIsAskedOnce();
};

void tst_MediaSurfaceCommands::aLayoutChangeIsAskedOnce()
{
    MediaFixture fixture;
    fixture.show(track(u"A"_s, true, 10));
    fixture.layoutChanges = 0;
    QVERIFY(QMetaObject::invokeMethod(fixture.model().media(), "toggleTrackDetails"));
    QCOMPARE(fixture.layoutChanges, 1);
}

} // namespace MediaSurfaceCommandsTest

QTEST_GUILESS_MAIN(MediaSurfaceCommandsTest::tst_MediaSurfaceCommands)
#include "tst_MediaSurfaceCommands.moc"
