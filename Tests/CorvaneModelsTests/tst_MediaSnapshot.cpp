/*
 * Checks the media value types: the player source and its raw text, the values derived from a
 * snapshot, lyric lines and player commands. Rows built in a _data slot flow into the slot of the
 * same name, which calls the model and compares the result with literals. Absent optionals are
 * turned into a placeholder text first, so that rows can hold plain strings. The slots share no
 * changing state and need no particular order.
 */
#include "CorvaneModels/Media/LyricLine.h"
#include "CorvaneModels/Media/MediaSnapshot.h"
#include "CorvaneModels/Media/PlayerCommand.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace MediaSnapshotTest {

namespace {

// It differs from the empty text, so an optional that holds "" and one that holds nothing stay
// distinguishable in the rows.
const QString none = u"(none)"_s;

QString orNone(const std::optional<QString> &text)
{
    return text.value_or(none);
}

// An unknown source turns into the placeholder, so a failed lookup is reported as a mismatch and
// an empty optional is never dereferenced.
QString rawOrNone(std::optional<PlayerSource> source)
{
    return source ? toRaw(*source) : none;
}

} // namespace

class tst_MediaSnapshot : public QObject
{
    Q_OBJECT

private slots:
    void playerSource_data();
    void playerSource();
    void playerSourceFromRawIsExact_data();
    void playerSourceFromRawIsExact();
    void playerSourceStoredAsRawValue();
    void derivedValues_data();
    void derivedValues();
    void equality();
    void lyricLine_data();
    void lyricLine();
    void playerCommandCases();
};

void tst_MediaSnapshot::playerSource_data()
{
    QTest::addColumn<PlayerSource>("source");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("bundleID");

    // The raw text is separate from the case name: appleMusic is written "Apple Music", with a
    // space and capitals.
    QTest::newRow("spotify") << PlayerSource::spotify << u"Spotify"_s << u"com.spotify.Client"_s;
    QTest::newRow("appleMusic") << PlayerSource::appleMusic << u"Apple Music"_s << u"com.apple.Music"_s;
    // The browser source has no bundle identifier of its own; a snapshot can get one just from its
    // client.
    QTest::newRow("browser") << PlayerSource::browser << u"Browser"_s << none;
}

void tst_MediaSnapshot::playerSource()
{
    QFETCH(PlayerSource, source);
    QFETCH(QString, raw);
    QFETCH(QString, bundleID);

    QCOMPARE(toRaw(source), raw);
    // Takes the raw text back to a source and then to text again, so both directions must agree.
    QCOMPARE(rawOrNone(fromRaw<PlayerSource>(raw)), raw);
    // The leading :: is needed because the fetched local variable bundleID hides the function of
    // that name.
    QCOMPARE(orNone(::bundleID(source)), bundleID);
}

// The lookup neither folds case nor trims, and it does not accept the name of the enum case in
// place of the raw text.
void tst_MediaSnapshot::playerSourceFromRawIsExact_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Spotify") << u"Spotify"_s << u"Spotify"_s;
    QTest::newRow("lower case spotify") << u"spotify"_s << none;
    QTest::newRow("upper case BROWSER") << u"BROWSER"_s << none;
    QTest::newRow("case name appleMusic") << u"appleMusic"_s << none;
    QTest::newRow("Apple Music with a trailing space") << u"Apple Music "_s << none;
    QTest::newRow("empty text") << QString() << none;
}

void tst_MediaSnapshot::playerSourceFromRawIsExact()
{
    QFETCH(QString, raw);
    QFETCH(QString, expected);

    QCOMPARE(rawOrNone(fromRaw<PlayerSource>(raw)), expected);
}

void tst_MediaSnapshot::playerSourceStoredAsRawValue()
{
    // A source is stored as a bare JSON string, quotes included, and not as an object or a number.
    QCOMPARE(Json::encodeBytes(PlayerSource::appleMusic), QByteArrayLiteral(R"("Apple Music")"));
    const auto read = Json::decodeBytes<PlayerSource>(R"("Browser")");
    QVERIFY(read);
    QCOMPARE(*read, PlayerSource::browser);

    const auto lowerCase = Json::decodeBytes<PlayerSource>(R"("browser")");
    QVERIFY(!lowerCase);
    // The two failures have different kinds: a string that names no source is corrupted data,
    // while a number in place of the string is a type mismatch.
    QCOMPARE(lowerCase.error().kind, Json::DecodeError::Kind::dataCorrupted);
    const auto number = Json::decodeBytes<PlayerSource>("1");
    QVERIFY(!number);
    QCOMPARE(number.error().kind, Json::DecodeError::Kind::typeMismatch);
}

void tst_MediaSnapshot::derivedValues_data()
{
    QTest::addColumn<MediaSnapshot>("snapshot");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("effectiveBundleID");
    QTest::addColumn<QString>("sourceLabel");

    // The identity is artist, title and album joined by "::", so three empty texts leave just the
    // two separators, "::::".
    QTest::newRow("empty snapshot") << MediaSnapshot{} << false << u"::::"_s << none << u"Offline"_s;
    // A source alone is not enough: isAvailable also needs a title. The identity is "A", "::", an
    // empty title, "::" and an empty album.
    QTest::newRow("spotify without a title")
        << MediaSnapshot{.source = PlayerSource::spotify, .artist = u"A"_s}
        << false << u"A::::"_s << u"com.spotify.Client"_s << u"Spotify"_s;
    QTest::newRow("spotify with an empty album keeps both separators")
        << MediaSnapshot{.source = PlayerSource::spotify, .title = u"T"_s, .artist = u"A"_s}
        << true << u"A::T::"_s << u"com.spotify.Client"_s << u"Spotify"_s;
    // The reverse case: a title with no source is not available either, although the identity is
    // complete.
    QTest::newRow("title without a source is not available")
        << MediaSnapshot{.title = u"T"_s, .artist = u"A"_s, .album = u"L"_s}
        << false << u"A::T::L"_s << none << u"Offline"_s;
    QTest::newRow("texts are joined untrimmed and in their case")
        << MediaSnapshot{.source = PlayerSource::browser, .title = u" Song "_s, .artist = u"ARTIST"_s, .album = u"x"_s}
        << true << u"ARTIST:: Song ::x"_s << none << u"Browser"_s;
    // The client fills in the bundle identifier the browser source lacks, and its display name
    // replaces the label "Browser".
    QTest::newRow("browser with a client")
        << MediaSnapshot{.source = PlayerSource::browser, .title = u"T"_s,
                         .clientBundleID = u"org.mozilla.firefox"_s, .clientDisplayName = u"Firefox"_s}
        << true << u"::T::"_s << u"org.mozilla.firefox"_s << u"Firefox"_s;
    QTest::newRow("appleMusic without a client")
        << MediaSnapshot{.source = PlayerSource::appleMusic, .title = u"T"_s}
        << true << u"::T::"_s << u"com.apple.Music"_s << u"Apple Music"_s;
    // The two client values act independently: the identifier is overridden here, while the label
    // still comes from the source.
    QTest::newRow("client identifier wins over the source's")
        << MediaSnapshot{.source = PlayerSource::spotify, .title = u"T"_s, .clientBundleID = u"other.app"_s}
        << true << u"::T::"_s << u"other.app"_s << u"Spotify"_s;
    // What counts is whether the optional holds a value, not whether its text is empty, so the
    // label becomes "" and does not fall back to "Spotify".
    QTest::newRow("empty client name still wins")
        << MediaSnapshot{.source = PlayerSource::spotify, .title = u"T"_s, .clientDisplayName = u""_s}
        << true << u"::T::"_s << u"com.spotify.Client"_s << u""_s;
    // Client values are used even without a source, so a label other than "Offline" does not mean
    // the snapshot is available.
    QTest::newRow("client name without a source")
        << MediaSnapshot{.title = u"T"_s, .clientBundleID = u"c.id"_s, .clientDisplayName = u"Client"_s}
        << false << u"::T::"_s << u"c.id"_s << u"Client"_s;
}

void tst_MediaSnapshot::derivedValues()
{
    QFETCH(MediaSnapshot, snapshot);
    QFETCH(bool, available);
    QFETCH(QString, identity);
    QFETCH(QString, effectiveBundleID);
    QFETCH(QString, sourceLabel);

    QCOMPARE(snapshot.isAvailable(), available);
    QCOMPARE(snapshot.identity(), identity);
    QCOMPARE(orNone(snapshot.effectiveBundleID()), effectiveBundleID);
    QCOMPARE(snapshot.sourceLabel(), sourceLabel);
}

void tst_MediaSnapshot::equality()
{
    // Designated initializers must follow the order in which the fields are declared, so
    // reordering fields in MediaSnapshot stops this from compiling.
    const MediaSnapshot base{.source = PlayerSource::spotify, .title = u"T"_s, .artist = u"A"_s,
                             .album = u"L"_s, .duration = 200, .position = 10, .isPlaying = true,
                             .artworkURL = QUrl(u"https://i.example/a.jpg"_s)};
    QCOMPARE(base, base);

    MediaSnapshot moved = base;
    // A step of the position makes two snapshots unequal, so equality cannot tell whether the
    // track changed; identity can.
    moved.position = 10.5;
    QVERIFY(moved != base);
    QCOMPARE(moved.identity(), base.identity());

    // Everything but the three texts may change within one track.
    MediaSnapshot other = base;
    other.source = PlayerSource::browser;
    other.isPlaying = false;
    other.artworkURL.reset();
    other.clientBundleID = u"c"_s;
    QVERIFY(other != base);
    QCOMPARE(other.identity(), base.identity());

    // Plain joining: the separator inside a text is not escaped.
    const MediaSnapshot first{.title = u"C"_s, .artist = u"A::B"_s};
    // Both join to "A::B::C::", so an identity cannot be split back into its three texts.
    const MediaSnapshot second{.title = u"B::C"_s, .artist = u"A"_s};
    QCOMPARE(first.identity(), second.identity());
    QVERIFY(first != second);

    // An absent value equals only an absent one.
    MediaSnapshot emptyClient = base;
    // Assigning a null QString gives the optional a value; it does not clear it.
    emptyClient.clientDisplayName = QString();
    QVERIFY(emptyClient != base);
    MediaSnapshot emptyURL = base;
    // An empty QUrl is likewise a present value, unlike the reset optional it is compared with
    // below.
    emptyURL.artworkURL = QUrl();
    MediaSnapshot noURL = base;
    noURL.artworkURL.reset();
    QVERIFY(emptyURL != noURL);
}

// Only a text that is exactly one U+266A counts as instrumental; a trailing space, a second note
// or a different note sign makes it an ordinary line.
void tst_MediaSnapshot::lyricLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("instrumental");

    QTest::newRow("eighth note") << u"\u266A"_s << true;
    QTest::newRow("eighth note and a space") << u"\u266A "_s << false;
    QTest::newRow("two eighth notes") << u"\u266A\u266A"_s << false;
    QTest::newRow("beamed eighth notes") << u"\u266B"_s << false;
    QTest::newRow("empty text") << QString() << false;
    QTest::newRow("sung line") << u"Hello"_s << false;
}

void tst_MediaSnapshot::lyricLine()
{
    QFETCH(QString, text);
    QFETCH(bool, instrumental);

    const LyricLine line{.id = 3, .time = 12.5, .text = text};
    QCOMPARE(line.isInstrumental(), instrumental);
    QCOMPARE(LyricLine::instrumental, u"\u266A");
    // U+266A takes a single UTF-16 unit, so the size is 1.
    QCOMPARE(LyricLine::instrumental.size(), 1);

    QCOMPARE(line, (LyricLine{3, 12.5, text}));
    QVERIFY(line != (LyricLine{4, 12.5, text}));
    // Times are compared exactly: a difference of 0.000001 makes the lines unequal.
    QVERIFY(line != (LyricLine{3, 12.500001, text}));
    QVERIFY(line != (LyricLine{3, 12.5, text + u'!'}));
}

void tst_MediaSnapshot::playerCommandCases()
{
    // The inner braces build the action and the outer ones the PlayerCommand that wraps it in its
    // variant.
    const QList<PlayerCommand> commands{{PlayerCommand::Seek{42.5}}, {PlayerCommand::Previous{}},
                                        {PlayerCommand::Toggle{}}, {PlayerCommand::Next{}}};
    QStringList names;
    for (const PlayerCommand &command : commands) {
        std::visit(
            [&](const auto &action) {
                using Action = std::remove_cvref_t<decltype(action)>;
                // The branch must be chosen at compile time, because the lambda is compiled for
                // each kind of action and seconds is read just for Seek. The last else has no type
                // test, so a new kind of action would be listed as "next" until it gets a branch.
                if constexpr (std::is_same_v<Action, PlayerCommand::Seek>)
                    names.append(u"seek %1"_s.arg(action.seconds));
                else if constexpr (std::is_same_v<Action, PlayerCommand::Previous>)
                    names.append(u"previous"_s);
                else if constexpr (std::is_same_v<Action, PlayerCommand::Toggle>)
                    names.append(u"toggle"_s);
                else
                    names.append(u"next"_s);
            },
            command.action);
    }
    QCOMPARE(names, (QStringList{u"seek 42.5"_s, u"previous"_s, u"toggle"_s, u"next"_s}));
    // Two commands of the same kind still differ by what they carry, here 42.5 against 0 seconds.
    QVERIFY(commands.at(0) != (PlayerCommand{PlayerCommand::Seek{0}}));
}

} // namespace MediaSnapshotTest

QTEST_GUILESS_MAIN(MediaSnapshotTest::tst_MediaSnapshot)
#include "tst_MediaSnapshot.moc"
