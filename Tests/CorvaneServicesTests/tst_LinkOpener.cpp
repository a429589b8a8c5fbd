/*
 * Checks which addresses LinkOpener hands on for opening and which error it gives for the rest.
 * The opener gets a function that does the actual opening, so the tests pass in lambdas that
 * record calls or fail on purpose, and nothing is launched. The same check is then applied to
 * links that LinkShortcut makes out of plain text.
 */
#include "CorvaneServices/Desktop/LinkOpener.h"

#include "CorvaneModels/Links/LinkShortcut.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LinkOpenerTest {

class tst_LinkOpener : public QObject
{
    Q_OBJECT

private slots:
    void allowList_data();
    void allowList();
    void failedOpenIsReported();
    void typedLinkWithAnotherSchemeIsStillRefused();
    void messages();
};

void tst_LinkOpener::allowList_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<std::optional<LinkOpener::Error>>("refusal");

    using Refusal = std::optional<LinkOpener::Error>;
    // An empty optional means there is no refusal, so the link opens.
    const Refusal opens;
    const Refusal notAllowed = LinkOpener::Error::notAllowed;
    const Refusal invalid = LinkOpener::Error::invalid;

    QTest::newRow("https") << QUrl(u"https://example.com/a?b=c"_s) << opens;
    QTest::newRow("http") << QUrl(u"http://example.com"_s) << opens;
    // QUrl turns the scheme into lower case while parsing, so the allow-list can compare
    // lower-case names.
    QTest::newRow("https in upper case") << QUrl(u"HTTPS://Example.com"_s) << opens;
    QTest::newRow("mailto") << QUrl(u"mailto:someone@example.com?subject=Hi"_s) << opens;
    QTest::newRow("script") << QUrl(u"javascript:alert(1)"_s) << notAllowed;
    QTest::newRow("local file") << QUrl(u"file:///home/user/.ssh/id_ed25519"_s) << notAllowed;
    QTest::newRow("data") << QUrl(u"data:text/html,<b>hi</b>"_s) << notAllowed;
    QTest::newRow("network share") << QUrl(u"smb://server/share"_s) << notAllowed;
    QTest::newRow("application scheme") << QUrl(u"corvane://open"_s) << notAllowed;
    QTest::newRow("ftp") << QUrl(u"ftp://example.com/file"_s) << notAllowed;
    // Without slashes, QUrl takes localhost as the scheme and 3000 as the path, so this is refused
    // for its scheme and not as invalid.
    QTest::newRow("host and port read as a scheme") << QUrl(u"localhost:3000"_s) << notAllowed;
    QTest::newRow("no scheme") << QUrl(u"example.com"_s) << invalid;
    QTest::newRow("empty") << QUrl() << invalid;
    // An allowed scheme is not enough: web links also need a host, and the mailto row below needs
    // an address.
    QTest::newRow("http without a host") << QUrl(u"http:/path/only"_s) << invalid;
    QTest::newRow("mailto without an address") << QUrl(u"mailto:"_s) << invalid;
    QTest::newRow("malformed") << QUrl(u"https://exa mple.com"_s, QUrl::StrictMode) << invalid;
}

void tst_LinkOpener::allowList()
{
    QFETCH(QUrl, url);
    QFETCH(std::optional<LinkOpener::Error>, refusal);

    QList<QUrl> opened;
    const LinkOpener opener([&](const QUrl &link) {
        opened.append(link);
        return true;
    });

    // The static checks and open must agree for every row, since callers may ask first and open
    // later.
    QCOMPARE(LinkOpener::refusal(url), refusal);
    QCOMPARE(LinkOpener::isAllowed(url), !refusal);
    QCOMPARE(opener.open(url), refusal);
    // A refused link must not reach the opening function at all; an allowed one reaches it once
    // and unchanged.
    if (refusal)
        QVERIFY(opened.isEmpty());
    else
        QCOMPARE(opened, QList<QUrl>{url});
}

void tst_LinkOpener::failedOpenIsReported()
{
    int calls = 0;
    const LinkOpener opener([&](const QUrl &) {
        ++calls;
        return false;
    });
    QCOMPARE(opener.open(QUrl(u"https://example.com"_s)), std::optional(LinkOpener::Error::failed));
    QCOMPARE(calls, 1);

    // An empty function must give the same error as one that returns false, without being called.
    const LinkOpener withoutHandler{LinkOpener::OpenFunction()};
    QCOMPARE(withoutHandler.open(QUrl(u"https://example.com"_s)), std::optional(LinkOpener::Error::failed));
}

void tst_LinkOpener::typedLinkWithAnotherSchemeIsStillRefused()
{
    // A copied text becomes a link suggestion with its scheme kept; opening it from there
    // still goes through the allow-list.
    const std::optional<QUrl> suggestion = LinkShortcut::parse(u"  javascript:fetch('//evil.example')  "_s);
    QVERIFY(suggestion);
    QCOMPARE(LinkOpener::refusal(*suggestion), std::optional(LinkOpener::Error::notAllowed));

    // As a bare QUrl this text has no scheme and would be invalid, as in the table above. It is
    // allowed here because parse supplies a web scheme.
    const std::optional<QUrl> web = LinkShortcut::parse(u"example.com/docs"_s);
    QVERIFY(web);
    QVERIFY(LinkOpener::isAllowed(*web));
}

void tst_LinkOpener::messages()
{
    QCOMPARE(LinkOpener::message(LinkOpener::Error::notAllowed), u"Corvane only opens web and mail links."_s);
    QVERIFY(!LinkOpener::message(LinkOpener::Error::invalid).isEmpty());
    QVERIFY(!LinkOpener::message(LinkOpener::Error::failed).isEmpty());
}

} // namespace LinkOpenerTest

QTEST_GUILESS_MAIN(LinkOpenerTest::tst_LinkOpener)
#include "tst_LinkOpener.moc"
