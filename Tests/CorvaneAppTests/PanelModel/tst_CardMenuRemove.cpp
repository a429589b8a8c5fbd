#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "PanelOnModel.h"

#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace CardMenuRemoveTest {

namespace {

/// Clicks `item` at its centre with `button`, in the window that shows it.
void clickOnItem(QQuickItem *item, Qt::MouseButton button)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), button, {}, centre.toPoint());
}

/// The menu drawn as the panel's own: a dark plate behind the row, the row's title in red.
void checkMenuLooksLikeThePanel(const QImage &shot, QQuickItem *row)
{
    const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        shot.save(folder + u"/card-menu.png"_s);
    const qreal scale = shot.devicePixelRatio();
    const QRectF area = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    const QRect pixels(qRound(area.x() * scale), qRound(area.y() * scale), qRound(area.width() * scale),
                       qRound(area.height() * scale));
    // The far end of the row holds no text: the plate shows there.
    const QColor plate = shot.pixelColor(pixels.right() - qRound(8 * scale), pixels.center().y());
    QVERIFY2(plate.lightnessF() < 0.2, qPrintable(u"the plate is "_s + plate.name()));
    int red = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 120 && c.blue() < 120)
                ++red;
        }
    }
    QVERIFY2(red > 10, "the destructive row's title is drawn in red");
}

} // namespace

/// "Remove from Notch" in a card's menu, as the user meets it in the expanded panel: the card
/// leaves the deck, and the model's settings file no longer has it, so it stays away after a
/// restart.
class tst_CardMenuRemove : public QObject
{
    Q_OBJECT

private slots:
    void removedCardStaysRemovedAfterRestart();
};

void tst_CardMenuRemove::removedCardStaysRemovedAfterRestart()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(u"settings.json"_s);

    {
        // Two cards in the deck.
        SettingsStore store(settings);
        store.set(u"moduleOrder"_s, QStringList{u"clock"_s, u"weather"_s});
        store.set(u"enabledModules"_s, QStringList{u"clock"_s, u"weather"_s});
        store.set(u"lyricsExtensionMigrated"_s, true);
        QVERIFY(store.flush());
    }

    ModuleID removed{};
    {
        PanelOnModel panel(settings);
        const QList<ModuleID> cards = panel.model.moduleCatalogue()->visibleCardModules();
        QVERIFY(!cards.isEmpty());
        removed = cards.first();
        // The pointer rests on the open panel, where the user clicks.
        QVERIFY(panel.expandUnderPointer());
        QQuickWindow &window = panel.controller.panel();

        QQuickItem *cell = nullptr;
        QTRY_VERIFY((cell = findItemNamed(panel.controller.rootView(), u"cell_"_s + toRaw(removed)))
                    && cell->isVisible() && cell->width() > 0);
        // The pointer comes to the card, then the right button opens its menu. The deck may still
        // be sliding into place as the panel opens, so the click goes where the card is now until
        // the menu is up.
        const auto cardCentre = [cell] {
            return cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
        };
        QTest::mouseMove(&window, cardCentre());
        QTRY_VERIFY(panel.controller.isHovering());
        QObject *menu = panel.controller.rootView()->findChild<QObject *>(u"layoutMenu"_s);
        QVERIFY(menu);
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            if (menu->property("visible").toBool())
                return true;
            QTest::mouseMove(&window, cardCentre());
            QTest::mouseClick(&window, Qt::RightButton, {}, cardCentre());
            return menu->property("visible").toBool();
        }(), 20'000);

        QQuickItem *remove = nullptr;
        // Generous waits: on a loaded machine the menu's first load and fade take a while.
        QTRY_VERIFY_WITH_TIMEOUT((remove = panel.controller.rootView()->findChild<QQuickItem *>(u"removeItem"_s))
                                     && remove->isVisible() && remove->window() && remove->width() > 0,
                                 20'000);
        QTRY_VERIFY_WITH_TIMEOUT(menu->property("opened").toBool(), 20'000); // past its fade-in
        checkMenuLooksLikeThePanel(window.grabWindow(), remove);
        clickOnItem(remove, Qt::LeftButton);

        QTRY_VERIFY_WITH_TIMEOUT(!panel.model.moduleCatalogue()->state()->enabledModules().contains(removed), 20'000);
        QVERIFY(!panel.model.moduleCatalogue()->visibleModules().contains(removed));
        QVERIFY(!panel.model.deckLayout()->state()->notchLayout().orderedModules().contains(removed));
    } // quitting: the model and its settings go

    FakeAppModelFactory *factory = new FakeAppModelFactory(std::make_unique<SettingsStore>(settings));
    const auto restarted = AbstractAppModel::create(std::unique_ptr<FakeAppModelFactory>(factory));
    QVERIFY(!restarted->moduleCatalogue()->isModuleVisible(removed));
    QVERIFY(!restarted->moduleCatalogue()->visibleModules().contains(removed));
    QVERIFY(!restarted->deckLayout()->state()->notchLayout().orderedModules().contains(removed));
}

} // namespace CardMenuRemoveTest

QTEST_MAIN(CardMenuRemoveTest::tst_CardMenuRemove)
#include "tst_CardMenuRemove.moc"
