/*
 * Drives M3UParser and M3UState with small playlist texts and compares the outcome with channels
 * built by hand. The parse() rows send a text and an optional base address through
 * M3UParser::parse, the hlsMarkers() rows ask isHLSStream about similar texts, and the last three
 * tests fill an M3UState or an M3UChannel to check playable(), current(), groups() and the JSON
 * form. channel() builds the expected values and described() turns lists into text for readable
 * failures. The tests share nothing but constants, so they can run in any order.
 */
#include "CorvaneServices/Media/M3UParser.h"

#include "CorvaneModels/Media/M3UState.h"
#include "CorvanePlatform/Json/Json.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace M3UParserTest {

namespace {

using Channels = QList<M3UChannel>;

// Leaving out logo or group yields an absent value, while passing u""_s yields a present, empty
// group. The rows depend on that difference: an empty #EXTGRP expects the second, an empty
// group-title the first.
M3UChannel channel(const QString &name, const QString &url, std::optional<QString> logo = std::nullopt,
                   std::optional<QString> group = std::nullopt)
{
    std::optional<QUrl> logoURL;
    if (logo)
        logoURL = QUrl(*logo);
    return M3UChannel{.name = name, .url = QUrl(url), .logo = logoURL, .group = std::move(group)};
}

/// One line per channel, so a failed comparison shows what differs.
QString described(const Channels &channels)
{
    // An absent value prints as a bare dash and a present group in quotes, so an empty group shows
    // as group="" and no group as group=-.
    QStringList lines;
    for (const M3UChannel &c : channels) {
        // The four texts go into one arg() call because that replaces all places in a single pass;
        // chained calls would substitute again inside a name or address that itself contains
        // something like %1.
        lines.append(u"[%1] %2 logo=%3 group=%4"_s.arg(c.name, c.url.toString(),
                                                      c.logo ? c.logo->toString() : u"-"_s,
                                                      c.group ? u"\""_s + *c.group + u'"' : u"-"_s));
    }
    return lines.join(u'\n');
}

// Relative entries replace what follows the last slash, so streams/a.m3u8 becomes
// /tv/streams/a.m3u8 on the same host.
const QUrl remoteBase(u"https://lists.example.com/tv/all.m3u"_s);
// Besides resolving relative entries, a file base is what lets file entries and file logos
// through; the same lines under remoteBase are dropped.
const QUrl localBase = QUrl::fromLocalFile(u"/home/ada/Playlists/tv.m3u"_s);

} // namespace

/// Reading playlist text: one row per rule of the format, and the derived lists of the card state.
class tst_M3UParser : public QObject
{
    Q_OBJECT

private slots:
    // Rows state their channels in the order the addresses appear in the text. Where a row leaves
    // out the title, the expected name shows which fallback applies: last path segment without its
    // suffix, then host, then the line itself.
    void parse_data()
    {
        // The column names and types must match the QFETCH lines of parse(), which look them up at
        // run time, not when compiling.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QUrl>("base"); // empty: no base
        QTest::addColumn<Channels>("expected");

        // The title of #EXTINF is used up by the address that follows it, so the second address
        // gets no "One" and is named from live/two.ts as "two".
        QTest::addRow("header, titles and a plain entry")
            << u"#EXTM3U\n#EXTINF:-1,One\nhttps://s.example.com/1.m3u8\nhttps://s.example.com/live/two.ts\n"_s
            << remoteBase
            << Channels{channel(u"One"_s, u"https://s.example.com/1.m3u8"_s),
                        channel(u"two"_s, u"https://s.example.com/live/two.ts"_s)};
        QTest::addRow("no header line")
            << u"https://s.example.com/a.m3u8"_s << QUrl()
            << Channels{channel(u"a"_s, u"https://s.example.com/a.m3u8"_s)};
        // If the marks stayed in the text, neither the first line nor the second #EXTINF would
        // begin with '#', and the first title would not equal "First".
        QTest::addRow("byte-order marks at the start and inside")
            << u"\uFEFF#EXTM3U\n#EXTINF:-1,Fi\uFEFFrst\nhttps://s.example.com/1\n\uFEFF#EXTINF:-1,Second\nhttps://s.example.com/2"_s
            << remoteBase
            << Channels{channel(u"First"_s, u"https://s.example.com/1"_s),
                        channel(u"Second"_s, u"https://s.example.com/2"_s)};
        // The blank line between the last two line ends must produce no channel, and no carriage
        // return may stay on the title or the address.
        QTest::addRow("CR LF line ends")
            << u"#EXTM3U\r\n#EXTINF:-1,One\r\nhttps://s.example.com/1\r\n\r\n"_s << remoteBase
            << Channels{channel(u"One"_s, u"https://s.example.com/1"_s)};
        // Five different separators cut this text: U+2028, U+0085, vertical tab, U+2029 and form
        // feed. A and B come from #EXTINF, while the last two addresses have no title and are
        // named from their paths.
        QTest::addRow("every single line break splits")
            << u"#EXTINF:-1,A\u2028https://s.example.com/a\u0085#EXTINF:-1,B\u000Bhttps://s.example.com/b\u2029"_s
               u"https://s.example.com/c\fhttps://s.example.com/d"_s
            << remoteBase
            << Channels{channel(u"A"_s, u"https://s.example.com/a"_s), channel(u"B"_s, u"https://s.example.com/b"_s),
                        channel(u"c"_s, u"https://s.example.com/c"_s), channel(u"d"_s, u"https://s.example.com/d"_s)};
        // The blanks before #EXTINF must go before the tag is recognised, and U+3000 before the
        // address would otherwise spoil the scheme.
        QTest::addRow("spaces, tabs and no-break spaces trimmed")
            << u" \t#EXTINF:-1,\u00A0 Spaced \t\n\u3000https://s.example.com/x\u00A0\n"_s << remoteBase
            << Channels{channel(u"Spaced"_s, u"https://s.example.com/x"_s)};
        // The title starts after the first comma outside quotes. Splitting at the very first comma
        // would cut the group to "News" and leave the rest of the attributes in the title.
        QTest::addRow("comma inside a quoted group title")
            << u"#EXTINF:-1 tvg-id=\"n1\" group-title=\"News, World\",BBC One\nhttps://s.example.com/bbc"_s
            << remoteBase << Channels{channel(u"BBC One"_s, u"https://s.example.com/bbc"_s, {}, u"News, World"_s)};
        QTest::addRow("commas after the first belong to the title")
            << u"#EXTINF:-1,Rock, Pop, and More\nhttps://s.example.com/r"_s << remoteBase
            << Channels{channel(u"Rock, Pop, and More"_s, u"https://s.example.com/r"_s)};
        // The title is a single space, which trims to nothing. The name then comes from the last
        // path segment, percent-decoded and without suffix: Cartoon%20Time.m3u8 gives "Cartoon
        // Time". The group of the same line still applies.
        QTest::addRow("empty title: named from the address")
            << u"#EXTINF:-1 group-title=\"Kids\", \nhttps://s.example.com/ch/Cartoon%20Time.m3u8"_s << remoteBase
            << Channels{channel(u"Cartoon Time"_s, u"https://s.example.com/ch/Cartoon%20Time.m3u8"_s, {}, u"Kids"_s)};
        // A path of "/" and no path at all both count as having no segment to name the channel by.
        QTest::addRow("no path: named by the host")
            << u"https://radio.example.com/\nhttps://radio.example.org"_s << remoteBase
            << Channels{channel(u"radio.example.com"_s, u"https://radio.example.com/"_s),
                        channel(u"radio.example.org"_s, u"https://radio.example.org"_s)};
        QTest::addRow("no title, path or host: the line itself")
            << u"file:///"_s << localBase << Channels{channel(u"file:///"_s, u"file:///"_s)};
        // The text after #EXTGRP: is trimmed, so " New " becomes "New", and it replaces the group
        // already read from the attribute.
        QTest::addRow("#EXTGRP after #EXTINF overrides group-title")
            << u"#EXTINF:-1 group-title=\"Old\",A\n#EXTGRP: New \nhttps://s.example.com/a"_s << remoteBase
            << Channels{channel(u"A"_s, u"https://s.example.com/a"_s, {}, u"New"_s)};
        // A new #EXTINF starts the entry's data afresh, so whatever was gathered before it is
        // dropped.
        QTest::addRow("#EXTGRP before #EXTINF is lost")
            << u"#EXTGRP:Lost\n#EXTINF:-1,A\nhttps://s.example.com/a"_s << remoteBase
            << Channels{channel(u"A"_s, u"https://s.example.com/a"_s)};
        // Together with the next row this fixes an asymmetry: the tag with nothing after it sets a
        // present, empty group, whereas an empty group-title attribute sets none.
        QTest::addRow("empty #EXTGRP is an empty group")
            << u"#EXTINF:-1,A\n#EXTGRP:\nhttps://s.example.com/a"_s << remoteBase
            << Channels{channel(u"A"_s, u"https://s.example.com/a"_s, {}, u""_s)};
        QTest::addRow("empty group-title is no group")
            << u"#EXTINF:-1 group-title=\"\",A\nhttps://s.example.com/a"_s << remoteBase
            << Channels{channel(u"A"_s, u"https://s.example.com/a"_s)};
        // Quoted attribute values are not trimmed, unlike titles and #EXTGRP text.
        QTest::addRow("group-title kept as written")
            << u"#EXTINF:-1 group-title=\" Spaced \",A\nhttps://s.example.com/a"_s << remoteBase
            << Channels{channel(u"A"_s, u"https://s.example.com/a"_s, {}, u" Spaced "_s)};
        // Tags are matched by exact case, so both lines are passed over as comments and their
        // name, logo and groups are lost; only the path is left to give the name "plain".
        QTest::addRow("lower-case tags are comments")
            << u"#extinf:-1 tvg-logo=\"https://l.example.com/x.png\" group-title=\"G\",Name\n#extgrp:G2\n"_s
               u"https://s.example.com/plain.m3u8"_s
            << remoteBase << Channels{channel(u"plain"_s, u"https://s.example.com/plain.m3u8"_s)};
        // The rtmp and udp lines are not listed and do not use up the pending title, logo and
        // group, which wait for the first address that is listed.
        QTest::addRow("a skipped scheme passes its data on")
            << u"#EXTINF:-1 tvg-logo=\"https://l.example.com/n.png\" group-title=\"G\",Named\nrtmp://s.example.com/live\n"_s
               u"udp://239.0.0.1:1234\nhttps://s.example.com/next"_s
            << remoteBase
            << Channels{channel(u"Named"_s, u"https://s.example.com/next"_s, u"https://l.example.com/n.png"_s, u"G"_s)};
        // The scheme is recognised in either case. The expected value goes through QUrl as well,
        // so its normalising of scheme and host cannot make the two differ; the name keeps its
        // capital because it comes from the path.
        QTest::addRow("http entries are listed")
            << u"#EXTINF:-1,Plain\nhttp://s.example.com/p\nHTTPS://S.example.com/Upper"_s << remoteBase
            << Channels{channel(u"Plain"_s, u"http://s.example.com/p"_s),
                        channel(u"Upper"_s, u"HTTPS://S.example.com/Upper"_s)};
        QTest::addRow("duplicates stay")
            << u"#EXTINF:-1,One\nhttps://s.example.com/1\n#EXTINF:-1,Again\nhttps://s.example.com/1"_s << remoteBase
            << Channels{channel(u"One"_s, u"https://s.example.com/1"_s),
                        channel(u"Again"_s, u"https://s.example.com/1"_s)};
        // From /tv/ the entry ../up.ts climbs to /up.ts. The logo belongs to the first entry
        // alone, as #EXTINF data serves one address.
        QTest::addRow("relative entries and logos against a remote playlist")
            << u"#EXTINF:-1 tvg-logo=\"logos/a.png\",A\nstreams/a.m3u8\n/root.m3u8\n../up.ts"_s << remoteBase
            << Channels{channel(u"A"_s, u"https://lists.example.com/tv/streams/a.m3u8"_s,
                                u"https://lists.example.com/tv/logos/a.png"_s),
                        channel(u"root"_s, u"https://lists.example.com/root.m3u8"_s),
                        channel(u"up"_s, u"https://lists.example.com/up.ts"_s)};
        QTest::addRow("relative entries against a local playlist")
            << u"#EXTINF:-1 tvg-logo=\"a.png\",A\na.mp4\nsub/b.mp3"_s << localBase
            << Channels{channel(u"A"_s, u"file:///home/ada/Playlists/a.mp4"_s, u"file:///home/ada/Playlists/a.png"_s),
                        channel(u"b"_s, u"file:///home/ada/Playlists/sub/b.mp3"_s)};
        // The entry a.mp4 cannot be resolved and is passed over like an unknown scheme, so its
        // title "A" moves on to the next address.
        QTest::addRow("relative entries without a base are skipped")
            << u"#EXTINF:-1,A\na.mp4\nhttps://s.example.com/b"_s << QUrl()
            << Channels{channel(u"A"_s, u"https://s.example.com/b"_s)};
        // The file entry is dropped, and the next #EXTINF replaces its title. The relative entry
        // climbs higher than the path is deep; resolving stops at the root of the host, so it
        // stays an https address of lists.example.com and is listed.
        QTest::addRow("a remote playlist's file entries are skipped like unknown schemes")
            << u"#EXTINF:-1,Secret\nfile:///etc/passwd\n#EXTINF:-1,Rel\n../../../../etc/shadow\nhttps://s.example.com/ok"_s
            << remoteBase << Channels{channel(u"Rel"_s, u"https://lists.example.com/etc/shadow"_s),
                                      channel(u"ok"_s, u"https://s.example.com/ok"_s)};
        QTest::addRow("a local playlist's file entries play")
            << u"#EXTINF:-1,Song\nfile:///home/ada/Music/song.mp3"_s << localBase
            << Channels{channel(u"Song"_s, u"file:///home/ada/Music/song.mp3"_s)};
        // An entry with a scheme is not resolved against the base: file:b.mp3 stays as written and
        // does not become a path below /home/ada/Playlists.
        QTest::addRow("a file entry without a root after one with it")
            << u"file:///home/ada/Music/a.mp3\nfile:b.mp3"_s << localBase
            << Channels{channel(u"a"_s, u"file:///home/ada/Music/a.mp3"_s), channel(u"b"_s, u"file:b.mp3"_s)};
        // A refused logo costs the channel only its logo; A, B and C are still listed. The http,
        // file and data addresses are refused here, the https one is kept.
        QTest::addRow("logos only over https, or files of a local playlist")
            << u"#EXTINF:-1 tvg-logo=\"http://l.example.com/a.png\",A\nhttps://s.example.com/a\n"_s
               u"#EXTINF:-1 tvg-logo=\"file:///home/ada/.ssh/id.png\",B\nhttps://s.example.com/b\n"_s
               u"#EXTINF:-1 tvg-logo=\"data:image/png;base64,AAAA\",C\nhttps://s.example.com/c\n"_s
               u"#EXTINF:-1 tvg-logo=\"https://l.example.com/d.png\",D\nhttps://s.example.com/d"_s
            << remoteBase
            << Channels{channel(u"A"_s, u"https://s.example.com/a"_s), channel(u"B"_s, u"https://s.example.com/b"_s),
                        channel(u"C"_s, u"https://s.example.com/c"_s),
                        channel(u"D"_s, u"https://s.example.com/d"_s, u"https://l.example.com/d.png"_s)};
        QTest::addRow("a local playlist may show file logos, still not http")
            << u"#EXTINF:-1 tvg-logo=\"file:///home/ada/logo.png\",A\nhttps://s.example.com/a\n"_s
               u"#EXTINF:-1 tvg-logo=\"http://l.example.com/b.png\",B\nhttps://s.example.com/b"_s
            << localBase
            << Channels{channel(u"A"_s, u"https://s.example.com/a"_s, u"file:///home/ada/logo.png"_s),
                        channel(u"B"_s, u"https://s.example.com/b"_s)};
        // The unclosed quote swallows the comma and the title behind it, so the expected name is
        // the lower-case "a" from the address and not "A" from the line.
        QTest::addRow("unclosed attribute values are absent")
            << u"#EXTINF:-1 group-title=\"Unclosed,A\nhttps://s.example.com/a"_s
            << remoteBase << Channels{channel(u"a"_s, u"https://s.example.com/a"_s)};
        // An #EXTINF with no address after it makes no channel.
        QTest::addRow("only the header and comments")
            << u"#EXTM3U\n# a comment\n#EXTINF:-1,Dangling\n"_s << remoteBase << Channels{};
        QTest::addRow("empty text") << QString() << remoteBase << Channels{};
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QUrl, base);
        QFETCH(Channels, expected);
        // The table uses an empty QUrl for "no base", but the parser takes an optional, so the two
        // are translated here; an empty address must not be passed on as a base.
        const Channels parsed = M3UParser::parse(text, base.isEmpty() ? std::nullopt : std::optional<QUrl>(base));
        // QCOMPARE leaves the test at the first failure, so the readable texts are compared before
        // the values. The second comparison still catches differences that the texts do not show.
        QCOMPARE(described(parsed), described(expected));
        QCOMPARE(parsed, expected);
    }

    // A marker means that the text describes one stream in parts, not a list of channels. The
    // segment list shows why #EXTINF cannot decide this: it occurs in both kinds.
    void hlsMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("single");
        QTest::addRow("segment list") << u"#EXTM3U\n#EXT-X-TARGETDURATION:6\n#EXTINF:6,\nseg1.ts"_s << true;
        QTest::addRow("variant list") << u"#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=1\nlow.m3u8"_s << true;
        // The marker comes after a complete channel entry, so the search must cover the whole text
        // and not only its head.
        QTest::addRow("media sequence anywhere") << u"#EXTINF:-1,A\nhttps://a\n#EXT-X-MEDIA-SEQUENCE:3"_s << true;
        // Markers are matched by exact case, like the tags in parse().
        QTest::addRow("lower-case marker") << u"#ext-x-targetduration:6\nhttps://a"_s << false;
        QTest::addRow("channel list") << u"#EXTM3U\n#EXTINF:-1,A\nhttps://a"_s << false;
    }

    void hlsMarkers()
    {
        QFETCH(QString, text);
        QFETCH(bool, single);
        QCOMPARE(M3UParser::isHLSStream(text), single);
    }

    void playableAndCurrent()
    {
        // The text gives four channels: an http one at 0, the same https address at 1 and 2, and a
        // file at 3, which the local base admits.
        M3UState state;
        state.channels = M3UParser::parse(
            u"http://s.example.com/plain\nhttps://s.example.com/1\n#EXTINF:-1,Again\nhttps://s.example.com/1\n"_s
            u"file:///home/ada/a.mp3"_s,
            localBase);
        QCOMPARE(state.channels.size(), 4);
        // Channels with the same address share an id, so an id can stand for several entries.
        QCOMPARE(state.channels[1].id(), state.channels[2].id());
        // Only the http channel drops out. The duplicates are not merged, so 4 - 1 = 3.
        QCOMPARE(state.playable().size(), 3);
        QVERIFY(!state.channels[0].isPlayable());
        QVERIFY(state.channels[3].isPlayable());

        // Without a currentID there is no current channel, and further down an id that matches
        // nothing gives the same result.
        QCOMPARE(state.current(), std::nullopt);
        state.currentID = u"https://s.example.com/1"_s;
        QCOMPARE(state.current()->name, u"1"_s); // the first of the two
        state.currentID = u"https://s.example.com/missing"_s;
        QCOMPARE(state.current(), std::nullopt);
    }

    void groupsByCodePoint()
    {
        // Ten titles lead to eight groups: the second "b" and the second spelling of "École" fall
        // together with earlier ones.
        M3UState state;
        const QStringList titles{u"b"_s, u"B"_s, u"a"_s, u"E\u0301cole"_s, u"\u00C9cole"_s, u""_s, u"Z"_s,
                                 u"\U0001F600"_s, u"\uFF21"_s, u"b"_s};
        for (const QString &title : titles)
            state.channels.append(channel(u"x"_s, u"https://s.example.com/x"_s, {}, title));
        // A channel without a group adds nothing to the list, whereas the empty title above stays
        // as a group of its own and sorts first.
        state.channels.append(channel(u"no group"_s, u"https://s.example.com/y"_s));
        // Capitals first; U+FF21 before U+1F600, though UTF-16 units would order them the other way;
        // the two spellings of "École" are one group, written as first met.
        const QStringList expected{u""_s, u"B"_s, u"Z"_s, u"a"_s, u"b"_s, u"E\u0301cole"_s, u"\uFF21"_s,
                                   u"\U0001F600"_s};
        // The decomposed "École" starts with a plain E, which would sort between B and Z. Its
        // place after b follows from the composed letter, U+00C9, although the spelling handed
        // back is the decomposed one.
        QCOMPARE(state.groups(), expected);
    }

    void channelCoding()
    {
        const M3UChannel bare = channel(u"A"_s, u"https://s.example.com/a"_s);
        // Absent fields are to be left out of the JSON, not written as null. The byte search works
        // because neither the name nor the address contains the words "logo" or "group".
        const QByteArray written = Json::encodeBytes(bare);
        QVERIFY(!written.contains("logo"));
        QVERIFY(!written.contains("group"));
        QCOMPARE(Json::decodeBytes<M3UChannel>(written).value(), bare);
        // The empty group must come back as present and empty; if it were read as absent, the
        // comparison would fail.
        const M3UChannel full = channel(u"B"_s, u"https://s.example.com/b"_s, u"https://l.example.com/b.png"_s, u""_s);
        QCOMPARE(Json::decodeBytes<M3UChannel>(Json::encodeBytes(full)).value(), full);
    }
};

} // namespace M3UParserTest

// The tests need an event loop but no windows, so this creates a QCoreApplication. The moc output
// is included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(M3UParserTest::tst_M3UParser)
#include "tst_M3UParser.moc"
