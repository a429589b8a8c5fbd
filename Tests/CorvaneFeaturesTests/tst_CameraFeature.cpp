#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/Camera/CameraFeature.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CameraFeatureTest {

namespace {

/// The feature on the manual clock, its question for access counted; what it told its owner in
/// order, as "begin", "refresh", "end" and "privacy <anchor>".
struct CameraFlow {
    FeatureTestContext context;
    int asked = 0;
    QStringList told;
    std::unique_ptr<CameraFeature> feature;

    CameraFlow()
    {
        feature = std::make_unique<CameraFeature>(context.context(), [this] {
            ++asked;
            told.append(u"ask"_s);
            return true;
        });
        QObject::connect(&context.requests, &FeatureRequests::permissionRequestWillBegin, [this] { told.append(u"begin"_s); });
        QObject::connect(feature.get(), &CameraFeature::refreshRequested, [this] { told.append(u"refresh"_s); });
        QObject::connect(&context.requests, &FeatureRequests::permissionRequestDidEnd, [this] { told.append(u"end"_s); });
        QObject::connect(&context.requests, &FeatureRequests::privacySettingsRequested,
                         [this](const QString &anchor) { told.append(u"privacy "_s + anchor); });
    }
};

} // namespace

/// The camera on its feature: the question for access waits for the windows to make way, then
/// asks, has the reading taken again and ends the question; a feature gone before the wait is
/// over asks nothing; readings are shown as handed in; the views cannot write the state.
class tst_CameraFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accessIsAskedAfterTheWindowsMadeWay()
    {
        CameraFlow f;
        f.feature->requestCameraAccess();
        AsyncTestSupport::settle();
        QCOMPARE(f.told, QStringList{u"begin"_s});
        QVERIFY(f.context.traced.contains(u"requestCameraAccess"_s));

        f.context.clock.advance(CameraFeature::promptDelay);
        QTRY_COMPARE(f.told, (QStringList{u"begin"_s, u"ask"_s, u"refresh"_s, u"end"_s}));
        QCOMPARE(f.asked, 1);
    }

    void aFeatureGoneDuringTheWaitAsksNothing()
    {
        CameraFlow f;
        f.feature->requestCameraAccess();
        AsyncTestSupport::settle();
        f.feature.reset();
        f.context.clock.advance(CameraFeature::promptDelay);
        AsyncTestSupport::settle();
        QCOMPARE(f.asked, 0);
        QCOMPARE(f.told, QStringList{u"begin"_s});
    }

    void readingsAndPrivacySettings()
    {
        CameraFlow f;
        QCOMPARE(f.feature->state()->camera(), CameraSnapshot{});
        const CameraSnapshot ready{.available = true, .authorized = true, .inUse = false};
        QSignalSpy changed(f.feature->state(), &CameraState::cameraChanged);
        f.feature->showCamera(ready);
        f.feature->showCamera(ready);
        QCOMPARE(f.feature->state()->camera(), ready);
        QCOMPARE(changed.count(), 1);

        f.feature->openPrivacySettings(u"Privacy_Camera"_s);
        QCOMPARE(f.told, QStringList{u"privacy Privacy_Camera"_s});
    }

    void viewsCannotWriteTheState()
    {
        CameraFlow f;
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "CameraState", "state.camera = state.camera");
    }
};

} // namespace CameraFeatureTest

QTEST_MAIN(CameraFeatureTest::tst_CameraFeature)
#include "tst_CameraFeature.moc"
