/*
 * Loads the Dashboard and Settings windows from their QML files and tests them as a user meets
 * them: by the pixels they draw, the keys they answer and the clicks on their menu bar. make()
 * builds a window with its navigation and command menus as initial properties; the tests then
 * change those C++ objects or send input and look at the result on the other side. Colours are
 * compared with DashboardSurfaceStyle and Appearance, so the expected values follow the light or
 * dark palette. Each test builds its own engine, models and window, so none depends on what
 * another left behind.
 */
#include "CorvaneDashboardUI/Frame/DashboardCommandMenus.h"
#include "CorvaneDashboardUI/Frame/DashboardMenu.h"
#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "CorvaneDashboardUI/Shared/DashboardSurfaceStyle.h"
#include "CorvaneSharedUI/Colors/Appearance.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DashboardWindowTest {

namespace {

const QUrl dashboardWindowUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/DashboardWindow.qml"_s);
const QUrl settingsWindowUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/SettingsWindow.qml"_s);

// The entries are enabled and carry no symbol. An entry without a shortcut gets an empty string.
DashboardMenuEntry action(const QString &id, const QString &title, const QString &shortcut = {})
{
    return {.kind = DashboardMenuEntryKind::Action, .id = id, .title = title, .symbol = {}, .shortcut = shortcut, .enabled = true};
}

/// Two menus as the application's menu model gives them.
QList<DashboardMenu> sampleMenus()
{
    const DashboardMenuEntry separator{.kind = DashboardMenuEntryKind::Separator, .id = {}, .title = {}, .symbol = {}, .shortcut = {},
                                       .enabled = true};
    return {
        {.title = u"Corvane"_s,
         .items = {action(u"app.expand"_s, u"Expand Notch"_s, u"Ctrl+,"_s), separator,
                   action(u"app.quit"_s, u"Quit Corvane"_s, u"Ctrl+Q"_s)}},
        {.title = u"Notch"_s, .items = {action(u"notch.overview"_s, u"Overview"_s, u"Ctrl+1"_s)}},
    };
}

// Returns null, with the component's errors in the log, when the QML does not load, so callers
// check the window before using it. The caller owns the window but not the engine, the menus or
// the navigation it refers to. Those must outlive it, which is why the tests declare them first.
std::unique_ptr<QQuickWindow> make(QQmlEngine &engine, const QUrl &url, QVariantMap properties = {},
                                   DashboardNavigation *navigation = nullptr)
{
    // The property is passed only when there is a navigation to pass: the Settings window is made
    // without one.
    if (navigation)
        properties.insert(u"navigation"_s, QVariant::fromValue(navigation));
    QQmlComponent component(&engine, url);
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(properties)));
    if (!window)
        qWarning().noquote() << component.errorString();
    return window;
}

/// How many distinct colours a sample of the picture holds.
int colourCount(const QImage &image)
{
    // Every third pixel in both directions is enough to tell a drawn page from an empty one: a
    // picture of one flat colour gives 1, and a null image gives 0.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

/// Whether two colours are the same to within `tolerance` per channel.
bool near(const QColor &a, const QColor &b, int tolerance = 3)
{
    // The margin absorbs rounding in blended colours: with 3, channel values 40 and 43 match but
    // 40 and 44 do not. Alpha is not compared.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor over(const QColor &top, qreal alpha, const QColor &bottom)
{
    // Plain blending of a translucent colour onto an opaque one, channel by channel: a top of 1.0
    // at alpha 0.2 over a bottom of 0.1 gives 0.2 + 0.08 = 0.28.
    return QColor::fromRgbF(float(top.redF() * alpha + bottom.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + bottom.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + bottom.blueF() * (1 - alpha)));
}

/// The centre of an item of the window, by object name, in window pixels.
QPoint centreOf(QQuickWindow &window, const QString &name)
{
    // An item that is not found gives (-1, -1), a point outside the window, so a caller can tell
    // it from a real centre.
    const auto *item = window.findChild<QQuickItem *>(name);
    if (!item)
        return {-1, -1};
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QString saved(const QImage &image, const QString &name)
{
    // The name is fixed, so a later run replaces the picture of the one before. The path goes to
    // the log for anyone who wants to look at it.
    const QString path = QDir::temp().filePath(name);
    image.save(path);
    qInfo() << "screenshot:" << path;
    return path;
}
} // namespace

class tst_DashboardWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The graphics API must be chosen before the first QQuickWindow exists, and initTestCase()
        // runs ahead of all other tests. Software rendering lets grabWindow() work on machines
        // without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void windowDrawsAtItsSize()
    {
        QQmlEngine engine;
        DashboardNavigation navigation;
        DashboardCommandMenus menus;
        menus.setMenus(sampleMenus());
        auto window = make(engine, dashboardWindowUrl, {{u"commandMenus"_s, QVariant::fromValue(&menus)}}, &navigation);
        QVERIFY(window);
        QCOMPARE(window->title(), u"Corvane"_s);
        QCOMPARE(window->size(), QSize(1080, 720));
        QCOMPARE(window->minimumSize(), QSize(920, 620));
        window->show();
        // The window has to be on screen before it is grabbed and its pixels are read.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const QImage image = window->grabWindow();
        saved(image, u"corvane-dashboard.png"_s);

        // The grab is in device pixels, so on a screen with ratio 2 the picture is 2160 by 1440.
        QCOMPARE(image.size(), QSize(1080, 720) * window->devicePixelRatio());
        // Neither blank nor black: the sidebar, its selection, the header and the texts drew.
        QVERIFY2(colourCount(image) > 12, qPrintable(QString::number(colourCount(image))));
        const auto *menuBar = window->property("menuBar").value<QQuickItem *>();
        QVERIFY(menuBar);
        QVERIFY(menuBar->height() > 10);
        // The expected colours are picked for the palette the application runs with, so the test
        // holds in both light and dark mode.
        const bool dark = Appearance::isDark(QGuiApplication::palette());
        const int bottom = image.height() - 4;
        // The sidebar on the left (below its pages, above its status), the page on the right.
        QVERIFY(near(image.pixelColor(100, int(menuBar->height()) + 330), DashboardSurfaceStyle::sidebarColor(dark)));
        QVERIFY(near(image.pixelColor(1070, bottom), DashboardSurfaceStyle::windowColor(dark)));
        // The selected page's row, in the accent's tint, and a row that is not selected.
        const QPoint overview = centreOf(*window, u"sidebarRow_Overview"_s);
        // This also proves that the row was found, as a missing one would have y = -1.
        QVERIFY(overview.y() > menuBar->height());
        // The selection is the accent at 20 percent over the sidebar, so the expected colour is
        // blended the same way here.
        const QColor selected = over(Appearance::deckAccent(dark), 0.2, DashboardSurfaceStyle::sidebarColor(dark));
        QVERIFY2(near(image.pixelColor(200, overview.y()), selected), qPrintable(image.pixelColor(200, overview.y()).name()));
        const QPoint studio = centreOf(*window, u"sidebarRow_Studio"_s);
        QVERIFY(near(image.pixelColor(200, studio.y()), DashboardSurfaceStyle::sidebarColor(dark)));

        // The search results take the page's place.
        navigation.setQuery(u"light"_s);
        const QImage results = window->grabWindow();
        saved(results, u"corvane-dashboard-search.png"_s);
        QCOMPARE(results.size(), image.size());
        QVERIFY(colourCount(results) > 12);
        // Only the query changed between the two grabs, so a differing picture means that the
        // window reacted to it.
        QVERIFY(results != image);
    }

    void menuBarFollowsTheModelAndItsKeys()
    {
        QQmlEngine engine;
        DashboardNavigation navigation;
        DashboardCommandMenus menus;
        menus.setMenus(sampleMenus());
        auto window = make(engine, dashboardWindowUrl, {{u"commandMenus"_s, QVariant::fromValue(&menus)}}, &navigation);
        QVERIFY(window);
        const auto *menuBar = window->property("menuBar").value<QQuickItem *>();
        QCOMPARE(menuBar->property("count").toInt(), 2);
        window->show();
        // Key events and shortcuts go to the active window, so being exposed is not enough here.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        // The signal is declared in QML and has no C++ member to point at, hence the spy by
        // signature.
        QSignalSpy triggered(window.get(), SIGNAL(commandTriggered(QString)));
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier);
        // A command only reaches the window's signal as its id. Ctrl+Q quits nothing here, and the
        // test goes on.
        QCOMPARE(triggered.size(), 2);
        QCOMPARE(triggered.at(0).at(0).toString(), u"app.quit"_s);
        QCOMPARE(triggered.at(1).at(0).toString(), u"notch.overview"_s);

        // Ctrl+F goes to the settings search, wherever the keyboard was.
        auto *field = window->findChild<QQuickItem *>(u"searchField"_s);
        QVERIFY(field);
        // The focus is first moved away from the field, so that its arrival there can only come
        // from Ctrl+F.
        window->contentItem()->forceActiveFocus();
        QVERIFY(!field->hasActiveFocus());
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(field->hasActiveFocus());
        for (const char key : {'g', 'l', 'o', 'w'})
            QTest::keyClick(window.get(), key);
        // The typed letters travel from the field into the navigation's query, and Escape empties
        // that query again.
        QCOMPARE(navigation.query(), u"glow"_s);
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QCOMPARE(navigation.query(), QString());

        // New menus replace the old ones whole.
        menus.setMenus({sampleMenus().first()});
        QCOMPARE(menuBar->property("count").toInt(), 1);
        // The old items go as QML's destroy() does, on the event loop's next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier);
        // Ctrl+1 belonged to the "Notch" menu, which is gone, so the count stays at the 2 from
        // before.
        QCOMPARE(triggered.size(), 2);
    }

    void menusOpenOnTheFirstClickAfterOneClosed_data()
    {
        QTest::addColumn<QList<Qt::Key>>("closingKeys");
        QTest::addColumn<QStringList>("commands");

        QTest::newRow("Escape") << QList<Qt::Key>{Qt::Key_Escape} << QStringList();
        // Down selects the first entry of the "Corvane" menu and Return triggers it, so
        // "app.expand" is the one command expected. Escape closes the menu without any.
        QTest::newRow("an item chosen with the keyboard")
            << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Return} << QStringList{u"app.expand"_s};
    }

    /// A menu closed by the keyboard while the pointer rests on its title leaves the bar ready:
    /// the next title clicked opens its menu at once, as the first one did.
    void menusOpenOnTheFirstClickAfterOneClosed()
    {
        QFETCH(QList<Qt::Key>, closingKeys);
        QFETCH(QStringList, commands);

        QQmlEngine engine;
        DashboardNavigation navigation;
        DashboardCommandMenus menus;
        menus.setMenus(sampleMenus());
        auto window = make(engine, dashboardWindowUrl, {{u"commandMenus"_s, QVariant::fromValue(&menus)}}, &navigation);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QSignalSpy triggered(window.get(), SIGNAL(commandTriggered(QString)));

        auto *menuBar = window->property("menuBar").value<QQuickItem *>();
        QVERIFY(menuBar);
        // The menu bar is reached through the meta-object system, by method and property name, so
        // no C++ header for its type is needed. A failed call leaves the item null.
        const auto title = [&](int index) {
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(menuBar, "itemAt", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
            return item;
        };
        const auto menu = [&](int index) {
            const QQuickItem *item = title(index);
            return item ? item->property("menu").value<QObject *>() : nullptr;
        };
        const auto centre = [](const QQuickItem *item) {
            return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        };
        // centre() uses its item without a null check, so both titles and both menus are verified
        // first.
        QVERIFY(title(0) && title(1) && menu(0) && menu(1));
        const QPoint first = centre(title(0));
        const QPoint second = centre(title(1));

        QTest::mouseMove(window.get(), first);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, first);
        // "opened" turns true only once the opening transition has ended, and "visible" turns
        // false only after the closing one. Both are therefore polled, not read once.
        QTRY_VERIFY(menu(0)->property("opened").toBool());
        for (const Qt::Key key : closingKeys)
            QTest::keyClick(window.get(), key);
        QTRY_VERIFY(!menu(0)->property("visible").toBool());
        QStringList chosen;
        for (const QList<QVariant> &call : triggered)
            chosen.append(call.at(0).toString());
        // The ids are collected after the menu has closed, so a command sent while closing is
        // included.
        QCOMPARE(chosen, commands);

        // The pointer goes on to the next title and clicks once.
        QTest::mouseMove(window.get(), QPoint((first.x() + second.x()) / 2, first.y()));
        // The move is made in two steps, so the bar sees the pointer travel between the titles as
        // a real one would. The single click that follows has to open the menu by itself.
        QTest::mouseMove(window.get(), second);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, second);
        QTRY_VERIFY(menu(1)->property("opened").toBool());
        QVERIFY(!menu(0)->property("visible").toBool());
    }

    void settingsWindowIsTheSettingsScene()
    {
        QQmlEngine engine;
        // Starting hidden, the window still has the size its QML gives it, so nothing needs to be
        // shown.
        auto window = make(engine, settingsWindowUrl, {{u"visible"_s, false}});
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->size(), QSize(620, 500));
    }
};

} // namespace DashboardWindowTest

QTEST_MAIN(DashboardWindowTest::tst_DashboardWindow)
#include "tst_DashboardWindow.moc"
