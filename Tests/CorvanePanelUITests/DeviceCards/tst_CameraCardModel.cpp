/*
 * Feeds camera readings and the wish for a preview to a CameraCardModel and compares the picture,
 * texts and controls that come out. The table-driven case takes a fresh state and model for each
 * row, with the reading already in the state when the model is attached. The other two cover a
 * model with no state and a model whose state changes after it was attached. No card is drawn: the
 * model is asked directly.
 */
#include "CorvanePanelUI/Cards/Camera/CameraCardModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CameraCardModelTest {

/// The camera mirror card's states and controls for every reading, with and without the
/// preview wanted, as the card's model works them out from the camera feature's state.
class tst_CameraCardModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void states_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("authorized");
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<CameraCardModel::Picture>("picture");
        QTest::addColumn<CameraCardModel::Control>("control");
        QTest::addColumn<CameraCardModel::StripAction>("strip");
        QTest::addColumn<QString>("stripName");
        using M = CameraCardModel;
        QTest::newRow("no camera") << false << false << false << false << u"NO CAMERA"_s << M::NoCamera << M::NoControl
                                   << M::PulseOnly << u"No camera detected"_s;
        // Access is granted and the preview wanted, yet the result equals the row above: a missing
        // camera outweighs both.
        QTest::newRow("no camera, preview wanted") << false << true << false << true << u"NO CAMERA"_s << M::NoCamera
                                                   << M::NoControl << M::PulseOnly << u"No camera detected"_s;
        // The wish for a preview does not get past missing access: the picture is Blocked, not
        // Live, and both the control and the strip ask for permission.
        QTest::newRow("blocked, preview wanted") << true << false << false << true << u"BLOCKED"_s << M::Blocked
                                                 << M::AllowAccess << M::RequestAccess << u"Permission needed"_s;
        QTest::newRow("ready") << true << true << false << false << u"READY"_s << M::Idle << M::Start << M::StartMirror
                               << u"Ready"_s;
        QTest::newRow("live") << true << true << false << true << u"LIVE"_s << M::Live << M::Stop << M::StartMirror
                              << u"Live mirror preview"_s;
        // Use by another program changes the strip's name alone, "In use" for "Ready"; the badge,
        // picture and controls match the "ready" row.
        QTest::newRow("in use elsewhere is still ready") << true << true << true << false << u"READY"_s << M::Idle
                                                         << M::Start << M::StartMirror << u"In use"_s;
    }
    void states()
    {
        QFETCH(bool, available);
        QFETCH(bool, authorized);
        QFETCH(bool, inUse);
        QFETCH(bool, preview);
        CameraState state;
        state.setCamera(CameraSnapshot{.available = available, .authorized = authorized, .inUse = inUse});
        CameraCardModel model;
        model.setState(&state);
        model.setPreview(preview);
        // QTEST compares with the current row's column of the given name, which is why the five
        // expected values are not fetched above.
        QTEST(model.statusText(), "badge");
        QTEST(model.picture(), "picture");
        QTEST(model.control(), "control");
        QTEST(model.stripAction(), "strip");
        QTEST(model.stripName(), "stripName");
        // `inUse` is left out on purpose: a camera that is busy elsewhere still counts as ready.
        QCOMPARE(model.ready(), available && authorized);
        QCOMPARE(model.live(), preview && available && authorized);
        QCOMPARE(model.expandedName(), u"Mirror preview, "_s + model.status());
    }

    void withoutAStateThereIsNoCamera()
    {
        CameraCardModel model;
        model.setPreview(true);
        QCOMPARE(model.picture(), CameraCardModel::NoCamera);
        QCOMPARE(model.statusText(), u"NO CAMERA"_s);
    }

    void followsTheReading()
    {
        CameraState state;
        CameraCardModel model;
        model.setState(&state);
        model.setPreview(true);
        // The spy starts after the state and the preview are set, so the signals of that
        // preparation are not counted.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        state.setCamera(CameraSnapshot{.available = true, .authorized = true});
        QCOMPARE(model.picture(), CameraCardModel::Live);
        // The strip action is StartMirror for both Live and Idle in the table above; the hint is
        // what tells the two apart.
        QCOMPARE(model.stripHint(), u"Expands the mirror"_s);
        model.setPreview(false);
        QCOMPARE(model.picture(), CameraCardModel::Idle);
        QCOMPARE(model.stripHint(), u"Starts the mirror preview"_s);
        // One signal for the new reading and one for switching the preview off. A second signal
        // for either step would fail here.
        QCOMPARE(changed.count(), 2);
    }
};

} // namespace CameraCardModelTest

QTEST_MAIN(CameraCardModelTest::tst_CameraCardModel)
#include "tst_CameraCardModel.moc"
