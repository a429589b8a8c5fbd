/*
 * Checks the Dashboard's settings search: which rows the index holds, how a row scores against a
 * query and in what order the hits come out. The score tests fetch a fixed row by id and score it
 * directly. The ranking tests go through results(), and rankedHits() flattens its hits to text so
 * that place, title and score compare together. A lower score is a better match: 0 when the title
 * begins with the query, 1 when the title holds all terms, 2 when keywords or location are needed.
 * No value means no match.
 */
#include "CorvaneDashboardUI/Search/DashboardSearchIndex.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DashboardSearchTest {

namespace {

// A row's id is its location, a slash and its title, so these places must equal the index's own
// text, down to the blanks around U+203A.
const QString layoutPlace = u"Studio \u203A Layout"_s;
const QString appearancePlace = u"Studio \u203A Appearance"_s;

/// "<location>/<title>=<score>" for every hit, in ranked order.
QStringList rankedHits(const QString &query, const QList<ModuleID> &modules)
{
    // results() gets the query as typed, while score() gets it without its outer blanks. A hit
    // that score() does not match would show up as "=-1".
    QStringList hits;
    for (const DashboardSearchEntry &hit : DashboardSearchIndex::results(query, modules))
        hits.append(hit.id() + u'=' + QString::number(hit.score(query.trimmed()).value_or(-1)));
    return hits;
}

/// Whether `expected` appears in `actual` in the same order, other hits allowed between.
bool inOrder(const QStringList &actual, const QStringList &expected)
{
    // Each search starts just after the previous find. With actual {a, b, c}, expected {a, c}
    // moves `from` from 0 to 1 to 3 and succeeds, while {c, a} looks for "a" from 3 on and fails.
    // An empty `expected` is in order with anything.
    qsizetype from = 0;
    for (const QString &wanted : expected) {
        from = actual.indexOf(wanted, from);
        if (from < 0)
            return false;
        ++from;
    }
    return true;
}

QList<ModuleID> catalogWithout(ModuleID module)
{
    // The list is a copy, so taking a module out of it leaves the catalogue as it was for the
    // other tests.
    QList<ModuleID> modules = ModuleCatalog::catalog();
    modules.removeAll(module);
    return modules;
}

const DashboardSearchEntry &fixedRow(const QString &id)
{
    // The reference returned points into the index's own list, not at a copy. An unknown id ends
    // the whole test program through qFatal(), so a mistyped id in a data row cannot pass for a
    // row without a match.
    for (const DashboardSearchEntry &entry : DashboardSearchIndex::staticEntries()) {
        if (entry.id() == id)
            return entry;
    }
    qFatal("no fixed row %s", qPrintable(id));
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without that ending, which then runs once per row.
class tst_DashboardSearch : public QObject
{
    Q_OBJECT

private slots:
    void fixedRowsAndTheirPlaces()
    {
        const QList<DashboardSearchEntry> &rows = DashboardSearchIndex::staticEntries();
        // The size and the three positions pin the table's order as well as its content: adding or
        // moving a fixed row means changing the numbers here.
        QCOMPARE(rows.size(), 30);
        QCOMPARE(rows.first().id(), layoutPlace + u"/Hardware fit"_s);
        QCOMPARE(rows.at(11).id(), u"Extensions/Layout"_s);
        QCOMPARE(rows.last().id(), u"Settings/About"_s);
        QVERIFY(std::holds_alternative<DashboardSearchTarget::Studio>(fixedRow(appearancePlace + u"/Ambient light"_s).destination));
        QCOMPARE(fixedRow(appearancePlace + u"/Ambient light"_s).destination,
                 DashboardSearchDestination(DashboardSearchTarget::Studio{WorkspaceSection::appearance}));
        // This row is tied to a module, so results() leaves it out when the module list lacks
        // lyrics; rowsNeedingAModuleFollowTheModuleList() checks that side.
        QCOMPARE(fixedRow(u"Integrations/Synced lyrics"_s).requiredModule, ModuleID::lyrics);

        const DashboardSearchEntry &weather = DashboardSearchIndex::moduleEntry(ModuleID::weather);
        QCOMPARE(weather.id(), u"Extensions/Weather"_s);
        // A module's row has its description and a fixed tail as keywords, so a word of either can
        // find it. The tail's leading blank keeps the two texts apart.
        QCOMPARE(weather.keywords, ModuleCatalog::description(ModuleID::weather) + u" Daily extension module"_s);
        QCOMPARE(weather.destination, DashboardSearchDestination(DashboardSearchTarget::Module{ModuleID::weather}));
    }

    void score_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("score"); // -1: no match

        QTest::newRow("title starts with the query") << appearancePlace + u"/Ambient light"_s << u"ambient li"_s << 0;
        QTest::newRow("both words in the title, other order") << appearancePlace + u"/Ambient light"_s << u"Light ambient"_s << 1;
        QTest::newRow("found through keywords") << appearancePlace + u"/Ambient light"_s << u"glow"_s << 2;
        QTest::newRow("words across title and keywords") << appearancePlace + u"/Hover beam"_s << u"beam border"_s << 2;
        QTest::newRow("found through the location") << layoutPlace + u"/Display"_s << u"studio"_s << 2;
        // "dísplay" is not a literal prefix of "Display", so it misses score 0. The search for
        // terms ignores the accent, finds the word in the title and gives 1.
        QTest::newRow("accent ignored by containment, not by the prefix")
            << layoutPlace + u"/Display"_s << u"d\u00EDsplay"_s << 1;
        QTest::newRow("decomposed accent too") << layoutPlace + u"/Display"_s << u"di\u0301splay"_s << 1;
        QTest::newRow("case ignored") << layoutPlace + u"/Display"_s << u"DISP"_s << 0;
        // "disp" and "play" share the "p" of "Display". Each term is looked for in the whole
        // title, so a letter may serve two terms.
        QTest::newRow("terms may overlap") << layoutPlace + u"/Display"_s << u"disp play"_s << 1;
        QTest::newRow("tab and line break split terms") << u"Settings/Keyboard Shortcuts"_s << u"keys\tplay\npause"_s << 2;
        // "ambient" is in the title but "radius" is nowhere in the row, and one missing term is
        // enough for no match.
        QTest::newRow("one term missing") << appearancePlace + u"/Ambient light"_s << u"ambient radius"_s << -1;
        QTest::newRow("blanks only") << appearancePlace + u"/Ambient light"_s << u" \t "_s << -1;
        // The doubled space breaks the literal prefix, but splitting into terms drops it. Both
        // words are then found in the title, which gives 1 instead of 0.
        QTest::newRow("inner spaces count for the prefix") << u"Settings/Keyboard Shortcuts"_s << u"keyboard  shortcuts"_s << 1;
    }

    void score()
    {
        QFETCH(QString, row);
        QFETCH(QString, query);
        QFETCH(int, score);
        QCOMPARE(fixedRow(row).score(query).value_or(-1), score);
    }

    void ranking_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<ModuleID>>("modules");
        QTest::addColumn<QStringList>("expected"); // in this relative order
        QTest::addColumn<bool>("leading");         // and as the very first hits

        const QList<ModuleID> catalog = ModuleCatalog::catalog();
        QTest::newRow("two title prefixes in title order")
            << u"compact"_s << catalog
            << QStringList{layoutPlace + u"/Compact view=0"_s, appearancePlace + u"/Compact wave=0"_s} << true;
        QTest::newRow("keyword hits in title order")
            << u"glow"_s << catalog
            << QStringList{appearancePlace + u"/Ambient light=2"_s, appearancePlace + u"/Hover beam=2"_s} << true;
        // The page titled "Layout" scores 0. The other rows match only through their location,
        // "Studio › Layout", so they all score 2 and fall back to title order.
        QTest::newRow("page row first, then the place's rows by title")
            << u"layout"_s << catalog
            << QStringList{u"Extensions/Layout=0"_s, layoutPlace + u"/Compact view=2"_s, layoutPlace + u"/Display=2"_s,
                           layoutPlace + u"/Expanded corner radius=2"_s, layoutPlace + u"/Expanded view=2"_s,
                           layoutPlace + u"/Hardware fit=2"_s, layoutPlace + u"/Shoulders=2"_s}
            << true;
        // "Shortcuts" begins with the query and scores 0. The other two hold it further on in the
        // title and score 1, so "Global" comes before "Keyboard".
        QTest::newRow("title matches before keyword matches, title order among equals")
            << u"shortcut"_s << catalog
            << QStringList{u"Extensions/Shortcuts=0"_s, u"Integrations/Global shortcut=1"_s,
                           u"Settings/Keyboard Shortcuts=1"_s}
            << true;
        // After the shared "App", the space (U+0020) sorts before "G" (U+0047), which puts "App
        // Store" ahead of "AppGallery".
        QTest::newRow("titles by code point: a space before letters")
            << u"app"_s << catalog
            << QStringList{u"Extensions/App RAM=0"_s, u"Extensions/App Store=0"_s, u"Extensions/AppGallery=0"_s} << false;
        QTest::newRow("equal title and score: the fixed row first")
            << u"clickup"_s << catalog << QStringList{u"Integrations/ClickUp=0"_s, u"Extensions/ClickUp=0"_s} << true;
        QTest::newRow("surrounding blanks trimmed") << u"  ambient li \n"_s << catalog
                                                    << QStringList{appearancePlace + u"/Ambient light=0"_s} << true;
        QTest::newRow("a row that needs a listed module")
            << u"lyrics"_s << catalog << QStringList{u"Integrations/Synced lyrics=1"_s} << false;
        QTest::newRow("only the given modules have rows")
            << u"weather"_s << QList<ModuleID>{ModuleID::clock} << QStringList{} << true;
        // The settings the editor sheets show are found too, each under its module.
        const QString prayerPlace = u"Extensions \u203A Prayer time"_s;
        QTest::newRow("an editor's switch through its words")
            << u"sound"_s << catalog << QStringList{prayerPlace + u"/Play adhan at prayer time=2"_s} << false;
        QTest::newRow("an editor's switch through its title")
            << u"adhan"_s << catalog
            << QStringList{prayerPlace + u"/Adhan recording=0"_s, prayerPlace + u"/Play adhan at prayer time=1"_s}
            << false;
        QTest::newRow("an editor's slider by its label")
            << u"volume"_s << catalog << QStringList{prayerPlace + u"/Volume=0"_s} << true;
        QTest::newRow("an editor's settings only for the given modules")
            << u"adhan"_s << QList<ModuleID>{ModuleID::clock} << QStringList{} << true;
    }

    void ranking()
    {
        QFETCH(QString, query);
        QFETCH(QList<ModuleID>, modules);
        QFETCH(QStringList, expected);
        QFETCH(bool, leading);
        const QStringList actual = rankedHits(query, modules);
        // mid() stops at the end of the list, so having fewer hits than expected shows as an
        // unequal comparison.
        if (leading)
            QCOMPARE(actual.mid(0, expected.size()), expected);
        else
            QVERIFY2(inOrder(actual, expected), qPrintable(actual.join(u", "_s)));
        // Best first throughout.
        QList<int> scores;
        // Index -1 takes the text after the last equals sign: "Integrations/Global shortcut=1"
        // gives 1. Since low scores are the better ones, best first means ascending here.
        for (const QString &hit : actual)
            scores.append(hit.section(u'=', -1).toInt());
        QVERIFY(std::ranges::is_sorted(scores));
    }

    void blankQueriesFindNothing_data()
    {
        QTest::addColumn<QString>("query");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << u"   "_s;
        QTest::newRow("tabs and line breaks") << u"\t\n "_s;
    }

    void blankQueriesFindNothing()
    {
        QFETCH(QString, query);
        QVERIFY(DashboardSearchIndex::results(query, ModuleCatalog::catalog()).isEmpty());
    }

    void everyIntegrationsRowThroughItsLocation()
    {
        const QList<DashboardSearchEntry> hits = DashboardSearchIndex::results(u"integrations", ModuleCatalog::catalog());
        int located = 0;
        for (const DashboardSearchEntry &hit : hits) {
            if (hit.location == u"Integrations"_s) {
                ++located;
                // A score of 2 shows that the row was found through its location and not through
                // its title. Hits from other places are let through uncounted.
                QCOMPARE(hit.score(u"integrations").value_or(-1), 2);
            }
        }
        QCOMPARE(located, 11);
    }

    void rowsNeedingAModuleFollowTheModuleList()
    {
        // Three lists are tried: the full one, one without lyrics, and lyrics alone. The last
        // shows that the row depends on that one module and no other.
        const auto hasLyricsRow = [](const QList<ModuleID> &modules) {
            for (const DashboardSearchEntry &hit : DashboardSearchIndex::results(u"synced", modules)) {
                if (hit.id() == u"Integrations/Synced lyrics"_s)
                    return true;
            }
            return false;
        };
        QVERIFY(hasLyricsRow(ModuleCatalog::catalog()));
        QVERIFY(!hasLyricsRow(catalogWithout(ModuleID::lyrics)));
        QVERIFY(hasLyricsRow({ModuleID::lyrics}));
    }

    void plainTextOrder()
    {
        QVERIFY(DashboardSearchText::precedes(u"Compact view"_s, u"Compact wave"_s));
        // Order is case-sensitive: "Z" (U+005A) comes before "a" (U+0061).
        QVERIFY(DashboardSearchText::precedes(u"Zebra"_s, u"apple"_s));
        // Composed and decomposed forms compare equal.
        QVERIFY(!DashboardSearchText::precedes(u"caf\u00E9"_s, u"cafe\u0301"_s));
        // Neither form precedes the other, and for an ordering that is what equal means, so both
        // directions have to be checked.
        QVERIFY(!DashboardSearchText::precedes(u"cafe\u0301"_s, u"caf\u00E9"_s));
        // By code point, not by UTF-16 unit: U+1F600 comes after U+FF21.
        QVERIFY(DashboardSearchText::precedes(u"\uFF21"_s, u"\U0001F600"_s));
    }
};

} // namespace DashboardSearchTest

// The macro defines main(), so it stands outside the namespace and names the class in full. The
// .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DashboardSearchTest::tst_DashboardSearch)
#include "tst_DashboardSearch.moc"
