/*
 * Checks the sections of a dashboard as an enum with a stable text id, a display title and a
 * symbol name. One table walks the sections and converts each to its id and back, and a second
 * feeds in near misses that must be rejected. The remaining slots fix the listing order and show
 * that a translator changes the title but leaves the id alone.
 */
#include "CorvaneModels/App/DashboardSection.h"
#include "OneTextTranslator.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DashboardSectionTest {

namespace {

// Turns a missing section into plain text, so that a table row can expect a rejected name and a
// failed comparison prints words.
QString rawOrNone(std::optional<DashboardSection> section)
{
    return section ? toRaw(*section) : u"(none)"_s;
}

} // namespace

class tst_DashboardSection : public QObject
{
    Q_OBJECT

private slots:
    void section_data();
    void section();
    void fromRawIsExact_data();
    void fromRawIsExact();
    void listingOrder();
    void titleGoesThroughTheLookup();
};

void tst_DashboardSection::section_data()
{
    QTest::addColumn<DashboardSection>("section");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("symbol");

    QTest::newRow("overview") << DashboardSection::overview << u"Overview"_s << u"waveform"_s;
    // Apart from case, this is the one section whose enumerator name and raw text differ; fromRaw
    // accepts Studio and rejects Workspace.
    QTest::newRow("workspace") << DashboardSection::workspace << u"Studio"_s << u"wand.and.stars"_s;
    QTest::newRow("extensions") << DashboardSection::extensions << u"Extensions"_s << u"puzzlepiece.extension"_s;
    QTest::newRow("integrations") << DashboardSection::integrations << u"Integrations"_s << u"network"_s;
    QTest::newRow("settings") << DashboardSection::settings << u"Settings"_s << u"slider.horizontal.3"_s;
}

void tst_DashboardSection::section()
{
    QFETCH(DashboardSection, section);
    QFETCH(QString, raw);
    QFETCH(QString, symbol);

    QCOMPARE(toRaw(section), raw);
    QCOMPARE(rawOrNone(fromRaw<DashboardSection>(raw)), raw);
    QCOMPARE(fromRaw<DashboardSection>(raw), std::optional(section));
    QCOMPARE(title(section), raw); // the title is the raw value when nothing is translated
    // The :: reaches the free function, which the fetched local of the same name hides.
    QCOMPARE(::symbol(section), symbol);
}

void tst_DashboardSection::fromRawIsExact_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Studio") << u"Studio"_s << u"Studio"_s;
    QTest::newRow("case name Workspace") << u"Workspace"_s << u"(none)"_s;
    QTest::newRow("case name workspace") << u"workspace"_s << u"(none)"_s;
    QTest::newRow("lower case studio") << u"studio"_s << u"(none)"_s;
    QTest::newRow("upper case OVERVIEW") << u"OVERVIEW"_s << u"(none)"_s;
    QTest::newRow("empty text") << QString() << u"(none)"_s;
}

void tst_DashboardSection::fromRawIsExact()
{
    QFETCH(QString, raw);
    QFETCH(QString, expected);

    QCOMPARE(rawOrNone(fromRaw<DashboardSection>(raw)), expected);
}

void tst_DashboardSection::listingOrder()
{
    const QList<DashboardSection> expected{DashboardSection::overview, DashboardSection::workspace,
                                           DashboardSection::extensions, DashboardSection::integrations,
                                           DashboardSection::settings};
    QCOMPARE(allCases<DashboardSection>(), expected);
    // The list was just found equal to expected, so a set of the same size proves that no section
    // is listed twice.
    const QSet<DashboardSection> distinct(expected.cbegin(), expected.cend());
    QCOMPARE(distinct.size(), expected.size());
}

void tst_DashboardSection::titleGoesThroughTheLookup()
{
    OneTextTranslator translator("Studio", u"Atelier"_s);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = title(DashboardSection::workspace);
    const QString untouched = title(DashboardSection::settings);
    const QString raw = toRaw(DashboardSection::workspace);
    // A failing QCOMPARE returns from the slot at once, so the texts are gathered first and the
    // translator is removed before anything is compared.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(translated, u"Atelier"_s);
    QCOMPARE(untouched, u"Settings"_s);
    QCOMPARE(raw, u"Studio"_s); // the id never follows the language
}

} // namespace DashboardSectionTest

// This main creates a QCoreApplication, which installTranslator needs; the variant without an
// application would not do.
QTEST_GUILESS_MAIN(DashboardSectionTest::tst_DashboardSection)
#include "tst_DashboardSection.moc"
