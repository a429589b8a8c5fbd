#include <QtCore/QDir>
#include <QtGui/QImage>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QUrl dashboardWindowUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/DashboardWindow.qml"_s);
const QUrl settingsWindowUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/SettingsWindow.qml"_s);

QVariantMap action(const QString &id, const QString &title, const QString &shortcut = {})
{
    return {{u"kind"_s, u"action"_s}, {u"id"_s, id}, {u"title"_s, title}, {u"symbol"_s, QString()},
            {u"shortcut"_s, shortcut}, {u"enabled"_s, true}};
}

/// Two menus as the application's menu model gives them.
QVariantList sampleMenus()
{
    const QVariantMap separator{{u"kind"_s, u"separator"_s}, {u"id"_s, QString()}, {u"title"_s, QString()},
                                {u"shortcut"_s, QString()}, {u"enabled"_s, true}};
    return {
        QVariantMap{{u"title"_s, u"Corvane"_s},
                    {u"items"_s, QVariantList{action(u"app.expand"_s, u"Expand Notch"_s, u"Ctrl+,"_s), separator,
                                              action(u"app.quit"_s, u"Quit Corvane"_s, u"Ctrl+Q"_s)}}},
        QVariantMap{{u"title"_s, u"Notch"_s},
                    {u"items"_s, QVariantList{action(u"notch.overview"_s, u"Overview"_s, u"Ctrl+1"_s)}}},
    };
}

std::unique_ptr<QQuickWindow> make(QQmlEngine &engine, const QUrl &url, const QVariantMap &properties = {})
{
    QQmlComponent component(&engine, url);
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.createWithInitialProperties(properties)));
    if (!window)
        qWarning().noquote() << component.errorString();
    return window;
}

/// How many distinct colours a sample of the picture holds.
int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

} // namespace

class tst_DashboardWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void windowDrawsAtItsSize()
    {
        QQmlEngine engine;
        auto window = make(engine, dashboardWindowUrl, {{u"commandMenus"_s, sampleMenus()}});
        QVERIFY(window);
        QCOMPARE(window->title(), u"Corvane"_s);
        QCOMPARE(window->size(), QSize(1080, 720));
        QCOMPARE(window->minimumSize(), QSize(820, 560));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const QImage image = window->grabWindow();
        const QString path = QDir::temp().filePath(u"corvane-dashboard.png"_s);
        image.save(path);
        qInfo() << "screenshot:" << path;

        QCOMPARE(image.size(), QSize(1080, 720) * window->devicePixelRatio());
        // Neither blank nor black: the page list, its selection and the texts drew.
        QVERIFY2(colourCount(image) > 12, qPrintable(QString::number(colourCount(image))));
        const auto *menuBar = window->property("menuBar").value<QQuickItem *>();
        QVERIFY(menuBar);
        QVERIFY(menuBar->height() > 10);
        const int below = int(menuBar->height()) + 40;
        // The page list on the left, the page on the right.
        QCOMPARE(image.pixelColor(100, below + 300), QColor(u"#1f1f23"_s));
        QCOMPARE(image.pixelColor(800, below + 300), QColor(u"#17171a"_s));
        // The selected page's row.
        QCOMPARE(image.pixelColor(195, int(menuBar->height()) + 78), QColor(u"#2f6fed"_s));
    }

    void menuBarFollowsTheModelAndItsKeys()
    {
        QQmlEngine engine;
        auto window = make(engine, dashboardWindowUrl, {{u"commandMenus"_s, sampleMenus()}});
        QVERIFY(window);
        const auto *menuBar = window->property("menuBar").value<QQuickItem *>();
        QCOMPARE(menuBar->property("count").toInt(), 2);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));

        QSignalSpy triggered(window.get(), SIGNAL(commandTriggered(QString)));
        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(triggered.size(), 2);
        QCOMPARE(triggered.at(0).at(0).toString(), u"app.quit"_s);
        QCOMPARE(triggered.at(1).at(0).toString(), u"notch.overview"_s);

        // New menus replace the old ones whole.
        window->setProperty("commandMenus", QVariantList{sampleMenus().first()});
        QCOMPARE(menuBar->property("count").toInt(), 1);
        // The old items go as QML's destroy() does, on the event loop's next turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::keyClick(window.get(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(triggered.size(), 2);
    }

    void settingsWindowIsTheSettingsScene()
    {
        QQmlEngine engine;
        auto window = make(engine, settingsWindowUrl, {{u"visible"_s, false}});
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->size(), QSize(620, 500));
    }
};

QTEST_MAIN(tst_DashboardWindow)
#include "tst_DashboardWindow.moc"
