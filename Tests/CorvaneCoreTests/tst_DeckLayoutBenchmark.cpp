/*
 * Times two paths through a model that has the whole catalogue laid out: reading the values
 * derived from the layout, and handing the deck the layout it already has. FullDeck stores the
 * module lists before creating the model and counts layoutChanged from then on, so the second
 * benchmark can also prove that its repeated update announced and stored nothing.
 */
#include "CorvaneCore/State/AbstractAppModel.h"
#include "FakeAppModelFactory.h"

#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace DeckLayoutBenchmarkTest {

namespace {

/// A model with every module of the catalogue installed and switched on.
struct FullDeck {
    std::unique_ptr<AbstractAppModel> model;
    int layoutChanges = 0;

    FullDeck()
    {
        auto made = std::make_unique<FakeAppModelFactory>();
        QStringList all;
        for (ModuleID module : ModuleCatalog::allCases())
            all.append(toRaw(module));
        SettingsStore &store = made->defaults();
        store.set(u"moduleOrder"_s, all);
        store.set(u"enabledModules"_s, all);
        store.set(u"lyricsExtensionMigrated"_s, true);
        store.set(u"cameraOverlayReverted"_s, true);
        model = AbstractAppModel::create(std::move(made));
        QObject::connect(model.get(), &AbstractAppModel::layoutChanged, [this] { ++layoutChanges; });
    }
};

} // namespace

/// What the panel pays per layout pass, and what a drag that changes nothing costs.
class tst_DeckLayoutBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void derivedValuesOfTheFullDeck();
    void dragEndingWhereItStarted();
};

void tst_DeckLayoutBenchmark::derivedValuesOfTheFullDeck()
{
    FullDeck deck;
    AbstractAppModel &model = *deck.model;
    model.deckLayout()->setLayoutEditing(true);
    // Guards the measurement: with a deck that loaded only partly, the timing would look good and
    // mean little.
    QVERIFY(model.moduleCatalogue()->visibleModules().size() >= 60);
    // Adding the results up and checking the sum afterwards keeps the compiler from dropping the
    // calls being timed.
    double sink = 0;
    QBENCHMARK {
        sink += double(model.moduleCatalogue()->visibleModules().size() + model.moduleCatalogue()->visibleCardModules().size());
        sink += double(model.deckLayout()->effectiveLayout().rows.size());
        sink += model.deckLayout()->lyricsBandHeight() + model.deckLayout()->layoutCardRowsHeight();
    }
    QVERIFY(sink > 0);
}

void tst_DeckLayoutBenchmark::dragEndingWhereItStarted()
{
    FullDeck deck;
    AbstractAppModel &model = *deck.model;
    const QStringList keys = model.defaults().keys();
    const NotchLayout dropped = model.deckLayout()->state()->notchLayout();
    // QBENCHMARK may run its body many times, so the checks below cover all the repeats together:
    // not one may signal or write.
    QBENCHMARK {
        model.deckLayout()->updateLayout(dropped);
    }
    QCOMPARE(deck.layoutChanges, 0);
    QCOMPARE(model.defaults().keys(), keys);
    // The layout was never stored for this model, so the key appearing now would mean an unchanged
    // layout had been written.
    QVERIFY(!model.defaults().contains(u"notchLayout"_s));
}

} // namespace DeckLayoutBenchmarkTest

QTEST_GUILESS_MAIN(DeckLayoutBenchmarkTest::tst_DeckLayoutBenchmark)
#include "tst_DeckLayoutBenchmark.moc"
