/*
 * Tests the message by which one launch hands its links and startup id to another, as JSON bytes.
 * Encoding is checked for its exact form and for surviving a round trip, decoding against
 * handwritten messages that are well formed, partly unusable or refused outright. Unusable parts
 * are dropped while the rest is kept; a message of the wrong shape or size gives no launch at all.
 * The last test picks links out of command-line arguments.
 */
#include "Corvane/App/ForwardedLaunch.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ForwardedLaunchTest {

namespace {

// Builds the JSON by hand and escapes nothing, so a row can pass in a JSON escape as it stands. It
// puts urls before startupId, the reverse of what encode writes, so decoding can't lean on the
// order of keys.
QByteArray message(const QStringList &urls, const QString &startupId = {})
{
    QStringList quoted;
    for (const QString &url : urls)
        quoted.append(u"\"%1\""_s.arg(url));
    // Both places are filled in one call, so a percent sign and digit within a link aren't taken
    // for a placeholder.
    return u"{\"urls\":[%1],\"startupId\":\"%2\"}"_s.arg(quoted.join(u','), startupId).toUtf8();
}

// The links are numbered from 0, so a shortened list shows which ones were kept.
QStringList links(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list.append(u"corvane://next?n=%1"_s.arg(i));
    return list;
}

} // namespace

class tst_ForwardedLaunch : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        const ForwardedLaunch launch{{QUrl(u"corvane://toggle"_s), QUrl(u"corvane://open"_s)}, "kde-1_TIME7"};
        QCOMPARE(ForwardedLaunch::decode(launch.encode()), launch);
        // A second '#' is kept in the fragment when read, and escaped when sent.
        const std::optional<ForwardedLaunch> hashes = ForwardedLaunch::decode(message({u"corvane:open#a##b"_s}));
        QVERIFY(hashes);
        QCOMPARE(hashes->urls, QList<QUrl>{QUrl(u"corvane:open#a%23%23b"_s)});
        QCOMPARE(ForwardedLaunch::decode(hashes->encode()), hashes);
        // A launch without links or startup id is still a message: it must decode to an empty
        // launch, not to nullopt.
        const ForwardedLaunch reopen{{}, {}};
        QCOMPARE(ForwardedLaunch::decode(reopen.encode()), reopen);
    }

    void wireForm()
    {
        const ForwardedLaunch launch{{QUrl(u"corvane://toggle"_s), QUrl(u"corvane://open?q=a%20b"_s)}, "kde-1_TIME7"};
        // The exact bytes matter here: keys in alphabetical order, no spaces, and %20 still
        // encoded in the link.
        QCOMPARE(launch.encode(), "{\"startupId\":\"kde-1_TIME7\",\"urls\":[\"corvane://toggle\",\"corvane://open?q=a%20b\"]}"_ba);
        QCOMPARE(ForwardedLaunch{}.encode(), "{\"startupId\":\"\",\"urls\":[]}"_ba);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QByteArray>("startupId");

        QTest::newRow("links in order")
            << message({u"corvane://next"_s, u"corvane://open"_s}, u"x_TIME1"_s) << true
            << QStringList{u"corvane://next"_s, u"corvane://open"_s} << QByteArray("x_TIME1");
        QTest::newRow("foreign schemes dropped")
            << message({u"https://example.com"_s, u"file:///etc/passwd"_s, u"corvane://focus"_s}) << true
            << QStringList{u"corvane://focus"_s} << QByteArray();
        // QUrl lowercases the scheme while parsing, so the link comes out as corvane.
        QTest::newRow("scheme in capitals is still ours")
            << message({u"CORVANE://toggle"_s}) << true << QStringList{u"corvane://toggle"_s} << QByteArray();
        // Of links 0 to 19, the first sixteen, 0 to 15, are kept in order and the message is still
        // accepted.
        QTest::newRow("at most sixteen links") << message(links(20)) << true << links(16) << QByteArray();
        // The doubled backslash leaves a JSON escape in the message, which becomes the control
        // character only when parsed. The id is dropped whole, not stripped to "ab".
        QTest::newRow("startup id with a control character dropped")
            << message({}, u"a\\u0001b"_s) << true << QStringList{} << QByteArray();
        // The padding alone is 8200 bytes, over the 8192 of 8 KiB, and the message is refused
        // rather than cut short.
        QTest::newRow("over 8 KiB refused")
            << message({u"corvane://open?pad=%1"_s.arg(QString(8200, u'a'))}) << false << QStringList{} << QByteArray();
        QTest::newRow("not JSON") << QByteArray("corvane://open") << false << QStringList{} << QByteArray();
        QTest::newRow("links not a list") << QByteArray("{\"urls\":\"corvane:open\"}") << false << QStringList{}
                                         << QByteArray();
        QTest::newRow("empty object reopens") << QByteArray("{}") << true << QStringList{} << QByteArray();
        QTest::newRow("links that are not text passed over")
            << QByteArray("{\"urls\":[1,null,{\"u\":\"corvane://x\"},\"corvane://open\"],\"startupId\":\"id\"}") << true
            << QStringList{u"corvane://open"_s} << QByteArray("id");
        QTest::newRow("startup id that is not text is none")
            << QByteArray("{\"urls\":[\"corvane://open\"],\"startupId\":7}") << true << QStringList{u"corvane://open"_s}
            << QByteArray();
        // Null counts as no links, while the text in place of a list above has the message
        // refused.
        QTest::newRow("null links read as none") << QByteArray("{\"urls\":null}") << true << QStringList{} << QByteArray();
        QTest::newRow("a list is not the message") << QByteArray("[\"corvane://open\"]") << false << QStringList{}
                                                   << QByteArray();
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(QStringList, urls);
        QFETCH(QByteArray, startupId);
        const std::optional<ForwardedLaunch> launch = ForwardedLaunch::decode(bytes);
        QCOMPARE(launch.has_value(), accepted);
        // Refused rows end here, so their links and startup id columns are never compared.
        if (!launch)
            return;
        QStringList decoded;
        for (const QUrl &url : launch->urls)
            decoded.append(url.toString());
        QCOMPARE(decoded, urls);
        QCOMPARE(launch->startupId, startupId);
    }

    void linksFromTheCommandLine()
    {
        // The bare word at the end has no scheme, so it is passed over like the option and the
        // foreign link; the rest keep their order.
        const QList<QUrl> found = ForwardedLaunch::linksFromArguments(
            {u"--verbose"_s, u"corvane://open"_s, u"https://example.com"_s, u"corvane://next"_s, u"corvane"_s});
        QCOMPARE(found, (QList<QUrl>{QUrl(u"corvane://open"_s), QUrl(u"corvane://next"_s)}));
    }
};

} // namespace ForwardedLaunchTest

QTEST_GUILESS_MAIN(ForwardedLaunchTest::tst_ForwardedLaunch)
#include "tst_ForwardedLaunch.moc"
