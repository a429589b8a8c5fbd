/*
 * Drives the deck layout editor's figures against a full application model made from a deck
 * written as text. editorDeck() and editorDeckText() translate between that text and a
 * NotchLayout, so each case can state the deck before and after in one line. EditorModel stores
 * the deck in the settings before the model starts and connects the figures to it. The tests then
 * act through the figures and check the model's live layout, and where it matters the stored copy
 * and the change signals as well.
 */
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneDashboardUI/Studio/DeckLayoutEditorFigures.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeckLayoutEditorTest {

namespace {

/// A deck written as text: rows apart by " | ", modules by blanks; a row of one band module is
/// a band row, a row starting with "*" a carousel.
NotchLayout editorDeck(const QString &text)
{
    // "*clock notes | lyrics" becomes a carousel row of two cards and a band row. The names must
    // be valid raw values of ModuleID, since the result of fromRaw() is used unchecked.
    NotchLayout layout;
    for (QString rowText : text.split(u" | "_s, Qt::SkipEmptyParts)) {
        const bool carousel = rowText.startsWith(u'*');
        if (carousel)
            rowText.remove(0, 1);
        QList<ModuleID> modules;
        for (const QString &raw : rowText.split(u' ', Qt::SkipEmptyParts))
            modules.append(*fromRaw<ModuleID>(QStringView(raw)));
        // A band module becomes a band row only when it is alone in its row; next to others it is
        // added as a card.
        if (modules.size() == 1 && ModuleCatalog::isBand(modules.constFirst())) {
            LayoutRow band;
            band.kind = LayoutRow::Band{modules.constFirst()};
            layout.rows.append(band);
        } else {
            layout.rows.append(LayoutRow::cards(modules, carousel));
        }
    }
    return layout;
}

QString editorDeckText(const NotchLayout &layout)
{
    // The reverse of editorDeck(), for comparing decks as text. Card sizes do not appear in it, so
    // a test about sizes has to look at the layout itself.
    QStringList rows;
    for (const LayoutRow &row : layout.rows) {
        QStringList modules;
        for (ModuleID module : row.modules())
            modules.append(toRaw(module));
        rows.append((row.carousel ? u"*"_s : QString()) + modules.join(u' '));
    }
    return rows.join(u" | "_s);
}

/// A model showing exactly the modules of `deck` (plus `hidden`, installed but switched off),
/// with the editor's figures on its layout state, as the Studio page makes them.
struct EditorModel : ModelUnderTest {
    DeckLayoutEditorFigures figures;

    explicit EditorModel(const QString &deck, const QStringList &hidden = {})
        : ModelUnderTest([&](FakeAppModelFactory &factory) {
            // This runs for the base class, before `figures` exists, so it may use the
            // constructor's arguments but not the members declared here.
            const NotchLayout layout = editorDeck(deck);
            QStringList shown;
            for (ModuleID module : layout.orderedModules())
                shown.append(toRaw(module));
            enableModules(factory.defaults(), shown);
            // The hidden modules are in the order but not among the enabled ones, which is what
            // makes them installed yet switched off.
            factory.defaults().set(u"moduleOrder"_s, shown + hidden);
            factory.defaults().set(u"notchLayout"_s, Json::encodeBytes(layout));
        })
    {
        figures.setPanel(model->features()->panelPresentation());
        figures.setLayout(model->features()->deckLayout());
    }

    [[nodiscard]] QString deck() const { return editorDeckText(model->deckLayout()->state()->notchLayout()); }
    // Reads the deck back from the settings, not from the running model. A missing or undecodable
    // entry gives an empty text, which matches no real deck.
    [[nodiscard]] QString storedDeck() const
    {
        const std::optional<QByteArray> bytes = model->defaults().data(u"notchLayout"_s);
        if (!bytes)
            return {};
        const Json::Result<NotchLayout> decoded = Json::decodeBytes<NotchLayout>(*bytes);
        return decoded ? editorDeckText(*decoded) : QString();
    }
    // Drops name their row by id, while the data tables count rows from 0.
    [[nodiscard]] QString rowId(int index) const
    {
        return figures.rows().at(index).id;
    }
};

} // namespace

// The Dashboard's deck layout editor on a model with a real layout: its drops, its mini grid,
// its rows' controls and its reset, each through the path the editor's view takes.
class tst_DeckLayoutEditor : public QObject
{
    Q_OBJECT

private slots:
    void drops_data()
    {
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QString>("target"); // "row N", "chip <module>" or "new row"
        QTest::addColumn<QString>("dropped");
        // Being accepted is not the same as changing something: a drop may be taken and still
        // leave the deck as it was.
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("after");

        const QString three = u"clock notes weather | lyrics"_s;
        // Lyrics is a band here and not a card, so the editor turns it away although it is a valid
        // module name.
        QTest::newRow("a band's raw value is refused on a row") << three << u"row 0"_s << u"lyrics"_s << false << three;
        QTest::newRow("a band's raw value is refused on a chip") << three << u"chip notes"_s << u"lyrics"_s << false << three;
        QTest::newRow("text that is no module is refused on the new-row zone")
            << three << u"new row"_s << u"hello"_s << false << three;
        QTest::newRow("an empty drop is refused") << three << u"row 0"_s << QString() << false << three;
        QTest::newRow("a card on its own chip changes nothing") << three << u"chip notes"_s << u"notes"_s << true << three;
        // The direction of the move decides the side. Clock (0) dropped on weather (2) moves right
        // and lands after it; in the next case weather dropped on clock moves left and lands
        // before it.
        QTest::newRow("a card on a chip to its right lands just after it")
            << three << u"chip weather"_s << u"clock"_s << true << u"notes weather clock | lyrics"_s;
        QTest::newRow("a card on a chip to its left lands just before it")
            << three << u"chip clock"_s << u"weather"_s << true << u"weather clock notes | lyrics"_s;
        QTest::newRow("a card on its row outside the chips goes to the end")
            << three << u"row 0"_s << u"clock"_s << true << u"notes weather clock | lyrics"_s;
        // From another row there is no direction, so weather goes in front of notes. Its old row
        // is left empty and disappears.
        QTest::newRow("a card from another row onto a chip takes its place")
            << u"clock notes | weather"_s << u"chip notes"_s << u"weather"_s << true << u"clock weather notes"_s;
        QTest::newRow("the only card of a row to the new-row zone: a new last row, the empty row gone")
            << u"clock | notes weather"_s << u"new row"_s << u"clock"_s << true << u"notes weather | clock"_s;
        QTest::newRow("a card on a chip that is not drawn is accepted and changes nothing")
            << three << u"chip todo"_s << u"clock"_s << true << three;
    }

    void drops()
    {
        QFETCH(QString, deck);
        QFETCH(QString, target);
        QFETCH(QString, dropped);
        QFETCH(bool, accepted);
        QFETCH(QString, after);
        EditorModel test(deck, {u"todo"_s});
        QCOMPARE(test.deck(), deck);
        // Taken before the drop, so that a drop without effect can be shown to leave the settings
        // alone too.
        const QString storedBefore = test.storedDeck();
        QSignalSpy layoutChanges(test.model.get(), &AbstractAppModel::layoutChanged);

        bool taken = false;
        // The prefix is cut off by its length: "row 0" from position 4 is "0", and "chip notes"
        // from position 5 is "notes".
        if (target.startsWith(u"row "_s))
            taken = test.figures.dropOnRow(dropped, test.rowId(target.mid(4).toInt()));
        else if (target.startsWith(u"chip "_s))
            taken = test.figures.dropOnChip(dropped, target.mid(5));
        else
            taken = test.figures.dropOnNewRow(dropped);

        QCOMPARE(taken, accepted);
        QCOMPARE(test.deck(), after);
        if (after == deck) {
            QCOMPARE(layoutChanges.count(), 0);
            QCOMPARE(test.storedDeck(), storedBefore);
        } else {
            // One drop makes one change signal, even when it moves a card and removes an emptied
            // row, and the result is already stored.
            QCOMPARE(layoutChanges.count(), 1);
            QCOMPARE(test.storedDeck(), after);
        }
    }

    void miniGrid_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRectF>("placed");

        // A grid 308 points wide: columns of 100 points, 4 apart.
        QTest::newRow("1×1 at the top left") << 0 << 0 << 1 << 1 << QRectF(0, 0, 100, 46);
        // The width is 308 = 3 × 100 + 2 × 4, so column 1 starts at 104 and two columns with their
        // gap span 204. Upwards, a unit is 46 high with the same gap of 4: the second unit starts
        // at 50, and two units span 96.
        QTest::newRow("2×1 in column 1") << 1 << 0 << 2 << 1 << QRectF(104, 0, 204, 46);
        QTest::newRow("1×2 at the top left") << 0 << 0 << 1 << 2 << QRectF(0, 0, 100, 96);
        QTest::newRow("1×1 in column 2, second unit") << 2 << 1 << 1 << 1 << QRectF(208, 50, 100, 46);
        QTest::newRow("3×1 spans the grid") << 0 << 0 << 3 << 1 << QRectF(0, 0, 308, 46);
    }

    void miniGrid()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRectF, placed);

        const QRectF rect = DeckLayoutEditorFigures::chipRect(308, column, row, width, height);

        // The values are compared with a fixed margin because a relative comparison of
        // floating-point numbers does not work against 0, and several expected coordinates are 0.
        QVERIFY(qAbs(rect.x() - placed.x()) < 0.01);
        QVERIFY(qAbs(rect.y() - placed.y()) < 0.01);
        QVERIFY(qAbs(rect.width() - placed.width()) < 0.01);
        QVERIFY(qAbs(rect.height() - placed.height()) < 0.01);
    }

    void gridHeights()
    {
        // n units are n × 46 plus n - 1 gaps of 4, so two give 92 + 4 = 96.
        QCOMPARE(DeckLayoutEditorFigures::gridHeight(1), 46.0);
        QCOMPARE(DeckLayoutEditorFigures::gridHeight(2), 96.0);
    }

    void rows_data()
    {
        QTest::addColumn<QString>("deck");
        QTest::addColumn<QStringList>("summary"); // per row: up/down enabled, picker, page labels

        QTest::newRow("a single row: both move buttons disabled")
            << u"clock notes"_s << QStringList{u"-- cards []"_s};
        // The first sign stands for the up button and the second for down, with "-" for disabled.
        // The first row therefore reads "-+", the middle one "++" and the last one "+-".
        QTest::newRow("three rows: up disabled first, down disabled last; the lyrics band has the picker")
            << u"lyrics | clock | calendar"_s << QStringList{u"-+ band picker"_s, u"++ cards []"_s, u"+- cards []"_s};
        QTest::newRow("a band of one height has no picker")
            << u"clock | dictionary"_s << QStringList{u"-+ cards []"_s, u"+- band"_s};
        QTest::newRow("a carousel of one page has no page label")
            << u"*clock notes"_s << QStringList{u"-- cards []"_s};
        QTest::newRow("a carousel of two pages labels both")
            << u"*clock notes weather calendar"_s << QStringList{u"-- cards [Page 1,Page 2]"_s};
    }

    void rows()
    {
        QFETCH(QString, deck);
        QFETCH(QStringList, summary);
        EditorModel test(deck);

        QStringList drawn;
        for (const LayoutEditorRowFigures &row : test.figures.rows()) {
            QString line = (row.upDisabled ? u"-"_s : u"+"_s) + (row.downDisabled ? u"-"_s : u"+"_s);
            if (!row.band.isEmpty()) {
                line += u" band"_s + (row.bandPicker ? u" picker"_s : QString());
            } else {
                QStringList labels;
                for (const LayoutEditorPageFigures &page : row.pages) {
                    // Pages without a label are skipped, so a row whose only page is unlabelled
                    // reads "cards []".
                    if (!page.label.isEmpty())
                        labels.append(page.label);
                }
                line += u" cards ["_s + labels.join(u',') + u"]"_s;
            }
            drawn.append(line);
        }
        QCOMPARE(drawn, summary);
    }

    void resetRestoresTheMigratedLayout()
    {
        EditorModel test(u"clock | lyrics | notes weather"_s);
        // A card is resized first, so that the reset has a size to clear as well as an order.
        test.model->deckLayout()->resizeModule(ModuleID::clock, CardSize(2, 1));
        QVERIFY(!test.model->deckLayout()->state()->notchLayout().sizes.isEmpty());

        // What the confirmation's "Reset layout" does.
        test.figures.reset();

        // The reset puts the band in a row of its own at the top and gathers all cards, in their
        // previous order, into one carousel.
        QCOMPARE(test.deck(), u"lyrics | *clock notes weather"_s);
        QVERIFY(test.model->deckLayout()->state()->notchLayout().sizes.isEmpty());
        QCOMPARE(test.storedDeck(), u"lyrics | *clock notes weather"_s);
        // All four modules remain visible: the reset changes where they sit, not which ones are
        // enabled.
        QCOMPARE(test.model->moduleCatalogue()->visibleModules().size(), 4);
    }

    void editInNotchOpensThePanelsEditor()
    {
        EditorModel test(u"clock notes"_s);
        test.settleAndForget();

        test.figures.editInNotch();

        // Both states are needed: the editor lives in the panel, so editing has to be on and the
        // panel expanded, with exactly one request to expand.
        QVERIFY(test.model->deckLayout()->state()->layoutEditing());
        QVERIFY(test.model->panelPresentation()->state()->isExpanded());
        QCOMPARE(test.count(u"requestExpand"_s), 1);
    }

    void emptyWithoutVisibleModules()
    {
        EditorModel test(u"clock"_s);
        // The modules are switched off after the figures were connected, so the figures have to
        // follow the catalogue's live state to come out empty.
        test.model->moduleCatalogue()->state()->setEnabledModules({});

        QVERIFY(test.figures.empty());
        QVERIFY(test.figures.rows().isEmpty());
    }
};

} // namespace DeckLayoutEditorTest

QTEST_MAIN(DeckLayoutEditorTest::tst_DeckLayoutEditor)
#include "tst_DeckLayoutEditor.moc"
