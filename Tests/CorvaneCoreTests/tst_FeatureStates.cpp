#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

// The feature states the views read stay equal to the model both ways, and their actions are
// carried out by the model, on a real model over fakes.
class tst_FeatureStates : public QObject
{
    Q_OBJECT

private slots:
    void startsFromTheModelsValues()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) {
            factory.defaults().set(u"focusDuration"_s, 600.0);
            factory.defaults().set(u"focusEndsAtPrayer"_s, true);
        });
        const FocusTimerState *focus = test.model->features()->focusTimer();
        QCOMPARE(focus->focusDuration(), 600.0);
        QVERIFY(focus->focusEndsAtPrayer());
        QVERIFY(!focus->focusEnd());
    }

    void aModelChangeReachesTheFeatureOnce()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        FocusTimerState *focus = model.features()->focusTimer();
        QSignalSpy featureChanged(focus, &FocusTimerState::focusDurationChanged);
        QSignalSpy modelChanged(&model, &AppModelState::focusDurationChanged);

        model.setFocusDuration(900);

        QCOMPARE(focus->focusDuration(), 900.0);
        QCOMPARE(featureChanged.count(), 1);
        // The copy is not written back, so the model notified once.
        QCOMPARE(modelChanged.count(), 1);
    }

    void aWriteFromAViewGoesThroughTheModel()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        FocusTimerState *focus = model.features()->focusTimer();

        focus->setFocusEndsAtPrayer(true);

        QVERIFY(model.focusEndsAtPrayer());
        // The model's own setter ran: the setting is stored.
        QCOMPARE(model.defaults().value(u"focusEndsAtPrayer"_s), QVariant(true));
    }

    void actionsAreCarriedOutByTheModel()
    {
        ModelUnderTest test;
        test.settleAndForget();
        AppModel &model = *test.model;
        FocusTimerState *focus = model.features()->focusTimer();

        focus->startFocus(25);
        QVERIFY(test.operations.contains(u"startFocus"_s));
        QVERIFY(model.focusEnd());
        QCOMPARE(focus->focusEnd(), model.focusEnd());
        QCOMPARE(focus->focusDuration(), 1500.0);

        focus->toggleFocus();
        QVERIFY(!model.focusEnd());
        QVERIFY(!focus->focusEnd());

        QSignalSpy dashboard(&model, &AppModel::dashboardRequested);
        focus->openDashboardPage(u"Settings"_s);
        QCOMPARE(dashboard.count(), 1);
        QCOMPARE(model.dashboardSection(), DashboardSection::settings);
        // An unknown page opens nothing.
        focus->openDashboardPage(u"Nowhere"_s);
        QCOMPARE(dashboard.count(), 1);
    }

    void aFeatureStandsWithoutTheModel()
    {
        // What a view's test does: make the feature, set it, watch its requests.
        FocusTimerState focus;
        QSignalSpy started(&focus, &FocusTimerState::startFocusRequested);
        focus.setFocusDuration(60);
        focus.startFocus(5);
        QCOMPARE(focus.focusDuration(), 60.0);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first().first().toDouble(), 5.0);
    }
};

QTEST_MAIN(tst_FeatureStates)
#include "tst_FeatureStates.moc"
