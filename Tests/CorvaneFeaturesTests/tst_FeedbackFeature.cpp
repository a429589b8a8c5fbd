/*
 * Sends feedback from the real feature to a TLS server on the local machine and checks both the
 * request that arrives and the outcome shown to the user. FeedbackModel ties the parts together:
 * it trusts a test authority, starts the server and gives the feature an endpoint to read. Most
 * tests set the server's reply, submit, and compare the outcome; others give an endpoint that must
 * be turned down, or a message that must not leave. The form test uses sendFeedback instead, which
 * reports through the state and not through a returned outcome.
 */
#include "FeatureTestContext.h"

#include "CorvaneFeatures/Feedback/FeedbackFeature.h"
#include "CorvaneServices/Networking/NetShared.h"

#include "LoopbackHttpServer.h"
#include "ReadOnlyStateCheck.h"
#include "TestCertificateAuthority.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace FeedbackFeatureTest {

namespace {

// The feature's own texts: this one for an accepted message without a server text, the next for a
// failed or rejected sending, the last for an endpoint that cannot be used.
const QString thanks = u"Feedback sent — thank you!"_s;
const QString notSent = u"Could not send feedback right now."_s;
const QString unavailable = u"Feedback isn't available right now."_s;

/// The feature with its deployment's "FeedbackEndpoint" set to a TLS server on 127.0.0.1
/// answering `reply`, or to `endpoint`.
struct FeedbackModel {
    TestCertificateAuthority authority;
    LoopbackHttpServer server;
    FeatureTestContext context;
    // The feature is given a function that returns this value and not the value itself, so it gets
    // whatever is set here at the time it asks.
    QVariant setting;
    std::unique_ptr<FeedbackFeature> feature;
    LoopbackResponse reply = LoopbackResponse::json("{}");

    // No argument means the local server. A QVariant that holds nothing still fills the optional,
    // so FeedbackModel{QVariant()} stands for a deployment without an endpoint and not for the
    // default.
    explicit FeedbackModel(std::optional<QVariant> endpoint = std::nullopt)
    {
        // This default applies to the whole process, so the model made last decides which
        // authority is trusted. It has to be set before the first request.
        QSslConfiguration::setDefaultConfiguration(authority.clientConfiguration());
        // The session keeps connections open with the trust they were opened with: one kept for
        // an earlier server that had this port would refuse this authority's certificate.
        NetShared::session().clearConnectionCache();
        if (!authority.isValid() || !server.listenTls(authority))
            qFatal("loopback server did not start");
        // The reply is looked up for each request, so a test may change it after the model is
        // made, or between two submissions.
        server.setHandler([this](const LoopbackRequest &) { return reply; });
        // The server runs even when another endpoint is given, which lets a test check that its
        // list of requests stayed empty.
        setting = endpoint.value_or(QVariant(server.url(u"/feedback").toString()));
        feature = std::make_unique<FeedbackFeature>(context.context(), [this] { return setting; });
    }

    // Blocks in an event loop until the task ends, so the outcome and the server's list of
    // requests can be read right after the call.
    FeedbackOutcome submit(const QString &message, const QString &email = QString())
    {
        return QCoro::waitFor(feature->submit(message, email));
    }
};

// The last request must exist: constLast on an empty list is not allowed, so call this after a
// submission that reached the server.
QJsonObject sentBody(const LoopbackHttpServer &server)
{
    return QJsonDocument::fromJson(server.requests().constLast().body).object();
}

} // namespace

class tst_FeedbackFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcomes_data();
    void outcomes();
    void unavailableEndpointsSendNothing_data();
    void unavailableEndpointsSendNothing();
    void blankMessageSendsNothing();
    void requestCarriesTrimmedTextsAndHeaders_data();
    void requestCarriesTrimmedTextsAndHeaders();
    void networkFailure();
    void formStateFollowsTheSubmission();
    void viewsCannotWriteTheOutcome();
};

void tst_FeedbackFeature::outcomes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");

    // The ok column follows the status alone: 200, 201 and 204 are true, the 4xx and 5xx rows
    // false. The message is the server's when the reply holds a Boolean ok together with a
    // message, and otherwise the fixed text for that result.
    QTest::newRow("sent, empty body") << 200 << QByteArray() << true << thanks;
    QTest::newRow("sent, 204 without body") << 204 << QByteArray() << true << thanks;
    QTest::newRow("sent with the server's message") << 201 << R"({"ok":true,"message":"Got it, thanks"})"_ba
                                                    << true << u"Got it, thanks"_s;
    QTest::newRow("the status decides, not the reply's ok") << 200 << R"({"ok":false})"_ba << true << thanks;
    QTest::newRow("a message without ok is not read") << 200 << R"({"message":"hidden"})"_ba << true << thanks;
    QTest::newRow("an empty message from the server is passed on") << 200 << R"({"ok":true,"message":""})"_ba
                                                                   << true << QString();
    QTest::newRow("rejected with the server's message") << 500 << R"({"ok":false,"message":"Try later"})"_ba
                                                        << false << u"Try later"_s;
    QTest::newRow("rejected, 422 with a message and extra keys")
        << 422 << R"({"ok":false,"message":"Too long","code":7})"_ba << false << u"Too long"_s;
    QTest::newRow("rejected without a readable reply") << 404 << "<html>not found</html>"_ba << false << notSent;
    // The "no" is a text and not a Boolean, so the reply counts as unreadable and its message "x"
    // is not shown.
    QTest::newRow("rejected, ok not a Boolean") << 400 << R"({"ok":"no","message":"x"})"_ba << false << notSent;
}

void tst_FeedbackFeature::outcomes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    QFETCH(QString, message);

    FeedbackModel feedback;
    feedback.reply = LoopbackResponse::json(body, status);

    const FeedbackOutcome outcome = feedback.submit(u"The clock is great"_s);

    QCOMPARE(outcome.ok, ok);
    QCOMPARE(outcome.message, message);
    // Exactly one request, for the rejected rows too: a failed submission is not repeated by
    // itself.
    QCOMPARE(feedback.server.requests().size(), 1);
}

void tst_FeedbackFeature::unavailableEndpointsSendNothing_data()
{
    QTest::addColumn<QVariant>("endpoint");

    QTest::newRow("no endpoint in this build") << QVariant();
    // A setting of the wrong type is treated like a missing one and is not converted to the text
    // "42".
    QTest::newRow("not text") << QVariant(42.0);
    QTest::newRow("empty text") << QVariant(QString());
    QTest::newRow("not an address") << QVariant(u"https://exa mple.com/feedback"_s);
    QTest::newRow("plain http would carry the e-mail in the clear") << QVariant(u"http://127.0.0.1:1/feedback"_s);
}

void tst_FeedbackFeature::unavailableEndpointsSendNothing()
{
    QFETCH(QVariant, endpoint);

    FeedbackModel feedback(endpoint);

    // Expecting `unavailable` and not `notSent` tells the two failures apart: the endpoint is
    // turned down before a connection is tried.
    QCOMPARE(feedback.submit(u"Hello"_s, u"me@example.com"_s), (FeedbackOutcome{false, unavailable}));
    QVERIFY(feedback.server.requests().isEmpty());
}

void tst_FeedbackFeature::blankMessageSendsNothing()
{
    FeedbackModel withEndpoint;
    // Spaces, tabs and line breaks alone make no message, and a filled-in e-mail does not make up
    // for it.
    QCOMPARE(withEndpoint.submit(u"  \n\t \n"_s, u"me@example.com"_s),
             (FeedbackOutcome{false, u"Write a message first."_s}));
    QVERIFY(withEndpoint.server.requests().isEmpty());

    // Checked before the endpoint.
    FeedbackModel withoutEndpoint{QVariant()};
    // Were the endpoint looked at first, this would give `unavailable`.
    QCOMPARE(withoutEndpoint.submit(u" "_s).message, u"Write a message first."_s);
}

void tst_FeedbackFeature::requestCarriesTrimmedTextsAndHeaders_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("sentEmail");

    // QJsonObject returns its keys sorted, so the expected lists are alphabetical. A missing or
    // blank e-mail leaves the key out altogether and does not send an empty text.
    QTest::newRow("no e-mail: two keys") << QString() << QStringList{u"appVersion"_s, u"message"_s} << QString();
    QTest::newRow("blank e-mail: two keys") << u"   "_s << QStringList{u"appVersion"_s, u"message"_s} << QString();
    QTest::newRow("e-mail trimmed, not checked") << u"  not-an-address \n"_s
                                                 << QStringList{u"appVersion"_s, u"email"_s, u"message"_s}
                                                 << u"not-an-address"_s;
}

void tst_FeedbackFeature::requestCarriesTrimmedTextsAndHeaders()
{
    QFETCH(QString, email);
    QFETCH(QStringList, keys);
    QFETCH(QString, sentEmail);

    FeedbackModel feedback;
    // Trimming works on the ends only: the outer spaces and line breaks go, while the break
    // between the two lines stays.
    QVERIFY(feedback.submit(u"\n\n  First line\nsecond line  \n"_s, email).ok);

    const LoopbackRequest request = feedback.server.requests().constLast();
    QCOMPARE(request.method, "POST"_ba);
    QCOMPARE(request.path, u"/feedback"_s);
    QCOMPARE(request.header("Content-Type"), "application/json"_ba);
    QCOMPARE(request.header("User-Agent"), "Corvane/1.1.0 (Linux)"_ba);
    const QJsonObject body = sentBody(feedback.server);
    QCOMPARE(body.keys(), keys);
    QCOMPARE(body.value("message"_L1).toString(), u"First line\nsecond line"_s);
    QCOMPARE(body.value("appVersion"_L1).toString(), u"1.1.0"_s);
    // In the rows without an e-mail the key is absent; value() then gives an undefined value,
    // whose toString() is empty and equals the expected text.
    QCOMPARE(body.value("email"_L1).toString(), sentEmail);
}

void tst_FeedbackFeature::networkFailure()
{
    FeedbackModel closing;
    // The server accepts the connection but closes it without an answer, so there is no status to
    // judge by.
    closing.reply.behaviour = LoopbackResponse::Behaviour::Close;
    QCOMPARE(closing.submit(u"Hello"_s), (FeedbackOutcome{false, notSent}));

    // Nobody listens on the address any more.
    QUrl gone;
    {
        // Lives just long enough to be given a port. Its address is kept, and leaving the block
        // destroys the server.
        LoopbackHttpServer server;
        QVERIFY(server.listenTls(closing.authority));
        gone = server.url(u"/feedback");
    }
    FeedbackModel refused{QVariant(gone.toString())};
    QCOMPARE(refused.submit(u"Hello"_s), (FeedbackOutcome{false, notSent}));
}

void tst_FeedbackFeature::formStateFollowsTheSubmission()
{
    FeedbackModel feedback;
    FeedbackFeature &feature = *feedback.feature;
    FeedbackState &state = *feature.state();
    // An old result is put in place first, so the check after sendFeedback can show that a new
    // submission clears it.
    state.setFeedbackResult(u"an earlier outcome"_s);
    feedback.reply = LoopbackResponse::json(R"({"ok":false,"message":"Slow down"})", 429);

    feature.sendFeedback(u"Hello"_s, QString());
    // sendFeedback returns before the reply is in. The form is already marked as sending at this
    // point, and the old result is gone.
    QVERIFY(state.feedbackSending());
    QCOMPARE(state.feedbackResult(), std::nullopt);
    QTRY_VERIFY(!state.feedbackSending());
    // The server's own text is shown although the status is 429; the OK flag, checked next,
    // follows the status and stays false.
    QCOMPARE(state.feedbackResult(), std::optional<QString>(u"Slow down"_s));
    QVERIFY(!state.feedbackResultOK());

    feedback.reply = LoopbackResponse::json({}, 200);
    // Runs after a rejected submission, so the flag has to change from false to true and the text
    // from "Slow down" to the thanks.
    feature.sendFeedback(u"Hello again"_s, QString());
    QTRY_VERIFY(!state.feedbackSending());
    QCOMPARE(state.feedbackResult(), std::optional<QString>(thanks));
    QVERIFY(state.feedbackResultOK());

    // Clearing resets the flag along with the text; otherwise a true from the last success would
    // remain without a result.
    feature.clearFeedbackResult();
    QCOMPARE(state.feedbackResult(), std::nullopt);
    QVERIFY(!state.feedbackResultOK());
}

void tst_FeedbackFeature::viewsCannotWriteTheOutcome()
{
    FeedbackModel feedback;
    // The flag is false while nothing is being sent, so a write that got through would show as
    // true.
    ReadOnlyStateCheck::assignFromView(feedback.feature->state(), "FeedbackState", "state.feedbackSending = true");
    QVERIFY(!feedback.feature->state()->feedbackSending());
}

} // namespace FeedbackFeatureTest

QTEST_MAIN(FeedbackFeatureTest::tst_FeedbackFeature)
#include "tst_FeedbackFeature.moc"
