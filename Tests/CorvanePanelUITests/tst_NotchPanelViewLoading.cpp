#include "TestPanel.h"

#include "CorvanePanelUI/Root/NotchContentChoice.h"
#include "CorvanePanelUI/State/NotchPanelState.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace NotchPanelViewLoadingTest {

/// What the notch loads before its first frame: the compact view's types only. The expanded
/// panel's views (the deck and most of the panel's views) load in the background once the
/// notch has drawn, and the expansion shows them.
class tst_NotchPanelViewLoading : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QUICK_BACKEND", "software"); }

private slots:
    void theExpandedViewsLoadAfterTheFirstFrame();
};

namespace {

/// Whether the engine already holds the compiled file: an asynchronous component of a loaded
/// file is ready at once, of one not yet loaded it is still loading.
bool loaded(QQmlEngine &engine, const QUrl &file)
{
    QQmlComponent probe(&engine, file, QQmlComponent::Asynchronous);
    return probe.isReady();
}

} // namespace

void tst_NotchPanelViewLoading::theExpandedViewsLoadAfterTheFirstFrame()
{
    FakePanelModel model;
    FakeScreenSource source;
    source.list = {plainScreen(laptop)};
    TestPanel panel(model, source);
    QQuickItem *root = panel.controller.rootView();
    QQmlEngine *engine = qmlEngine(root);
    QVERIFY(engine);
    const QUrl expanded = root->property("expandedViewFile").toUrl();
    QVERIFY(expanded.isValid());

    // Made and laid out, nothing drawn yet: only the compact view's types are there.
    QCOMPARE(NotchContent::Kind(root->findChild<QObject *>(u"contentLoader"_s)->property("kind").toInt()), NotchContent::Kind::Compact);
    QVERIFY(!loaded(*engine, expanded));

    // Once drawn, the expanded views load in the background.
    panel.controller.panel().show();
    QTRY_VERIFY_WITH_TIMEOUT(loaded(*engine, expanded), 20000);

    // And the expansion shows them, with the deck's state handed over.
    QVERIFY(QMetaObject::invokeMethod(root, "expandRequested"));
    QTRY_VERIFY(panel.controller.panelState().isExpanded());
    QObject *content = nullptr;
    QTRY_VERIFY((content = root->findChild<QObject *>(u"contentLoader"_s)->property("item").value<QObject *>()));
    QVERIFY(QString::fromLatin1(content->metaObject()->className()).startsWith(u"ExpandedNotchView"_s));
    QVERIFY(content->property("features").value<QObject *>());
}

} // namespace NotchPanelViewLoadingTest

QTEST_MAIN(NotchPanelViewLoadingTest::tst_NotchPanelViewLoading)
#include "tst_NotchPanelViewLoading.moc"
