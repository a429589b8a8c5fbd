/*
 * Calls the module catalogue's move, install, uninstall and switch actions on a full model and
 * follows each effect into the deck, the module order, the stored settings and the message shown.
 * Decks are written and compared as short texts, which extensionsDeck and extensionsDeckText turn
 * into a NotchLayout and back. ExtensionsModel puts order, enabled modules and deck into the
 * settings before the model is created, so a test starts from a known arrangement. The actions
 * take effect within the call, so nothing here waits.
 */
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneModels/Modules/ModuleNames.h"
#include "ModelUnderTest.h"

#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ExtensionsActionsTest {

namespace {

/// A deck written as text: rows apart by " | ", modules by blanks; a row of one band module is
/// a band row.
NotchLayout extensionsDeck(const QString &text)
{
    // "clock notes | lyrics" becomes a card row of two modules and a band row. Every name must be
    // a known raw value, as the result of fromRaw is used without a check.
    NotchLayout layout;
    // Rows are split off first, with the blanks around the bar as part of the separator, so the
    // bar is not taken for a module when the row is split at blanks.
    for (const QString &rowText : text.split(u" | "_s, Qt::SkipEmptyParts)) {
        QList<ModuleID> modules;
        for (const QString &raw : rowText.split(u' ', Qt::SkipEmptyParts))
            modules.append(*fromRaw<ModuleID>(QStringView(raw)));
        // A band counts as one only when alone in its row; beside another module it would go into
        // a card row.
        if (modules.size() == 1 && ModuleCatalog::isBand(modules.constFirst())) {
            LayoutRow band;
            band.kind = LayoutRow::Band{modules.constFirst()};
            layout.rows.append(band);
        } else {
            layout.rows.append(LayoutRow::cards(modules));
        }
    }
    return layout;
}

// The reverse of extensionsDeck. Row kinds are not written out: band and card rows both give their
// modules, so a deck of one band and a deck of one card look alike in form.
QString extensionsDeckText(const NotchLayout &layout)
{
    QStringList rows;
    for (const LayoutRow &row : layout.rows) {
        QStringList modules;
        for (ModuleID module : row.modules())
            modules.append(toRaw(module));
        rows.append(modules.join(u' '));
    }
    return rows.join(u" | "_s);
}

QStringList extensionsRaw(const QList<ModuleID> &modules)
{
    QStringList raw;
    for (ModuleID module : modules)
        raw.append(toRaw(module));
    return raw;
}

/// A model whose stored order, switched-on modules and deck are given, before creation reads them.
struct ExtensionsModel : ModelUnderTest {
    // The lambda runs inside the base class constructor, before this struct's own part exists, so
    // it uses the constructor's arguments and no members.
    ExtensionsModel(const QStringList &order, const QStringList &enabled, const QString &deck)
        : ModelUnderTest([&](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), enabled);
            factory.defaults().set(u"moduleOrder"_s, order);
            // Stored as encoded JSON bytes, the form in which storedDeck reads the layout back.
            factory.defaults().set(u"notchLayout"_s, Json::encodeBytes(extensionsDeck(deck)));
        })
    {
    }

    // The deck as the running model holds it; storedDeck gives the one a later start would read.
    [[nodiscard]] QString deck() const { return extensionsDeckText(model->deckLayout()->state()->notchLayout()); }
    [[nodiscard]] QString storedDeck() const
    {
        // A missing entry and one that cannot be decoded both give an empty text, which fails
        // against the non-empty decks compared here.
        const std::optional<QByteArray> bytes = model->defaults().data(u"notchLayout"_s);
        if (!bytes)
            return {};
        const Json::Result<NotchLayout> decoded = Json::decodeBytes<NotchLayout>(*bytes);
        return decoded ? extensionsDeckText(*decoded) : QString();
    }
};

} // namespace

// The Extensions page's module actions, called as the page calls them (on the module catalogue
// it is handed) on a model with a real deck layout: moving in the deck or in the order, removing.
class tst_ExtensionsActions : public QObject
{
    Q_OBJECT

private slots:
    void moving_data()
    {
        // "step" is -1 for up and 1 for down. "layoutChanges" is how many times layoutChanged must
        // be sent: 1 when the deck changes, 0 when it does not.
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QString>("module");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("movedDeck");
        QTest::addColumn<QStringList>("movedOrder");
        QTest::addColumn<int>("layoutChanges");

        const QStringList five{u"clock"_s, u"notes"_s, u"lyrics"_s, u"weather"_s, u"calendar"_s};
        // The order is brought into line with the deck read row by row: after "notes clock" it is
        // notes, clock.
        QTest::newRow("a card moves inside its row and the order follows")
            << QStringList{u"clock"_s, u"notes"_s} << QStringList{u"clock"_s, u"notes"_s} << u"clock notes"_s
            << u"notes"_s << -1 << u"notes clock"_s << QStringList{u"notes"_s, u"clock"_s} << 1;
        // The row above weather is a band and takes no cards, so weather passes it and lands at
        // the end of "clock notes". Read through, the new deck gives clock, notes, weather,
        // lyrics, calendar.
        QTest::newRow("the first card of a row goes up past a band to the end of the card row above")
            << five << five << u"clock notes | lyrics | weather calendar"_s << u"weather"_s << -1
            << u"clock notes weather | lyrics | calendar"_s
            << QStringList{u"clock"_s, u"notes"_s, u"weather"_s, u"lyrics"_s, u"calendar"_s} << 1;
        // There is no row above and no neighbour to part from, so the move is refused without a
        // signal.
        QTest::newRow("the only card of the top row cannot go up")
            << QStringList{u"clock"_s, u"notes"_s} << QStringList{u"clock"_s, u"notes"_s} << u"clock | notes"_s
            << u"clock"_s << -1 << u"clock | notes"_s << QStringList{u"clock"_s, u"notes"_s} << 0;
        // The deck changes from one row to two, yet reading it still gives clock, notes: one
        // layout change with an unchanged order.
        QTest::newRow("one of two cards of the top row going up gets a row of its own")
            << QStringList{u"clock"_s, u"notes"_s} << QStringList{u"clock"_s, u"notes"_s} << u"clock notes"_s
            << u"clock"_s << -1 << u"clock | notes"_s << QStringList{u"clock"_s, u"notes"_s} << 1;
        // The row as a whole trades places with the one below; the band does not join the cards.
        QTest::newRow("a band moves down with its whole row")
            << QStringList{u"lyrics"_s, u"clock"_s, u"notes"_s} << QStringList{u"lyrics"_s, u"clock"_s, u"notes"_s}
            << u"lyrics | clock notes"_s << u"lyrics"_s << 1 << u"clock notes | lyrics"_s
            << QStringList{u"clock"_s, u"notes"_s, u"lyrics"_s} << 1;
        QTest::newRow("a band in the last row cannot go down")
            << QStringList{u"clock"_s, u"lyrics"_s} << QStringList{u"clock"_s, u"lyrics"_s} << u"clock | lyrics"_s
            << u"lyrics"_s << 1 << u"clock | lyrics"_s << QStringList{u"clock"_s, u"lyrics"_s} << 0;
        // A hidden module has no place in the deck, so it moves by one place in the order instead:
        // notes swaps with clock although clock is shown. The deck stays and no layout change is
        // sent.
        QTest::newRow("a hidden module trades places with the one before it, shown or not")
            << QStringList{u"clock"_s, u"notes"_s, u"weather"_s} << QStringList{u"clock"_s, u"weather"_s}
            << u"clock weather"_s << u"notes"_s << -1 << u"clock weather"_s
            << QStringList{u"notes"_s, u"clock"_s, u"weather"_s} << 0;
        QTest::newRow("a hidden module trades places with a hidden one after it")
            << QStringList{u"clock"_s, u"notes"_s, u"todo"_s} << QStringList{u"clock"_s}
            << u"clock"_s << u"notes"_s << 1 << u"clock"_s
            << QStringList{u"clock"_s, u"todo"_s, u"notes"_s} << 0;
        QTest::newRow("a hidden first module cannot go up")
            << QStringList{u"notes"_s, u"clock"_s} << QStringList{u"clock"_s} << u"clock"_s << u"notes"_s << -1
            << u"clock"_s << QStringList{u"notes"_s, u"clock"_s} << 0;
        // weather is in neither the order nor the deck, so neither path has anything to move.
        QTest::newRow("a module that is not installed does not move")
            << QStringList{u"clock"_s, u"notes"_s} << QStringList{u"clock"_s, u"notes"_s} << u"clock notes"_s
            << u"weather"_s << -1 << u"clock notes"_s << QStringList{u"clock"_s, u"notes"_s} << 0;
    }

    void moving()
    {
        QFETCH(QStringList, order);
        QFETCH(QStringList, enabled);
        QFETCH(QString, deck);
        QFETCH(QString, module);
        QFETCH(int, step);
        QFETCH(QString, movedDeck);
        QFETCH(QStringList, movedOrder);
        QFETCH(int, layoutChanges);
        ExtensionsModel test(order, enabled, deck);
        AbstractAppModel &model = *test.model;
        // Makes sure the given deck came through loading unchanged. Otherwise a difference after
        // the move could not be put down to the move.
        QCOMPARE(test.deck(), deck);
        // Attached after the model is built, so signals sent during creation are not counted.
        QSignalSpy changes(&model, &AbstractAppModel::layoutChanged);

        model.features()->moduleCatalogue()->moveModule(ModuleNames::module(module), step);

        QCOMPARE(test.deck(), movedDeck);
        QCOMPARE(extensionsRaw(model.moduleCatalogue()->state()->moduleOrder()), movedOrder);
        QCOMPARE(changes.count(), layoutChanges);
        // Storage is compared just for rows that change something, so a refused move is not
        // required to have written anything.
        if (movedOrder != order)
            QCOMPARE(model.defaults().value(u"moduleOrder"_s).value_or(QVariant()).toStringList(), movedOrder);
        if (movedDeck != deck)
            QCOMPARE(test.storedDeck(), movedDeck);
    }

    void uninstalling_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("leftDeck");
        QTest::addColumn<QStringList>("leftOrder");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("layoutChanges");

        // Here "layoutChanges" also counts a removal that leaves the deck alone, as the row with a
        // hidden module shows.
        QTest::newRow("a card leaves its row")
            << QStringList{u"clock"_s, u"notes"_s, u"lyrics"_s} << QStringList{u"clock"_s, u"notes"_s, u"lyrics"_s}
            << u"clock notes | lyrics"_s << u"notes"_s << u"clock | lyrics"_s
            << QStringList{u"clock"_s, u"lyrics"_s} << u"Notes removed. You can add it again from the catalog."_s << 1;
        // No empty row may be left where the band stood: "lyrics | clock" becomes "clock".
        QTest::newRow("a band's row goes with it")
            << QStringList{u"clock"_s, u"lyrics"_s} << QStringList{u"clock"_s, u"lyrics"_s}
            << u"lyrics | clock"_s << u"lyrics"_s << u"clock"_s
            << QStringList{u"clock"_s} << u"Lyrics removed. You can add it again from the catalog."_s << 1;
        // The deck text is the same before and after, yet one layout change is expected, unlike
        // for a hidden module that is moved.
        QTest::newRow("a hidden module leaves the rows as they were")
            << QStringList{u"clock"_s, u"notes"_s, u"weather"_s} << QStringList{u"clock"_s, u"weather"_s}
            << u"clock weather"_s << u"notes"_s << u"clock weather"_s
            << QStringList{u"clock"_s, u"weather"_s} << u"Notes removed. You can add it again from the catalog."_s << 1;
        // Refused, as the installed list may not become empty: order and deck stay, no signal is
        // sent, and the message says why.
        QTest::newRow("the only module stays")
            << QStringList{u"clock"_s} << QStringList{u"clock"_s} << u"clock"_s << u"clock"_s << u"clock"_s
            << QStringList{u"clock"_s} << u"Keep at least one extension installed."_s << 0;
    }

    void uninstalling()
    {
        QFETCH(QStringList, order);
        QFETCH(QStringList, enabled);
        QFETCH(QString, deck);
        QFETCH(QString, module);
        QFETCH(QString, leftDeck);
        QFETCH(QStringList, leftOrder);
        QFETCH(QString, message);
        QFETCH(int, layoutChanges);
        ExtensionsModel test(order, enabled, deck);
        AbstractAppModel &model = *test.model;
        QSignalSpy changes(&model, &AbstractAppModel::layoutChanged);

        model.features()->moduleCatalogue()->uninstallModule(ModuleNames::module(module));

        QCOMPARE(test.deck(), leftDeck);
        QCOMPARE(extensionsRaw(model.moduleCatalogue()->state()->moduleOrder()), leftOrder);
        // A removed module must not be visible any more. The second half excuses the refused
        // removal, the one row whose order stays the same and whose module is still shown.
        QVERIFY(!model.moduleCatalogue()->isModuleVisible(ModuleNames::module(module)) || leftOrder == order);
        // The message is kept by the navigation feature, not by the catalogue that carries out the
        // removal.
        QCOMPARE(model.features()->dashboardNavigation()->state()->workspaceMessage(), std::optional<QString>(message));
        QCOMPARE(changes.count(), layoutChanges);
        if (leftOrder != order) {
            QCOMPARE(model.defaults().value(u"moduleOrder"_s).value_or(QVariant()).toStringList(), leftOrder);
            // The module must leave the stored enabled set as well as the order, or the two
            // settings would disagree at the next start.
            QVERIFY(!model.defaults().value(u"enabledModules"_s).value_or(QVariant()).toStringList().contains(module));
        }
        if (leftDeck != deck)
            QCOMPARE(test.storedDeck(), leftDeck);
    }

    void installingAddsTheCardToTheDeck()
    {
        ExtensionsModel test({u"clock"_s}, {u"clock"_s}, u"clock"_s);
        AbstractAppModel &model = *test.model;
        model.features()->moduleCatalogue()->installModule(Module::ID::Notes);
        QCOMPARE(extensionsRaw(model.moduleCatalogue()->installedModules()), (QStringList{u"clock"_s, u"notes"_s}));
        // Installing also switches the module on and gives it a place in the deck. Which place is
        // left open, hence contains rather than an exact deck.
        QVERIFY(test.deck().contains(u"notes"_s));
        QCOMPARE(model.dashboardNavigation()->state()->workspaceMessage(), std::optional<QString>(u"Notes added to the notch."_s));
        // An unknown raw value changes nothing.
        model.features()->moduleCatalogue()->installModule(Module::ID::None);
        QCOMPARE(model.moduleCatalogue()->installedModules().size(), 2);
    }

    void switchingAModuleOffTakesItOutOfTheDeck()
    {
        ExtensionsModel test({u"clock"_s, u"notes"_s}, {u"clock"_s, u"notes"_s}, u"clock notes"_s);
        AbstractAppModel &model = *test.model;
        // Switching off goes through the catalogue, but the deck has to follow: the card leaves
        // the row and the enabled set keeps clock alone.
        model.features()->moduleCatalogue()->setModule(Module::ID::Notes, false);
        QCOMPARE(test.deck(), u"clock"_s);
        QCOMPARE(model.features()->moduleCatalogue()->state()->enabledModules(), QSet<ModuleID>{ModuleID::clock});
    }
};

} // namespace ExtensionsActionsTest

QTEST_MAIN(ExtensionsActionsTest::tst_ExtensionsActions)
#include "tst_ExtensionsActions.moc"
