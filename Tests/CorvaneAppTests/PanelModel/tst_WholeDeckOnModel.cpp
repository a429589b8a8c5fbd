#include "PanelOnModel.h"
#include "MediaFakes.h"

#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QRegularExpression>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace WholeDeckOnModelTest {

namespace {

QStringList everyModule()
{
    QStringList raw;
    for (const ModuleID module : ModuleCatalog::allCases())
        raw.append(ModuleCatalog::id(module));
    return raw;
}

/// One frame of the panel drawn: every binding that changed has been evaluated again.
[[nodiscard]] bool drawn(QQuickWindow &window)
{
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    window.update();
    return frames.wait(10000) || !frames.isEmpty();
}

/// Scrolls the deck from top to bottom, a screen at a time, drawing each: rows out of view are
/// not made. True when every step was drawn and the item named `seen` was made on the way.
[[nodiscard]] bool drawWholeDeck(PanelOnModel &panel, const QString &seen)
{
    bool found = false;
    QQuickItem *scroller = findItemNamed(panel.controller.rootView(), u"expandedScroller"_s);
    if (!scroller)
        return false;
    QQuickWindow &window = panel.controller.panel();
    for (const qreal fraction : {0.0, 0.25, 0.5, 0.75, 1.0, 0.0}) {
        const qreal range = std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height());
        scroller->setProperty("contentY", range * fraction);
        if (!drawn(window))
            return false;
        found = found || findItemNamed(panel.controller.rootView(), seen);
    }
    return found;
}

} // namespace

/// The deck with every module of the catalogue in the open panel on the application's model, a
/// track playing, while the search palette switches modules off and on
/// again: nothing the application's views do may warn (a binding that reads an item being torn
/// down, a binding loop).
class tst_WholeDeckOnModel : public QObject
{
    Q_OBJECT

private slots:
    void theWholeDeckWarnsNothingWhileModulesAreToggled();
};

void tst_WholeDeckOnModel::theWholeDeckWarnsNothingWhileModulesAreToggled()
{
    const QStringList modules = everyModule();
    QCOMPARE(modules.size(), 68);
    PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [&](FakeAppModelFactory &factory) {
        factory.defaults().set(u"moduleOrder"_s, modules);
        factory.defaults().set(u"enabledModules"_s, modules);
        factory.defaults().set(u"lyricsExtensionMigrated"_s, true);
        auto media = std::make_unique<ScriptedMediaService>();
        media->playing.source = PlayerSource::spotify;
        media->playing.title = u"Song"_s;
        media->playing.artist = u"Band"_s;
        media->playing.isPlaying = true;
        factory.media = std::move(media);
    });
    // Loading may set aside the odd module it does not keep; the rest is the whole deck.
    const qsizetype loaded = panel.model.moduleCatalogue()->visibleModules().size();
    QVERIFY2(loaded >= modules.size() - 2, qPrintable(QString::number(loaded)));
    static_cast<void>(panel.model.media()->refreshMedia());
    QTRY_COMPARE(panel.model.media()->state()->media().title, u"Song"_s);

    // From here on, any warning of a view is a fault.
    QTest::failOnWarning(QRegularExpression(u"\\.qml|QML|qrc:|TypeError|Binding loop"_s));
    QVERIFY(panel.expandUnderPointer());
    QVERIFY(drawWholeDeck(panel, u"calendarContent"_s));

    // Switched off and on from the palette, a few at a time, the deck following each time.
    panel.controller.presentSearch();
    QObject *palette = nullptr;
    QTRY_VERIFY((palette = paletteController(panel.controller.rootView())));
    const QStringList toggled{u"calendar"_s, u"weather"_s, u"lyrics"_s, u"clock"_s, u"smartHome"_s,
                              u"bigCalendar"_s, u"stocks"_s, u"todo"_s, u"fileShelf"_s};
    for (int round = 0; round < 2; ++round) {
        for (const QString &module : toggled) {
            QVERIFY(QMetaObject::invokeMethod(palette, "toggleRequested", Q_ARG(QString, module)));
            QTRY_COMPARE(panel.model.moduleCatalogue()->isModuleVisible(module), round == 1);
            QVERIFY(drawn(panel.controller.panel()));
        }
    }
    panel.controller.dismissSearch();
    QVERIFY(drawWholeDeck(panel, u"expandedScroller"_s));
    QCOMPARE(panel.model.moduleCatalogue()->visibleModules().size(), loaded);
}

} // namespace WholeDeckOnModelTest

QTEST_MAIN(WholeDeckOnModelTest::tst_WholeDeckOnModel)
#include "tst_WholeDeckOnModel.moc"
