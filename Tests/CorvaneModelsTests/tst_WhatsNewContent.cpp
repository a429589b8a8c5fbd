/*
 * Pins the built-in release notes: their order, texts, symbols and identifiers, and which release
 * is offered for a given version. The data comes from one table that is built on first use and
 * then shared by reference, so the concurrency test has to run before any other test touches it.
 * The table tests compare against literals, which means that adding or editing a release requires
 * matching edits here. Lookup by version is tested separately from the contents.
 */
#include "CorvaneModels/App/AppVersion.h"
#include "CorvaneModels/App/WhatsNewContent.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

#include <thread>

using namespace Qt::StringLiterals;

namespace WhatsNewContentTest {

namespace {

// Reduces the table to its version texts in order, so one comparison covers both content and
// sequence.
QStringList versions(const QList<WhatsNewRelease> &releases)
{
    QStringList result;
    for (const WhatsNewRelease &release : releases)
        result.append(release.version);
    return result;
}

QStringList titles(const WhatsNewRelease &release)
{
    QStringList result;
    for (const WhatsNewRelease::Item &item : release.items)
        result.append(item.title);
    return result;
}

} // namespace

// Qt Test runs the slots in the order they are declared here, not in the order of their
// definitions below. Moving another slot above the first one would build the table early and leave
// the threads nothing to race for.
class tst_WhatsNewContent : public QObject
{
    Q_OBJECT

private slots:
    void builtOnceUnderConcurrentFirstUse(); // first, so the readers really race
    void versionTexts();
    void releasesNewestFirst();
    void releaseContents_data();
    void releaseContents();
    void shownReleaseTexts();
    void current_data();
    void current();
    void itemIdentifiers();
    void noPromiseLinuxCannotKeep_data();
    void noPromiseLinuxCannotKeep();
};

void tst_WhatsNewContent::noPromiseLinuxCannotKeep_data()
{
    QTest::addColumn<QString>("text");
    // Linux displays have no hardware notch, and no settings page offers haptics.
    QTest::newRow("a hardware notch") << u"hardware notch"_s;
    QTest::newRow("a haptics setting") << u"Settings → System"_s;
}

void tst_WhatsNewContent::noPromiseLinuxCannotKeep()
{
    QFETCH(QString, text);
    // Searches every release, not just the newest. The match is case-sensitive and looks at the
    // detail only, so titles such as "Arrange your notch" are unaffected.
    for (const WhatsNewRelease &release : WhatsNewContent::releases()) {
        for (const WhatsNewRelease::Item &item : release.items)
            QVERIFY2(!item.detail.contains(text), qPrintable(item.detail));
    }
}

void tst_WhatsNewContent::versionTexts()
{
    // A version bump has to change these literals and also the first entry of the release list,
    // because the lookup tests expect the running version to have notes.
    QCOMPARE(AppVersion::marketing, "1.1.0"_L1);
    QCOMPARE(AppVersion::build, "12"_L1);
    QCOMPARE(AppVersion::userAgent, "Corvane/1.1.0 (Linux)"_L1);
    // The user agent repeats the marketing version; a bump must change both.
    QVERIFY(QString(AppVersion::userAgent).contains(u"/"_s + AppVersion::marketing + u" "_s));
}

void tst_WhatsNewContent::releasesNewestFirst()
{
    const QList<WhatsNewRelease> &releases = WhatsNewContent::releases();
    // The parentheses around the list are needed: the preprocessor would otherwise split the macro
    // arguments at the commas inside the braces.
    QCOMPARE(versions(releases), (QStringList{u"1.1.0"_s, u"1.0.0"_s, u"0.9.0"_s, u"0.8.1"_s, u"0.8.0"_s,
                                              u"0.7.0"_s, u"0.6.0"_s, u"0.5.0"_s}));
    qsizetype items = 0;
    for (const WhatsNewRelease &release : releases) {
        items += release.items.size();
        for (const WhatsNewRelease::Item &item : release.items) {
            // All three texts must be filled. The title serves as the failure message, so an item
            // without a title fails with an empty message.
            QVERIFY2(!item.symbol.isEmpty() && !item.title.isEmpty() && !item.detail.isEmpty(),
                     qPrintable(item.title));
            // Details are one to three sentences.
            const qsizetype sentences = item.detail.count(u". "_s) + 1;
            // Counts each ". " as a break and adds one: two breaks make three sentences. The
            // closing full stop has no space after it and so is not counted, but an abbreviation
            // followed by a space would be.
            QVERIFY2(sentences <= 3 && item.detail.endsWith(u'.'), qPrintable(item.detail));
        }
    }
    // The sum over the eight releases: 6 + 6 + 6 + 3 + 1 + 3 + 5 + 3.
    QCOMPARE(items, 33);
}

void tst_WhatsNewContent::releaseContents_data()
{
    // The index ties each release to its position, 0 being the newest. A new release at the top
    // shifts every row by one.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("version");
    // Symbols and titles are parallel lists: entry n of both describes item n of the release.
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("1.1.0") << 0 << u"1.1.0"_s
        << QStringList{u"square.grid.3x2"_s, u"puzzlepiece.extension"_s, u"hand.draw"_s,
                       u"sparkles.rectangle.stack"_s, u"iphone.radiowaves.left.and.right"_s,
                       u"wrench.and.screwdriver"_s}
        << QStringList{u"Arrange your notch"_s, u"Thirteen new extensions"_s, u"Pull to open"_s,
                       u"Cards, redesigned"_s, u"Haptic feedback"_s, u"Fixes"_s};
    QTest::newRow("1.0.0") << 1 << u"1.0.0"_s
        << QStringList{u"sportscourt"_s, u"rectangle.3.group"_s, u"moon.stars"_s, u"hand.tap"_s,
                       u"hand.wave"_s, u"wrench.and.screwdriver"_s}
        << QStringList{u"Pick your league"_s, u"Bismillah, Salam and Zikr widgets"_s,
                       u"A clearer prayer card"_s, u"Every tap answers back"_s, u"A warmer welcome"_s, u"Fixes"_s};
    QTest::newRow("0.9.0") << 2 << u"0.9.0"_s
        << QStringList{u"lock.rectangle.on.rectangle"_s, u"book.pages"_s, u"puzzlepiece.extension"_s,
                       u"sparkles"_s, u"checkmark.circle"_s, u"wrench.and.screwdriver"_s}
        << QStringList{u"Music and prayer on your lock screen"_s, u"A real mushaf, in Uthmani script"_s,
                       u"Seven new extensions"_s, u"AI balance, upgraded"_s, u"ClickUp at a glance"_s, u"Fixes"_s};
    QTest::newRow("0.8.1") << 3 << u"0.8.1"_s
        << QStringList{u"moon.stars"_s, u"slider.horizontal.3"_s, u"hand.raised"_s}
        << QStringList{u"Prayer times are back"_s, u"Tidier settings"_s, u"A steadier adhan alert"_s};
    QTest::newRow("0.8.0 has a single item") << 4 << u"0.8.0"_s << QStringList{u"switch.2"_s}
                                             << QStringList{u"A focused extension lineup"_s};
    QTest::newRow("0.7.0") << 5 << u"0.7.0"_s
        << QStringList{u"sparkles"_s, u"keyboard"_s, u"lock.shield"_s}
        << QStringList{u"Computer Agent"_s, u"Keyboard Lock"_s, u"Extension switches that stay put"_s};
    QTest::newRow("0.6.0") << 6 << u"0.6.0"_s
        << QStringList{u"mic.fill"_s, u"square.and.arrow.up"_s, u"dot.radiowaves.up.forward"_s,
                       u"character.bubble"_s, u"macwindow.on.rectangle"_s}
        << QStringList{u"Voice Memo"_s, u"AirDrop"_s, u"RSS reader"_s, u"Translate that translates itself"_s,
                       u"Popups stay above the notch"_s};
    QTest::newRow("0.5.0") << 7 << u"0.5.0"_s
        << QStringList{u"hand.tap.fill"_s, u"rectangle.on.rectangle"_s, u"doc.badge.gearshape"_s}
        << QStringList{u"Knock Actions"_s, u"More reliable multi-display support"_s,
                       u"File pickers no longer hide behind the notch"_s};
}

void tst_WhatsNewContent::releaseContents()
{
    QFETCH(int, index);
    QFETCH(QString, version);
    QFETCH(QStringList, symbols);
    QFETCH(QStringList, titles);

    // A reference into the shared table, not a copy. at() requires a valid index, so the rows may
    // run only from 0 to 7.
    const WhatsNewRelease &release = WhatsNewContent::releases().at(index);
    QCOMPARE(release.version, version);
    // The qualified name is necessary because QFETCH has declared a local variable called titles,
    // which hides the helper function.
    QCOMPARE(WhatsNewContentTest::titles(release), titles);
    QStringList actualSymbols;
    for (const WhatsNewRelease::Item &item : release.items)
        actualSymbols.append(item.symbol);
    QCOMPARE(actualSymbols, symbols);
}

void tst_WhatsNewContent::shownReleaseTexts()
{
    // Without an argument the lookup uses the running version. Holding the result in a named
    // variable keeps its items alive for the loop below.
    const std::optional<WhatsNewRelease> shown = WhatsNewContent::current();
    QVERIFY(shown);
    QStringList details;
    for (const WhatsNewRelease::Item &item : shown->items)
        details.append(item.detail);
    // One entry per item, in table order. Neighbouring literals are joined into one string, so the
    // space at the end of a piece is part of the text, and a comma is what separates two entries.
    QCOMPARE(details, (QStringList{
        u"Drag cards and bands into any order, resize cards up to 3 wide and 2 tall, and turn any row into a "
        "carousel you swipe through. Edit right in the notch from the new layout button, or in Settings."_s,
        u"Uptime & SSL, Revenue (Polar), Cloudflare, Meta Ads, store Reviews, Rollout, App Vitals and Team "
        "Access, a live Transcript, an IPTV player, and GitHub, GitLab and Jira as separate cards."_s,
        u"With hover-to-open off, pull the notch down like rubber and let go to open it. The space beside the "
        "notch now holds the time, the layout button and Settings."_s,
        u"AirDrop, Clipboard, Shortcuts, Notes, Tasks, Currency, File Shelf, Dev Tools, Weather and Google "
        "Analytics adapt to their size, and new items slide in and light up so you see where they landed."_s,
        u"A light tick on haptic trackpads when cards snap into place, items are added or a pull is ready to "
        "open. Linux exposes no haptic trackpad, so it is not available here."_s,
        u"Corvane starts without waiting on saved keys, the notch opens and closes with no gap at the "
        "top of the screen, the lyrics band resizes, and Shortcuts scrolls to a link you just added."_s,
    }));
}

void tst_WhatsNewContent::current_data()
{
    QTest::addColumn<QString>("marketing");
    QTest::addColumn<QString>("shown"); // empty: nothing offered

    // Fails when the marketing version is raised without adding release notes for it.
    QTest::newRow("the running version") << QString(AppVersion::marketing) << u"1.1.0"_s;
    QTest::newRow("an older release with notes") << u"0.8.1"_s << u"0.8.1"_s;
    QTest::newRow("the oldest release") << u"0.5.0"_s << u"0.5.0"_s;
    // There is no fallback to the closest release: 1.1.1 offers nothing, although 1.1.0 has notes.
    QTest::newRow("a patch release without notes") << u"1.1.1"_s << QString();
    QTest::newRow("between two releases") << u"0.8.5"_s << QString();
    QTest::newRow("no parsing: 1.1 is not 1.1.0") << u"1.1"_s << QString();
    QTest::newRow("no trimming") << u"1.1.0 "_s << QString();
    QTest::newRow("empty version") << QString() << QString();
}

void tst_WhatsNewContent::current()
{
    QFETCH(QString, marketing);
    QFETCH(QString, shown);

    const std::optional<WhatsNewRelease> release = WhatsNewContent::current(marketing);
    // An empty text in the row means that no release may be returned.
    QCOMPARE(release.has_value(), !shown.isEmpty());
    // Rows that expect nothing have no release to look into, so the remaining checks are skipped
    // for them.
    if (release) {
        QCOMPARE(release->version, shown);
        // The table's own entry, identifiers included.
        QVERIFY(WhatsNewContent::releases().contains(*release));
    }
}

void tst_WhatsNewContent::itemIdentifiers()
{
    // A set drops duplicates, so reaching 33 entries for 33 items proves that no identifier occurs
    // twice.
    QSet<QUuid> ids;
    QList<QUuid> fixes;
    for (const WhatsNewRelease &release : WhatsNewContent::releases()) {
        for (const WhatsNewRelease::Item &item : release.items) {
            QVERIFY(!item.id.isNull());
            ids.insert(item.id);
            if (item.title == u"Fixes")
                fixes.append(item.id);
        }
    }
    QCOMPARE(ids.size(), 33);
    // The releases 1.1.0, 1.0.0 and 0.9.0 each have an item titled "Fixes". Titles therefore
    // cannot serve as row keys, and the identifiers have to.
    QCOMPARE(fixes.size(), 3);

    // Built once: later reads see the same identifiers, and current() is the table's entry.
    QCOMPARE(WhatsNewContent::current()->items, WhatsNewContent::releases().first().items);

    // Equal texts make different rows.
    const WhatsNewRelease::Item a(u"sparkles"_s, u"T"_s, u"D."_s);
    const WhatsNewRelease::Item b(u"sparkles"_s, u"T"_s, u"D."_s);
    // Each construction makes a new id, and the id takes part in equality, so even identical texts
    // compare as unequal.
    QVERIFY(a.id != b.id);
    QVERIFY(!(a == b));
}

void tst_WhatsNewContent::builtOnceUnderConcurrentFirstUse()
{
    // Every racing reader gets the one table, with the same item identifiers.
    const QList<WhatsNewRelease> *seen[4] = {};
    // Each thread writes only its own slot of seen, so the array needs no lock.
    std::thread readers[4];
    // The index is captured by value because the loop changes i while threads may still be
    // starting; captured by reference, several could write the same slot.
    for (int i = 0; i < 4; ++i)
        readers[i] = std::thread([&seen, i] { seen[i] = &WhatsNewContent::releases(); });
    // Joining has to come before the checks: it makes the written pointers visible here, and
    // destroying a thread that is still joinable ends the program.
    for (std::thread &reader : readers)
        reader.join();
    // Compares addresses, not contents: two tables with equal texts would still fail.
    for (const QList<WhatsNewRelease> *table : seen)
        QCOMPARE(table, &WhatsNewContent::releases());
}

} // namespace WhatsNewContentTest

// Runs the class with a core application only; release notes are plain data and need no display.
QTEST_GUILESS_MAIN(WhatsNewContentTest::tst_WhatsNewContent)
#include "tst_WhatsNewContent.moc"
