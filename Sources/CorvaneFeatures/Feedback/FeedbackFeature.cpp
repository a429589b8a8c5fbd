// The feedback form's submission: one JSON post to the deployment's feedback service, every
// outcome turned into a flag and a sentence the form shows.
#include "CorvaneFeatures/Feedback/FeedbackFeature.h"

#include "CorvaneModels/App/AppVersion.h"
#include "CorvaneModels/App/FeedbackRequest.h"
#include "CorvaneModels/App/FeedbackResponse.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Networking/WebClient.h"

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcFeedback, "Feedback")

namespace {

const QString writeFirst = u"Write a message first."_s;
// Shared by submit() and unavailableReason(), so the form and a refused submission give the same
// sentence.
const QString feedbackUnavailable = u"Feedback isn't available right now."_s;
const QString notSent = u"Could not send feedback right now."_s;
const QString thanks = u"Feedback sent — thank you!"_s;

/// The service's address from the deployment setting: text that reads as an https address.
/// Anything else leaves feedback unavailable; a plain http address would carry the message and
/// the e-mail in the clear.
std::optional<QUrl> feedbackAddress(const QVariant &setting)
{
    // A setting that is missing arrives as an invalid QVariant and ends here; a number is not
    // turned into text either.
    if (setting.typeId() != QMetaType::QString)
        return std::nullopt;
    // Strict mode makes malformed text an invalid address, where Qt's default mode would try to
    // repair it.
    const QUrl url(setting.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https"_L1 || url.host().isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

FeedbackFeature::FeedbackFeature(FeatureContext context, std::function<QVariant()> endpoint, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_endpoint(std::move(endpoint))
    , m_state(new FeedbackState(this))
{
}

FeedbackFeature::~FeedbackFeature()
{
    // Ended before the members go, so a submission still waiting in sendFeedback() finds its token
    // dead and leaves the state alone.
    m_liveness.end();
}

QString FeedbackFeature::unavailableReason() const
{
    // Calling an empty std::function throws, so without an endpoint callback an invalid QVariant
    // stands in and reads as unavailable.
    return feedbackAddress(m_endpoint ? m_endpoint() : QVariant()) ? QString() : feedbackUnavailable;
}

QCoro::Task<FeedbackOutcome> FeedbackFeature::submit(QString message, QString email)
{
    // Checked before the address: a message of spaces alone gets writeFirst even when no service
    // is set.
    const QString text = message.trimmed();
    if (text.isEmpty())
        co_return FeedbackOutcome{false, writeFirst};
    const std::optional<QUrl> address = feedbackAddress(m_endpoint ? m_endpoint() : QVariant());
    if (!address)
        co_return FeedbackOutcome{false, feedbackUnavailable};

    const QString replyTo = email.trimmed();
    // An e-mail of spaces alone trims to empty and goes out as no value, not as an empty string.
    FeedbackRequest body{text, replyTo.isEmpty() ? std::nullopt : std::optional<QString>(replyTo),
                         QString(AppVersion::marketing)};
    QByteArray encoded = Json::encodeBytes(body);
    if (encoded.isEmpty())
        co_return FeedbackOutcome{false, notSent};

    WebRequest request;
    request.url = *address;
    request.headers = {{"Content-Type", "application/json"}, {"User-Agent", QByteArray(AppVersion::userAgent.data())}};
    request.accepted = WebRequest::AcceptedStatus::any2xx;
    QByteArray verb("POST");
    // From here on only locals and constants are used, no member, so this coroutine can resume
    // after the feature is gone.
    const NetResult<NetResponse> reply = co_await WebClient::send(std::move(request), std::move(verb), std::move(encoded));
    // The form shows one sentence for every failure; the log keeps the reason.
    if (!reply) {
        qCWarning(lcFeedback) << "feedback not sent:" << reply.error().detail;
        co_return FeedbackOutcome{false, notSent};
    }
    if (!reply->isHttp) {
        qCWarning(lcFeedback) << "feedback not sent: not an HTTP answer";
        co_return FeedbackOutcome{false, notSent};
    }

    // Both ends count: 200 and 299 are successes, 301 and 500 are not.
    const bool ok = reply->statusCode >= 200 && reply->statusCode <= 299;
    // The service's own sentence wins whatever the status; its "ok" decides nothing.
    if (const Json::Result<FeedbackResponse> answer = Json::decodeBytes<FeedbackResponse>(reply->body);
        answer && answer->message)
        co_return FeedbackOutcome{ok, *answer->message};
    if (!ok)
        qCWarning(lcFeedback) << "feedback refused with status" << reply->statusCode << "and no readable answer";
    // Reached only without a message from the service: a 204 gives thanks, a 500 gives notSent. A
    // 2xx whose body cannot be decoded still counts as sent.
    co_return FeedbackOutcome{ok, ok ? thanks : notSent};
}

void FeedbackFeature::sendFeedback(const QString &message, const QString &email)
{
    m_context.traceOperation("sendFeedback"_L1);
    m_state->setFeedbackSending(true);
    // Clears the previous outcome so that it does not stand beside the new submission while that
    // one is under way.
    m_state->setFeedbackResult(std::nullopt);
    // The lambda captures nothing, because captures would die with the temporary lambda at the end
    // of this statement while the coroutine still waits. Parameters are copied into the
    // coroutine's own frame. Dropping the returned task does not stop it.
    [](FeedbackFeature *feature, QString message, QString email, LivenessToken alive) -> QCoro::Task<void> {
        const FeedbackOutcome outcome = co_await feature->submit(std::move(message), std::move(email));
        // Tested before `feature` is used again, as the pointer may dangle after the wait.
        if (!alive)
            co_return;
        FeedbackState &state = *feature->m_state;
        state.setFeedbackSending(false);
        // Set before the sentence, so whoever reacts to the new sentence already reads the flag
        // that belongs to it.
        state.setFeedbackResultOK(outcome.ok);
        state.setFeedbackResult(outcome.message);
    }(this, message, email, m_liveness.token());
}

void FeedbackFeature::clearFeedbackResult()
{
    m_context.traceOperation("clearFeedbackResult"_L1);
    // The sentence goes first, so it is never paired with a flag that was reset under it.
    m_state->setFeedbackResult(std::nullopt);
    m_state->setFeedbackResultOK(false);
}

#include "moc_FeedbackFeature.cpp"
