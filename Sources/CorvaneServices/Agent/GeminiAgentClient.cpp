#include "GeminiAgentClient.h"

#include "AgentWeb.h"
#include "CuaToolResult.h"
#include "GeminiCandidate.h"
#include "GeminiContent.h"

#include "CorvaneServices/Networking/ReplyJson.h"
#include "CorvaneServices/Networking/WebClient.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Json/JsonValue.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int geminiTimeoutSeconds = 90;
constexpr qsizetype maxImageCharacters = 20'971'520;

bool isModelID(const QString &model)
{
    if (model.isEmpty())
        return false;
    for (const QChar c : model)
        if (!(c.isDigit() && c.unicode() < 128) && !(c.unicode() < 128 && c.isLetter()) && c != u'-' && c != u'.')
            return false;
    return true;
}

QString geminiStatusText(int status)
{
    switch (status) {
    case 400:
        return u"Gemini rejected the request. Check the model's image and function-calling support."_s;
    case 401:
    case 403:
        return u"Gemini rejected the API key or access. Update it in Agent settings."_s;
    case 404:
        return u"This Gemini model is unavailable. Choose another model in Agent settings."_s;
    case 429:
        return u"Gemini quota or rate limit reached. Check your account before retrying."_s;
    default:
        return u"Gemini is unavailable (HTTP %1). No further actions were sent."_s.arg(status);
    }
}

// Takes the client by value: a request outlives the value it was asked of.
QCoro::Task<GeminiAgentClient::Result> geminiSend(GeminiAgentClient client, QJsonObject body, CancellationToken token)
{
    if (client.key.isEmpty())
        co_return AgentError::failure(u"Add a Gemini API key in Agent settings."_s);
    const QString invalidModel = u"Enter a valid Gemini model ID."_s;
    if (!isModelID(client.model))
        co_return AgentError::failure(invalidModel);
    const QUrl url = WebClient::endpoint(client.baseAddress, QString(u"/v1beta/models/"_s + client.model + u":generateContent"_s));
    if (!url.isValid())
        co_return AgentError::failure(invalidModel);
    const std::optional<QByteArray> encoded = Json::compactText(body);
    if (!encoded)
        co_return AgentError::other(u"The conversation holds a number JSON cannot write."_s);

    auto credential = std::pair{QByteArrayLiteral("x-goog-api-key"), client.key.toUtf8()};
    const Expected<NetResponse, AgentError> answer = co_await AgentWeb::post(url, std::move(credential), *encoded,
                                                                            geminiTimeoutSeconds, token);
    if (!answer)
        co_return answer.error();
    const int status = answer->isHttp ? answer->statusCode : 0;
    if (status != 200)
        co_return AgentError::failure(geminiStatusText(status));

    const std::optional<QJsonValue> reply = Json::parseValue(answer->body);
    if (!reply)
        co_return AgentError::other(u"The model's answer is not JSON."_s);
    const Json::Result<GeminiCandidate> first = ReplyJson::decode<GeminiCandidate>((*reply)[u"candidates"_s][0]);
    const bool complete = first && first->finishReason == u"STOP"_s && first->content && !first->content->isEmpty()
                          && !GeminiContent::read(*first->content).parts.valueOr({}).isEmpty();
    if (!complete)
        co_return AgentError::failure(u"Gemini did not return a complete response. No further actions were sent."_s);
    const QJsonObject content = *first->content;
    co_return content;
}

} // namespace

QUrl GeminiAgentClient::defaultBaseAddress()
{
    return QUrl(u"https://generativelanguage.googleapis.com"_s);
}

QCoro::Task<GeminiAgentClient::Result> GeminiAgentClient::generate(QJsonArray contents, QList<AgentTool> tools,
                                                                   QString system, bool json,
                                                                   CancellationToken token) const
{
    return geminiSend(*this, requestBody(contents, tools, system, json), std::move(token));
}

QJsonObject GeminiAgentClient::requestBody(const QJsonArray &contents, const QList<AgentTool> &tools,
                                           const QString &system, bool json)
{
    QJsonObject config{{u"maxOutputTokens"_s, 8192}};
    if (json)
        config.insert(u"responseMimeType"_s, u"application/json"_s);
    QJsonObject body{
        {u"systemInstruction"_s, QJsonObject{{u"parts"_s, QJsonArray{QJsonObject{{u"text"_s, system}}}}}},
        {u"contents"_s, contents},
        {u"generationConfig"_s, config},
    };
    if (!tools.isEmpty()) {
        QJsonArray declarations;
        for (const AgentTool &tool : tools)
            declarations.append(tool.declaration());
        body.insert(u"tools"_s, QJsonArray{QJsonObject{{u"functionDeclarations"_s, declarations}}});
    }
    return body;
}

QString GeminiAgentClient::visibleText(const QJsonObject &content)
{
    QStringList texts;
    for (const QJsonValue &item : GeminiContent::read(content).parts.valueOr({})) {
        const GeminiContent::Part part = GeminiContent::Part::read(item);
        if (!part.isThought() && part.text.value)
            texts.append(*part.text.value);
    }
    return texts.join(u'\n');
}

QJsonArray GeminiAgentClient::toolParts(const AgentCall &call, const QJsonValue &result)
{
    const CuaToolResult read = CuaToolResult::read(result);
    QJsonObject textual = ReplyJson::decode<QJsonObject>(result).valueOr({});
    QJsonArray others;
    for (const QJsonValue &item : read.others())
        others.append(item);
    textual.insert(u"content"_s, others);

    QJsonArray parts{call.response(textual)};
    for (const QJsonValue &image : read.images()) {
        const std::optional<QString> type = Json::string(image[u"mimeType"_s]);
        const std::optional<QString> data = Json::string(image[u"data"_s]);
        if ((type == u"image/png"_s || type == u"image/jpeg"_s) && data && data->size() < maxImageCharacters)
            parts.append(QJsonObject{{u"inlineData"_s, QJsonObject{{u"mimeType"_s, *type}, {u"data"_s, *data}}}});
    }
    return parts;
}

QJsonObject GeminiAgentClient::message(const QString &role, const QString &text)
{
    return QJsonObject{{u"role"_s, role}, {u"parts"_s, QJsonArray{QJsonObject{{u"text"_s, text}}}}};
}
