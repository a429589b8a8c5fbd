#include "CorvaneDashboardUI/Frame/DashboardNavigation.h"
#include "ModelUnderTest.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QUrl studioDashboardUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Frame/DashboardView.qml"_s);

/// The first item below `item` named `name`.
QQuickItem *studioItemNamed(QQuickItem *item, const QString &name)
{
    if (!item)
        return nullptr;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = studioItemNamed(child, name))
            return found;
    }
    return nullptr;
}

/// A click in the middle of a settings row's switch.
void flipSwitch(QQuickWindow &window, QQuickItem *row)
{
    QQuickItem *control = studioItemNamed(row, u"toggleSwitch"_s);
    QVERIFY(control);
    const QPointF centre = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

// The Studio page in the Dashboard on the model's own feature states: the layout editor draws
// the model's deck and follows its changes, and the appearance and behaviour switches write to
// the model the panel reads.
class tst_StudioInDashboard : public QObject
{
    Q_OBJECT

private slots:
    void theStudioShowsAndWritesTheModel()
    {
        ModelUnderTest test([](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {u"clock"_s, u"notes"_s, u"lyrics"_s});
        });
        AppModel &model = *test.model;
        DashboardNavigation navigation;
        navigation.setModel(&model);
        navigation.setSection(u"Studio"_s);
        navigation.setStudioSection(u"layout"_s);

        QQmlEngine engine;
        QQmlComponent component(&engine, studioDashboardUrl);
        std::unique_ptr<QObject> made(component.createWithInitialProperties({{u"navigation"_s, QVariant::fromValue(&navigation)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *view = qobject_cast<QQuickItem *>(made.get());
        QQuickWindow window;
        window.resize(1000, 1000);
        view->setParentItem(window.contentItem());
        view->setSize(QSizeF(1000, 1000));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The model's deck, and a change of it made elsewhere.
        QTRY_VERIFY(studioItemNamed(view, u"chip_clock"_s));
        QVERIFY(studioItemNamed(view, u"chip_notes"_s));
        QVERIFY(studioItemNamed(view, u"bandSizePicker"_s));
        model.resizeModule(ModuleID::clock, CardSize(2, 1));
        QTRY_COMPARE(studioItemNamed(studioItemNamed(view, u"chip_clock"_s), u"sizeLabel"_s)->property("text").toString(),
                     u"2×1"_s);
        window.grabWindow().save(u"/tmp/corvane-studio-in-dashboard-layout.png"_s);

        // Appearance: the ambient light switched off from the page is off in the model.
        navigation.setStudioSection(u"appearance"_s);
        QTRY_VERIFY(studioItemNamed(view, u"ambientToggle"_s));
        model.setAmbientLightEnabled(true);
        QTRY_VERIFY(studioItemNamed(view, u"paletteChoice"_s)->isEnabled());
        flipSwitch(window, studioItemNamed(view, u"ambientToggle"_s));
        QTRY_VERIFY(!model.ambientLightEnabled());
        QTRY_VERIFY(!studioItemNamed(view, u"paletteChoice"_s)->isEnabled());
        window.grabWindow().save(u"/tmp/corvane-studio-in-dashboard-appearance.png"_s);

        // Behaviour: the lock-screen block follows the model's switch and writes one flag.
        navigation.setStudioSection(u"behavior"_s);
        QTRY_VERIFY(studioItemNamed(view, u"lockScreenSettings"_s));
        QVERIFY(!studioItemNamed(view, u"lockScreenSettings"_s)->isVisible());
        model.setShowOnLockScreen(true);
        QTRY_VERIFY(studioItemNamed(view, u"lockScreenSettings"_s)->isVisible());
        QVERIFY(studioItemNamed(studioItemNamed(view, u"lockScreenToggle"_s), u"toggleSwitch"_s)->property("checked").toBool());
        QVERIFY(model.lockScreenPreferences().mediaCard);
        QTRY_VERIFY(studioItemNamed(view, u"lockScreenSwitch_mediaCard"_s));
        flipSwitch(window, studioItemNamed(view, u"lockScreenSwitch_mediaCard"_s));
        QTRY_VERIFY(!model.lockScreenPreferences().mediaCard);
        QTRY_VERIFY(!studioItemNamed(view, u"lockScreenSwitch_lyrics"_s)->isEnabled());

        // Under the switches, the lock-screen views with the model's choices.
        QTRY_VERIFY(studioItemNamed(view, u"previewNotch"_s));
        for (const QString &flag : {u"media"_s, u"prayer"_s, u"glance"_s, u"calendar"_s})
            model.setLockScreenPreference(flag, false);
        QTRY_VERIFY(studioItemNamed(view, u"lockEmpty"_s)->isVisible());
        // The glance row shows once it is wanted and there is a battery to tell of.
        model.setBattery(BatterySnapshot{.level = 64});
        model.setLockScreenPreference(u"glance"_s, true);
        QTRY_VERIFY(!studioItemNamed(view, u"lockEmpty"_s)->isVisible());
        window.grabWindow().save(u"/tmp/corvane-studio-in-dashboard-behavior.png"_s);
    }
};

QTEST_MAIN(tst_StudioInDashboard)
#include "tst_StudioInDashboard.moc"
