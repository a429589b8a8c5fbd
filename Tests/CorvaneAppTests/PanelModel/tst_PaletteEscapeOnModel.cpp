#include "PanelOnModel.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PaletteEscapeOnModelTest {

namespace {

/// Where the pointer rests: on the top of the panel, or far below it (the panel's coordinates,
/// y up, on the 1512 × 982 screen).
const QPointF onThePanel(756, 950);
const QPointF farAway(100, 100);

} // namespace

/// The search palette opened by its shortcut and closed with Escape, on the real panel
/// controller over the model, wired as the application's delegate wires them: the panel goes
/// back to what it was before the palette, as the pointer now leaves it.
class tst_PaletteEscapeOnModel : public QObject
{
    Q_OBJECT

private slots:
    void escapeGivesBackThePanelBeforeThePalette_data();
    void escapeGivesBackThePanelBeforeThePalette();
};

void tst_PaletteEscapeOnModel::escapeGivesBackThePanelBeforeThePalette_data()
{
    QTest::addColumn<bool>("hoveredOpen");
    QTest::addColumn<QPointF>("pointerAtClose");
    QTest::addColumn<bool>("expandedAfter");

    QTest::newRow("opened over the compact notch") << false << farAway << false;
    QTest::newRow("opened over the hovered deck, the pointer gone since") << true << farAway << false;
    QTest::newRow("opened over the hovered deck, the pointer still on it") << true << onThePanel << true;
}

void tst_PaletteEscapeOnModel::escapeGivesBackThePanelBeforeThePalette()
{
    QFETCH(bool, hoveredOpen);
    QFETCH(QPointF, pointerAtClose);
    QFETCH(bool, expandedAfter);

    PanelOnModel panel;
    NotchPanelController &controller = panel.controller;
    panel.shell.setOnSearchOpen([&controller] { controller.presentSearch(); });
    panel.shell.setOnSearchClose([&controller] { controller.dismissSearch(); });
    QQuickWindow &window = controller.panel();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    if (hoveredOpen) {
        panel.screens.pointer = onThePanel;
        controller.handleHover(true);
        QVERIFY(panel.expanded());
    }

    // The shortcut opens the palette; the pointer goes where it will.
    panel.shell.toggleSearch();
    QVERIFY(controller.panelState().searchPresented());
    QQuickItem *field = nullptr;
    QTRY_VERIFY((field = findItemNamed(controller.rootView(), u"paletteSearchField"_s)));
    panel.screens.pointer = pointerAtClose;
    controller.handleHover(pointerAtClose == onThePanel);

    // Typed text first: the first Escape clears it, the second closes the palette.
    window.requestActivate();
    QTRY_VERIFY(field->hasActiveFocus());
    for (const char key : {'w', 'e', 'a'})
        QTest::keyClick(&window, key);
    QTRY_COMPARE(field->property("text").toString(), u"wea"_s);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_COMPARE(field->property("text").toString(), QString());
    QVERIFY(controller.panelState().searchPresented());
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_VERIFY(!controller.panelState().searchPresented());
    QVERIFY(!panel.model.panelPresentation()->state()->searchPresented());

    // A collapse follows the model's delay, as when the pointer leaves.
    panel.factory->manualClock.advance(panel.model.panelBehavior()->state()->collapseDelay() + 0.5);
    QCOMPARE(panel.expanded(), expandedAfter);
    QCOMPARE(panel.model.panelPresentation()->state()->isExpanded(), expandedAfter);
}

} // namespace PaletteEscapeOnModelTest

QTEST_MAIN(PaletteEscapeOnModelTest::tst_PaletteEscapeOnModel)
#include "tst_PaletteEscapeOnModel.moc"
