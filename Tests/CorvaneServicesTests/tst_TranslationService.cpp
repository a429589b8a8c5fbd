/*
 * Runs the translation client against a loopback HTTP server and checks both what it sends and how
 * it judges what comes back. Before every test row, init empties the server's request log and
 * restores a plain successful answer, and tests that need another answer replace that route before
 * they translate. Results pass through described, which flattens a success or an error into one
 * string, so a single comparison covers the outcome, the text and the detected language. The last
 * two tests need no server and check the language list and the error sentences.
 */
#include "CorvaneServices/Information/Translation/TranslationService.h"

#include "LoopbackHttpServer.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace TranslationServiceTest {

namespace {

using ErrorKind = TranslationError::Kind;

// Gives readable names to failure output. A kind without a case here comes out as an empty string,
// so a new kind needs its own case.
QString kindName(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::badURL:
        return u"badURL"_s;
    case ErrorKind::transport:
        return u"transport"_s;
    case ErrorKind::badServerResponse:
        return u"badServerResponse"_s;
    case ErrorKind::undecodable:
        return u"undecodable"_s;
    case ErrorKind::cannotDecodeContentData:
        return u"cannotDecodeContentData"_s;
    }
    return {};
}

// The brackets make leading and trailing blanks visible, and "(absent)" tells a missing language
// from an empty one. For an error, only the kind is shown; transportFailure checks the remaining
// details separately.
QString described(const Expected<TranslationService::Result, TranslationError> &result)
{
    if (!result)
        return u"error "_s + kindName(result.error().kind);
    return u"["_s + result->text + u"] detected "_s + result->detectedLanguage.value_or(u"(absent)"_s);
}

} // namespace

/// The translation client: the request address and its encoding as the service receives it,
/// and how each answer is judged, against a loopback server.
class tst_TranslationService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void requestTarget_data();
    void requestTarget();
    void answers_data();
    void answers();
    void transportFailure();
    void badBaseAddress();
    void destroyedWhileTranslating();
    void languages();
    void messages();

private:
    // Built on demand because the server's address is known only once initTestCase has made it
    // listen.
    [[nodiscard]] TranslationServiceOptions options() const { return {.baseAddress = m_server.url(u"/api")}; }

    LoopbackHttpServer m_server;
};

void tst_TranslationService::initTestCase()
{
    QVERIFY(m_server.listen());
}

// Qt Test calls this before each data row as well as before each plain test, which is why
// requestTarget can expect exactly one logged request per row.
void tst_TranslationService::init()
{
    m_server.clearRequests();
    // The answer carries no detectedLanguage, hence the "(absent)" in requestTarget.
    m_server.route("GET", u"/api/get"_s,
                   LoopbackResponse{.body = R"({"responseData":{"translatedText":"ok"},"responseStatus":200})"});
}

void tst_TranslationService::requestTarget_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");

    // The exact code "auto" is sent as "Autodetect", and the bar between the two languages travels
    // as %7C. The next row shows that the match is case-sensitive: "Auto" is passed on unchanged.
    QTest::newRow("accented text and detection")
        << u"café au lait"_s << u"auto"_s << u"de"_s << u"/api/get?q=caf%C3%A9%20au%20lait&langpair=Autodetect%7Cde"_s;
    QTest::newRow("\"Auto\" is not detection") << u"hello"_s << u"Auto"_s << u"fr"_s
                                               << u"/api/get?q=hello&langpair=Auto%7Cfr"_s;
    // Left bare, & would end the q parameter and + could be read as a space, so these characters
    // have to be percent-encoded within the text.
    QTest::newRow("&, =, + and ? arrive inside the text")
        << u"a&b=c+d?e/f"_s << u"en"_s << u"ms"_s << u"/api/get?q=a%26b%3Dc%2Bd%3Fe%2Ff&langpair=en%7Cms"_s;
    QTest::newRow("a percent sign and a hash") << u"100% #1"_s << u"en"_s << u"de"_s
                                               << u"/api/get?q=100%25%20%231&langpair=en%7Cde"_s;
}

void tst_TranslationService::requestTarget()
{
    QFETCH(QString, text);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, path);
    TranslationService service(options());
    // waitFor runs an event loop until the coroutine finishes, so the request has been logged by
    // the time the checks below read it.
    QCOMPARE(described(QCoro::waitFor(service.translate(text, source, target))), u"[ok] detected (absent)"_s);
    QCOMPARE(m_server.requests().size(), 1);
    const LoopbackRequest request = m_server.requests().first();
    QCOMPARE(request.path, path);
    // An empty value here means that no credentials went out with the request.
    QCOMPARE(request.header("Authorization"), QByteArray());
    // The address builder is also checked on its own. Comparing the encoded forms matters, because
    // decoded forms could hide a difference in escaping.
    QCOMPARE(TranslationService::requestURL(options().baseAddress, text, source, target).toEncoded(),
             m_server.url(path).toEncoded());
}

void tst_TranslationService::answers_data()
{
    QTest::addColumn<LoopbackResponse>("answer");
    QTest::addColumn<QString>("result");

    QTest::newRow("translation with detected language")
        << LoopbackResponse{.body = R"({"responseData":{"translatedText":"Hallo","detectedLanguage":"en"},"responseStatus":200,"matches":[]})"}
        << u"[Hallo] detected en"_s;
    QTest::newRow("null detected language")
        << LoopbackResponse{.body = R"({"responseData":{"translatedText":"Hallo","detectedLanguage":null},"responseStatus":200})"}
        << u"[Hallo] detected (absent)"_s;
    // Inside the raw string, \n is a JSON escape that the parser turns into a real newline. The
    // HTML entity and the outer blanks must survive as they came.
    QTest::newRow("text returned untrimmed and undecoded")
        << LoopbackResponse{.body = R"({"responseData":{"translatedText":"  Tom &amp; Jerry \n"},"responseStatus":200})"}
        << u"[  Tom &amp; Jerry \n] detected (absent)"_s;
    QTest::newRow("any 2xx status") << LoopbackResponse{.status = 203, .body = R"({"responseData":{"translatedText":"x"},"responseStatus":200})"}
                                    << u"[x] detected (absent)"_s;
    // A well-formed answer with nothing in it counts as a failure, so callers don't receive an
    // empty success.
    QTest::newRow("empty translation")
        << LoopbackResponse{.body = R"({"responseData":{"translatedText":""},"responseStatus":200})"}
        << u"error cannotDecodeContentData"_s;
    // The service can report a refusal inside an answer that is fine as HTTP. The text is then a
    // notice, not a translation, and must not be returned.
    QTest::newRow("responseStatus 403")
        << LoopbackResponse{.body = R"({"responseData":{"translatedText":"QUOTA EXCEEDED"},"responseStatus":403})"}
        << u"error cannotDecodeContentData"_s;
    // The status must be a JSON number. The string "200" makes the answer undecodable instead of
    // being converted.
    QTest::newRow("responseStatus as text")
        << LoopbackResponse{.body = R"({"responseData":{"translatedText":"x"},"responseStatus":"200"})"}
        << u"error undecodable"_s;
    QTest::newRow("no responseData") << LoopbackResponse{.body = R"({"responseStatus":200})"}
                                     << u"error undecodable"_s;
    QTest::newRow("not JSON") << LoopbackResponse{.body = "<html>busy</html>"} << u"error undecodable"_s;
    // The body would pass on its own, so this row proves that the HTTP status is judged first.
    QTest::newRow("429 with a translation")
        << LoopbackResponse{.status = 429, .body = R"({"responseData":{"translatedText":"x"},"responseStatus":200})"}
        << u"error badServerResponse"_s;
    QTest::newRow("500") << LoopbackResponse{.status = 500, .body = "oops"} << u"error badServerResponse"_s;
}

void tst_TranslationService::answers()
{
    QFETCH(LoopbackResponse, answer);
    QFETCH(QString, result);
    m_server.route("GET", u"/api/get"_s, answer);
    TranslationService service(options());
    QCOMPARE(described(QCoro::waitFor(service.translate(u"Hello"_s, u"auto"_s, u"de"_s))), result);
}

void tst_TranslationService::transportFailure()
{
    // The server closes the connection instead of answering, so there is no HTTP status to judge.
    m_server.route("GET", u"/api/get"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Close});
    TranslationService service(options());
    const auto result = QCoro::waitFor(service.translate(u"Hello"_s, u"en"_s, u"de"_s));
    QCOMPARE(described(result), u"error transport"_s);
    // A transport error carries the underlying network error as well as its kind.
    QVERIFY(result.error().net);
    QVERIFY(!result.error().message().isEmpty());
}

void tst_TranslationService::badBaseAddress()
{
    // QUrl reads this text as a relative path without scheme or host, so the client has to refuse
    // it itself, before anything is sent.
    TranslationService service(TranslationServiceOptions{.baseAddress = QUrl(u"not an address"_s)});
    QCOMPARE(described(QCoro::waitFor(service.translate(u"Hello"_s, u"en"_s, u"de"_s))), u"error badURL"_s);
    QVERIFY(m_server.requests().isEmpty());
}

void tst_TranslationService::destroyedWhileTranslating()
{
    // The server takes the request but never answers, so the translation is still pending when its
    // service goes away.
    m_server.route("GET", u"/api/get"_s, LoopbackResponse{.behaviour = LoopbackResponse::Behaviour::Hang});
    auto service = std::make_unique<TranslationService>(options());
    QCoro::Task<Expected<TranslationService::Result, TranslationError>> pending =
        service->translate(u"Hello"_s, u"en"_s, u"de"_s);
    // Waits until the request has reached the server. Destroying the service earlier would not
    // test a translation under way.
    QTRY_COMPARE(m_server.requests().size(), 1);
    service.reset();
    // The task outlives its service and must still finish, with an error, rather than wait for
    // ever or touch the destroyed object. It is moved because a QCoro task can't be copied.
    QCOMPARE(described(QCoro::waitFor(std::move(pending))), u"error transport"_s);
}

void tst_TranslationService::languages()
{
    const QList<TranslationLanguage> &languages = TranslationService::supportedLanguages();
    QCOMPARE(languages.size(), 23);
    QCOMPARE(languages.first(), (TranslationLanguage{u"ar"_s, u"Arabic"_s}));
    // Chinese comes third because the list is ordered by English name, not by code; "zh" would
    // otherwise stand at the end.
    QCOMPARE(languages.at(2), (TranslationLanguage{u"zh"_s, u"Chinese"_s}));
    QCOMPARE(languages.last(), (TranslationLanguage{u"vi"_s, u"Vietnamese"_s}));
    QStringList names;
    for (const TranslationLanguage &language : languages) {
        QCOMPARE(language.code.size(), 2);
        QCOMPARE(language.code, language.code.toLower());
        names.append(language.name);
    }
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
}

void tst_TranslationService::messages()
{
    QSet<QString> sentences;
    // The kinds are listed by hand, so a new kind has to be added here and in the count below. The
    // set drops duplicates, so a size of 5 means that no two kinds share a sentence.
    for (const ErrorKind kind : {ErrorKind::badURL, ErrorKind::transport, ErrorKind::badServerResponse, ErrorKind::undecodable,
                            ErrorKind::cannotDecodeContentData}) {
        const QString sentence = TranslationError{kind, std::nullopt}.message();
        QVERIFY(sentence.endsWith(u'.'));
        sentences.insert(sentence);
    }
    QCOMPARE(sentences.size(), 5);
}

} // namespace TranslationServiceTest

QTEST_GUILESS_MAIN(TranslationServiceTest::tst_TranslationService)
#include "tst_TranslationService.moc"
