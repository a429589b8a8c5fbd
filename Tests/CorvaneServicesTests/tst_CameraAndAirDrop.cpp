/*
 * Checks how a camera snapshot turns into a status text, how the camera service builds its
 * snapshot, and what AirDrop answers here. The status rows work on plain snapshot values. The
 * service tests pass in a device source with a fixed answer, or use the default source and skip
 * when the machine has video devices. The AirDrop test expects both sends to be refused with the
 * callback left uncalled.
 */
#include "CorvaneServices/Devices/AirDropService.h"
#include "CorvaneServices/Devices/CameraService.h"
#include "CorvaneServices/Devices/MultimediaCameraDevices.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CameraAndAirDropTest {

namespace {

class FakeCameraDevices final : public CameraDevices
{
public:
    explicit FakeCameraDevices(bool present)
        : m_present(present)
    {
    }
    [[nodiscard]] bool hasVideoInput() const override { return m_present; }

private:
    bool m_present;
};

} // namespace

class tst_CameraAndAirDrop : public QObject
{
    Q_OBJECT

private slots:
    void status_data();
    void status();
    void snapshotFollowsTheVideoInputs();
    void machineWithoutCamera();
    void airDropSendsNothing();
};

void tst_CameraAndAirDrop::status_data()
{
    QTest::addColumn<CameraSnapshot>("snapshot");
    QTest::addColumn<QString>("status");

    // The flags act as present, permitted and in use, checked in that order. Without a camera the
    // other two don't matter.
    QTest::newRow("no camera, whatever else is said") << CameraSnapshot{false, true, true} << u"No camera detected"_s;
    QTest::newRow("denied") << CameraSnapshot{true, false, false} << u"Permission needed"_s;
    QTest::newRow("denied while in use") << CameraSnapshot{true, false, true} << u"Permission needed"_s;
    QTest::newRow("in use") << CameraSnapshot{true, true, true} << u"In use"_s;
    QTest::newRow("ready") << CameraSnapshot{true, true, false} << u"Ready"_s;
}

void tst_CameraAndAirDrop::status()
{
    QFETCH(CameraSnapshot, snapshot);
    QFETCH(QString, status);
    QCOMPARE(snapshot.status(), status);
}

void tst_CameraAndAirDrop::snapshotFollowsTheVideoInputs()
{
    CameraService without(std::make_unique<FakeCameraDevices>(false));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(without.snapshot(), (CameraSnapshot{false, false, false}));
    QCOMPARE(without.snapshot().status(), u"No camera detected"_s);

    CameraService with(std::make_unique<FakeCameraDevices>(true));
    QVERIFY(with.requestAccess());
    QCOMPARE(with.snapshot(), (CameraSnapshot{true, true, false}));
    QCOMPARE(with.snapshot().status(), u"Ready"_s);
}

void tst_CameraAndAirDrop::machineWithoutCamera()
{
    // Device nodes are listed only with the System filter. With such a node present the result
    // would depend on the hardware, so the test skips.
    if (!QDir(u"/dev"_s).entryList({u"video*"_s}, QDir::System).isEmpty())
        QSKIP("this machine has video devices");
    CameraService service;
    QCOMPARE(service.snapshot().status(), u"No camera detected"_s);
}

void tst_CameraAndAirDrop::airDropSendsNothing()
{
    // The file really exists, so a refused send can't be blamed on a missing path.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"photo.png"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();

    int finished = 0;
    QVERIFY(!AirDropService::isAvailable());
    QVERIFY(!AirDropService::send({QUrl::fromLocalFile(path)}, [&] { ++finished; }));
    QVERIFY(!AirDropService::send({}, [&] { ++finished; }));
    // Lets a callback that was queued rather than called directly run before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(finished, 0);
    QCOMPARE(AirDropService::unavailableMessage(), u"AirDrop is not available on this system"_s);
}

} // namespace CameraAndAirDropTest

QTEST_MAIN(CameraAndAirDropTest::tst_CameraAndAirDrop)
#include "tst_CameraAndAirDrop.moc"
