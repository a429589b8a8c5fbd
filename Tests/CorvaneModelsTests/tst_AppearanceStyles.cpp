/*
 * Checks the appearance enums against hand-written tables of raw values, titles and, for one type,
 * details. Each _data slot passes its table to addCases(), and the matching slot runs checkCase()
 * for one row at a time, going from raw value to enum case, title and JSON and back. The remaining
 * slots cover what a single row can't show: raw values shared between types, titles refused as raw
 * values, and texts translated at the time of the call.
 */
#include "CorvaneModels/Appearance/CompactWaveStyle.h"
#include "CorvaneModels/Appearance/CompactWaveTint.h"
#include "CorvaneModels/Appearance/GlowPalette.h"
#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"
#include "CorvaneModels/Appearance/NotchAnimationStyle.h"
#include "OneTextTranslator.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AppearanceStylesTest {

namespace {

// One expected row. The detail stays null for the types whose tables give only a raw value and a
// title, and becomes a null QString in the data.
struct AppearanceCase {
    const char *raw;
    const char *title;
    const char *detail = nullptr;
};

/// One row per case, in the order the Studio lists them; written out independently of the
/// implementation's tables.
void addCases(std::initializer_list<AppearanceCase> cases)
{
    // Columns must exist before the first newRow(), and their order is the order in which the
    // values are streamed below.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("caseCount");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detail");
    // The position in the braces becomes the expected position in allCases(), so reordering a
    // table changes what is tested.
    int index = 0;
    for (const AppearanceCase &c : cases) {
        QTest::newRow(c.raw) << index++ << int(cases.size()) << QString::fromUtf8(c.raw)
                             << QString::fromUtf8(c.title) << QString::fromUtf8(c.detail);
    }
}

/// Raw value, position in allCases, title and stored form of the current row's case.
template <typename Style>
void checkCase()
{
    // QFETCH reads the row that is currently running, so it works inside a helper, but only for
    // slots whose data came from addCases(). The fetched title hides the function of that name,
    // hence the :: in the call below.
    QFETCH(int, index);
    QFETCH(int, caseCount);
    QFETCH(QString, raw);
    QFETCH(QString, title);

    const QList<Style> all = allCases<Style>();
    // Catches a case that was added to the enum's list without a row here; the row-by-row checks
    // alone would not notice it.
    QCOMPARE(all.size(), caseCount);
    const std::optional<Style> style = fromRaw<Style>(raw);
    // Must come before the dereferences that follow.
    QVERIFY(style);
    QCOMPARE(all.indexOf(*style), index);
    QCOMPARE(toRaw(*style), raw);
    QCOMPARE(::title(*style), title);

    // The stored form is the raw value as a JSON string, quotes included: roseGold is stored as
    // "roseGold". Both directions are checked, since settings written in one form have to be
    // readable again.
    const QByteArray stored = '"' + raw.toUtf8() + '"';
    QCOMPARE(Json::encodeBytes(*style), stored);
    const Json::Result<Style> decoded = Json::decodeBytes<Style>(stored);
    QVERIFY(decoded);
    QCOMPARE(*decoded, *style);

    // Raw values are exact: the capitalised form is not one (unless it is the raw value).
    const QString capitalised = raw.left(1).toUpper() + raw.mid(1);
    // "customGIF" becomes "CustomGIF" here and must be refused. This requires every raw value in
    // the tables to start with a lower-case letter; a capitalised one would equal its own variant
    // and fail.
    QVERIFY(!fromRaw<Style>(capitalised));
    QVERIFY(!Json::decodeBytes<Style>('"' + capitalised.toUtf8() + '"'));
}

} // namespace

// The _data slots are paired with their test slots by name, so renaming one without the other
// leaves the test without its rows.
class tst_AppearanceStyles : public QObject
{
    Q_OBJECT

private slots:
    void compactWaveStyle_data();
    void compactWaveStyle() { checkCase<CompactWaveStyle>(); }
    void compactWaveTint_data();
    void compactWaveTint() { checkCase<CompactWaveTint>(); }
    void notchAnimationStyle_data();
    void notchAnimationStyle();
    void glowPalette_data();
    void glowPalette() { checkCase<GlowPalette>(); }
    void hoverBeamGradient_data();
    void hoverBeamGradient() { checkCase<HoverBeamGradient>(); }
    void hoverBeamAnimation_data();
    void hoverBeamAnimation() { checkCase<HoverBeamAnimation>(); }

    void sameRawValueNamesDifferentCasesPerType();
    void titlesAreNotRawValues();
    void titlesAndDetailsGoThroughTheLookup();
};

void tst_AppearanceStyles::compactWaveStyle_data()
{
    addCases({{"equalizer", "Equalizer"},
              {"spectrum", "Spectrum"},
              {"ribbon", "Ribbon"},
              {"pulse", "Pulse"},
              {"orbit", "Orbit"},
              {"customGIF", "Custom GIF"}});
}

void tst_AppearanceStyles::compactWaveTint_data()
{
    addCases({{"album", "Album gradient"},
              {"albumAverage", "Album average"},
              {"lime", "Lime"},
              {"white", "White"},
              {"blue", "Blue"},
              {"pink", "Pink"},
              {"aurora", "Aurora"},
              {"ocean", "Ocean"},
              {"sunset", "Sunset"},
              {"pearl", "Pearl"},
              {"ultraviolet", "Ultraviolet"},
              {"ember", "Ember"},
              {"glacier", "Glacier"},
              {"candy", "Candy"},
              {"solar", "Solar"}});
}

void tst_AppearanceStyles::notchAnimationStyle_data()
{
    // The only table with a third string, the detail text that notchAnimationStyle() compares in
    // addition to the common checks.
    addCases({{"smooth", "Smooth", "Balanced fade and scale."},
              {"spring", "Spring", "A soft lift and scale into place."},
              {"wobble", "Wobble", "A playful tilt on entry."},
              {"blur", "Blur", "Dreamy focus shift."},
              {"elastic", "Elastic", "Rubber-band squash and stretch, not a tilt."},
              {"cascade", "Cascade", "A continuous downward reveal with a gentle stretch."},
              {"sink", "Sink", "Settles into the notch, no bounce."},
              {"morph", "Morph", "Content stretches horizontally into place."},
              {"slide", "Slide", "Slides straight in and out along the top edge."},
              {"zoom", "Zoom", "A decisive pop, straight in and out — no travel."},
              {"flip", "Flip", "Tips down into view like a card, hinged at the top."}});
}

void tst_AppearanceStyles::notchAnimationStyle()
{
    // Runs the common checks first, then fetches raw and detail again, because the helper's
    // variables are local to it.
    checkCase<NotchAnimationStyle>();
    QFETCH(QString, raw);
    QFETCH(QString, detail);
    QCOMPARE(::detail(*fromRaw<NotchAnimationStyle>(raw)), detail);
}

void tst_AppearanceStyles::glowPalette_data()
{
    addCases({{"aurora", "Aurora"},
              {"lime", "Lime"},
              {"ocean", "Ocean"},
              {"sunset", "Sunset"},
              {"pearl", "Pearl"},
              {"ultraviolet", "Ultraviolet"},
              {"ember", "Ember"},
              {"glacier", "Glacier"},
              {"candy", "Candy"},
              {"solar", "Solar"}});
}

void tst_AppearanceStyles::hoverBeamGradient_data()
{
    addCases({{"accent", "Accent"},
              {"mono", "Mono white"},
              {"spectrum", "Spectrum"},
              {"gemini", "Gemini"},
              {"aurora", "Aurora"},
              {"sunset", "Sunset"},
              {"glacier", "Glacier"},
              {"candy", "Candy"},
              {"ember", "Ember"},
              {"neon", "Neon"},
              {"royal", "Royal"},
              {"lagoon", "Lagoon"},
              {"roseGold", "Rose gold"},
              {"matrix", "Matrix"},
              {"prism", "Prism"}});
}

void tst_AppearanceStyles::hoverBeamAnimation_data()
{
    addCases({{"subtle", "Subtle"},
              {"comet", "Comet"},
              {"processing", "Processing"},
              {"pulse", "Pulse"},
              {"spark", "Spark"},
              {"longTrail", "Long trail"},
              {"breathe", "Breathe"}});
}

void tst_AppearanceStyles::sameRawValueNamesDifferentCasesPerType()
{
    // Compares the optional itself with the case, so an unknown raw value would simply be unequal
    // and needs no separate check.
    QVERIFY(fromRaw<CompactWaveStyle>(u"pulse") == CompactWaveStyle::pulse);
    QVERIFY(fromRaw<HoverBeamAnimation>(u"pulse") == HoverBeamAnimation::pulse);

    // The same raw value sits at a different place in each type: six tints precede aurora here,
    // none in GlowPalette, and four in HoverBeamGradient. An index can't be carried from one type
    // to another.
    QCOMPARE(allCases<CompactWaveTint>().indexOf(CompactWaveTint::aurora), 6);
    QCOMPARE(allCases<GlowPalette>().indexOf(GlowPalette::aurora), 0);
    QCOMPARE(allCases<HoverBeamGradient>().indexOf(HoverBeamGradient::aurora), 4);

    // Each type reads only its own raw values.
    QVERIFY(!Json::decodeBytes<GlowPalette>(R"("album")"));
    // The raw string literal keeps the inner quotes, which make the text a JSON string.
    QVERIFY(Json::decodeBytes<CompactWaveTint>(R"("album")"));
    QVERIFY(!Json::decodeBytes<HoverBeamGradient>(R"("lime")"));
    QVERIFY(!Json::decodeBytes<CompactWaveStyle>(R"("comet")"));
}

void tst_AppearanceStyles::titlesAreNotRawValues()
{
    // Storage uses the raw value and not the title, so rewording or translating a title can't
    // break stored data.
    QCOMPARE(Json::encodeBytes(HoverBeamGradient::roseGold), QByteArrayLiteral(R"("roseGold")"));
    const Json::Result<HoverBeamGradient> byTitle = Json::decodeBytes<HoverBeamGradient>(R"("Rose gold")");
    QVERIFY(!byTitle);
    // The input is a string, as expected, but names no case; that is reported as corrupted data,
    // in contrast to the number further down.
    QCOMPARE(byTitle.error().kind, Json::DecodeError::Kind::dataCorrupted);

    // This title differs from its raw value by the capital letter alone, so a case-insensitive
    // lookup would wrongly accept it.
    QVERIFY(!fromRaw<CompactWaveStyle>(u"Pulse"));
    QVERIFY(!fromRaw<CompactWaveStyle>(u"Custom GIF"));
    QVERIFY(!fromRaw<CompactWaveTint>(u"Album average"));
    QVERIFY(!fromRaw<NotchAnimationStyle>(u""));

    // A wrong JSON kind fails as a type mismatch, not as an unknown case.
    const Json::Result<GlowPalette> number = Json::decodeBytes<GlowPalette>("0");
    QVERIFY(!number);
    QCOMPARE(number.error().kind, Json::DecodeError::Kind::typeMismatch);
}

void tst_AppearanceStyles::titlesAndDetailsGoThroughTheLookup()
{
    // Each translator is given one English text and its replacement. The local named detail hides
    // the function, which is why the call below is written with ::.
    OneTextTranslator tint("Album average", u"Moyenne de l’album"_s);
    OneTextTranslator detail("Dreamy focus shift.", u"Mise au point rêveuse."_s);
    OneTextTranslator palette("Ultraviolet", u"Ultraviolett"_s);
    // Installing needs a running QCoreApplication, which the main macro at the end provides.
    QVERIFY(QCoreApplication::installTranslator(&tint));
    QVERIFY(QCoreApplication::installTranslator(&detail));
    QVERIFY(QCoreApplication::installTranslator(&palette));
    // The texts are collected while the translators are installed and compared after their
    // removal, so the comparisons work on stored strings.
    const QString tintTitle = title(CompactWaveTint::albumAverage);
    const QString blurDetail = ::detail(NotchAnimationStyle::blur);
    const QString blurTitle = title(NotchAnimationStyle::blur);
    const QString paletteTitle = title(GlowPalette::ultraviolet);
    const QString tintUltraviolet = title(CompactWaveTint::ultraviolet);
    QCoreApplication::removeTranslator(&palette);
    QCoreApplication::removeTranslator(&detail);
    QCoreApplication::removeTranslator(&tint);

    QCOMPARE(tintTitle, u"Moyenne de l’album"_s);
    QCOMPARE(blurDetail, u"Mise au point rêveuse."_s);
    // Only the detail of blur was given a translation; its title has a different key and stays
    // English.
    QCOMPARE(blurTitle, u"Blur"_s);
    QCOMPARE(paletteTitle, u"Ultraviolett"_s);
    // One English key, one translation, in every type that uses it.
    QCOMPARE(tintUltraviolet, u"Ultraviolett"_s);
    // Asked again after removal, the title is English once more. It is therefore looked up on each
    // call; a cached text would still be the translated one.
    QCOMPARE(title(GlowPalette::ultraviolet), u"Ultraviolet"_s);
}

} // namespace AppearanceStylesTest

QTEST_GUILESS_MAIN(AppearanceStylesTest::tst_AppearanceStyles)
#include "tst_AppearanceStyles.moc"
