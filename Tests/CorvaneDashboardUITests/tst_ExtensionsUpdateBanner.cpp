#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "ModelUnderTest.h"

#include "CorvaneFeatures/Updates/UpdatesFeature.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ExtensionsUpdateBannerTest {

namespace {

const QUrl bannerDashboardUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s);

QQuickItem *bannerItemNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = bannerItemNamed(child, name))
            return found;
    }
    return nullptr;
}

void bannerClick(QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
}

AppUpdateInfo bannerOffer(const QUrl &link, const QString &notes)
{
    AppUpdateInfo update;
    update.latestVersion = u"9.1"_s;
    update.downloadURL = link;
    update.releaseNotes = notes;
    return update;
}

/// The Dashboard as the application shows it, on the model's own states, in a window.
struct BannerDashboard {
    ModelUnderTest test;
    DashboardNavigation navigation;
    QQmlEngine engine;
    std::unique_ptr<QObject> made;
    QQuickWindow window;
    QQuickItem *view = nullptr;

    BannerDashboard()
    {
        navigation.setFeatures(test.model->features());
        QQmlComponent component(&engine, bannerDashboardUrl);
        made.reset(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        if (!made)
            qWarning() << component.errorString();
        view = qobject_cast<QQuickItem *>(made.get());
        if (view) {
            window.resize(1000, 700);
            view->setParentItem(window.contentItem());
            view->setSize(QSizeF(1000, 700));
        }
        window.show();
    }

    [[nodiscard]] QQuickItem *banner() const { return bannerItemNamed(view, u"updateBanner"_s); }
    [[nodiscard]] QQuickItem *page() const { return view->property("page").value<QQuickItem *>(); }
};

} // namespace

// The update banner over the Dashboard's pages, on the model: it shows while the update check
// knows a newer release, "Download" opens the release page through the model's link opener
// (which refuses what is not a web or mail link) and stays, "Later" clears the notice and gives
// the page its room back.
class tst_ExtensionsUpdateBanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void downloadAndLater_data()
    {
        QTest::addColumn<QUrl>("link");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::addColumn<QString>("message");
        QTest::newRow("a web page opens")
            << QUrl(u"https://corvane.example/get"_s) << QList<QUrl>{QUrl(u"https://corvane.example/get"_s)} << QString();
        QTest::newRow("a server's file link is refused")
            << QUrl(u"file:///usr/bin/xterm"_s) << QList<QUrl>() << u"Corvane only opens web and mail links."_s;
    }

    void downloadAndLater()
    {
        QFETCH(QUrl, link);
        QFETCH(QList<QUrl>, opened);
        QFETCH(QString, message);
        BannerDashboard dashboard;
        QVERIFY(dashboard.view);
        QVERIFY(QTest::qWaitForWindowExposed(&dashboard.window));
        QQuickItem *banner = dashboard.banner();
        QVERIFY(banner);
        QVERIFY(!banner->isVisible());
        QTRY_VERIFY(dashboard.page());
        QCOMPARE(dashboard.page()->y(), 0.0);

        UpdatesState &update = *dashboard.test.model->updates()->state();
        update.setAppUpdate(bannerOffer(link, u"Faster cards and a quieter panel."_s));
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(bannerItemNamed(banner, u"headline"_s)->property("text").toString(), u"Corvane 9.1 is available"_s);
        QCOMPARE(bannerItemNamed(banner, u"notes"_s)->property("text").toString(), u"Faster cards and a quieter panel."_s);
        QTRY_COMPARE(dashboard.page()->y(), banner->height());
        QImage picture = dashboard.window.grabWindow();
        picture.save(u"/tmp/corvane-extensions-banner.png"_s);
        // The notice's strip is tinted, not the window's plain grey or a black hole.
        const QColor strip = picture.pixelColor(QPoint(int(banner->width()) - 4, 4));
        QVERIFY2(strip.blue() > strip.red(), qPrintable(strip.name()));

        bannerClick(bannerItemNamed(banner, u"downloadButton"_s));
        QTRY_COMPARE(dashboard.test.factory->openedLinks, opened);
        QCOMPARE(update.updateCheckMessage().value_or(QString()), message);
        QVERIFY(update.appUpdate());
        QVERIFY(banner->isVisible());

        bannerClick(bannerItemNamed(banner, u"laterButton"_s));
        QTRY_VERIFY(!update.appUpdate());
        QTRY_VERIFY(!banner->isVisible());
        QTRY_COMPARE(dashboard.page()->y(), 0.0);
    }

    void notesAreLeftOutWhenEmpty()
    {
        BannerDashboard dashboard;
        QVERIFY(dashboard.view);
        QVERIFY(QTest::qWaitForWindowExposed(&dashboard.window));
        dashboard.test.model->updates()->state()->setAppUpdate(bannerOffer(QUrl(u"https://corvane.example/get"_s), QString()));
        QTRY_VERIFY(dashboard.banner()->isVisible());
        QVERIFY(!bannerItemNamed(dashboard.banner(), u"notes"_s)->isVisible());
    }
};

} // namespace ExtensionsUpdateBannerTest

QTEST_MAIN(ExtensionsUpdateBannerTest::tst_ExtensionsUpdateBanner)
#include "tst_ExtensionsUpdateBanner.moc"
