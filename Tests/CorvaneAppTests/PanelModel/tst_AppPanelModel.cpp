#include "PanelOnModel.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

/// The application's panel adapter as a whole, on a model on fakes and the real controller:
/// the panel follows the model's hover and dismissal settings and its focused fields, and
/// every expansion and collapse goes through the model.
class tst_AppPanelModel : public QObject
{
    Q_OBJECT

private slots:
    void theModelsSettingsReachThePanel_data();
    void theModelsSettingsReachThePanel();
    void collapsingClosesTheEnlargedCameraPreview_data();
    void collapsingClosesTheEnlargedCameraPreview();
};

void tst_AppPanelModel::theModelsSettingsReachThePanel_data()
{
    QTest::addColumn<ModelChange>("change");
    // The pointer resting on the compact panel opens it.
    QTest::addColumn<bool>("opensOnHover");
    // Still open one second after the pointer left.
    QTest::addColumn<bool>("openAfterOneSecond");
    // Still open after one Escape.
    QTest::addColumn<bool>("openAfterEscape");

    const auto none = [](AppModel &) {};
    QTest::newRow("the model's own values") << ModelChange(none) << true << false << false;
    QTest::newRow("expand on hover off")
        << ModelChange([](AppModel &m) { m.setExpandOnHover(false); }) << false << false << false;
    QTest::newRow("collapse delay of 1.5 s")
        << ModelChange([](AppModel &m) { m.setCollapseDelay(1.5); }) << true << true << false;
    QTest::newRow("a view holds the panel open")
        << ModelChange([](AppModel &m) { m.setSuppressAutoDismiss(true); }) << true << true
        << true;
    QTest::newRow("the deck is being edited")
        << ModelChange([](AppModel &m) { m.setLayoutEditing(true); }) << true << true << true;
    // Escape releases the field first; the panel stays open.
    QTest::newRow("dictionary field focused")
        << ModelChange([](AppModel &m) { m.setDictionaryFieldFocused(true); }) << true << true
        << true;
    QTest::newRow("developer-tools field focused")
        << ModelChange([](AppModel &m) { m.setDevToolsFieldFocused(true); }) << true << true
        << true;
}

void tst_AppPanelModel::theModelsSettingsReachThePanel()
{
    QFETCH(ModelChange, change);
    QFETCH(bool, opensOnHover);
    QFETCH(bool, openAfterOneSecond);
    QFETCH(bool, openAfterEscape);

    PanelOnModel panel;
    change(panel.model);

    panel.controller.handleHover(true);
    QCOMPARE(panel.expanded(), opensOnHover);
    QCOMPARE(panel.model.isExpanded(), opensOnHover);

    panel.controller.setExpanded(true);
    panel.controller.handleHover(false);
    panel.factory->manualClock.advance(1.0);
    QCOMPARE(panel.expanded(), openAfterOneSecond);

    panel.controller.setExpanded(true);
    panel.controller.handleEscape();
    QCOMPARE(panel.expanded(), openAfterEscape);
    // A focused field is given up by the first Escape.
    QVERIFY(!panel.model.dictionaryFieldFocused());
    QVERIFY(!panel.model.devToolsFieldFocused());
}

void tst_AppPanelModel::collapsingClosesTheEnlargedCameraPreview_data()
{
    QTest::addColumn<PanelStep>("collapse");

    QTest::newRow("Escape") << PanelStep(
        [](PanelOnModel &panel) { panel.controller.handleEscape(); });
    QTest::newRow("the view's collapse") << PanelStep(
        [](PanelOnModel &panel) { panel.controller.collapseFromView(); });
    QTest::newRow("a click outside") << PanelStep(
        [](PanelOnModel &panel) { panel.controller.dismissIfOutside(); });
    QTest::newRow("the pointer left") << PanelStep([](PanelOnModel &panel) {
        panel.controller.handleHover(true);
        panel.controller.handleHover(false);
        panel.factory->manualClock.advance(1.0);
    });
    QTest::newRow("an expand command toggling") << PanelStep(
        [](PanelOnModel &panel) { panel.controller.applyExpandCommand(std::nullopt); });
}

void tst_AppPanelModel::collapsingClosesTheEnlargedCameraPreview()
{
    QFETCH(PanelStep, collapse);

    PanelOnModel panel;
    panel.controller.setExpanded(true);
    QVERIFY(panel.model.isExpanded());
    panel.model.setCameraPreviewExpanded(true);
    const int changesBefore = panel.layoutChanges;

    collapse(panel);

    QVERIFY(!panel.expanded());
    QVERIFY(!panel.model.isExpanded());
    QVERIFY(!panel.model.cameraPreviewExpanded());
    // The model announced the change, so every panel lays out again.
    QVERIFY(panel.layoutChanges > changesBefore);
}

QTEST_MAIN(tst_AppPanelModel)
#include "tst_AppPanelModel.moc"
