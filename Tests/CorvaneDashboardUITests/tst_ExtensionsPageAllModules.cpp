#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ExtensionsPageAllModulesTest {

namespace {

const QUrl extensionsWindowUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/DashboardWindow.qml"_s);

QQuickItem *extensionsItemNamed(QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = extensionsItemNamed(child, name))
            return found;
    }
    return nullptr;
}

QRectF extensionsSceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// The Extensions page in the Dashboard window with every module of the catalogue installed:
// each installed card shows its whole name and its whole group badge; where the two do not fit
// on one line, the badge goes under the name.
class tst_ExtensionsPageAllModules : public QObject
{
    Q_OBJECT

private slots:
    void everyInstalledNameShowsWhole_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("the window's first size") << 1080;
        QTest::newRow("its narrowest") << 920;
    }

    void everyInstalledNameShowsWhole()
    {
        QFETCH(int, width);
        QStringList all;
        for (ModuleID module : ModuleCatalog::catalog())
            all.append(toRaw(module));
        ModelUnderTest test([&all](FakeAppModelFactory &factory) { enableModules(factory.defaults(), all); });
        AbstractAppModel &model = *test.model;
        test.settleAndForget();
        DashboardNavigation navigation;
        navigation.setFeatures(model.features());
        navigation.setSection(u"Extensions"_s);

        QQmlEngine engine;
        QQmlComponent component(&engine, extensionsWindowUrl);
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(
            component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}})));
        QVERIFY2(window, qPrintable(component.errorString()));
        // Tall enough to draw every card at once for the picture.
        window->resize(width, 5200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        QQuickItem *root = window->contentItem();
        QTRY_VERIFY(extensionsItemNamed(root, u"installedGrid"_s));
        QTRY_VERIFY(extensionsItemNamed(root, u"row-"_s + all.constLast()));
        window->grabWindow().save(u"/tmp/corvane-extensions-all-modules-%1.png"_s.arg(width));
        int badgesBelow = 0;
        const auto inside = [](const QRectF &outer, const QRectF &inner) {
            return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
        };
        for (const QString &module : std::as_const(all)) {
            QQuickItem *row = nullptr;
            QTRY_VERIFY2((row = extensionsItemNamed(root, u"row-"_s + module)), qPrintable(module));
            QQuickItem *title = extensionsItemNamed(row, u"title"_s);
            QQuickItem *badge = extensionsItemNamed(row, u"groupBadge"_s);
            QVERIFY(title && badge);
            const QString name = title->property("text").toString();
            QVERIFY2(!title->property("truncated").toBool(), qPrintable(name));
            // Beside the name the badge stays clear of its drawn text and inside the card.
            const auto drawn = [title] {
                const QRectF text = extensionsSceneRect(title);
                return QRectF(text.topLeft(), QSizeF(title->implicitWidth(), text.height()));
            };
            // The badge is never cut, and its text sits within it.
            QQuickItem *group = extensionsItemNamed(badge, u"group"_s);
            QVERIFY(group);
            QVERIFY2(badge->isVisible() && badge->width() > 0, qPrintable(name));
            QVERIFY2(!group->property("truncated").toBool(), qPrintable(name));
            QTRY_VERIFY2(inside(extensionsSceneRect(badge), extensionsSceneRect(group)), qPrintable(name));
            QTRY_VERIFY2(!drawn().intersects(extensionsSceneRect(badge)), qPrintable(name));
            QVERIFY2(inside(extensionsSceneRect(row), extensionsSceneRect(badge)), qPrintable(name));
            if (extensionsSceneRect(badge).top() >= drawn().bottom())
                ++badgesBelow;
        }
        qInfo() << badgesBelow << "of" << all.size() << "badges went under their names";
        window->grabWindow().save(u"/tmp/corvane-extensions-all-modules-%1.png"_s.arg(width));
    }
};

} // namespace ExtensionsPageAllModulesTest

QTEST_MAIN(ExtensionsPageAllModulesTest::tst_ExtensionsPageAllModules)
#include "tst_ExtensionsPageAllModules.moc"
