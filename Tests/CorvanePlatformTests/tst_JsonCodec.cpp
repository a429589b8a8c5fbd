/*
 * Pins down the JSON codec from both sides: the exact bytes it writes, and what it reads back or
 * refuses, with the kind, path and wording of the error. The sample types reach the codec through
 * field lists, enum tables or coding functions of their own. One fully filled sample value feeds
 * the round trip, and its encoded object is the base from which the failure rows are made by
 * changing a single member. In several tables the codec is called while the rows are built, so the
 * test functions only compare. Two final sweeps damage the valid sample systematically and at
 * random.
 */
#include "CorvanePlatform/Json/Json.h"
#include "TestValues.h"

#include <QtCore/QDateTime>
#include <QtCore/QRandomGenerator>
#include <QtCore/QSize>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <QtTest/QTest>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// Sample stored types, shaped like the app's own.

namespace JsonCodecTest {

enum class Mood { calm, busy };
enum class Method { karachi, isna };

} // namespace JsonCodecTest

// The codec's tables are specialised where the templates live.
template <>
struct EnumTable<JsonCodecTest::Mood> {
    using Mood = JsonCodecTest::Mood;
    // The stored form is the text beside the enumerator, matched exactly, so reordering the enum
    // leaves stored data readable while editing a text here does not.
    static constexpr EnumEntry<Mood> entries[] = {{Mood::calm, "calm"}, {Mood::busy, "busy"}};
};

template <>
struct EnumTable<JsonCodecTest::Method> {
    using Method = JsonCodecTest::Method;
    // The stored number is independent of the enumerator's own value: isna is 1 in C++ but is
    // written as 2. The second template argument makes the stored form a number instead of text.
    static constexpr EnumEntry<Method, int> entries[] = {{Method::karachi, 1}, {Method::isna, 2}};
};

namespace JsonCodecTest {

struct App {
    QString bundleIdentifier;
    QString name;
    std::optional<QString> path;
    double weight = 1;
    friend bool operator==(const App &, const App &) = default;
    static constexpr auto jsonFields()
    {
        // The three kinds of field differ when the key is missing or null: the plain ones fail,
        // the std::optional path becomes empty, and weight falls back to 1.0. On writing, an empty
        // path is left out, but weight is written even when it equals its default.
        return std::tuple{Json::field("bundleIdentifier", &App::bundleIdentifier),
                          Json::field("name", &App::name), Json::field("path", &App::path),
                          Json::fieldOr("weight", &App::weight, 1.0)};
    }
};

struct OpenModule {
    // The key that wraps the values when this type is the active alternative of Action, giving
    // {"openModule":{"_0":"weather"}}. It must differ from the keys of the other alternatives,
    // because the key alone tells the reader which one to build.
    static constexpr const char *jsonCase = "openModule";
    QString module;
    friend bool operator==(const OpenModule &, const OpenModule &) = default;
    // The key "_0" stands for a value without a label, and it is part of the stored form.
    static constexpr auto jsonFields() { return std::tuple{Json::field("_0", &OpenModule::module)}; }
};

struct RunShortcut {
    static constexpr const char *jsonCase = "runShortcut";
    QString name;
    bool confirm = false;
    friend bool operator==(const RunShortcut &, const RunShortcut &) = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &RunShortcut::name), Json::field("confirm", &RunShortcut::confirm)};
    }
};

// An alternative without jsonFields() still writes an object for its values, an empty one:
// {"nothing":{}}.
struct DoNothing {
    static constexpr const char *jsonCase = "nothing";
    friend bool operator==(const DoNothing &, const DoNothing &) = default;
};

using Action = std::variant<OpenModule, RunShortcut, DoNothing>;

// Holds one member for each kind of value the codec is tested with, so a single round trip covers
// them together. A new member must also be listed in jsonFields(), or it is neither written nor
// read, and given a value in sampleEverything(), or the round trip cannot notice.
struct Everything {
    bool flag = false;
    int count = 0;
    qint64 big = 0;
    double ratio = 0;
    QString text;
    QDateTime at;
    QUuid id;
    QUrl link;
    QList<int> numbers;
    QSet<QString> tags;
    QMap<QString, int> scores;
    QHash<QString, App> apps;
    App app;
    std::optional<App> spare;
    Mood mood = Mood::calm;
    Method method = Method::karachi;
    Action action;
    QList<Action> actions;
    friend bool operator==(const Everything &, const Everything &) = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("flag", &Everything::flag),       Json::field("count", &Everything::count),
                          Json::field("big", &Everything::big),         Json::field("ratio", &Everything::ratio),
                          Json::field("text", &Everything::text),       Json::field("at", &Everything::at),
                          Json::field("id", &Everything::id),           Json::field("link", &Everything::link),
                          Json::field("numbers", &Everything::numbers), Json::field("tags", &Everything::tags),
                          Json::field("scores", &Everything::scores),   Json::field("apps", &Everything::apps),
                          Json::field("app", &Everything::app),         Json::field("spare", &Everything::spare),
                          Json::field("mood", &Everything::mood),       Json::field("method", &Everything::method),
                          Json::field("action", &Everything::action),   Json::field("actions", &Everything::actions)};
    }
};

/// Defaults of every flavour, and a clamp after decoding.
struct Defaults {
    int level = 50;
    QString title;
    Mood mood = Mood::calm;
    QList<int> steps;
    friend bool operator==(const Defaults &, const Defaults &) = default;
    static constexpr auto jsonFields()
    {
        // Without a third argument the fallback is the member's own initialiser, here 50. The
        // others give a value or a callable, and each differs from the member's initialiser (busy
        // against calm, {1, 2} against an empty list), so a test can tell which of the two was
        // used.
        return std::tuple{Json::fieldOr("level", &Defaults::level),
                          Json::fieldOr("title", &Defaults::title, [] { return u"Untitled"_s; }),
                          Json::fieldOr("mood", &Defaults::mood, Mood::busy),
                          Json::fieldOr("steps", &Defaults::steps, [] { return QList<int>{1, 2}; })};
    }
    // Runs after the fields are filled, so it sees stored and default values alike: a stored 250
    // ends up as 100.
    void jsonDidDecode() { level = std::clamp(level, 0, 100); }
};

/// Takes over its own coding: stored as "#rrggbb".
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
    static QJsonValue jsonEncode(const Rgb &value)
    {
        const QChar zero(u'0');
        // Each channel is padded to two hex digits, so 1 becomes "01" and the text keeps its fixed
        // length of 7. Channels must lie in 0 to 255, since 256 would need three digits and the
        // result would be refused on reading.
        return u"#%1%2%3"_s.arg(value.red, 2, 16, zero).arg(value.green, 2, 16, zero).arg(value.blue, 2, 16, zero);
    }
    static Json::Result<Rgb> jsonDecode(const QJsonValue &json)
    {
        // toString() gives an empty string for any JSON value that is not text, so a number or an
        // array ends in the same error as a malformed colour.
        const QString text = json.toString();
        // The length is checked before parsing because toUInt() would also accept fewer digits;
        // "#fff" must fail instead of being read as 0x000fff. The flag is then reused for the
        // result of the parse.
        bool ok = text.size() == 7 && text.startsWith(u'#');
        const uint rgb = ok ? QStringView(text).mid(1).toUInt(&ok, 16) : 0;
        if (!ok)
            return Json::DecodeError{Json::DecodeError::Kind::dataCorrupted, {}, u"Not a colour."_s};
        // For "#ff8000" the shifts give 255, 128 and 0. Red needs no mask, because six hex digits
        // fill at most 24 bits.
        return Rgb{int(rgb >> 16), int((rgb >> 8) & 0xff), int(rgb & 0xff)};
    }
};

} // namespace JsonCodecTest

/// A type from elsewhere, given a codec by specialisation: stored as [width, height].
template <>
struct JsonCodec<QSize> {
    // This specialisation has to come before the first use that would instantiate the general
    // template for QSize, so it stands ahead of Palette.
    static QJsonValue encode(const QSize &size) { return QJsonArray{size.width(), size.height()}; }
    static Json::Result<QSize> decode(const QJsonValue &json)
    {
        // Reading goes through the list codec, which already checks that the value is an array of
        // integers and puts the index of a bad element into the error's path.
        const Json::Result<QList<int>> sides = Json::decode<QList<int>>(json);
        // The inner error is passed on unchanged to keep that index: a bad height inside Palette
        // is reported at "cell[1]".
        if (!sides)
            return sides.error();
        // The list codec accepts any length, so the count is checked here, before at(1) is
        // reached.
        if (sides->size() != 2)
            return Json::DecodeError{Json::DecodeError::Kind::dataCorrupted, {}, u"Not a size."_s};
        return QSize(sides->at(0), sides->at(1));
    }
};

namespace JsonCodecTest {

struct Palette {
    Rgb accent;
    QSize cell;
    QList<Rgb> swatches;
    friend bool operator==(const Palette &, const Palette &) = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("accent", &Palette::accent), Json::field("cell", &Palette::cell),
                          Json::field("swatches", &Palette::swatches)};
    }
};

namespace {

using Kind = Json::DecodeError::Kind;

// Every direct member gets a value other than its default, so a member lost in writing or reading
// shows up as a difference. The tests that replace members by path rely on the keys used here,
// such as "mail" and "y".
Everything sampleEverything()
{
    Everything value;
    value.flag = true;
    value.count = -7;
    // A detour through double would turn this into 9007199254740992.
    value.big = 9'007'199'254'740'993; // beyond a double's exact integers
    value.ratio = 0.25;
    value.text = u"Grüße \"quoted\" / slash"_s;
    value.at = utc("2024-03-10T08:30:15.250Z");
    value.id = QUuid::fromString(u"3f2504e0-4f89-11d3-9a0c-0305e82c3301"_s);
    value.link = QUrl(u"https://example.com/a path?q=ä#top"_s);
    value.numbers = {3, 1, 2};
    value.tags = {u"b"_s, u"a"_s, u"c"_s};
    value.scores = {{u"x"_s, 1}, {u"y"_s, 2}};
    value.apps = {{u"mail"_s, App{u"org.mail"_s, u"Mail"_s, u"/usr/bin/mail"_s, 2}}};
    // Without a path, this one covers the key being left out, while the "mail" entry above covers
    // it being written.
    value.app = App{u"org.files"_s, u"Files"_s, std::nullopt, 1};
    value.spare = App{u"org.term"_s, u"Terminal"_s, std::nullopt, 0.5};
    value.mood = Mood::busy;
    value.method = Method::isna;
    value.action = RunShortcut{u"Focus"_s, true};
    // Two different alternatives in one list show that the choice is made for each element on its
    // own.
    value.actions = {OpenModule{u"weather"_s}, DoNothing{}};
    return value;
}

QJsonObject sampleObject()
{
    return Json::encode(sampleEverything()).toObject();
}

QByteArray bytesOf(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

/// The decode failure for `bytes`, or an error saying it decoded.
template <typename T>
Json::DecodeError failureOf(QByteArrayView bytes)
{
    const Json::Result<T> result = Json::decodeBytes<T>(bytes);
    if (result)
        return {Kind::dataCorrupted, u"<none>"_s, u"decoded, but should have failed"_s};
    return result.error();
}

/// `object` with the member at `path` (keys separated by '.') replaced by `value`; an undefined
/// value removes it.
QJsonObject replaced(QJsonObject object, QStringView path, const QJsonValue &value)
{
    // Without a dot the index is -1, and left(-1) returns the whole view, so the last key needs no
    // case of its own.
    const qsizetype dot = path.indexOf(u'.');
    const QString key = path.left(dot).toString();
    // Nested objects are values, not references, so the changed child has to be inserted back into
    // its parent at each level. For "apps.mail.name" that is three calls: one for apps, one for
    // mail, and one that sets name. The object is taken by value, so the caller's copy stays as it
    // was.
    if (dot >= 0)
        object.insert(key, replaced(object.value(key).toObject(), path.mid(dot + 1), value));
    else if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data: the data slot builds the
// table first, then the test slot runs once for each row. Renaming one of a pair without the other
// separates them.
class JsonCodecTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryKind();
    void storedForm_data();
    void storedForm();
    void optionalsAndDefaults_data();
    void optionalsAndDefaults();
    void failuresFailTheWholeValue_data();
    void failuresFailTheWholeValue();
    void dates_data();
    void dates();
    void uuidsReadEitherCase();
    void integers_data();
    void integers();
    void unstorableValuesAreNotWritten_data();
    void unstorableValuesAreNotWritten();
    void customCoding();
    void wrongKindAnywhereNeverCrashes();
    void damagedBytesNeverCrash();
};

void JsonCodecTest::roundTripKeepsEveryKind()
{
    const Everything value = sampleEverything();
    const QByteArray bytes = Json::encodeBytes(value);
    const Json::Result<Everything> read = Json::decodeBytes<Everything>(bytes);
    // The conditional keeps error() from being called on a successful result if the macro
    // evaluates its message anyway.
    QVERIFY2(read, qPrintable(read ? QString() : read.error().codingPath + u": "_s + read.error().description));
    // Checked on its own because QDateTime's == compares only the instant, so a date read back in
    // local time would still count as equal.
    QCOMPARE(read->at.timeSpec(), Qt::UTC);
    QVERIFY(*read == value);
    // Writing what was read gives the same bytes: nothing drifts across launches.
    QCOMPARE(Json::encodeBytes(*read), bytes);
}

// The expected column holds raw bytes, so key order and spacing matter too. Any change to these
// texts means that data stored earlier may no longer be read.
void JsonCodecTest::storedForm_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");

    // The weight is written although it equals its default; only the empty optional is left out.
    QTest::newRow("struct, absent optional left out")
        << Json::encodeBytes(App{u"org.mail"_s, u"Mail"_s, std::nullopt, 1})
        << R"({"bundleIdentifier":"org.mail","name":"Mail","weight":1})"_ba;
    QTest::newRow("struct, present optional written")
        << Json::encodeBytes(App{u"a"_s, u"A"_s, u"/bin/a"_s, 2.5})
        << R"({"bundleIdentifier":"a","name":"A","path":"/bin/a","weight":2.5})"_ba;
    QTest::newRow("text enum as its raw text") << Json::encodeBytes(Mood::busy) << R"("busy")"_ba;
    QTest::newRow("integer enum as its number") << Json::encodeBytes(Method::isna) << "2"_ba;
    // Keys come out sorted, not in the order of jsonFields(): RunShortcut lists name first, yet
    // confirm is written first.
    QTest::newRow("case with labelled values")
        << Json::encodeBytes(Action(RunShortcut{u"Focus"_s, true}))
        << R"({"runShortcut":{"confirm":true,"name":"Focus"}})"_ba;
    QTest::newRow("case with an unlabelled value")
        << Json::encodeBytes(Action(OpenModule{u"weather"_s})) << R"({"openModule":{"_0":"weather"}})"_ba;
    QTest::newRow("case without values") << Json::encodeBytes(Action(DoNothing{})) << R"({"nothing":{}})"_ba;
    // One day is 86400 seconds, and the half second is kept as a fraction.
    QTest::newRow("date as seconds since 2001")
        << Json::encodeBytes(utc("2001-01-02T00:00:00.500Z")) << "86400.5"_ba;
    // There are 11323 days from 1970 to 2001, and 11323 times 86400 is 978307200.
    QTest::newRow("date before 2001 is negative") << Json::encodeBytes(utc("1970-01-01T00:00:00Z"))
                                                   << "-978307200"_ba;
    // Two o'clock at an offset of 7200 seconds is midnight UTC, the zero point. The instant is
    // stored and the offset is lost.
    QTest::newRow("date given in another offset")
        << Json::encodeBytes(QDateTime(QDate(2001, 1, 1), QTime(2, 0), Qt::OffsetFromUTC, 7200)) << "0"_ba;
    QTest::newRow("UUID upper-case without braces")
        << Json::encodeBytes(QUuid::fromString(u"{3f2504e0-4f89-11d3-9a0c-0305e82c3301}"_s))
        << R"("3F2504E0-4F89-11D3-9A0C-0305E82C3301")"_ba;
    // The space and the non-ASCII letter are both percent-encoded, the latter as its two UTF-8
    // bytes C3 A4.
    QTest::newRow("URL as encoded text") << Json::encodeBytes(QUrl(u"https://example.com/a b?q=ä"_s))
                                         << R"("https://example.com/a%20b?q=%C3%A4")"_ba;
    // QSet iterates in no fixed order, so without sorting the same set could give different bytes
    // from run to run.
    QTest::newRow("set of text sorted") << Json::encodeBytes(QSet<QString>{u"pear"_s, u"apple"_s, u"fig"_s})
                                        << R"(["apple","fig","pear"])"_ba;
    // Sorted as text, 10 and 100 would come before 9.
    QTest::newRow("set of numbers sorted by value") << Json::encodeBytes(QSet<int>{10, 9, -1, 100})
                                                    << "[-1,9,10,100]"_ba;
    QTest::newRow("map keyed by text") << Json::encodeBytes(QHash<QString, bool>{{u"b"_s, false}, {u"a"_s, true}})
                                       << R"({"a":true,"b":false})"_ba;
    // Inside a list an empty optional cannot be left out as it is in a struct, because the
    // elements after it would move up by one.
    QTest::newRow("none inside a list is null")
        << Json::encodeBytes(QList<std::optional<int>>{1, std::nullopt}) << "[1,null]"_ba;
    QTest::newRow("large qint64 exactly") << Json::encodeBytes(qint64(9'007'199'254'740'993))
                                          << "9007199254740993"_ba;
}

void JsonCodecTest::storedForm()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    QCOMPARE(written, expected);
}

// Each row's text is read twice, once as App and once as Defaults. It therefore always carries the
// two keys App requires, and each type has to ignore the keys of the other.
void JsonCodecTest::optionalsAndDefaults_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<App>("expectedApp");
    QTest::addColumn<Defaults>("expectedDefaults");

    const App bare{u"id"_s, u"Name"_s, std::nullopt, 1};
    // Busy and {1, 2} come from the field list, not from the member initialisers calm and empty,
    // so this value also proves that the declared fallbacks win.
    const Defaults defaults{50, u"Untitled"_s, Mood::busy, {1, 2}};

    QTest::newRow("optional and defaulted keys missing")
        << R"({"bundleIdentifier":"id","name":"Name"})"_ba << bare << defaults;
    // A null counts the same as a missing key, both for optional and for defaulted fields.
    QTest::newRow("optional and defaulted keys null")
        << R"({"bundleIdentifier":"id","name":"Name","path":null,"weight":null,
              "level":null,"title":null,"mood":null,"steps":null})"_ba
        << bare << defaults;
    QTest::newRow("unknown keys ignored")
        << R"({"bundleIdentifier":"id","name":"Name","extra":[1,{"deep":true}]})"_ba << bare << defaults;
    // The empty steps list must stay empty: a fallback is for absent values, not for empty ones.
    QTest::newRow("stored values win over defaults")
        << R"({"bundleIdentifier":"id","name":"Name","path":"/p","weight":3,
              "level":7,"title":"T","mood":"calm","steps":[]})"_ba
        << App{u"id"_s, u"Name"_s, u"/p"_s, 3} << Defaults{7, u"T"_s, Mood::calm, {}};
    QTest::newRow("clamped after decoding")
        << R"({"bundleIdentifier":"id","name":"Name","level":250})"_ba << bare
        << Defaults{100, u"Untitled"_s, Mood::busy, {1, 2}};
}

void JsonCodecTest::optionalsAndDefaults()
{
    QFETCH(QByteArray, json);
    QFETCH(App, expectedApp);
    QFETCH(Defaults, expectedDefaults);

    const Json::Result<App> app = Json::decodeBytes<App>(json);
    // The result is checked before it is dereferenced below, and the error's description explains
    // a failed row.
    QVERIFY2(app, qPrintable(app ? QString() : app.error().description));
    QVERIFY(*app == expectedApp);
    const Json::Result<Defaults> defaults = Json::decodeBytes<Defaults>(json);
    QVERIFY2(defaults, qPrintable(defaults ? QString() : defaults.error().description));
    QVERIFY(*defaults == expectedDefaults);
}

// The failures are produced here, while the table is built, and the rows carry them as finished
// errors. An empty description means that only kind and path are compared.
void JsonCodecTest::failuresFailTheWholeValue_data()
{
    QTest::addColumn<Json::DecodeError>("error");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("codingPath");
    QTest::addColumn<QString>("description"); // checked only when given

    const QJsonObject valid = sampleObject();
    // Only one member of an otherwise valid object is changed, so the failure can have no other
    // cause. The path uses the same dotted form as the codec's coding path, except that list
    // elements, written as in "numbers[2]", cannot be addressed and the whole list is replaced
    // instead.
    const auto everythingWith = [&](const char *path, const QJsonValue &value) {
        return failureOf<Everything>(bytesOf(replaced(valid, QString::fromLatin1(path), value)));
    };
    const QString notJson = u"The given data was not valid JSON."_s;
    const QString oneKey = u"Invalid number of keys found, expected one."_s;

    QTest::newRow("required key missing")
        << failureOf<App>(R"({"name":"Mail"})") << Kind::keyNotFound << u"bundleIdentifier"_s
        << u"No value associated with key \"bundleIdentifier\"."_s;
    // A null for a required key is told apart from a missing key: valueNotFound here, keyNotFound
    // in the row above.
    QTest::newRow("required key null") << failureOf<App>(R"({"bundleIdentifier":null,"name":"Mail"})")
                                       << Kind::valueNotFound << u"bundleIdentifier"_s << QString();
    // The key of a map entry is a step in the path just like the name of a field.
    QTest::newRow("wrong type two levels down")
        << everythingWith("apps.mail.name", 5) << Kind::typeMismatch << u"apps.mail.name"_s
        << u"Expected text but found a number instead."_s;
    // Being optional lets spare be absent, not incomplete: once the object is there, its required
    // keys must be too. An undefined value makes replaced() remove the key.
    QTest::newRow("required key missing inside optional struct")
        << everythingWith("spare.name", QJsonValue::Undefined) << Kind::keyNotFound << u"spare.name"_s << QString();
    QTest::newRow("wrong element type inside list")
        << everythingWith("numbers", QJsonArray{1, 2, u"3"_s}) << Kind::typeMismatch << u"numbers[2]"_s
        << QString();
    // A wrong type is not taken for absence, or a damaged path would silently be read as none.
    QTest::newRow("optional of the wrong type")
        << failureOf<App>(R"({"bundleIdentifier":"a","name":"A","path":7})") << Kind::typeMismatch << u"path"_s
        << QString();
    // The fallback covers only missing and null values, so text in a number field still fails.
    QTest::newRow("defaulted field of the wrong type")
        << failureOf<App>(R"({"bundleIdentifier":"a","name":"A","weight":"heavy"})") << Kind::typeMismatch
        << u"weight"_s << QString();
    QTest::newRow("Boolean from a number") << everythingWith("flag", 1) << Kind::typeMismatch << u"flag"_s
                                           << u"Expected a Boolean but found a number instead."_s;
    // This is dataCorrupted, not typeMismatch: a number was expected and found, but an integer
    // cannot hold 1.5. The range failures below follow the same rule.
    QTest::newRow("integer from a fraction")
        << everythingWith("count", 1.5) << Kind::dataCorrupted << u"count"_s << QString();
    // An int ends at 2147483647, below 3e9, and a qint64 at about 9.2e18, below the 1e19 of the
    // next row.
    QTest::newRow("int out of range") << everythingWith("count", 3e9) << Kind::dataCorrupted << u"count"_s
                                      << QString();
    QTest::newRow("qint64 out of range") << everythingWith("big", 1e19) << Kind::dataCorrupted << u"big"_s
                                         << QString();
    QTest::newRow("number from text") << everythingWith("ratio", u"0.5"_s) << Kind::typeMismatch << u"ratio"_s
                                      << QString();
    QTest::newRow("text enum naming no case")
        << everythingWith("mood", u"sleepy"_s) << Kind::dataCorrupted << u"mood"_s << QString();
    QTest::newRow("text enum raw text in other case")
        << everythingWith("mood", u"Busy"_s) << Kind::dataCorrupted << u"mood"_s << QString();
    // The table of Method holds only 1 and 2, so 9 names no case.
    QTest::newRow("integer enum naming no case")
        << everythingWith("method", 9) << Kind::dataCorrupted << u"method"_s << QString();
    QTest::newRow("integer enum from text")
        << everythingWith("method", u"2"_s) << Kind::typeMismatch << u"method"_s << QString();
    // Exactly one known case key is accepted, because with two there would be no telling which
    // alternative was meant.
    QTest::newRow("two case keys")
        << everythingWith("action", QJsonObject{{u"nothing"_s, QJsonObject()}, {u"openModule"_s, QJsonObject{{u"_0"_s, u"x"_s}}}})
        << Kind::typeMismatch << u"action"_s << oneKey;
    // Unknown keys do not count, so this object holds no case key at all and fails with the same
    // message as the empty one.
    QTest::newRow("only unknown keys") << everythingWith("action", QJsonObject{{u"launchRocket"_s, QJsonObject()}})
                                       << Kind::typeMismatch << u"action"_s << oneKey;
    QTest::newRow("no keys") << everythingWith("action", QJsonObject()) << Kind::typeMismatch << u"action"_s
                             << oneKey;
    QTest::newRow("two case keys in a list element")
        << everythingWith("actions", QJsonArray{QJsonObject{{u"nothing"_s, QJsonObject()}, {u"runShortcut"_s, QJsonObject()}}})
        << Kind::typeMismatch << u"actions[0]"_s << oneKey;
    // The key "_1" is ignored as unknown, so the error names the key that was looked for. The case
    // key is part of the path.
    QTest::newRow("unlabelled value _0 missing")
        << everythingWith("action", QJsonObject{{u"openModule"_s, QJsonObject{{u"_1"_s, u"x"_s}}}})
        << Kind::keyNotFound << u"action.openModule._0"_s << QString();
    // A case without values still requires an object behind its key, so true is not accepted as a
    // shorthand.
    QTest::newRow("case values not an object")
        << everythingWith("action", QJsonObject{{u"nothing"_s, true}}) << Kind::typeMismatch
        << u"action.nothing"_s << QString();
    // QUuid itself parses text with braces, so handing the text straight to it would let this
    // through. Only the plain form is accepted.
    QTest::newRow("UUID with braces")
        << everythingWith("id", u"{3F2504E0-4F89-11D3-9A0C-0305E82C3301}"_s) << Kind::dataCorrupted << u"id"_s
        << u"Attempted to decode UUID from invalid UUID string."_s;
    QTest::newRow("UUID with a non-hex digit")
        << everythingWith("id", u"3F2504E0-4F89-11D3-9A0C-0305E82C330G"_s) << Kind::dataCorrupted << u"id"_s
        << QString();
    QTest::newRow("URL empty") << everythingWith("link", u""_s) << Kind::dataCorrupted << u"link"_s
                               << u"Invalid URL string."_s;
    // The bracket that opens the IPv6 host is never closed.
    QTest::newRow("URL invalid") << everythingWith("link", u"http://[::1"_s) << Kind::dataCorrupted << u"link"_s
                                 << QString();
    QTest::newRow("date from text") << everythingWith("at", u"2024-01-01T00:00:00Z"_s) << Kind::typeMismatch
                                    << u"at"_s << QString();
    // That many seconds cannot be counted in 64-bit milliseconds, so the value must be refused
    // before it is converted.
    QTest::newRow("date out of range") << everythingWith("at", 1e300) << Kind::dataCorrupted << u"at"_s
                                       << QString();
    QTest::newRow("map value of the wrong type")
        << everythingWith("scores.y", true) << Kind::typeMismatch << u"scores.y"_s << QString();
    QTest::newRow("set from an object") << everythingWith("tags", QJsonObject()) << Kind::typeMismatch
                                        << u"tags"_s << QString();
    // The failure lies in the outermost value, so the path is empty.
    QTest::newRow("top level not an object") << failureOf<App>("[]") << Kind::typeMismatch << QString()
                                             << u"Expected an object but found an array instead."_s;
    // The bytes are valid JSON here, so the error concerns the value, unlike in the rows below,
    // where parsing itself fails.
    QTest::newRow("top level null") << failureOf<App>("null") << Kind::valueNotFound << QString() << QString();
    QTest::newRow("empty bytes") << failureOf<App>("") << Kind::dataCorrupted << QString() << notJson;
    QTest::newRow("truncated object") << failureOf<App>(R"({"name":)") << Kind::dataCorrupted << QString()
                                      << notJson;
    // The valid object at the start does not count; the whole input has to be one JSON value.
    QTest::newRow("trailing garbage") << failureOf<App>(R"({} x)") << Kind::dataCorrupted << QString() << notJson;
    // A single number is a valid input on its own, but two are not. Put between brackets they
    // would parse as an array, so they must not be let through that way.
    QTest::newRow("two fragments") << failureOf<int>("1,2") << Kind::dataCorrupted << QString() << notJson;
    QTest::newRow("NaN literal") << failureOf<double>("NaN") << Kind::dataCorrupted << QString() << notJson;
    // The largest double is about 1.8e308.
    QTest::newRow("number too large for a double")
        << failureOf<double>("1e400") << Kind::dataCorrupted << QString() << notJson;
    // The bytes FF and FE never occur in UTF-8. They must not be replaced quietly by substitute
    // characters, which would change the stored text.
    QTest::newRow("invalid UTF-8") << failureOf<QString>("\"\xff\xfe\"") << Kind::dataCorrupted << QString()
                                   << notJson;
    // Such depth has to end as an ordinary error instead of using up the stack.
    QTest::newRow("nesting a hundred thousand deep")
        << failureOf<App>(QByteArray(100'000, '[') + QByteArray(100'000, ']')) << Kind::dataCorrupted
        << QString() << notJson;
}

void JsonCodecTest::failuresFailTheWholeValue()
{
    QFETCH(Json::DecodeError, error);
    QFETCH(Kind, kind);
    QFETCH(QString, codingPath);
    QFETCH(QString, description);

    // Kind is an enum class, so the failure message converts it to a number to make it printable.
    QVERIFY2(error.kind == kind, qPrintable(u"kind %1: %2"_s.arg(int(error.kind)).arg(error.description)));
    QCOMPARE(error.codingPath, codingPath);
    if (!description.isEmpty())
        QCOMPARE(error.description, description);
}

void JsonCodecTest::dates_data()
{
    QTest::addColumn<QByteArray>("seconds");
    QTest::addColumn<QDateTime>("expected");

    QTest::newRow("zero is 2001-01-01") << "0"_ba << utc("2001-01-01T00:00:00.000Z");
    QTest::newRow("a day and a half second") << "86400.5"_ba << utc("2001-01-02T00:00:00.500Z");
    QTest::newRow("Unix epoch") << "-978307200"_ba << utc("1970-01-01T00:00:00.000Z");
    // Dates are rounded to the nearest millisecond: 0.4 ms becomes 0 here, and 0.6 ms becomes 1 in
    // the next row.
    QTest::newRow("rounds down below half a millisecond") << "0.0004"_ba << utc("2001-01-01T00:00:00.000Z");
    QTest::newRow("rounds up from half a millisecond") << "0.0006"_ba << utc("2001-01-01T00:00:00.001Z");
    // The fraction is 250.4999 ms and rounds to 250. A stored double can miss the exact decimal by
    // a little, and rounding brings the date back to its millisecond.
    QTest::newRow("sub-millisecond fraction of a recent date")
        << "731752215.2504999"_ba << utc("2024-03-10T08:30:15.250Z");
    // 1e3 is 1000 seconds, which is 16 minutes and 40 seconds.
    QTest::newRow("exponent form") << "1e3"_ba << utc("2001-01-01T00:16:40.000Z");
}

void JsonCodecTest::dates()
{
    QFETCH(QByteArray, seconds);
    QFETCH(QDateTime, expected);

    const Json::Result<QDateTime> date = Json::decodeBytes<QDateTime>(seconds);
    QVERIFY2(date, qPrintable(date ? QString() : date.error().description));
    QCOMPARE(date->timeSpec(), Qt::UTC);
    QCOMPARE(date->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch());
}

void JsonCodecTest::uuidsReadEitherCase()
{
    const QUuid id = QUuid::fromString(u"3f2504e0-4f89-11d3-9a0c-0305e82c3301"_s);
    // A failed read falls back to a null UUID, which differs from id, so the comparison also
    // catches failures.
    QCOMPARE(Json::decodeBytes<QUuid>(R"("3f2504e0-4f89-11d3-9a0c-0305e82c3301")").valueOr({}), id);
    QCOMPARE(Json::decodeBytes<QUuid>(R"("3F2504E0-4f89-11D3-9a0c-0305E82C3301")").valueOr({}), id);
    // The all-zero UUID is a valid value, not a parse failure.
    const Json::Result<QUuid> zero = Json::decodeBytes<QUuid>(R"("00000000-0000-0000-0000-000000000000")");
    // Success and value are checked separately, because a null QUuid is also what a failed QUuid
    // parse returns.
    QVERIFY(zero);
    QVERIFY(zero->isNull());
}

// Each number is read both as qint64 and as int. All of them must fit the wider type; fitsInt
// tells whether the narrower one has to accept or refuse it.
void JsonCodecTest::integers_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("fitsInt");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("int maximum") << "2147483647"_ba << true << qint64(std::numeric_limits<int>::max());
    QTest::newRow("int minimum") << "-2147483648"_ba << true << qint64(std::numeric_limits<int>::min());
    QTest::newRow("one past int maximum") << "2147483648"_ba << false << qint64(2'147'483'648);
    // What counts is the value, not the spelling: 42.0 and 1e2 are integers, while 1.5 is refused
    // in the failure rows.
    QTest::newRow("integral value written as fraction") << "42.0"_ba << true << qint64(42);
    QTest::newRow("exponent form") << "1e2"_ba << true << qint64(100);
    QTest::newRow("negative zero") << "-0.0"_ba << true << qint64(0);
    // The last digit would be lost in a double, so the 64-bit value has to survive parsing
    // exactly.
    QTest::newRow("beyond a double's exact integers") << "9007199254740993"_ba << false
                                                      << qint64(9'007'199'254'740'993);
    QTest::newRow("qint64 maximum") << "9223372036854775807"_ba << false << std::numeric_limits<qint64>::max();
}

void JsonCodecTest::integers()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, fitsInt);
    QFETCH(qint64, expected);

    const Json::Result<qint64> wide = Json::decodeBytes<qint64>(json);
    QVERIFY2(wide, qPrintable(wide ? QString() : wide.error().description));
    QCOMPARE(*wide, expected);
    const Json::Result<int> narrow = Json::decodeBytes<int>(json);
    // Checked before the branch, so that below it narrow is known to hold a value or an error as
    // expected.
    QCOMPARE(narrow.hasValue(), fitsInt);
    if (fitsInt)
        QCOMPARE(qint64(*narrow), expected);
    else
        QVERIFY(narrow.error().kind == Kind::dataCorrupted);
}

void JsonCodecTest::unstorableValuesAreNotWritten_data()
{
    QTest::addColumn<QJsonValue>("encoded");
    QTest::addColumn<QByteArray>("bytes");

    // Both ways of writing are called at once and only their results are stored, so the caller may
    // go on changing the value it passed.
    const auto row = [](const char *name, const auto &value) {
        QTest::newRow(name) << Json::encode(value) << Json::encodeBytes(value);
    };
    row("NaN", qQNaN());
    row("infinity", qInf());
    row("invalid date", QDateTime());
    row("empty URL", QUrl());
    row("invalid URL", QUrl(u"http://exa mple.com"_s));
    // A single bad number deep inside must stop the whole value from being written, because
    // leaving out just that part would lose data unnoticed.
    Everything nested = sampleEverything();
    nested.apps[u"mail"_s].weight = qQNaN();
    row("NaN in a struct in a map in a struct", nested);
    // Starts again from the sample, or the NaN set above would make this row pass whatever
    // happened to the infinity.
    nested = sampleEverything();
    nested.spare->weight = -qInf();
    row("infinity in an optional struct", nested);
    row("NaN in a set", QSet<double>{1, qQNaN()});
    row("NaN in a list", QList<double>{1, qQNaN()});
    // The empty optional may be written as null, so the NaN beside it must not become null too, or
    // the two could not be told apart on reading.
    row("NaN as an optional in a list", QList<std::optional<double>>{std::nullopt, qQNaN()});
}

void JsonCodecTest::unstorableValuesAreNotWritten()
{
    QFETCH(QJsonValue, encoded);
    QFETCH(QByteArray, bytes);

    // Qt would write NaN as null, which no longer reads back as the value: write nothing.
    QVERIFY(encoded.isUndefined());
    // Empty bytes are never valid JSON, so they cannot be mistaken for a stored value.
    QVERIFY(bytes.isEmpty());
}

void JsonCodecTest::customCoding()
{
    // The channels 0 to 3 need zero padding, and 128 becomes 80. The two unequal sides of the cell
    // would reveal a swap of width and height.
    const Palette palette{Rgb{255, 128, 0}, QSize(3, 2), {Rgb{0, 0, 0}, Rgb{1, 2, 3}}};
    const QByteArray bytes = Json::encodeBytes(palette);
    QCOMPARE(bytes, R"({"accent":"#ff8000","cell":[3,2],"swatches":["#000000","#010203"]})"_ba);
    const Json::Result<Palette> read = Json::decodeBytes<Palette>(bytes);
    QVERIFY(read);
    QVERIFY(*read == palette);

    const Json::Result<Palette> badColour =
        Json::decodeBytes<Palette>(R"({"accent":"#ff8000","cell":[3,2],"swatches":["#000000","red"]})");
    QVERIFY(!badColour);
    // Rgb reports its error with an empty path; the index and the field name are added by the list
    // and the struct around it.
    QCOMPARE(badColour.error().codingPath, u"swatches[1]"_s);
    QCOMPARE(badColour.error().description, u"Not a colour."_s);

    const Json::Result<Palette> badSize =
        Json::decodeBytes<Palette>(R"({"accent":"#ff8000","cell":[3,"2"],"swatches":[]})");
    QVERIFY(!badSize);
    // The index comes from the integer list inside the QSize codec, and the struct puts "cell" in
    // front of it.
    QCOMPARE(badSize.error().codingPath, u"cell[1]"_s);
}

void JsonCodecTest::wrongKindAnywhereNeverCrashes()
{
    // Every member of every nested object replaced by every JSON kind: each read either gives
    // a whole value or fails, and a value of the wrong kind for a required member fails.
    const QJsonObject valid = sampleObject();
    // Undefined stands for removing the member. The fraction and the negative number are both of
    // the same JSON type but differ for integer members, where only -3 can be read.
    const QList<QJsonValue> kinds = {QJsonValue::Undefined, QJsonValue::Null, true, 1.5, -3,
                                     u"text"_s, QJsonArray{1}, QJsonObject{{u"k"_s, 1}}};
    QList<QString> paths;
    // A std::function, because the lambda has to call itself by name. It goes into objects only,
    // so lists are replaced as a whole and their elements are not visited.
    const std::function<void(const QJsonObject &, const QString &)> collect = [&](const QJsonObject &object,
                                                                                const QString &prefix) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString path = prefix.isEmpty() ? it.key() : prefix + u'.' + it.key();
            paths.append(path);
            if (it->isObject())
                collect(it->toObject(), path);
        }
    };
    collect(valid, QString());
    // Guards against a walk that finds too little and makes the loops below pass with nothing
    // tested. The sample gives 34 paths: 18 direct members and 16 nested ones.
    QVERIFY(paths.size() > 30);

    // These members are std::optional or have a fallback, so null or a missing key is a valid
    // reading for them.
    const QStringList optionalMembers = {u"spare"_s, u"app.path"_s, u"app.weight"_s, u"apps.mail.path"_s,
                                         u"apps.mail.weight"_s, u"spare.path"_s, u"spare.weight"_s};
    int failures = 0;
    for (const QString &path : std::as_const(paths)) {
        for (const QJsonValue &kind : kinds) {
            // Follows the path from the root down to the member's original value, whose type is
            // needed for the comparison below.
            const QJsonValue original = [&] {
                QJsonValue value = valid;
                for (const QStringView key : QStringView(path).split(u'.'))
                    value = value.toObject().value(key.toString());
                return value;
            }();
            const Json::Result<Everything> read = Json::decode<Everything>(replaced(valid, path, kind));
            if (!read) {
                ++failures;
                // Failing is fine for any replacement, but the error has to say something.
                QVERIFY(!read.error().description.isEmpty());
                continue;
            }
            // Success is only allowed where the kind fits the member or the member may be absent.
            const bool sameKind = kind.type() == original.type();
            // Entries of the two maps may be removed, which only makes the map smaller. The single
            // dot limits this to the entries themselves: "apps.mail" qualifies, but
            // "apps.mail.name" is a required field.
            const bool mapEntry = path.count(u'.') == 1 && (path.startsWith(u"apps."_s) || path.startsWith(u"scores."_s));
            const bool mayBeAbsent = (kind.isUndefined() && mapEntry)
                || ((kind.isNull() || kind.isUndefined()) && optionalMembers.contains(path));
            QVERIFY2(sameKind || mayBeAbsent, qPrintable(path + u" accepted "_s + QString::number(kind.type())));
        }
    }
    // With eight replacements for each path, more than half of all reads must fail, or the codec
    // is accepting too much.
    QVERIFY(failures > paths.size() * 4);
}

void JsonCodecTest::damagedBytesNeverCrash()
{
    const QByteArray valid = Json::encodeBytes(sampleEverything());
    // The fixed seed makes every run damage the same bytes, so a failing round can be repeated.
    QRandomGenerator random(20240310);
    int decoded = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = valid;
        switch (round % 3) {
        case 0:
            // The bound is exclusive, so at least the closing brace is always cut off and these
            // rounds cannot decode.
            damaged.truncate(random.bounded(valid.size()));
            break;
        case 1:
            // Any byte value may be put in, which also produces broken UTF-8 and control
            // characters.
            damaged[random.bounded(valid.size())] = char(random.bounded(256));
            break;
        default:
            // Removes one to eight bytes; near the end there may be fewer left, and remove() then
            // stops at the end.
            damaged.remove(random.bounded(valid.size()), 1 + random.bounded(8));
            break;
        }
        const Json::Result<Everything> read = Json::decodeBytes<Everything>(damaged);
        if (read) {
            // Some damage still leaves a valid value, for example a changed letter inside a name,
            // so success is allowed and only counted.
            ++decoded;
            // Whatever reads must write again in full.
            QVERIFY(!Json::encodeBytes(*read).isEmpty());
        }
    }
    // The 1000 truncated rounds alone ensure this, as a cut-off object is never valid JSON. If
    // every round decoded, damage would be going unnoticed.
    QVERIFY(decoded < 3000);
}

} // namespace JsonCodecTest

QTEST_GUILESS_MAIN(JsonCodecTest::JsonCodecTest)
#include "tst_JsonCodec.moc"
