/*
 * Checks the text handling behind link previews without any network. A page's meta tags are
 * collected by tags, their values read by attribute, and parseHead picks a title and an image from
 * them, with the title element as a fallback. The remaining tests cover entity decoding and the
 * file names under which pictures are stored, including which names are accepted back.
 */
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LinkPreviewHeadTest {

namespace {

// Stands for an empty optional in the tables, so that a missing value differs from an empty
// string.
const QString none = u"(none)"_s;

} // namespace

/// Reading a page's head for a link preview: meta tags, the title element, entities, and the
/// names of stored pictures. All pure string functions.
class tst_LinkPreviewHead : public QObject
{
    Q_OBJECT

private slots:
    void parseHead_data();
    void parseHead();
    void decodeEntities_data();
    void decodeEntities();
    void attribute_data();
    void attribute();
    void tagsStopAfterBodyStarts();
    void cacheName();
    void isCacheName_data();
    void isCacheName();
};

void tst_LinkPreviewHead::parseHead_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("image");

    QTest::newRow("og tags")
        << u"<html><head><meta property=\"og:title\" content=\"Open Graph\"><meta property=\"og:image\" content=\"/p.png\"></head>"_s
        << u"Open Graph"_s << u"/p.png"_s;
    QTest::newRow("content before property")
        << u"<meta content=\"Reversed\" property=\"og:title\">"_s << u"Reversed"_s << none;
    QTest::newRow("single quotes and upper-case names")
        << u"<META PROPERTY='OG:TITLE' CONTENT='Loud'>"_s << u"Loud"_s << none;
    // Values count only in quotes, so this property is not seen and the title element is used.
    QTest::newRow("unquoted property ignored")
        << u"<meta property=og:title content=\"Unquoted\"><title>Element</title>"_s << u"Element"_s << none;
    QTest::newRow("name instead of property")
        << u"<meta name=\"twitter:title\" content=\"Tweet\"><meta name=\"twitter:image\" content=\"t.jpg\">"_s
        << u"Tweet"_s << u"t.jpg"_s;
    // Here data-property must not be taken for property, or the content would end up as the image.
    QTest::newRow("data-property before property")
        << u"<meta data-property=\"og:image\" property=\"og:title\" content=\"Real\">"_s << u"Real"_s << none;
    // Tags with no content or an empty one are passed over, and the search goes on to the next.
    QTest::newRow("property without content skipped")
        << u"<meta property=\"og:title\"><meta property=\"og:title\" content=\"\"><meta property=\"og:title\" content=\"Third\">"_s
        << u"Third"_s << none;
    // Position in the page decides; og: has no priority over twitter:.
    QTest::newRow("first og or twitter title wins")
        << u"<meta name=\"twitter:title\" content=\"First\"><meta property=\"og:title\" content=\"Second\">"_s
        << u"First"_s << none;
    QTest::newRow("first image wins, whichever name")
        << u"<meta name=\"twitter:image\" content=\"tw.png\"><meta property=\"og:image\" content=\"og.png\">"_s << none
        << u"tw.png"_s;
    QTest::newRow("og:image:url")
        << u"<meta property=\"og:image:url\" content=\"https://cdn.example/u.png\">"_s << none
        << u"https://cdn.example/u.png"_s;
    QTest::newRow("blank og:title falls back to the element")
        << u"<meta property=\"og:title\" content=\"   \"><title>Home</title>"_s << u"Home"_s << none;
    QTest::newRow("meta title trimmed") << u"<meta property=\"og:title\" content=\"  Padded \n\">"_s << u"Padded"_s << none;
    // The &amp; is replaced first, so &amp;lt; becomes &lt;, which the later replacement turns
    // into <.
    QTest::newRow("entities decoded once, in order")
        << u"<meta property=\"og:title\" content=\"Tom &amp; Jerry &amp;lt;3\">"_s << u"Tom & Jerry <3"_s << none;
    // Titles are decoded but image addresses are returned as written, so code that uses the
    // address has to expect &amp; in it.
    QTest::newRow("&amp; kept in image addresses")
        << u"<meta property=\"og:image\" content=\"/i?a=1&amp;b=2\">"_s << none << u"/i?a=1&amp;b=2"_s;
    // Decoding has to come before trimming: the space left by &nbsp; at the end is removed as
    // well.
    QTest::newRow("title element decoded and trimmed")
        << u"<TITLE lang=\"en\">\n  Caf\u00e9 &mdash; News &nbsp;\n</Title>"_s << u"Caf\u00e9 \u2014 News"_s << none;
    QTest::newRow("title element without end") << u"<title>Never closed"_s << none << none;
    QTest::newRow("empty title element") << u"<title>  </title>"_s << none << none;
    QTest::newRow("nothing") << u"<html><body>Plain</body></html>"_s << none << none;
    // The first meta tag after the body starts is still read and gives the title. Reading ends
    // there, so the image in the second one is not found.
    QTest::newRow("meta tags in the body after the first are not read")
        << u"<head></head><body><meta property=\"og:title\" content=\"Taken\"><meta property=\"og:image\" content=\"late.png\">"_s
        << u"Taken"_s << none;
    // Tags are matched by the start of their name, so <metadata passes as <meta and its attributes
    // are read as usual.
    QTest::newRow("metadata tag counts as meta")
        << u"<metadata property=\"og:title\" content=\"Prefix match\">"_s << u"Prefix match"_s << none;
}

void tst_LinkPreviewHead::parseHead()
{
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, image);
    const LinkPreviewService::Head head = LinkPreviewService::parseHead(page);
    QCOMPARE(head.title.value_or(none), title);
    QCOMPARE(head.image.value_or(none), image);
}

void tst_LinkPreviewHead::decodeEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("all ten") << u"&amp;&lt;&gt;&quot;&#39;&#x27;&apos;&nbsp;&mdash;&ndash;"_s
                             << u"&<>\"''' \u2014\u2013"_s;
    QTest::newRow("escaped entity ends decoded") << u"&amp;lt;"_s << u"<"_s;
    // Only the ten listed forms are decoded, with exact case. Other numeric forms stay as they
    // are, although &#39; is decoded.
    QTest::newRow("others untouched") << u"&eacute; &#233; &AMP;"_s << u"&eacute; &#233; &AMP;"_s;
}

void tst_LinkPreviewHead::decodeEntities()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(LinkPreviewService::decodeEntities(text), decoded);
}

void tst_LinkPreviewHead::attribute_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("value");
    // A name counts at the very start of the tag text or after white space, which is also why
    // data-property does not match in the last row.
    QTest::newRow("at the start") << u"content"_s << u"content=\"x\""_s << u"x"_s;
    QTest::newRow("after a tab") << u"content"_s << u" a=\"1\"\tcontent='y'"_s << u"y"_s;
    QTest::newRow("spaces around = not allowed") << u"content"_s << u" content = \"x\""_s << none;
    // The text ends where a quote should follow, so the reader must check the length before it
    // looks at that character.
    QTest::newRow("nothing after =") << u"content"_s << u" content="_s << none;
    QTest::newRow("no closing quote") << u"content"_s << u" content=\"open"_s << none;
    // The value runs to the same kind of quote that opened it, so an apostrophe inside double
    // quotes does not end it.
    QTest::newRow("other quote inside") << u"content"_s << u" content=\"it's\""_s << u"it's"_s;
    QTest::newRow("longer name only") << u"property"_s << u" data-property=\"x\""_s << none;
}

void tst_LinkPreviewHead::attribute()
{
    QFETCH(QString, name);
    QFETCH(QString, tag);
    QFETCH(QString, value);
    QCOMPARE(LinkPreviewService::attribute(name, tag).value_or(none), value);
}

void tst_LinkPreviewHead::tagsStopAfterBodyStarts()
{
    const QString page = u"<meta a=\"1\"><META b=\"2\"><body><meta c=\"3\"><meta d=\"4\">"_s;
    // The result holds views into page, not copies, so page must outlive the list. The name is
    // matched without regard to case, and a view starts right after it.
    const QList<QStringView> tags = LinkPreviewService::tags(u"meta", page);
    // Two tags from the head and the first one in the body; the tag with d is left out.
    QCOMPARE(tags.size(), 3);
    QCOMPARE(tags.at(0).toString(), u" a=\"1\""_s);
    QCOMPARE(tags.at(2).toString(), u" c=\"3\""_s);
}

void tst_LinkPreviewHead::cacheName()
{
    // Digests worked out with sha256sum over the address texts.
    QCOMPARE(LinkPreviewService::cacheName(QUrl(u"https://example.com/"_s)),
             u"0f115db062b7c0dd030b16878c99dea5c354b49dc37b38eb8846179c7783e9d7.png"_s);
    // The accented letter pins down which spelling of the address is hashed. Hashing another
    // spelling would give other names, and pictures already stored would no longer match.
    QCOMPARE(LinkPreviewService::cacheName(QUrl(u"https://example.com/caf\u00e9?q=1"_s)),
             u"aad6dc40cf09b14230c07d1b035e56cb1f876011899ad048c983bf3de210ea00.png"_s);
}

void tst_LinkPreviewHead::isCacheName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    const QString digest = u"0f115db062b7c0dd030b16878c99dea5c354b49dc37b38eb8846179c7783e9d7"_s;
    QTest::newRow("digest") << digest + u".png"_s << true;
    // Digests from cacheName are in lower case, so the same digits in upper case are refused.
    QTest::newRow("upper-case hex") << digest.toUpper() + u".png"_s << false;
    QTest::newRow("parent folder") << u"../../x"_s << false;
    // 3 characters of ../ and 61 of the digest make 64, the length of a real digest. A check of
    // length and extension alone would accept this path, so every character has to be tested.
    QTest::newRow("digest behind a folder") << u"../"_s + digest.left(61) + u".png"_s << false;
    QTest::newRow("absolute path") << u"/etc/passwd"_s << false;
    QTest::newRow("other extension") << digest + u".jpg"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_LinkPreviewHead::isCacheName()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    // An accepted name is 64 lower-case hex digits and .png, which leaves no room for a folder
    // separator.
    QCOMPARE(LinkPreviewService::isCacheName(name), accepted);
}

} // namespace LinkPreviewHeadTest

QTEST_GUILESS_MAIN(LinkPreviewHeadTest::tst_LinkPreviewHead)
#include "tst_LinkPreviewHead.moc"
