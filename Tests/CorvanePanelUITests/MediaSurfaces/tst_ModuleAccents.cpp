/*
 * Checks the card colours from two sides. One test walks through all modules and requires that
 * each either has an entry in the accent table or belongs to a small set that falls back to the
 * deck accent. The other takes sample rows and follows a module to its named colour and on to the
 * resolved one.
 */
#include "CorvanePanelUI/Deck/ModuleCardTable.h"
#include "CorvaneSharedUI/Colors/DeckAccent.h"

#include <QtTest/QTest>

namespace ModuleAccentsTest {

/// Every module's card colour: a named colour for all but four, which take the deck accent.
class tst_ModuleAccents : public QObject
{
    Q_OBJECT

private slots:
    void everyModuleHasItsColour();
    void sampleColours_data();
    void sampleColours();
};

void tst_ModuleAccents::everyModuleHasItsColour()
{
    const QSet<ModuleID> deckAccented{ModuleID::prayer, ModuleID::lyrics, ModuleID::computerAgent,
                                      ModuleID::agentStatus};
    for (ModuleID module : allCases<ModuleID>()) {
        const bool inTable = ModuleCardTable::accents().contains(module);
        // The inequality works as an exclusive or: a module in both places fails just like one in
        // neither, and the message names it.
        QVERIFY2(inTable != deckAccented.contains(module), qPrintable(toRaw(module)));
        if (deckAccented.contains(module)) {
            for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light})
                QCOMPARE(ModuleCardTable::accent(module, scheme), deckAccent(scheme));
        }
    }
    // Adding or removing a table entry means changing this number too.
    QCOMPARE(ModuleCardTable::accents().size(), 64);
}

void tst_ModuleAccents::sampleColours_data()
{
    QTest::addColumn<ModuleID>("module");
    QTest::addColumn<SystemColor>("colour");

    QTest::newRow("battery") << ModuleID::battery << SystemColor::green;
    QTest::newRow("storage") << ModuleID::storage << SystemColor::cyan;
    QTest::newRow("memory") << ModuleID::memory << SystemColor::indigo;
    QTest::newRow("keyboard lock") << ModuleID::keyboardLock << SystemColor::gray;
    QTest::newRow("shortcuts") << ModuleID::shortcuts << SystemColor::purple;
    QTest::newRow("audio recorder") << ModuleID::audioRecorder << SystemColor::red;
    QTest::newRow("m3u player") << ModuleID::m3uPlayer << SystemColor::indigo;
    QTest::newRow("keep awake") << ModuleID::keepAwake << SystemColor::brown;
}

void tst_ModuleAccents::sampleColours()
{
    QFETCH(ModuleID, module);
    QFETCH(SystemColor, colour);
    // The fallback is a colour that no row expects, so a missing entry fails here.
    QCOMPARE(ModuleCardTable::accents().value(module, SystemColor::clear), colour);
    QCOMPARE(ModuleCardTable::accent(module, ColorScheme::dark), SystemColors::color(colour, ColorScheme::dark));
}

} // namespace ModuleAccentsTest

QTEST_GUILESS_MAIN(ModuleAccentsTest::tst_ModuleAccents)
#include "tst_ModuleAccents.moc"
