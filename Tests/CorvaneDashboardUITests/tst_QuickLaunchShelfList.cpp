/*
 * Builds the shelf list and the editor section from their QML resources against a fixture feature,
 * then checks what they show and what their buttons send back. initTestCase first points the XDG
 * variables at a private folder with one desktop entry, so one of the two identifiers pinned in
 * the first test resolves and the other does not. Controls are found by objectName in the item
 * tree, and clicks are invoked as signals instead of mouse events, so renaming an item in the QML
 * breaks these tests. What the feature did is read from the fixture's called signal through a spy.
 */
#include "QuickLaunchFeatureFixture.h"

#include "CorvaneDashboardUI/Editors/ModuleEditorDrafts.h"
#include "CorvaneSharedUI/Colors/Appearance.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace QuickLaunchShelfListTest {

namespace {

const QUrl shelfListUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Editors/QuickLaunch/QuickLaunchShelfList.qml"_s);

/// The items below `item` on screen named `name`, in drawing order.
QList<QQuickItem *> itemsNamed(QQuickItem *item, const QString &name)
{
    // Follows childItems(), the visual tree, because items made by a view need not be QObject
    // children of it. A match is added before its own descendants and the walk goes on beneath it;
    // `item` itself is never tested and must not be null.
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found.append(itemsNamed(child, name));
    }
    return found;
}

/// The detail line under each row's name, by the row's identifier.
QHash<QString, QQuickItem *> detailsByApp(QQuickItem *list)
{
    QHash<QString, QQuickItem *> details;
    for (QQuickItem *row : itemsNamed(list, u"shelfRow"_s)) {
        const QList<QQuickItem *> detail = itemsNamed(row, u"appDetail"_s);
        // A row without a detail line is stored as a null pointer, so it still counts in the size
        // and callers check the pointer. Two rows with one identifier would collapse into a single
        // entry.
        details.insert(row->property("bundleID").toString(), detail.value(0));
    }
    return details;
}

/// What the fixture was told, from the spy's first arguments.
QStringList told(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &call : spy)
        texts.append(call.at(0).toString());
    return texts;
}

} // namespace

// The quick-launch shelf list over the quick-launch feature, its applications found, or not, in
// the desktop's entries of a private data folder.
class tst_QuickLaunchShelfList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        const QString applications = m_data.filePath(u"share/applications"_s);
        QVERIFY(QDir().mkpath(applications));
        // The file name without its .desktop suffix is the identifier that the pins below use.
        QFile entry(applications + u"/org.example.Editor.desktop"_s);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Editor\nExec=true\nIcon=org.example.Editor\n");
        // Closing flushes the entry to disk before any lookup reads it.
        entry.close();
        // Both variables are replaced, since user entries would otherwise still be searched beside
        // the shared ones. The home folder is never created, and the applications folder is found
        // beneath the second path.
        qputenv("XDG_DATA_HOME", m_data.filePath(u"home"_s).toUtf8());
        qputenv("XDG_DATA_DIRS", m_data.filePath(u"share"_s).toUtf8());
    }

    void rowsTellInstalledFromGone()
    {
        // Declared before the engine and the created item, so it is destroyed after them and the
        // feature outlives every binding that reads it.
        QuickLaunchFeatureFixture fixture({}, nullptr);
        QuickLaunchState &state = *fixture.state();
        state.setQuickLaunchApps({{u"Editor"_s, u"org.example.Editor"_s}, {u"Old Tool"_s, u"org.example.Gone"_s}});
        QQmlEngine engine;
        QQmlComponent component(&engine, shelfListUrl);
        std::unique_ptr<QObject> made(
            component.createWithInitialProperties({{u"quickLaunch"_s, QVariant::fromValue(fixture.feature())}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *list = qobject_cast<QQuickItem *>(made.get());

        // Keyed by identifier so that the checks do not depend on row order.
        QHash<QString, QQuickItem *> details = detailsByApp(list);
        QCOMPARE(details.size(), 2);
        QQuickItem *installed = details.value(u"org.example.Editor"_s);
        QQuickItem *gone = details.value(u"org.example.Gone"_s);
        QVERIFY(installed && gone);
        QCOMPARE(installed->property("text").toString(), u"org.example.Editor"_s);
        QCOMPARE(gone->property("text").toString(), u"Not installed"_s);
        const QColor orange = gone->property("color").value<QColor>();
        // Either variant of the orange is accepted, so the result does not hinge on which one the
        // list picked.
        QVERIFY(orange == Appearance::systemColor(u"orange"_s, false) || orange == Appearance::systemColor(u"orange"_s, true));
        QVERIFY(installed->property("color").value<QColor>() != gone->property("color").value<QColor>());

        // Drawn: the orange note is on screen, beside the installed application's identifier.
        QQuickWindow window;
        window.resize(420, 120);
        window.setColor(Qt::white);
        // This sets only the visual parent; the item is still owned by `made`.
        list->setParentItem(window.contentItem());
        list->setWidth(400);
        window.show();
        // A window that is not yet exposed may have nothing rendered to grab.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage picture = window.grabWindow();
        // The grab is in device pixels: at a ratio of 2 the picture is 840 by 240.
        QCOMPARE(picture.size(), QSize(420, 120) * window.devicePixelRatio());
        picture.save(u"/tmp/corvane-quicklaunch.png"_s);
        bool orangeSeen = false;
        for (int y = 0; y < picture.height() && !orangeSeen; ++y) {
            for (int x = 0; x < picture.width() && !orangeSeen; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Ranges are used because glyph edges blend with the white background. A pixel of
                // (255, 149, 0) passes, while white fails on both green and blue. One match ends
                // both loops.
                orangeSeen = pixel.red() > 200 && pixel.green() > 90 && pixel.green() < 190 && pixel.blue() < 80;
            }
        }
        QVERIFY(orangeSeen);
        // The window goes out of scope before `made` does, so the list is detached first; the
        // clicks below need no window.
        list->setParentItem(nullptr);

        // Opening and unpinning go to the feature by the row's identifier: the gone application
        // is not started and says so; an unpinned one leaves the list, the others keep their order.
        QSignalSpy called(&fixture, &FeatureFixture::called);
        const QList<QQuickItem *> openButtons = itemsNamed(list, u"openApp"_s);
        QCOMPARE(openButtons.size(), 2);
        for (QQuickItem *button : openButtons)
            QMetaObject::invokeMethod(button, "clicked");
        // Each click reports the request and then its outcome, so the four texts also prove that
        // the rows follow the pinning order, with Editor first.
        QCOMPARE(told(called), (QStringList{u"launchQuickLaunch"_s, u"started org.example.Editor"_s, u"launchQuickLaunch"_s,
                                            u"message That app is no longer installed."_s}));
        // The first remove button belongs to Editor, the first pin. The state is compared at once,
        // while the rows are polled because their items may go only when events are processed.
        QMetaObject::invokeMethod(itemsNamed(list, u"removeApp"_s).value(0), "clicked");
        QCOMPARE(state.quickLaunchApps(), (QList<QuickLaunchApp>{{u"Old Tool"_s, u"org.example.Gone"_s}}));
        QTRY_COMPARE(detailsByApp(list).size(), 1);
        QVERIFY(detailsByApp(list).contains(u"org.example.Gone"_s));
        // The button is looked up again, since the one clicked before belonged to the removed row.
        QMetaObject::invokeMethod(itemsNamed(list, u"removeApp"_s).value(0), "clicked");
        QTRY_COMPARE(detailsByApp(list).size(), 0);
        const QJsonDocument stored = QJsonDocument::fromJson(fixture.stored(u"quickLaunchApps"_s).toByteArray());
        // An emptied list has to be stored as an empty array. Missing or unparsable bytes give a
        // null document, for which isArray() is false.
        QVERIFY(stored.isArray() && stored.array().isEmpty());
    }

    // "Add application…" asks the model for a desktop entry while a place is free.
    void addApplicationWhileAPlaceIsFree_data()
    {
        // The two rows sit on either side of the limit: with three pins a fourth fits, with four
        // the button is disabled.
        QTest::addColumn<int>("pinned");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("three of four") << 3 << true;
        QTest::newRow("four of four") << 4 << false;
    }

    void addApplicationWhileAPlaceIsFree()
    {
        QFETCH(int, pinned);
        QFETCH(bool, enabled);
        QuickLaunchFeatureFixture fixture({}, nullptr);
        QList<QuickLaunchApp> apps;
        // None of these identifiers has a desktop entry, so pins of applications that are not
        // installed take up places too.
        for (int i = 0; i < pinned; ++i)
            apps.append({u"App %1"_s.arg(i), u"org.example.App%1"_s.arg(i)});
        fixture.state()->setQuickLaunchApps(apps);
        QSignalSpy called(&fixture, &FeatureFixture::called);

        QQmlEngine engine;
        // Handed to the section as a bare pointer, so it is declared before `made` to outlive it.
        ModuleEditorDrafts drafts;
        QQmlComponent component(&engine, QUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Editors/QuickLaunch/QuickLaunchEditorSection.qml"_s));
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{u"quickLaunch"_s, QVariant::fromValue(fixture.feature())}, {u"drafts"_s, QVariant::fromValue(&drafts)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        const QList<QQuickItem *> buttons = itemsNamed(qobject_cast<QQuickItem *>(made.get()), u"addApplication"_s);
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->property("text").toString(), u"Add application\u2026"_s);
        QCOMPARE(buttons.first()->isEnabled(), enabled);

        // Invoking the signal directly would run its handler even on a disabled button, so the
        // click is tried only where the button is enabled.
        if (enabled) {
            QMetaObject::invokeMethod(buttons.first(), "clicked");
            QCOMPARE(told(called), QStringList{u"chooseQuickLaunchApplication"_s});
        }
    }
};

} // namespace QuickLaunchShelfListTest

QTEST_MAIN(QuickLaunchShelfListTest::tst_QuickLaunchShelfList)
#include "tst_QuickLaunchShelfList.moc"
