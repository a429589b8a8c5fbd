#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ModuleEditorActionsTest {

// What the module editor's sections ask of the model, through the feature states the sections
// are handed, on a real model over fakes.
class tst_ModuleEditorActions : public QObject
{
    Q_OBJECT

private slots:
    void focusLength_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("keepsRunning");
        QTest::newRow("the length it has: the period runs on") << 1500.0 << 25.0 << 1500.0 << true;
        QTest::newRow("past 90 minutes clamps to the 90 it has") << 5400.0 << 120.0 << 5400.0 << true;
        QTest::newRow("under a minute clamps to the minute it has") << 60.0 << 0.5 << 60.0 << true;
        QTest::newRow("30 minutes ends the period") << 1500.0 << 30.0 << 1800.0 << false;
        QTest::newRow("under a minute is one minute") << 1500.0 << 0.5 << 60.0 << false;
        QTest::newRow("past 90 minutes is 90") << 1500.0 << 120.0 << 5400.0 << false;
    }

    void focusLength()
    {
        QFETCH(double, start);
        QFETCH(double, minutes);
        QFETCH(double, seconds);
        QFETCH(bool, keepsRunning);
        ModelUnderTest test;
        AppModel &model = *test.model;
        model.storeFocusDuration(start);
        FocusEditorState *focus = model.features()->focusEditor();
        focus->toggleFocus();
        QVERIFY(model.focusEnd());

        focus->setFocusLength(minutes);

        QCOMPARE(model.focusDuration(), seconds);
        QCOMPARE(focus->focusDuration(), seconds);
        QCOMPARE(model.focusEnd().has_value(), keepsRunning);
        QCOMPARE(focus->focusEnd().has_value(), keepsRunning);
        if (!keepsRunning)
            QCOMPARE(model.defaults().value(u"focusDuration"_s), QVariant(seconds));
    }

    void aPendingEditorIsTakenOnce()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        ModuleEditorState *editor = model.features()->moduleEditor();
        model.openModuleSettings(ModuleID::notes);
        QCOMPARE(editor->pendingModuleEditor(), std::optional<ModuleID>(ModuleID::notes));

        // What the Extensions page does before it shows the sheet.
        editor->setPendingModuleEditor(std::nullopt);

        QVERIFY(!model.pendingModuleEditor());
    }
};

} // namespace ModuleEditorActionsTest

QTEST_MAIN(ModuleEditorActionsTest::tst_ModuleEditorActions)
#include "tst_ModuleEditorActions.moc"
