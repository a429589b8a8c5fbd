/*
 * Decodes the same JSON text through ReplyJson and through Json and demands the same outcome from
 * both. The Json result is the reference, so a row states by hand only whether a bare Reply can be
 * read. Reply and its nested types describe their members in jsonFields(), and that one
 * description serves both decoders. The test function sends a row's text through as a plain Reply,
 * a list element, an optional and a Lenient value, then once more from an already parsed
 * QJsonValue if the text is JSON at all; compare() judges each pair.
 */
#include "CorvaneServices/Networking/ReplyJson.h"

#include "CorvanePlatform/Json/JsonValueCodec.h"

#include <QtCore/QDateTime>
#include <QtCore/QUrl>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ReplyJsonTest {

enum class Tone { plain, loud };

} // namespace ReplyJsonTest

// The specialisation stands outside ReplyJsonTest because a template can only be specialised in a
// namespace that encloses it. A name that is not in the table, such as 'quiet' in the rows, makes
// the read fail.
template <>
struct EnumTable<ReplyJsonTest::Tone> {
    using Tone = ReplyJsonTest::Tone;
    static constexpr EnumEntry<Tone> entries[] = {{Tone::plain, "plain"}, {Tone::loud, "loud"}};
};

namespace ReplyJsonTest {

/// JSON text written with ' for " (the rows are easier to read).
QByteArray answer(const char *quoted)
{
    // Replaces every apostrophe, so a row's text cannot hold one as content.
    return QByteArray(quoted).replace('\'', '"');
}

// A reply shaped like the outside answers the services read, with every kind of member they use.

struct Label {
    QString name;
    int weight = 7; // a declared default the fresh value keeps when the key is absent
    // An absent key and an explicit null both read without error here; the 'labels' value of the
    // full row has one element of each sort.
    std::optional<QString> colour;
    friend bool operator==(const Label &, const Label &) = default;
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &Label::name), Json::fieldOr("weight", &Label::weight),
                          Json::field("colour", &Label::colour)};
    }
};

struct Clamped {
    int percent = 0;
    friend bool operator==(const Clamped &, const Clamped &) = default;
    static constexpr auto jsonFields() { return std::tuple{Json::field("percent", &Clamped::percent)}; }
    // The full row sends 140, which becomes 100 here. If one decoder ran this hook and the other
    // did not, the two values would differ and the comparison would fail.
    void jsonDidDecode() { percent = std::clamp(percent, 0, 100); }
};

struct Note {
    // The key that selects this alternative inside a variant: {'note': {'text': 'hi'}} gives a
    // Note. An object with two such keys is refused.
    static constexpr const char *jsonCase = "note";
    QString text;
    friend bool operator==(const Note &, const Note &) = default;
    static constexpr auto jsonFields() { return std::tuple{Json::field("text", &Note::text)}; }
};

struct Blank {
    static constexpr const char *jsonCase = "blank";
    friend bool operator==(const Blank &, const Blank &) = default;
};

struct Reply {
    QString id;
    qint64 count = 0;
    double score = 0;
    bool open = false;
    QUrl link;
    std::optional<QDateTime> stamp;
    std::optional<QString> title;
    int pages = 3;
    QString kind;
    // A value of the wrong type does not fail the whole reply for a Lenient member: nickname 12,
    // rank 'first' and a loose label without its name are all accepted in one row.
    Json::Lenient<QString> nickname;
    Json::Lenient<int> rank;
    Json::Lenient<Label> loose;
    std::optional<Label> primary;
    QList<Label> labels;
    std::optional<QList<QString>> tags;
    // Takes JSON of any shape, such as the mixed array [1, 'two'].
    QJsonValue extra;
    Tone tone = Tone::plain;
    std::variant<Note, Blank> body = Blank{};
    QMap<QString, int> totals;
    Clamped progress;
    Label fixed = {u"preset"_s, 1, u"red"_s}; // read fresh: its own defaults, not these
    // Compares member by member, so a new member joins the comparison by itself. It must also be
    // listed in jsonFields(), or both sides keep its default and the rows prove nothing about it.
    friend bool operator==(const Reply &, const Reply &) = default;

    // With field(), a missing or null key is an error unless the member is optional. With
    // fieldOr() it is not: the fallback is a given value (score), a function's result (kind) or,
    // with no third argument, the member's own default (pages).
    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &Reply::id),
                          Json::field("count", &Reply::count),
                          Json::fieldOr("score", &Reply::score, 0.5),
                          Json::fieldOr("open", &Reply::open),
                          Json::fieldOr("link", &Reply::link),
                          Json::field("stamp", &Reply::stamp),
                          Json::field("title", &Reply::title),
                          Json::fieldOr("pages", &Reply::pages),
                          Json::fieldOr("kind", &Reply::kind, [] { return u"issue"_s; }),
                          Json::fieldOr("nickname", &Reply::nickname),
                          Json::fieldOr("rank", &Reply::rank),
                          Json::fieldOr("loose", &Reply::loose),
                          Json::field("primary", &Reply::primary),
                          Json::fieldOr("labels", &Reply::labels),
                          Json::field("tags", &Reply::tags),
                          Json::fieldOr("extra", &Reply::extra),
                          Json::fieldOr("tone", &Reply::tone),
                          Json::fieldOr("body", &Reply::body),
                          Json::fieldOr("totals", &Reply::totals),
                          Json::fieldOr("progress", &Reply::progress),
                          Json::fieldOr("fixed", &Reply::fixed)};
    }
};

class tst_ReplyJson : public QObject
{
    Q_OBJECT

private slots:
    // Every answer, good or bad, reads exactly as the stored-value codec reads it: the same value
    // or the same error (kind, coding path and description).
    void readsAsTheCodecReads_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Holds for a bare Reply only. The wrapped forms may turn out differently and are checked
        // just against the reference decoder.
        QTest::addColumn<bool>("reads");

        QTest::newRow("the required members only") << answer("{'id': 'a1', 'count': 4}") << true;
        QTest::newRow("every member")
            << answer("{'id': 'a1', 'count': 4, 'score': 2.5, 'open': true, 'link': 'https://example.org/x?y=1', "
                   "'stamp': 700000000.25, 'title': 'Title', 'pages': 9, 'kind': 'pull', 'nickname': 'nick', "
                   "'rank': 2, 'loose': {'name': 'l', 'weight': 2}, 'primary': {'name': 'p', 'colour': 'blue'}, "
                   "'labels': [{'name': 'one'}, {'name': 'two', 'weight': 5, 'colour': null}], "
                   "'tags': ['x', 'y'], 'extra': [1, 'two'], 'tone': 'loud', 'body': {'note': {'text': 'hi'}}, "
                   "'totals': {'a': 1, 'b': 2}, 'progress': {'percent': 140}, 'fixed': {'name': 'f'}}") << true;
        QTest::newRow("nulls where defaults and optionals stand")
            << answer("{'id': 'a1', 'count': 4, 'score': null, 'open': null, 'stamp': null, 'title': null, "
                   "'kind': null, 'nickname': null, 'primary': null, 'labels': null, 'tags': null, "
                   "'extra': null, 'body': null, 'fixed': null}") << true;
        QTest::newRow("lenient members of the wrong type")
            << answer("{'id': 'a1', 'count': 4, 'nickname': 12, 'rank': 'first', 'loose': {'weight': 1}}") << true;
        QTest::newRow("a missing required member") << answer("{'count': 4}") << false;
        QTest::newRow("null for a required member") << answer("{'id': null, 'count': 4}") << false;
        QTest::newRow("text for a number") << answer("{'id': 'a1', 'count': '4'}") << false;
        QTest::newRow("a fraction for an integer") << answer("{'id': 'a1', 'count': 4.5}") << false;
        // 5000000000 is above 2147483647, the largest 32-bit int, so pages refuses it; the 64-bit
        // count would have room for it.
        QTest::newRow("an integer out of range") << answer("{'id': 'a1', 'count': 1, 'pages': 5000000000}") << false;
        QTest::newRow("a number for a default text") << answer("{'id': 'a1', 'count': 4, 'kind': 3}") << false;
        QTest::newRow("a bad address") << answer("{'id': 'a1', 'count': 4, 'link': 'http://[::1'}") << false;
        QTest::newRow("a bad date") << answer("{'id': 'a1', 'count': 4, 'stamp': 'yesterday'}") << false;
        QTest::newRow("a nested member missing") << answer("{'id': 'a1', 'count': 4, 'primary': {'colour': 'x'}}") << false;
        // The bad element is the third one, so a coding path with a wrong or missing index shows
        // up as a difference.
        QTest::newRow("a bad list element")
            << answer("{'id': 'a1', 'count': 4, 'labels': [{'name': 'ok'}, {'name': 'ok'}, {'name': 3}]}") << false;
        QTest::newRow("an object for a list") << answer("{'id': 'a1', 'count': 4, 'tags': {'x': 1}}") << false;
        QTest::newRow("a number in a text list") << answer("{'id': 'a1', 'count': 4, 'tags': ['x', 2]}") << false;
        QTest::newRow("an unknown raw value") << answer("{'id': 'a1', 'count': 4, 'tone': 'quiet'}") << false;
        QTest::newRow("two cases") << answer("{'id': 'a1', 'count': 4, 'body': {'note': {'text': 'a'}, 'blank': {}}}") << false;
        QTest::newRow("a bad map value") << answer("{'id': 'a1', 'count': 4, 'totals': {'a': 'one'}}") << false;
        // Three things are wrong at once: id is absent, count is text and primary is a number.
        // Both decoders must report the same one.
        QTest::newRow("the first failure of several") << answer("{'count': 'x', 'primary': 3}") << false;
        QTest::newRow("an array at the top") << answer("[{'id': 'a1', 'count': 4}]") << false;
        QTest::newRow("text at the top") << answer("'a1'") << false;
        QTest::newRow("not JSON") << answer("{'id': ") << false;
        // Bare, this is not JSON, but the list form puts brackets around it and so reads "[]", an
        // empty list.
        QTest::newRow("no text") << QByteArray() << false;
    }

    void readsAsTheCodecReads()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, reads);
        // Pins the reference itself. Without this line, two decoders that wrongly agreed on
        // success or failure would still pass.
        QCOMPARE(Json::decodeBytes<Reply>(text).hasValue(), reads);
        compare(ReplyJson::decodeBytes<Reply>(text), Json::decodeBytes<Reply>(text));
        // Puts the reply inside a list, so an error now arises in an element and its path must
        // match there too.
        compare(ReplyJson::decodeBytes<QList<Reply>>('[' + text + ']'), Json::decodeBytes<QList<Reply>>('[' + text + ']'));
        compare(ReplyJson::decodeBytes<std::optional<Reply>>(text), Json::decodeBytes<std::optional<Reply>>(text));
        compare(ReplyJson::decodeBytes<Json::Lenient<Reply>>(text), Json::decodeBytes<Json::Lenient<Reply>>(text));
        // Covers the entry point that starts from a parsed value. Text that does not parse has no
        // such value, so this step is skipped for it.
        const Json::Result<QJsonValue> json = Json::decodeBytes<QJsonValue>(text);
        if (json)
            compare(ReplyJson::decode<Reply>(*json), Json::decode<Reply>(*json));
    }

private:
    // A failed check returns from this helper only; the caller still runs its remaining
    // comparisons.
    template <typename T>
    static void compare(const Json::Result<T> &read, const Json::Result<T> &expected)
    {
        // Must come first: it stops the helper when only one side has a value, so the lines below
        // never take a value or an error that is not there.
        QCOMPARE(read.hasValue(), expected.hasValue());
        if (expected) {
            QVERIFY(*read == *expected);
        } else {
            QCOMPARE(read.error().codingPath, expected.error().codingPath);
            QCOMPARE(read.error().description, expected.error().description);
            QCOMPARE(int(read.error().kind), int(expected.error().kind));
        }
    }
};

} // namespace ReplyJsonTest

// The test class is declared in this source file, so the moc output has to be included here to
// supply its meta-object code.
QTEST_GUILESS_MAIN(ReplyJsonTest::tst_ReplyJson)
#include "tst_ReplyJson.moc"
