#include "ModelUnderTest.h"

#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ModuleEditorActionsTest {

// What the module editor's sections ask of the model, through the features the sections are
// handed, on a real model over fakes.
class tst_ModuleEditorActions : public QObject
{
    Q_OBJECT

private slots:
    void aPendingEditorIsTakenOnce()
    {
        ModelUnderTest test;
        AbstractAppModel &model = *test.model;
        DeckLayoutFeature *deck = model.features()->deckLayout();
        model.dashboardNavigation()->openModuleSettings(ModuleID::notes);
        QCOMPARE(deck->state()->pendingModuleEditor(), std::optional<ModuleID>(ModuleID::notes));

        // What the Extensions page does before it shows the sheet.
        deck->clearPendingModuleEditor();

        QVERIFY(!model.deckLayout()->state()->pendingModuleEditor());
    }
};

} // namespace ModuleEditorActionsTest

QTEST_MAIN(ModuleEditorActionsTest::tst_ModuleEditorActions)
#include "tst_ModuleEditorActions.moc"
