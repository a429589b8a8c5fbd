/*
 * Checks how LinkShortcut turns typed text into a link, shortens that link to a host, a title and
 * a name, builds its icon address and keeps a bounded list of links. Most tests come in pairs: a
 * _data function fills a table, and Qt Test then runs the function with the same base name once
 * for each row. Links that the tests need as input or as expected values come from the local url()
 * helper and not from parse(), so the results of the other tests do not depend on parsing. The
 * test object has no fields, so no test relies on another having run first.
 */
#include "CorvaneModels/Links/LinkShortcut.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LinkShortcutTest {

namespace {

// Strict mode makes QUrl give an invalid URL for malformed text instead of repairing it. A
// mistyped expected value therefore fails the comparison and is not quietly corrected into a
// match.
QUrl url(const QString &text)
{
    return QUrl(text, QUrl::StrictMode);
}

// Numbering starts at 1 while list indexes start at 0, so numberedLinks(3)[0] ends in "/1" and
// numberedLinks(3)[2] ends in "/3". The links are all distinct, which the tests of duplicates and
// order in adding() need.
QList<QUrl> numberedLinks(int count)
{
    QList<QUrl> links;
    for (int i = 1; i <= count; ++i)
        links.append(url(u"https://example.com/%1"_s.arg(i)));
    return links;
}

} // namespace

// Qt Test finds the tests through the meta-object and calls the private slots, so a new test must
// be declared here under "private slots" to run at all. A slot named with the suffix _data is not
// a test itself: it runs first and supplies the rows for its partner.
class tst_LinkShortcut : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseCountsUserPerceivedCharacters();
    void host_data();
    void host();
    void title_data();
    void title();
    void name_data();
    void name();
    void faviconURL_data();
    void faviconURL();
    void adding();
};

void tst_LinkShortcut::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // a null text: no link

    // A default-constructed QString is null, and parse() below tests for null to decide that the
    // row expects a refusal.
    const QString none;
    // The prefix is 20 characters long, so 2028 letters bring the text to exactly 2048, the
    // longest accepted length. The row after it adds one more letter to cross the limit.
    const QString longPath = u"https://example.com/"_s + QString(2048 - 20, u'a');

    QTest::newRow("bare domain with white space around it") << u"  example.com \n"_s << u"https://example.com"_s;
    QTest::newRow("bare domain with a path and query") << u"example.com/docs?q=1"_s
                                                       << u"https://example.com/docs?q=1"_s;
    // This row and the next one fix the boundary: at least two characters must follow the last
    // dot, so "co" passes and "c" does not.
    QTest::newRow("two characters after the last dot") << u"example.co"_s << u"https://example.co"_s;
    QTest::newRow("one character after the last dot") << u"example.c"_s << none;
    QTest::newRow("ends with a dot") << u"example.com."_s << none;
    QTest::newRow("begins with a dot") << u".example.com"_s << none;
    QTest::newRow("no dot at all") << u"intranet"_s << none;
    QTest::newRow("space inside") << u"example .com"_s << none;
    QTest::newRow("space inside a full address") << u"https://example.com/a b"_s << none;
    QTest::newRow("empty") << u""_s << none;
    QTest::newRow("only white space") << u" \t\n "_s << none;
    QTest::newRow("character not allowed in an address") << u"exa{mple.com"_s << none;
    QTest::newRow("2048 characters") << longPath << longPath;
    QTest::newRow("2049 characters") << longPath + u'a' << none;
    QTest::newRow("https address kept as written") << u"https://www.example.com/a?b=c#d"_s
                                                   << u"https://www.example.com/a?b=c#d"_s;
    // The three file rows differ only in letter case, so the refusal has to ignore the case of the
    // scheme.
    QTest::newRow("file scheme") << u"file:///etc/hosts"_s << none;
    QTest::newRow("file scheme in upper case") << u"FILE:///etc/hosts"_s << none;
    QTest::newRow("file scheme in mixed case") << u"File:///etc/hosts"_s << none;
    QTest::newRow("ftp kept") << u"ftp://files.example.com/a.txt"_s << u"ftp://files.example.com/a.txt"_s;
    QTest::newRow("mailto kept") << u"mailto:someone@example.com"_s << u"mailto:someone@example.com"_s;
    // Typed links keep every scheme but "file"; opening links from outside data is refused
    // elsewhere, by the allow-listed opener.
    QTest::newRow("script scheme kept") << u"javascript:void(0)"_s << u"javascript:void(0)"_s;
    // With no "//" in the text, the part before the colon is taken as the scheme, leaving "3000"
    // as the path. The text therefore skips the rule for bare domains, under which "intranet" is
    // refused for want of a dot.
    QTest::newRow("host and port read as a scheme") << u"localhost:3000"_s << u"localhost:3000"_s;
}

void tst_LinkShortcut::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const std::optional<QUrl> parsed = LinkShortcut::parse(text);
    if (expected.isNull()) {
        // The message tests the optional again because the macro may evaluate it even when the
        // check passes, and an empty optional must not be dereferenced.
        QVERIFY2(!parsed, qPrintable(parsed ? parsed->toString() : QString()));
    } else {
        // QVERIFY returns from the test when it fails, so the dereference on the next line is
        // reached only when there is a value.
        QVERIFY(parsed);
        QCOMPARE(*parsed, url(expected));
    }
}

void tst_LinkShortcut::parseCountsUserPerceivedCharacters()
{
    // "é" written as e and a combining accent: two code units, one character.
    const QString accent = u"e\u0301"_s;
    const QString prefix = u"https://example.com/"_s;
    QString text = prefix;
    // Each pass adds one perceived character but two code units. Starting at the prefix length of
    // 20 makes the finished text exactly maxTextLength characters long, though far more code
    // units: with a limit of 2048 that is 20 + 2028 * 2 = 4076. A limit applied to QString::size()
    // would refuse this text.
    for (qsizetype i = prefix.size(); i < LinkShortcut::maxTextLength; ++i)
        text += accent;
    QVERIFY(text.size() > LinkShortcut::maxTextLength);
    QVERIFY(LinkShortcut::parse(text));
    QVERIFY(!LinkShortcut::parse(text + accent));
}

void tst_LinkShortcut::host_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("host");

    QTest::newRow("plain host") << u"https://docs.example.com/a"_s << u"docs.example.com"_s;
    QTest::newRow("leading www") << u"https://www.example.com/a"_s << u"example.com"_s;
    QTest::newRow("www anywhere in the host") << u"https://www.sub.www.example.com"_s << u"sub.example.com"_s;
    QTest::newRow("www without the dot stays") << u"https://wwwexample.com"_s << u"wwwexample.com"_s;
    QTest::newRow("no host: the whole address") << u"mailto:www.someone@example.com"_s
                                                << u"mailto:someone@example.com"_s;
}

void tst_LinkShortcut::host()
{
    QFETCH(QString, link);
    QFETCH(QString, host);
    QCOMPARE(LinkShortcut{url(link)}.host(), host);
}

// Together the rows describe a search from the last path component backwards. Empty components,
// whole numbers, ignored words, components over 24 characters and ones that look like generated
// ids are passed over, and the first one left becomes the title. If none is left, the title is the
// host.
void tst_LinkShortcut::title_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("title");

    const QString host = u"https://example.com"_s;
    // Read from the end: "edit" is ignored, the 14-character component mixes upper case with
    // digits and counts as an id, and "d" and "document" are ignored, which leaves the host.
    QTest::newRow("document link: ignored words and a generated id")
        << u"https://docs.google.com/document/d/1AbC_dEfGhIjK9/edit"_s << u"docs.google.com"_s;
    QTest::newRow("last word of a blog path") << host + u"/blog/2024/my-post"_s << u"my-post"_s;
    QTest::newRow("trailing number skipped") << host + u"/items/42"_s << u"items"_s;
    QTest::newRow("signed numbers skipped") << host + u"/items/-17/+5"_s << u"items"_s;
    // Twenty nines exceed even the unsigned 64-bit range, so the component does not parse as a
    // whole number and is kept as a word.
    QTest::newRow("number too large for 64 bits is a word") << host + u"/items/99999999999999999999"_s
                                                            << u"99999999999999999999"_s;
    QTest::newRow("decimal is not a whole number") << host + u"/items/1.5"_s << u"1.5"_s;
    QTest::newRow("empty path") << host << u"example.com"_s;
    QTest::newRow("root only") << host + u"/"_s << u"example.com"_s;
    QTest::newRow("trailing slash and empty components") << host + u"//guides//setup/"_s << u"setup"_s;
    QTest::newRow("ignored words in any case") << host + u"/Share/VIEW/Preview"_s << u"example.com"_s;
    QTest::newRow("letter case kept") << host + u"/Team/Roadmap"_s << u"Roadmap"_s;
    QTest::newRow("24 characters") << host + u"/keep/"_s + QString(24, u'a') << QString(24, u'a');
    QTest::newRow("25 characters") << host + u"/keep/"_s + QString(25, u'a') << u"keep"_s;
    QTest::newRow("8 characters mixing upper case and digits") << host + u"/keep/Ab3dEf7h"_s << u"Ab3dEf7h"_s;
    // An id needs three things at once: more than 8 characters, an upper-case letter, and a digit
    // or an underscore. This row has one character more than the row above and is skipped, so
    // "keep" is found next. The later rows each drop one of the conditions or swap the digit for
    // an underscore.
    QTest::newRow("9 characters mixing upper case and digits") << host + u"/keep/Ab3dEf7hI"_s << u"keep"_s;
    QTest::newRow("9 characters mixing upper case and underscore") << host + u"/keep/Abc_defgh"_s << u"keep"_s;
    QTest::newRow("long lower case with digits") << host + u"/keep/release-2024"_s << u"release-2024"_s;
    QTest::newRow("long upper case without digits") << host + u"/keep/ROADMAPPING"_s << u"ROADMAPPING"_s;
    // The only digit is U+0663, an Arabic-Indic three. The component is skipped only if the digit
    // test covers Unicode digits and not just 0 to 9.
    QTest::newRow("non-Latin upper case and digit") << host + u"/keep/ÄBCDEFGH\u0663"_s << u"keep"_s;
    QTest::newRow("percent-encoded component decoded") << host + u"/my%20notes"_s << u"my notes"_s;
}

void tst_LinkShortcut::title()
{
    QFETCH(QString, link);
    QFETCH(QString, title);
    QCOMPARE(LinkShortcut{url(link)}.title(), title);
}

void tst_LinkShortcut::name_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");

    QTest::newRow("host and title") << u"https://www.example.com/blog/my-post"_s << u"example.com/my-post"_s;
    QTest::newRow("no title: host alone") << u"https://www.example.com"_s << u"example.com"_s;
    QTest::newRow("only skipped components: host alone") << u"https://example.com/d/42/edit"_s
                                                         << u"example.com"_s;
    // The title here comes from a real path component, yet it matches the host, so the name is not
    // doubled into "example.com/example.com".
    QTest::newRow("title equal to the host: host alone") << u"https://example.com/example.com"_s
                                                         << u"example.com"_s;
}

void tst_LinkShortcut::name()
{
    QFETCH(QString, link);
    QFETCH(QString, name);
    QCOMPARE(LinkShortcut{url(link)}.name(), name);
}

void tst_LinkShortcut::faviconURL_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("favicon"); // a null text: none

    QTest::newRow("host with www kept") << u"https://www.example.com/a/b"_s
                                        << u"https://www.google.com/s2/favicons?domain=www.example.com&sz=128"_s;
    QTest::newRow("plain http host") << u"http://news.example.org"_s
                                     << u"https://www.google.com/s2/favicons?domain=news.example.org&sz=128"_s;
    QTest::newRow("no host") << u"mailto:someone@example.com"_s << QString();
}

void tst_LinkShortcut::faviconURL()
{
    QFETCH(QString, link);
    QFETCH(QString, favicon);

    const std::optional<QUrl> icon = LinkShortcut{url(link)}.faviconURL();
    if (favicon.isNull()) {
        QVERIFY(!icon);
    } else {
        QVERIFY(icon);
        QCOMPARE(icon->toString(), favicon);
    }
}

// adding() puts the link in front, removes its earlier copy and cuts the list to a limit, which is
// 20 when no third argument is given. For links 1, 2, 3, adding 3 gives 3, 1, 2.
void tst_LinkShortcut::adding()
{
    const QList<QUrl> three = numberedLinks(3);

    // A link already saved moves to the front, once.
    QCOMPARE(LinkShortcut::adding(three[2], three), (QList<QUrl>{three[2], three[0], three[1]}));

    // The 21st link pushes out the oldest.
    const QList<QUrl> twenty = numberedLinks(20);
    const QUrl fresh = url(u"https://example.org"_s);
    const QList<QUrl> added = LinkShortcut::adding(fresh, twenty);
    QCOMPARE(added.size(), 20);
    QCOMPARE(added.first(), fresh);
    QCOMPARE(added.mid(1), twenty.first(19));

    // Re-adding a saved link to a full list keeps every other link.
    QCOMPARE(LinkShortcut::adding(twenty.last(), twenty), QList<QUrl>{twenty.last()} + twenty.first(19));

    QCOMPARE(LinkShortcut::adding(fresh, {}), QList<QUrl>{fresh});
    // The new link counts towards the limit, so a limit of 2 leaves room for just one of the three
    // saved links. A limit of zero or below gives an empty list, without even the new link.
    QCOMPARE(LinkShortcut::adding(fresh, three, 2), (QList<QUrl>{fresh, three[0]}));
    QVERIFY(LinkShortcut::adding(fresh, three, 0).isEmpty());
    QVERIFY(LinkShortcut::adding(fresh, three, -1).isEmpty());

    // Identity follows the address.
    QCOMPARE(LinkShortcut{three[0]}, LinkShortcut{url(u"https://example.com/1"_s)});
    QCOMPARE(LinkShortcut{three[0]}.id(), u"https://example.com/1"_s);
}

} // namespace LinkShortcutTest

// The guiless main creates a QCoreApplication, so the test needs no display. The moc include after
// it is required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(LinkShortcutTest::tst_LinkShortcut)
#include "tst_LinkShortcut.moc"
