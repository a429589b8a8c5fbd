/*
 * Checks the notch layout model: card sizes held within limits, band steps, lookups by module,
 * equality and the stored JSON form. Many layouts are built from a short text by the LayoutFixture
 * helpers, where (x) is a band row and [x y] a row of cards, and describe() turns a layout back
 * into such text. Out-of-range sizes and steps are tolerated and limited, while a missing required
 * member, a wrong type or an unknown module name in a row makes decoding of the whole layout fail.
 */
#include "CorvaneModels/Layout/NotchLayout.h"

#include "CorvanePlatform/Json/Json.h"
#include "LayoutFixture.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace LayoutFixture;

namespace NotchLayoutTest {

namespace {

// Lower-case text for the identifiers that storedForm() expects in upper case; the tolerant
// decoding test reads firstId back from lower-case JSON.
const QUuid firstId = QUuid(u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s);
const QUuid secondId = QUuid(u"a1b2c3d4-0000-4000-8000-00000000000f"_s);

// Text that does not parse gives an empty object, so a typo in expected JSON shows up as a failed
// comparison, not as a parse error. Comparing objects ignores member order and spacing.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// A valid stored layout with one member of one row replaced, for the failure table.
QByteArray storedWithRow(const char *row)
{
    // Everything around the row is valid, with the required sizes present, so a failure to decode
    // comes from the row itself.
    return "{\"rows\":[" + QByteArray(row) + "],\"sizes\":{}}";
}

} // namespace

class tst_NotchLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its table by the _data suffix, so both names must change together.
    void cardSizeClamps_data();
    void cardSizeClamps();
    void cardSizeDecodesClamped_data();
    void cardSizeDecodesClamped();
    void presetLabels();
    void sizeOfFallsBackToTheModuleDefault();
    void bandStepIsLimitedWhenRead_data();
    void bandStepIsLimitedWhenRead();
    void resizingBand_data();
    void resizingBand();
    void orderedModulesAndRowIndex();
    void rowHelpers();
    void equalityIncludesRowIdentifiers();
    void storedForm();
    void storedFormRoundTrips();
    void decodingFailsAsAWhole_data();
    void decodingFailsAsAWhole();
    void decodingToleratesWhatTheFormAllows();
};

void tst_NotchLayout::cardSizeClamps_data()
{
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<int>("expectedWidth");
    QTest::addColumn<int>("expectedHeight");

    QTest::newRow("in range") << qint64(2) << qint64(1) << 2 << 1;
    QTest::newRow("width 0, height 5") << qint64(0) << qint64(5) << 1 << 2;
    QTest::newRow("width 7, height -1") << qint64(7) << qint64(-1) << 3 << 1;
    QTest::newRow("width 4 is 3, height 3 is 2") << qint64(4) << qint64(3) << 3 << 2;
    // The limits are 1 to 3 for width and 1 to 2 for height. Clamping must happen before narrowing
    // to int: the largest qint64 cut to 32 bits is -1, which would clamp to 1 instead of 3.
    QTest::newRow("extremes") << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::min() << 3 << 1;
}

void tst_NotchLayout::cardSizeClamps()
{
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(int, expectedWidth);
    QFETCH(int, expectedHeight);

    const CardSize size(width, height);
    QCOMPARE(size.width(), expectedWidth);
    QCOMPARE(size.height(), expectedHeight);
}

void tst_NotchLayout::cardSizeDecodesClamped_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("width 2, height 9") << QByteArray(R"({"width": 2, "height": 9})") << true << 2 << 2;
    QTest::newRow("width 9, height 0") << QByteArray(R"({"width": 9, "height": 0})") << true << 3 << 1;
    QTest::newRow("beyond 32 bits still clamps") << QByteArray(R"({"width": 5000000000, "height": -5000000000})") << true << 3 << 1;
    // From here on decoding must fail: clamping mends a value out of range, not one that is
    // missing, text or fractional. The two zeros are fillers that the test does not compare.
    QTest::newRow("height missing") << QByteArray(R"({"width": 2})") << false << 0 << 0;
    QTest::newRow("width as text") << QByteArray(R"({"width": "2", "height": 1})") << false << 0 << 0;
    QTest::newRow("fractional width") << QByteArray(R"({"width": 1.5, "height": 1})") << false << 0 << 0;
    QTest::newRow("not an object") << QByteArray(R"([2, 1])") << false << 0 << 0;
}

void tst_NotchLayout::cardSizeDecodesClamped()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, decodes);
    QFETCH(int, width);
    QFETCH(int, height);

    const Json::Result<CardSize> size = Json::decodeBytes<CardSize>(json);
    QCOMPARE(size.hasValue(), decodes);
    // A failed result holds no value, so it is dereferenced only when decoding should have
    // succeeded; the check above has already ended the test if the two disagree.
    if (decodes)
        QCOMPARE(*size, CardSize(width, height));
}

void tst_NotchLayout::presetLabels()
{
    QStringList labels;
    // Widths run fastest: all three at height 1, then all three at height 2. The label uses the
    // multiplication sign ×, while the fixture's layout text uses the letter x.
    for (const CardSize &preset : CardSize::presets())
        labels.append(preset.label());
    QCOMPARE(labels, (QStringList{u"1×1"_s, u"2×1"_s, u"3×1"_s, u"1×2"_s, u"2×2"_s, u"3×2"_s}));
}

void tst_NotchLayout::sizeOfFallsBackToTheModuleDefault()
{
    const NotchLayout empty;
    QCOMPARE(empty.size(ModuleID::todo), CardSize(1, 2));
    QCOMPARE(empty.size(ModuleID::weather), CardSize(1, 1));
    QCOMPARE(empty.size(ModuleID::lyrics), CardSize(1, 1));

    const NotchLayout sized = layout(QString(), u"weather=3x2 todo=1x1"_s);
    QCOMPARE(sized.size(ModuleID::weather), CardSize(3, 2));
    QCOMPARE(sized.size(ModuleID::todo), CardSize(1, 1));
    QCOMPARE(sized.size(ModuleID::clock), CardSize(1, 1));
}

void tst_NotchLayout::bandStepIsLimitedWhenRead_data()
{
    QTest::addColumn<QString>("stored"); // "module=step ..."; "-" for no map
    QTest::addColumn<QString>("module");
    QTest::addColumn<int>("step");
    QTest::addColumn<qreal>("height");

    // Lyrics has three heights, 65, 112 and 160, for steps 0 to 2, so a stored 7 reads as 2 and -3
    // as 0. A band with one height ignores its stored step, and a card module has step 0 and
    // height 0.
    QTest::newRow("lyrics, no steps stored") << u"-"_s << u"lyrics"_s << 0 << 65.0;
    QTest::newRow("lyrics, step 1") << u"lyrics=1"_s << u"lyrics"_s << 1 << 112.0;
    QTest::newRow("lyrics, step 7 beyond its three") << u"lyrics=7"_s << u"lyrics"_s << 2 << 160.0;
    QTest::newRow("lyrics, step -3") << u"lyrics=-3"_s << u"lyrics"_s << 0 << 65.0;
    QTest::newRow("lyrics, another band's step only") << u"rss=2"_s << u"lyrics"_s << 0 << 65.0;
    QTest::newRow("band of one height") << u"pdfEditor=2"_s << u"pdfEditor"_s << 0 << 164.0;
    QTest::newRow("card module, whatever is stored") << u"weather=2"_s << u"weather"_s << 0 << 0.0;
}

void tst_NotchLayout::bandStepIsLimitedWhenRead()
{
    QFETCH(QString, stored);
    QFETCH(QString, module);
    QFETCH(int, step);
    QFETCH(qreal, height);

    NotchLayout deck;
    if (stored != u"-"_s) {
        QMap<QString, qint64> steps;
        for (const QString &entry : stored.split(u' '))
            steps.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1).toLongLong());
        deck.bandSteps = steps;
    }
    // Qualified because the fetched module hides the fixture function of the same name.
    QCOMPARE(deck.bandStep(LayoutFixture::module(module)), step);
    QCOMPARE(deck.bandHeight(LayoutFixture::module(module)), height);
}

void tst_NotchLayout::resizingBand_data()
{
    QTest::addColumn<QString>("stored"); // "-" for no map
    QTest::addColumn<QString>("module");
    QTest::addColumn<qint64>("step");
    QTest::addColumn<QString>("expected"); // "-" for no map

    QTest::newRow("lyrics to step 1") << u"-"_s << u"lyrics"_s << qint64(1) << u"lyrics=1"_s;
    // Step 0 is stored as no entry, and a map left empty becomes no map at all, so a layout
    // resized back to step 0 has the same band steps as one that was never resized.
    QTest::newRow("lyrics back to step 0 leaves no map") << u"lyrics=1"_s << u"lyrics"_s << qint64(0) << u"-"_s;
    QTest::newRow("lyrics to step 0 keeps other entries") << u"lyrics=2 rss=4"_s << u"lyrics"_s << qint64(0) << u"rss=4"_s;
    QTest::newRow("lyrics to step 9 stores its last step") << u"-"_s << u"lyrics"_s << qint64(9) << u"lyrics=2"_s;
    QTest::newRow("lyrics to a negative step") << u"lyrics=2"_s << u"lyrics"_s << qint64(-4) << u"-"_s;
    QTest::newRow("band of one height changes nothing") << u"-"_s << u"pdfEditor"_s << qint64(1) << u"-"_s;
    // A module that is not a band is left alone, even with an odd stored entry: weather=3 is
    // neither corrected nor removed.
    QTest::newRow("card module changes nothing") << u"weather=3"_s << u"weather"_s << qint64(1) << u"weather=3"_s;
}

void tst_NotchLayout::resizingBand()
{
    QFETCH(QString, stored);
    QFETCH(QString, module);
    QFETCH(qint64, step);
    QFETCH(QString, expected);

    // Turns a table text into the optional map for both the starting and the expected state. The
    // return type is spelled out because std::nullopt and a map would otherwise deduce different
    // types.
    const auto steps = [](const QString &text) -> std::optional<QMap<QString, qint64>> {
        if (text == u"-"_s)
            return std::nullopt;
        QMap<QString, qint64> map;
        for (const QString &entry : text.split(u' '))
            map.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1).toLongLong());
        return map;
    };
    NotchLayout deck = layout(u"(lyrics) [weather]"_s, u"weather=2x1"_s);
    deck.bandSteps = steps(stored);
    // resizingBand() returns a changed copy. This snapshot shows that the layout it was called on
    // stays as it was, and that the rows come back with the same identifiers.
    const NotchLayout before = deck;

    const NotchLayout resized = deck.resizingBand(LayoutFixture::module(module), step);
    QCOMPARE(resized.bandSteps, steps(expected));
    QCOMPARE(resized.rows, before.rows);
    QCOMPARE(resized.sizes, before.sizes);
    QCOMPARE(deck, before);
}

void tst_NotchLayout::orderedModulesAndRowIndex()
{
    const NotchLayout deck = layout(u"(lyrics) [weather todo] {clock}"_s);
    QCOMPARE(deck.orderedModules(),
             (QList<ModuleID>{ModuleID::lyrics, ModuleID::weather, ModuleID::todo, ModuleID::clock}));
    QCOMPARE(deck.rowIndex(ModuleID::lyrics), std::optional<qsizetype>(0));
    QCOMPARE(deck.rowIndex(ModuleID::todo), std::optional<qsizetype>(1));
    QCOMPARE(deck.rowIndex(ModuleID::clock), std::optional<qsizetype>(2));
    QCOMPARE(deck.rowIndex(ModuleID::battery), std::nullopt);

    // The first row wins when a decoded layout repeats a module.
    QCOMPARE(layout(u"[weather] [clock weather]"_s).rowIndex(ModuleID::weather), std::optional<qsizetype>(0));
    QVERIFY(NotchLayout().orderedModules().isEmpty());
}

void tst_NotchLayout::rowHelpers()
{
    // The factory gives a row an identifier of its own, and two calls must not share one, or rows
    // with the same content could not be told apart.
    const LayoutRow cards = LayoutRow::cards({ModuleID::weather, ModuleID::todo});
    QVERIFY(!cards.isBand());
    QVERIFY(!cards.carousel);
    QCOMPARE(cards.modules(), (QList<ModuleID>{ModuleID::weather, ModuleID::todo}));
    QVERIFY(!cards.id.isNull());
    QVERIFY(LayoutRow::cards({}).id != cards.id);
    QVERIFY(LayoutRow::cards({}, true).carousel);

    const LayoutRow band{.kind = LayoutRow::Band{ModuleID::rss}};
    QVERIFY(band.isBand());
    QCOMPARE(band.modules(), QList<ModuleID>{ModuleID::rss});
}

void tst_NotchLayout::equalityIncludesRowIdentifiers()
{
    const NotchLayout first = layout(u"(lyrics) [weather todo]"_s);
    const NotchLayout second = layout(u"(lyrics) [weather todo]"_s);
    // The same text builds rows with the same content but new identifiers, so the descriptions
    // match while the layouts differ. A test that needs equal layouts must copy one, not build it
    // twice.
    QCOMPARE(describe(first), describe(second));
    QVERIFY(first != second);

    NotchLayout copy = first;
    QCOMPARE(copy, first);
    QCOMPARE(qHash(copy), qHash(first));
    copy.rows[1].carousel = true;
    QVERIFY(copy != first);

    NotchLayout stepped = first;
    stepped.bandSteps = QMap<QString, qint64>();
    QVERIFY(stepped != first); // an empty map is not an absent one

    QCOMPARE(qHash(CardSize(2, 1)), qHash(CardSize(2, 1)));
}

void tst_NotchLayout::storedForm()
{
    NotchLayout deck;
    // The stored names are not always the enumerator names: shortcuts is written as clipboard and
    // devTools as devtools. The kind is an object whose single key names the case, with the value
    // under _0, and identifiers are written in upper case.
    deck.rows = {LayoutRow{firstId, LayoutRow::Band{ModuleID::lyrics}, false},
                 LayoutRow{secondId, LayoutRow::Cards{{ModuleID::weather, ModuleID::shortcuts, ModuleID::devTools}}, true}};

    // No band steps: no "bandSteps" key; empty sizes are still written.
    QCOMPARE(Json::encode(deck).toObject(), object(R"({
        "rows": [
            {"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"band": {"_0": "lyrics"}}, "carousel": false},
            {"id": "A1B2C3D4-0000-4000-8000-00000000000F",
             "kind": {"cards": {"_0": ["weather", "clipboard", "devtools"]}}, "carousel": true}
        ],
        "sizes": {}
    })"));

    // An empty list of rows is written as [], not left out, since decoding requires the key;
    // bandSteps is the optional one.
    deck.rows.clear();
    deck.sizes = {{u"todo"_s, CardSize(2, 2)}};
    deck.bandSteps = QMap<QString, qint64>{{u"lyrics"_s, 2}};
    QCOMPARE(Json::encode(deck).toObject(), object(R"({
        "rows": [],
        "sizes": {"todo": {"width": 2, "height": 2}},
        "bandSteps": {"lyrics": 2}
    })"));
}

void tst_NotchLayout::storedFormRoundTrips()
{
    NotchLayout deck = layout(u"(lyrics) [weather todo] {clock battery storage memory} []"_s, u"weather=2x1"_s);
    deck.bandSteps = QMap<QString, qint64>{{u"lyrics"_s, 1}};
    const Json::Result<NotchLayout> read = Json::decodeBytes<NotchLayout>(Json::encodeBytes(deck));
    QVERIFY(read);
    QCOMPARE(*read, deck);
}

void tst_NotchLayout::decodingFailsAsAWhole_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("description"); // empty: any description

    const QByteArray validRow = R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"band": {"_0": "lyrics"}}, "carousel": false})";
    QTest::newRow("rows missing") << QByteArray(R"({"sizes": {}})") << QString();
    QTest::newRow("sizes missing") << QByteArray(R"({"rows": []})") << QString();
    QTest::newRow("row without id")
        << storedWithRow(R"({"kind": {"band": {"_0": "lyrics"}}, "carousel": false})") << QString();
    QTest::newRow("row without kind")
        << storedWithRow(R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "carousel": false})") << QString();
    QTest::newRow("row without carousel")
        << storedWithRow(R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"band": {"_0": "lyrics"}}})") << QString();
    // Known keys are counted: neither band nor cards gives 0 and both give 2, and the two cases
    // fail with the same message. An unknown key such as strip does not count, as the tolerant
    // test below confirms.
    QTest::newRow("kind with neither case")
        << storedWithRow(R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"strip": {"_0": "lyrics"}}, "carousel": false})")
        << u"Invalid number of keys found, expected one."_s;
    QTest::newRow("kind with both cases")
        << storedWithRow(R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"band": {"_0": "lyrics"}, "cards": {"_0": []}}, "carousel": false})")
        << u"Invalid number of keys found, expected one."_s;
    QTest::newRow("cards without _0")
        << storedWithRow(R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"cards": {}}, "carousel": false})") << QString();
    QTest::newRow("cards _0 not a list")
        << storedWithRow(R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"cards": {"_0": "weather"}}, "carousel": false})") << QString();
    QTest::newRow("band _0 a list")
        << storedWithRow(R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"band": {"_0": ["lyrics"]}}, "carousel": false})") << QString();
    // One unknown name fails the list; it is not dropped while weather is kept.
    QTest::newRow("unknown module among the cards")
        << storedWithRow(R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"cards": {"_0": ["weather", "Calendar"]}}, "carousel": false})") << QString();
    QTest::newRow("id not a UUID")
        << storedWithRow(R"({"id": "row-1", "kind": {"band": {"_0": "lyrics"}}, "carousel": false})") << QString();
    QTest::newRow("carousel as a number")
        << storedWithRow(R"({"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301", "kind": {"band": {"_0": "lyrics"}}, "carousel": 1})") << QString();
    QTest::newRow("second row broken, first fine")
        << "{\"rows\":[" + validRow + R"(, {"id": "3F2504E0-4F89-41D3-9A0C-0305E82C3301"}], "sizes": {}})" << QString();
    QTest::newRow("size without height") << QByteArray(R"({"rows": [], "sizes": {"todo": {"width": 2}}})") << QString();
    QTest::newRow("band step as text") << QByteArray(R"({"rows": [], "sizes": {}, "bandSteps": {"lyrics": "2"}})") << QString();
    QTest::newRow("not JSON") << QByteArray("{\"rows\": [") << QString();
    QTest::newRow("a list at the top") << QByteArray("[]") << QString();
}

void tst_NotchLayout::decodingFailsAsAWhole()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, description);

    const Json::Result<NotchLayout> read = Json::decodeBytes<NotchLayout>(json);
    QVERIFY(!read);
    // An empty description leaves the wording open; the failure alone counts.
    if (!description.isEmpty())
        QCOMPARE(read.error().description, description);
}

void tst_NotchLayout::decodingToleratesWhatTheFormAllows()
{
    // Unknown members of "kind" are ignored; sizes clamp; band steps stay as stored; a null
    // band step map is absent; the id reads in lower case too; invariants are not required.
    const Json::Result<NotchLayout> read = Json::decodeBytes<NotchLayout>(R"({
        "rows": [
            {"id": "3f2504e0-4f89-41d3-9a0c-0305e82c3301", "kind": {"band": {"_0": "lyrics"}, "strip": 1}, "carousel": true},
            {"id": "A1B2C3D4-0000-4000-8000-00000000000F", "kind": {"cards": {"_0": ["weather", "weather", "clock", "battery", "storage"]}}, "carousel": false},
            {"id": "A1B2C3D4-0000-4000-8000-000000000010", "kind": {"cards": {"_0": []}}, "carousel": false}
        ],
        "sizes": {"todo": {"width": 9, "height": 0}, "retiredModule": {"width": 2, "height": 1}},
        "bandSteps": {"lyrics": 40, "weather": -2}
    })");
    QVERIFY(read);
    // The text shows neither the carousel flag of a band nor the identifiers, so those are checked
    // separately. Five cards with weather twice come back unchanged, so code that uses a decoded
    // layout cannot rely on unique modules.
    QCOMPARE(describe(*read), u"(lyrics) [weather weather clock battery storage] []"_s);
    QCOMPARE(read->rows.first().id, firstId);
    QVERIFY(read->rows.first().carousel);
    QCOMPARE(read->size(ModuleID::todo), CardSize(3, 1));
    // Sizes are keyed by plain text, so this entry is read through the map and not through a
    // ModuleID.
    QCOMPARE(read->sizes.value(u"retiredModule"_s), CardSize(2, 1));
    // The raw 40 and -2 are kept as stored; the limit to step 2 is applied only when bandStep()
    // reads the value.
    QCOMPARE(read->bandSteps, (QMap<QString, qint64>{{u"lyrics"_s, 40}, {u"weather"_s, -2}}));
    QCOMPARE(read->bandStep(ModuleID::lyrics), 2);

    const Json::Result<NotchLayout> nullSteps =
        Json::decodeBytes<NotchLayout>(R"({"rows": [], "sizes": {}, "bandSteps": null})");
    QVERIFY(nullSteps);
    QCOMPARE(nullSteps->bandSteps, std::nullopt);
}

} // namespace NotchLayoutTest

QTEST_APPLESS_MAIN(NotchLayoutTest::tst_NotchLayout)
#include "tst_NotchLayout.moc"
