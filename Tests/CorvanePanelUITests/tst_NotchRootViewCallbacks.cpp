/*
 * Checks that signals emitted on the panel's root view reach the controller and, through it, the
 * model. A test builds a fake model, a fake screen source and a panel, emits a signal by its
 * signature, and reads the outcome from the controller or the model. Frames are mostly polled for,
 * since they may settle after the call has returned.
 */
#include "TestPanel.h"

#include "CorvanePanelUI/State/NotchPanelState.h"

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

namespace NotchRootViewCallbacksTest {

namespace {

struct CallbackPanel : TestPanel {
    using TestPanel::TestPanel;

    // The root view's callbacks, as the view calls them.
    void call(const char *signal, QGenericArgument argument = QGenericArgument())
    {
        // invokeMethod below goes by the bare name, so the full signature is looked up first:
        // "pullChanged(double)" has to exist as written before it is cut to "pullChanged". A
        // failed check returns from this helper alone, and the calling test goes on.
        QVERIFY2(controller.rootView()->metaObject()->indexOfSignal(
                     QMetaObject::normalizedSignature(signal).constData()) >= 0,
                 signal);
        const QByteArray name = QByteArray(signal).left(QByteArray(signal).indexOf('('));
        QVERIFY(QMetaObject::invokeMethod(controller.rootView(), name.constData(), argument));
    }
};

} // namespace

/// The panel's root view reaches its controller only through its six callbacks; each does
/// what the controller is asked.
class tst_NotchRootViewCallbacks : public QObject
{
    Q_OBJECT

public:
    // Qt Test's main calls initMain before it creates the application, early enough for Qt Quick
    // to read its backend from the environment.
    static void initMain() { qputenv("QT_QUICK_BACKEND", "software"); }

private slots:
    void expandAndCollapseGoThroughTheModel();
    void aPanelOfOneScreenKeepsItsOwnFlag();
    void pullGrowsTheWindow();
    void hoverAndDashboard();
    void pdfOpenedExpandsACompactPanel();
};

void tst_NotchRootViewCallbacks::expandAndCollapseGoThroughTheModel()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    CallbackPanel panel(model, source);

    panel.call("expandRequested()");
    QVERIFY(model.expanded);
    QTRY_COMPARE(panel.controller.panelFrame(), expandedFrame);
    QVERIFY(panel.controller.panelState().isExpanded());

    panel.call("collapseRequested()");
    QVERIFY(!model.expanded);
    QTRY_VERIFY(!panel.controller.panelState().isExpanded());
}

void tst_NotchRootViewCallbacks::aPanelOfOneScreenKeepsItsOwnFlag()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    // With the pointer on another screen: the model mirrors only the panel under the pointer.
    source.pointer = QPointF(-400, 300);
    CallbackPanel panel(model, source, 0);
    panel.call("expandRequested()");
    // The model's flag stays false while the controller's own state is expanded, so the two must
    // not be treated as one.
    QVERIFY(!model.expanded);
    QVERIFY(panel.controller.panelState().isExpanded());
    QTRY_COMPARE(panel.controller.panelFrame(), expandedFrame);
}

void tst_NotchRootViewCallbacks::pullGrowsTheWindow()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    CallbackPanel panel(model, source);
    panel.call("pullChanged(double)", Q_ARG(double, 30));
    // A pull of 30 moves one y edge of the frame by -30 and leaves the other, so the height grows
    // by 30 and the width stays.
    QTRY_COMPARE(panel.controller.panelFrame(), compactFrame.adjusted(0, -30, 0, 0));
    panel.call("pullChanged(double)", Q_ARG(double, 0));
    // The shrink may still be waiting or be done already, so both pass here. Advancing the panel's
    // clock lets a waiting shrink run, and the compare after it needs no polling.
    QTRY_VERIFY(panel.controller.pendingShrinkTarget() || panel.controller.panelFrame() == compactFrame);
    panel.clock.advance(1);
    QCOMPARE(panel.controller.panelFrame(), compactFrame);
}

void tst_NotchRootViewCallbacks::hoverAndDashboard()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    CallbackPanel panel(model, source);
    panel.call("hoverChanged(bool)", Q_ARG(bool, true));
    QVERIFY(panel.controller.isHovering());
    panel.call("hoverChanged(bool)", Q_ARG(bool, false));
    QVERIFY(!panel.controller.isHovering());
    panel.call("openDashboardRequested()");
    QCOMPARE(model.dashboardOpens, 1);
}

void tst_NotchRootViewCallbacks::pdfOpenedExpandsACompactPanel()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    CallbackPanel panel(model, source);
    panel.call("pdfDocumentOpened()");
    QVERIFY(model.expanded);
    QTRY_COMPARE(panel.controller.panelFrame(), expandedFrame);
    panel.call("pdfDocumentOpened()"); // expanded: laid out again, still expanded
    QVERIFY(model.expanded);
}

} // namespace NotchRootViewCallbacksTest

QTEST_MAIN(NotchRootViewCallbacksTest::tst_NotchRootViewCallbacks)
#include "tst_NotchRootViewCallbacks.moc"
