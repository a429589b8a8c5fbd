/*
 * Applies random edits to random layouts and checks after each one that the layout still keeps its
 * rules. RandomDeck draws the layouts, visible lists and edit arguments; the test cleans each raw
 * layout by reconciling it, then applies edits in a chain, each to the result of the one before.
 * After an edit it first checks that no module was lost or added, then asks brokenInvariant(),
 * which returns a text for the first broken rule. One seeded generator feeds the draws, so adding
 * or removing a single draw changes all that follow.
 */
#include "CorvaneModels/Layout/NotchLayout.h"

#include "LayoutFixture.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace LayoutFixture;

namespace LayoutInvariantsTest {

namespace {

using ModuleSet = QSet<ModuleID>;

// Repeats collapse in the set, so a set smaller than its list reveals a module that occurs twice.
ModuleSet setOf(const QList<ModuleID> &modules)
{
    return ModuleSet(modules.cbegin(), modules.cend());
}

// Random layouts and edits from one fixed seed, so a failure can be replayed.
class RandomDeck
{
public:
    // Sorts the catalogue into cards and bands once. Neither list may end up empty, because pick()
    // reads an element without checking.
    explicit RandomDeck(quint32 seed) : m_random(seed)
    {
        for (ModuleID each : ModuleCatalog::allCases())
            (ModuleCatalog::isBand(each) ? m_bands : m_cards).append(each);
    }

    // The draw is 0 to 99, so chance(100) is always true and chance(0) never.
    bool chance(int percent) { return int(m_random.bounded(100)) < percent; }
    // Both ends are included: between(0, 9) is 0 plus a draw below 10. The high end must not be
    // smaller than the low one.
    int between(int low, int high) { return low + int(m_random.bounded(high - low + 1)); }
    template <typename T>
    const T &pick(const QList<T> &list) { return list.at(m_random.bounded(int(list.size()))); }

    ModuleID anyModule() { return pick(ModuleCatalog::allCases()); }
    ModuleID anyCard() { return pick(m_cards); }
    ModuleID anyBand() { return pick(m_bands); }

    CardSize anySize()
    {
        // Mostly the offered sizes; now and then raw numbers out of range.
        return chance(85) ? pick(CardSize::presets()) : CardSize(between(-1, 5), between(-1, 4));
    }

    // A layout as it might be decoded: repeats, empty and overfull rows, stray sizes.
    NotchLayout anyLayout()
    {
        NotchLayout deck;
        const int rowCount = between(0, 9);
        for (int i = 0; i < rowCount; ++i) {
            if (chance(20)) {
                deck.rows.append(LayoutRow{.kind = LayoutRow::Band{anyBand()}});
                continue;
            }
            QList<ModuleID> cards;
            const int count = between(0, 7);
            for (int j = 0; j < count; ++j)
                cards.append(anyCard());
            deck.rows.append(LayoutRow::cards(cards, chance(30)));
        }
        // A later draw for the same module replaces its earlier size, so 20 draws may leave fewer
        // entries.
        const int sized = between(0, 20);
        for (int i = 0; i < sized; ++i)
            deck.sizes.insert(toRaw(chance(95) ? anyCard() : anyBand()), anySize());
        if (chance(30))
            deck.bandSteps = QMap<QString, qint64>{{u"lyrics"_s, between(-2, 5)}};
        return deck;
    }

    // Visible modules: a shuffled subset, each once.
    QList<ModuleID> anyVisible()
    {
        QList<ModuleID> visible;
        // The percentage is drawn once per list, not per module, so the lists range from nearly
        // empty to the whole catalogue.
        const int percent = between(5, 100);
        for (ModuleID each : ModuleCatalog::allCases()) {
            if (chance(percent))
                visible.append(each);
        }
        std::shuffle(visible.begin(), visible.end(), m_random);
        return visible;
    }

    // A visibility change: a few modules shown or hidden, sometimes a new order.
    QList<ModuleID> changedVisible(QList<ModuleID> visible)
    {
        const int changes = between(1, 4);
        for (int i = 0; i < changes; ++i) {
            // The same module may be drawn twice, which undoes the first change. The contains()
            // test keeps the list free of repeats.
            const ModuleID module = anyModule();
            if (visible.contains(module))
                visible.removeAll(module);
            else
                visible.insert(between(0, int(visible.size())), module);
        }
        if (chance(10))
            std::shuffle(visible.begin(), visible.end(), m_random);
        return visible;
    }

    // Usually a module of the deck, but in 15 percent of the draws one from the whole catalogue,
    // so edits also meet cards that the deck lacks. An empty deck leaves nothing to pick from and
    // takes the same way.
    ModuleID moduleOf(const NotchLayout &deck)
    {
        const QList<ModuleID> present = deck.orderedModules();
        return present.isEmpty() || chance(15) ? anyModule() : pick(present);
    }

    // The fresh identifier does not come from the seeded generator. That does not disturb a
    // replay, since it only has to match no row.
    QUuid rowOf(const NotchLayout &deck)
    {
        return deck.rows.isEmpty() || chance(5) ? QUuid::createUuid() : pick(deck.rows).id;
    }

private:
    QRandomGenerator m_random;
    QList<ModuleID> m_cards;
    QList<ModuleID> m_bands;
};

// Sizes decide which cards fit on a page, so a failure message with the rows alone could not
// explain a split.
QString describeFully(const NotchLayout &deck)
{
    QStringList sizes;
    for (auto it = deck.sizes.cbegin(); it != deck.sizes.cend(); ++it)
        sizes.append(u"%1=%2"_s.arg(it.key(), it.value().label()));
    return describe(deck) + u"  sizes: "_s + sizes.join(u' ');
}

// The invariants every edit and reconciliation keeps; an empty text when they hold.
QString brokenInvariant(const NotchLayout &deck, const QList<ModuleID> &visible)
{
    const QList<ModuleID> modules = deck.orderedModules();
    if (setOf(modules).size() != modules.size())
        return u"a module occurs twice"_s;
    for (const LayoutRow &row : deck.rows) {
        if (row.isBand())
            continue;
        if (row.modules().isEmpty())
            return u"an empty card row"_s;
        // value(0) gives an empty list when there are no pages, so such a row is reported instead
        // of stopping the program. Carousels are exempt because their further pages can be
        // reached.
        if (!row.carousel && deck.pages(row).value(0).size() != row.modules().size())
            return u"a card of %1 is not on its first page"_s.arg(describe(row));
    }
    // The deck may hold a card that is not in the visible list, since a move can add one. The
    // first reconciling may therefore change it, and only the second has to change nothing.
    const NotchLayout reconciled = deck.reconciled(visible);
    if (reconciled.reconciled(visible) != reconciled)
        return u"reconciling twice differs"_s;
    // A layout that keeps the invariants is what reconciling it with its own modules gives.
    if (deck.reconciled(modules) != deck)
        return u"reconciling with its own modules changes it"_s;
    return {};
}

} // namespace

class tst_LayoutInvariants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomEditsKeepTheInvariants();
};

void tst_LayoutInvariants::randomEditsKeepTheInvariants()
{
    constexpr quint32 seed = 0x5eed'1a40;
    constexpr int layouts = 200;
    constexpr int editsPerLayout = 60;
    RandomDeck random(seed);
    QElapsedTimer timer;
    timer.start();
    int edits = 0;

    for (int n = 0; n < layouts; ++n) {
        QList<ModuleID> visible = random.anyVisible();
        // Old layouts take the same path: the delivery band is replaced first, then the visible
        // list is applied. From here on the deck must keep the invariants, which the raw layout
        // need not do.
        NotchLayout deck = random.anyLayout().replacingDeliveryBand().reconciled(visible);
        QCOMPARE(setOf(deck.orderedModules()), setOf(visible));
        QString broken = brokenInvariant(deck, visible);
        QVERIFY2(broken.isEmpty(), qPrintable(u"layout %1 after reconciling: %2\n  %3"_s.arg(n).arg(broken, describeFully(deck))));

        for (int e = 0; e < editsPerLayout; ++e, ++edits) {
            const NotchLayout before = deck;
            const ModuleID module = random.moduleOf(deck);
            QString edit;
            // The upper limit for what the deck may hold after the edit. It starts as the present
            // modules; the two moves that can add a card widen it by that card, which may still be
            // refused.
            ModuleSet allowed = setOf(before.orderedModules());
            // Ten equally likely kinds of edit; 9 falls to the default branch.
            switch (random.between(0, 9)) {
            case 0: {
                const qsizetype index = random.between(-2, 8);
                edit = u"moving %1 to a row at %2"_s.arg(toRaw(module)).arg(index);
                deck = deck.moving(module, random.rowOf(deck), index);
                allowed.insert(module);
                break;
            }
            case 1: {
                // The range reaches one past each end of the valid indexes, so clamping is
                // exercised as well.
                const qsizetype index = random.between(-1, int(deck.rows.size()) + 1);
                edit = u"moving %1 to a new row at %2"_s.arg(toRaw(module)).arg(index);
                deck = deck.movingToNewRow(module, index);
                allowed.insert(module);
                break;
            }
            case 2: {
                const qsizetype position = random.between(-2, int(deck.rows.size()) + 2);
                edit = u"moving a row to %1"_s.arg(position);
                deck = deck.movingRow(random.rowOf(deck), position);
                break;
            }
            case 3: {
                const CardSize size = random.anySize();
                edit = u"resizing %1 to %2"_s.arg(toRaw(module), size.label());
                deck = deck.resizing(module, size);
                break;
            }
            case 4: {
                const bool on = random.chance(50);
                edit = u"paging a row %1"_s.arg(on ? u"on"_s : u"off"_s);
                deck = deck.settingCarousel(random.rowOf(deck), on);
                break;
            }
            case 5: {
                const int step = random.chance(50) ? -1 : 1;
                edit = u"nudging %1 by %2"_s.arg(toRaw(module)).arg(step);
                deck = deck.nudging(module, step);
                break;
            }
            case 6: {
                const int direction = random.chance(50) ? -1 : 1;
                edit = u"moving %1 across rows by %2"_s.arg(toRaw(module)).arg(direction);
                deck = deck.movingAcrossRows(module, direction);
                break;
            }
            case 7: {
                const ModuleID band = random.anyBand();
                edit = u"resizing the band %1"_s.arg(toRaw(band));
                // Steps from -1 to 4 are tried. Whatever height results, the set of modules must
                // stay the same.
                deck = deck.resizingBand(band, random.between(-1, 4));
                break;
            }
            case 8:
                // The new list replaces the old one for good, because later edits of this layout
                // are checked against it.
                visible = random.changedVisible(visible);
                edit = u"reconciling with a changed visible list"_s;
                deck = deck.reconciled(visible);
                allowed = setOf(visible);
                break;
            default:
                edit = u"normalising"_s;
                deck = deck.normalized();
                break;
            }

            const ModuleSet present = setOf(deck.orderedModules());
            // The edit text doubles as a switch: only the branch that reconciles may start with
            // this word. It needs exactly the visible modules, while other edits need all earlier
            // modules and nothing beyond the allowed ones.
            if (edit.startsWith(u"reconciling"_s))
                broken = present == allowed ? QString() : u"not exactly the visible modules"_s;
            else if (!present.contains(setOf(before.orderedModules())) || !allowed.contains(present))
                broken = u"a card was lost or added"_s;
            // A lost card is reported first and is not overwritten by a later finding.
            if (broken.isEmpty())
                broken = brokenInvariant(deck, visible);
            // The two numbers fill the lowest placeholders first. The texts then go in with a
            // single call, so a percent sign inside one of them is not taken for a placeholder.
            QVERIFY2(broken.isEmpty(),
                     qPrintable(u"layout %1, edit %2 (%3): %4\n  before: %5\n  after:  %6"_s.arg(n).arg(e).arg(
                         edit, broken, describeFully(before), describeFully(deck))));
        }
    }
    // The counter rises only in the loop header, so 200 times 60, or 12000, shows that no round
    // was cut short.
    QCOMPARE(edits, layouts * editsPerLayout);
    qInfo("%d random edits of %d random layouts checked in %lld ms", edits, layouts, qlonglong(timer.elapsed()));
}

} // namespace LayoutInvariantsTest

QTEST_APPLESS_MAIN(LayoutInvariantsTest::tst_LayoutInvariants)
#include "tst_LayoutInvariants.moc"
