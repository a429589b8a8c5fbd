/*
 * Checks the prayer calculation settings: the raw number, title and stored form of each enum case,
 * the options' defaults, cache key and equality, and how they are written to and read from JSON.
 * Three hand-written tables hold the expected cases; addCaseRows turns a table into test rows and
 * verifyCase checks one row against allCases. Position in a table therefore matters as much as its
 * values. The decoding tests pin both the kind of error and the member it is reported for.
 */
#include "CorvaneModels/Prayer/PrayerCalculationOptions.h"
#include "OneTextTranslator.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace PrayerCalculationOptionsTest {

using Method = PrayerCalculationOptions::Method;
using School = PrayerCalculationOptions::School;
using HighLatitude = PrayerCalculationOptions::HighLatitude;
using Kind = Json::DecodeError::Kind;

namespace {

// One expected enum case: name only labels the test row, raw is the stored number, and title is
// the untranslated UTF-8 text.
struct CalculationCase {
    const char *name;
    int raw;
    const char *title;
};

// Written out independently of the implementation, in listing order.
const CalculationCase expectedMethods[] = {
    {"automatic", -1, "Automatic · nearest authority"},
    {"jafari", 0, "Shia Ithna-Ashari · Qum"},
    {"karachi", 1, "University of Islamic Sciences · Karachi"},
    {"northAmerica", 2, "ISNA · North America"},
    {"muslimWorldLeague", 3, "Muslim World League"},
    {"makkah", 4, "Umm Al-Qura · Makkah"},
    {"egypt", 5, "Egyptian General Authority of Survey"},
    {"tehran", 7, "University of Tehran"},
    {"gulf", 8, "Gulf Region"},
    {"kuwait", 9, "Kuwait"},
    {"qatar", 10, "Qatar"},
    {"singapore", 11, "MUIS · Singapore"},
    {"france", 12, "UOIF · France"},
    {"turkey", 13, "Diyanet · Turkey (experimental)"},
    {"russia", 14, "Spiritual Administration · Russia"},
    {"moonsighting", 15, "Moonsighting Committee Worldwide"},
    {"dubai", 16, "Dubai (experimental)"},
    {"jakim", 17, "JAKIM calculation"},
    {"tunisia", 18, "Tunisia"},
    {"algeria", 19, "Algeria"},
    {"indonesia", 20, "Kemenag · Indonesia"},
    {"morocco", 21, "Morocco"},
    {"portugal", 22, "Comunidade Islamica de Lisboa"},
    {"jordan", 23, "Ministry of Awqaf · Jordan"},
};

// Here 0 is a real case, whereas the high-latitude rules below start at 1 and treat 0 as unknown.
const CalculationCase expectedSchools[] = {
    {"standard", 0, "Shafi\u2018i, Maliki, Hanbali"},
    {"hanafi", 1, "Hanafi"},
};

const CalculationCase expectedHighLatitudes[] = {
    {"middleOfNight", 1, "Middle of the night"},
    {"oneSeventh", 2, "One seventh of the night"},
    {"angleBased", 3, "Angle-based"},
};

template <std::size_t N>
void addCaseRows(const CalculationCase (&expected)[N])
{
    // Column names and types must match the QFETCH lines in verifyCase, since Qt Test looks them
    // up by name at run time. N is deduced from the array, so a new table entry becomes a row by
    // itself. Position is the entry's index, which ties the table's order to that of allCases.
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("position");
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(expected[i].name) << expected[i].raw << QString::fromUtf8(expected[i].title) << int(i);
}

/// Checks one case against its expected row: the raw value reads back to the case in that
/// position of allCases, the title matches, and the stored form is the bare number.
template <typename E>
void verifyCase()
{
    // QFETCH reads the current row of the running test, so this works only when called from a slot
    // whose _data slot used addCaseRows. A failed check returns from this function alone, which is
    // enough as the calling slots do nothing afterwards.
    QFETCH(int, raw);
    QFETCH(QString, title);
    QFETCH(int, position);

    const QList<E> cases = allCases<E>();
    // Must come before at(), which requires a valid index. It fails the row when the enum has
    // fewer cases than the table.
    QVERIFY(position < cases.size());
    const E value = cases.at(position);
    QCOMPARE(toRaw(value), raw);
    QCOMPARE(fromRaw<E>(raw), std::optional(value));
    QCOMPARE(PrayerCalculationOptions::title(value), title);
    // A case is stored as a plain number without quotes or an object around it, for example -1 for
    // automatic.
    QCOMPARE(Json::encodeBytes(value), QByteArray::number(raw));
    QCOMPARE(Json::decodeBytes<E>(QByteArray::number(raw)).valueOr(E{}), value);
}

} // namespace

class tst_PrayerCalculationOptions : public QObject
{
    Q_OBJECT

private slots:
    void methods_data();
    void methods();
    void schools_data();
    void schools();
    void highLatitudes_data();
    void highLatitudes();
    // The row tests visit only the cases listed in the tables, so an extra case at the end of an
    // enum would pass them unnoticed. Comparing the sizes catches that: a new case needs a table
    // entry too.
    void caseCounts();
    void rawValuesNamingNoCase();
    void defaults();
    void cacheKey_data();
    void cacheKey();
    void equality();
    void storedForm();
    void decodeFailures_data();
    void decodeFailures();
    void titleGoesThroughTheLookup();
};

void tst_PrayerCalculationOptions::methods_data()
{
    addCaseRows(expectedMethods);
}

void tst_PrayerCalculationOptions::methods()
{
    verifyCase<Method>();
}

void tst_PrayerCalculationOptions::schools_data()
{
    addCaseRows(expectedSchools);
}

void tst_PrayerCalculationOptions::schools()
{
    verifyCase<School>();
}

void tst_PrayerCalculationOptions::highLatitudes_data()
{
    addCaseRows(expectedHighLatitudes);
}

void tst_PrayerCalculationOptions::highLatitudes()
{
    verifyCase<HighLatitude>();
}

void tst_PrayerCalculationOptions::caseCounts()
{
    QCOMPARE(allCases<Method>().size(), qsizetype(std::size(expectedMethods)));
    QCOMPARE(allCases<School>().size(), qsizetype(std::size(expectedSchools)));
    QCOMPARE(allCases<HighLatitude>().size(), qsizetype(std::size(expectedHighLatitudes)));
    QCOMPARE(allCases<Method>().first(), Method::automatic);
    QCOMPARE(allCases<Method>().last(), Method::jordan);
}

// Tries the gap at 6, where the methods jump from 5 to 7, and the numbers just outside each range.
// -1 names a method but neither a school nor a high-latitude rule, so the enums can't share one
// range check.
void tst_PrayerCalculationOptions::rawValuesNamingNoCase()
{
    for (int raw : {6, 24, -2, 100})
        QVERIFY2(!fromRaw<Method>(raw), qPrintable(QString::number(raw)));
    QCOMPARE(fromRaw<Method>(-1), std::optional(Method::automatic));
    QCOMPARE(fromRaw<Method>(7), std::optional(Method::tehran));
    for (int raw : {-1, 2})
        QVERIFY2(!fromRaw<School>(raw), qPrintable(QString::number(raw)));
    for (int raw : {0, 4, -1})
        QVERIFY2(!fromRaw<HighLatitude>(raw), qPrintable(QString::number(raw)));
}

// The same three defaults appear as numbers in the "-1|0|3" cache key and in the stored form, so
// changing one means changing those expectations as well.
void tst_PrayerCalculationOptions::defaults()
{
    const PrayerCalculationOptions options;
    QCOMPARE(options.method, Method::automatic);
    QCOMPARE(options.school, School::standard);
    QCOMPARE(options.highLatitude, HighLatitude::angleBased);
}

// The key joins the raw numbers of method, school and high-latitude rule, in that order, with bars
// between them. Rows that name only the method leave the others at their defaults, hence the
// ending 0|3.
void tst_PrayerCalculationOptions::cacheKey_data()
{
    QTest::addColumn<PrayerCalculationOptions>("options");
    QTest::addColumn<QString>("key");

    QTest::newRow("defaults") << PrayerCalculationOptions{} << u"-1|0|3"_s;
    QTest::newRow("jakim, hanafi, middle of the night")
        << PrayerCalculationOptions{Method::jakim, School::hanafi, HighLatitude::middleOfNight} << u"17|1|1"_s;
    QTest::newRow("tehran skips 6") << PrayerCalculationOptions{.method = Method::tehran} << u"7|0|3"_s;
    QTest::newRow("jafari is zero")
        << PrayerCalculationOptions{Method::jafari, School::standard, HighLatitude::oneSeventh} << u"0|0|2"_s;
    QTest::newRow("jordan, highest method") << PrayerCalculationOptions{.method = Method::jordan} << u"23|0|3"_s;
}

void tst_PrayerCalculationOptions::cacheKey()
{
    QFETCH(PrayerCalculationOptions, options);
    QFETCH(QString, key);

    QCOMPARE(options.cacheKey(), key);
}

void tst_PrayerCalculationOptions::equality()
{
    const PrayerCalculationOptions base{Method::jakim, School::hanafi, HighLatitude::middleOfNight};
    // The extra parentheses are needed because braces don't shield commas from the preprocessor,
    // which would otherwise split the value into several macro arguments.
    QCOMPARE(base, (PrayerCalculationOptions{Method::jakim, School::hanafi, HighLatitude::middleOfNight}));
    // Each of the three checks changes a single member, so leaving any one of them out of the
    // comparison would fail.
    QVERIFY(base != (PrayerCalculationOptions{Method::karachi, School::hanafi, HighLatitude::middleOfNight}));
    QVERIFY(base != (PrayerCalculationOptions{Method::jakim, School::standard, HighLatitude::middleOfNight}));
    QVERIFY(base != (PrayerCalculationOptions{Method::jakim, School::hanafi, HighLatitude::angleBased}));
}

void tst_PrayerCalculationOptions::storedForm()
{
    // Every member is written, the defaults included.
    QCOMPARE(Json::encodeBytes(PrayerCalculationOptions{}),
             QByteArrayLiteral(R"({"highLatitude":3,"method":-1,"school":0})"));
    const PrayerCalculationOptions chosen{Method::jakim, School::hanafi, HighLatitude::middleOfNight};
    // The text is compared byte for byte, so the alphabetical order of the keys and the absence of
    // spaces are part of what is checked.
    QCOMPARE(Json::encodeBytes(chosen), QByteArrayLiteral(R"({"highLatitude":1,"method":17,"school":1})"));

    // Round-trips every combination, 24 methods x 2 schools x 3 rules = 144, and names a failing
    // one by its cache key.
    for (Method method : allCases<Method>()) {
        for (School school : allCases<School>()) {
            for (HighLatitude highLatitude : allCases<HighLatitude>()) {
                const PrayerCalculationOptions options{method, school, highLatitude};
                const auto read = Json::decodeBytes<PrayerCalculationOptions>(Json::encodeBytes(options));
                // Has to precede the dereference below, which needs a successful read.
                QVERIFY2(read, qPrintable(options.cacheKey()));
                QCOMPARE(*read, options);
            }
        }
    }

    // Integral numbers written with a fraction part and unknown members still read.
    const auto written = Json::decodeBytes<PrayerCalculationOptions>(
        R"({"method": 17.0, "school": 1, "highLatitude": 1, "note": "extra"})");
    QVERIFY(written);
    QCOMPARE(*written, chosen);
}

// Each row gives the input, the error kind and the member at fault. An empty coding path means the
// document as a whole is wrong rather than one member.
void tst_PrayerCalculationOptions::decodeFailures_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("codingPath");

    QTest::newRow("method missing") << QByteArray(R"({"school":0,"highLatitude":3})") << Kind::keyNotFound << u"method"_s;
    QTest::newRow("school missing") << QByteArray(R"({"method":3,"highLatitude":3})") << Kind::keyNotFound << u"school"_s;
    QTest::newRow("highLatitude missing") << QByteArray(R"({"method":3,"school":0})") << Kind::keyNotFound
                                          << u"highLatitude"_s;
    // With all three members missing, the error names method, so method is looked up first.
    QTest::newRow("empty object") << QByteArray("{}") << Kind::keyNotFound << u"method"_s;
    // Text is not converted, even though 17 as a number would name a case.
    QTest::newRow("method as text") << QByteArray(R"({"method":"17","school":0,"highLatitude":3})")
                                    << Kind::typeMismatch << u"method"_s;
    // A Boolean must not pass for a number: false read as 0 would quietly select the standard
    // school.
    QTest::newRow("school as a Boolean") << QByteArray(R"({"method":3,"school":false,"highLatitude":3})")
                                         << Kind::typeMismatch << u"school"_s;
    // A null member is reported differently from an absent one: valueNotFound here, keyNotFound
    // above.
    QTest::newRow("highLatitude null") << QByteArray(R"({"method":3,"school":0,"highLatitude":null})")
                                       << Kind::valueNotFound << u"highLatitude"_s;
    QTest::newRow("method 6 names no case") << QByteArray(R"({"method":6,"school":0,"highLatitude":3})")
                                            << Kind::dataCorrupted << u"method"_s;
    QTest::newRow("method 24 names no case") << QByteArray(R"({"method":24,"school":0,"highLatitude":3})")
                                             << Kind::dataCorrupted << u"method"_s;
    QTest::newRow("school 2 names no case") << QByteArray(R"({"method":3,"school":2,"highLatitude":3})")
                                            << Kind::dataCorrupted << u"school"_s;
    QTest::newRow("highLatitude 0 names no case") << QByteArray(R"({"method":3,"school":0,"highLatitude":0})")
                                                  << Kind::dataCorrupted << u"highLatitude"_s;
    // The number has the right JSON type, so this counts as corrupt data rather than a type
    // mismatch. It must not be cut down to 17, which names a case.
    QTest::newRow("fractional method") << QByteArray(R"({"method":17.5,"school":0,"highLatitude":3})")
                                       << Kind::dataCorrupted << u"method"_s;
    // Converting a double this large to an integer is undefined behaviour in C++, so the range has
    // to be checked before the conversion.
    QTest::newRow("method beyond any integer") << QByteArray(R"({"method":1e300,"school":0,"highLatitude":3})")
                                               << Kind::dataCorrupted << u"method"_s;
    // The values are valid and in member order, but the options are read by key, so an array is
    // refused.
    QTest::newRow("an array") << QByteArray("[-1,0,3]") << Kind::typeMismatch << QString();
    QTest::newRow("a bare number") << QByteArray("17") << Kind::typeMismatch << QString();
    QTest::newRow("not JSON") << QByteArray(R"({"method":-1,)") << Kind::dataCorrupted << QString();
}

void tst_PrayerCalculationOptions::decodeFailures()
{
    QFETCH(QByteArray, json);
    QFETCH(Kind, kind);
    QFETCH(QString, codingPath);

    const auto read = Json::decodeBytes<PrayerCalculationOptions>(json);
    QVERIFY(!read);
    QCOMPARE(read.error().kind, kind);
    QCOMPARE(read.error().codingPath, codingPath);
    // Checks only that some text is there, leaving its wording free to change.
    QVERIFY(!read.error().description.isEmpty());
    // The reader of the setting falls back to the defaults as a whole.
    QCOMPARE(read.valueOr(PrayerCalculationOptions{}), PrayerCalculationOptions{});
}

void tst_PrayerCalculationOptions::titleGoesThroughTheLookup()
{
    // Supplies a translation for the source text "Hanafi" alone, so the standard school's title
    // shows that other texts come through unchanged.
    OneTextTranslator translator("Hanafi", u"حنفي"_s);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString translated = PrayerCalculationOptions::title(School::hanafi);
    const QString untouched = PrayerCalculationOptions::title(School::standard);
    // Both titles are fetched while the translator is installed, and it is removed before the
    // first comparison, since a failing QCOMPARE leaves the function early. The last check then
    // shows that titles are looked up anew on each call: the English text is back.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(translated, u"حنفي"_s);
    QCOMPARE(untouched, u"Shafi\u2018i, Maliki, Hanbali"_s);
    QCOMPARE(PrayerCalculationOptions::title(School::hanafi), u"Hanafi"_s);
}

} // namespace PrayerCalculationOptionsTest

// Installing a translator needs a QCoreApplication object, which this main creates;
// QTEST_APPLESS_MAIN would not.
QTEST_GUILESS_MAIN(PrayerCalculationOptionsTest::tst_PrayerCalculationOptions)
#include "tst_PrayerCalculationOptions.moc"
