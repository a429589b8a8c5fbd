#include "JevClient.h"

#include "AgentWeb.h"
#include "JevAnswer.h"

#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonValue.h"

#include <QtCore/QJsonDocument>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int jevTimeoutSeconds = 30;

QString jevStatusText(int status)
{
    switch (status) {
    case 401:
        return u"Jev rejected the token. Update it in Agent settings."_s;
    case 422:
        return u"Jev rejected the classification request."_s;
    case 429:
    case 529:
        return u"Jev is rate limited or overloaded. Check your account before retrying."_s;
    default:
        return u"Jev is unavailable (HTTP %1). No further actions were sent."_s.arg(status);
    }
}

QCoro::Task<JevClient::Result> jevSend(JevClient client, QString state, CancellationToken cancel)
{
    if (client.token.isEmpty())
        co_return AgentError::failure(u"Add a Jev token in Agent settings."_s);
    const QUrl url = WebClient::endpoint(client.baseAddress, u"/v1/systemone");
    auto credential = std::pair{QByteArrayLiteral("Authorization"), QByteArray("Bearer " + client.token.toUtf8())};
    const Expected<NetResponse, AgentError> answer = co_await AgentWeb::post(
        url, std::move(credential), QJsonDocument(JevClient::requestBody(state)).toJson(QJsonDocument::Compact), jevTimeoutSeconds, cancel);
    if (!answer)
        co_return answer.error();
    const int status = answer->isHttp ? answer->statusCode : 0;
    if (status != 200)
        co_return AgentError::failure(jevStatusText(status));
    const std::optional<QJsonValue> body = Json::parseValue(answer->body);
    if (!body)
        co_return AgentError::other(u"The classifier's answer is not JSON."_s);
    co_return JevClient::parseAnswer(*body);
}

} // namespace

QUrl JevClient::defaultBaseAddress()
{
    return QUrl(u"https://api.jev.ai"_s);
}

QCoro::Task<JevClient::Result> JevClient::classifyRisk(QString state, CancellationToken cancel) const
{
    return jevSend(*this, std::move(state), std::move(cancel));
}

QJsonObject JevClient::requestBody(const QString &state)
{
    const QJsonObject criteria{
        {u"routine"_s, u"A reversible, ordinary navigation or editing action within the user's request."_s},
        {u"consequential"_s, u"Sending, publishing, purchasing, deleting, or changing security/credentials/permissions."_s},
        {u"uncertain"_s, u"The effect or target cannot be confidently determined from the observed state."_s},
    };
    const QJsonObject risk{{u"type"_s, u"choice"_s},
                         {u"instructions"_s, u"Classify the risk of running this proposed computer action."_s},
                         {u"criteria"_s, criteria}};
    return QJsonObject{{u"state"_s, state}, {u"model"_s, u"jev-latest"_s}, {u"question"_s, QJsonObject{{u"risk"_s, risk}}}};
}

JevClient::Result JevClient::parseAnswer(const QJsonValue &body)
{
    const Json::Result<JevAnswer> answer = ReplyJson::decode<JevAnswer>(body);
    const std::optional<QString> choice = answer ? answer->answers.risk.choice.value : std::nullopt;
    if (!(choice == u"routine"_s || choice == u"consequential"_s || choice == u"uncertain"_s))
        return AgentError::failure(u"Jev did not return a usable risk classification."_s);
    QString summary = u"Jev classified this action as "_s + *choice;
    const std::optional<double> confidence = answer->answers.risk.confidence.value;
    // std::round takes halves away from zero; a percentage too large for a whole number is left out.
    const double percent = confidence ? std::round(*confidence * 100) : std::nan("");
    if (std::isfinite(percent) && std::abs(percent) < 9.2e18)
        summary += u" (%1% confidence)."_s.arg(qint64(percent));
    else
        summary += u'.';
    return QJsonObject{{u"risk"_s, *choice}, {u"summary"_s, summary}};
}
