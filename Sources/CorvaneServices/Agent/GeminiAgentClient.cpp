#include "GeminiAgentClient.h"

#include "AgentWeb.h"

#include "CorvaneServices/Networking/WebClient.h"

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
QCoro::Task<GeminiAgentClient::Result> geminiSend(GeminiAgentClient client, AgentJSON body, CancellationToken token)
{
    if (client.key.isEmpty())
        co_return AgentError::failure(u"Add a Gemini API key in Agent settings."_s);
    const QString invalidModel = u"Enter a valid Gemini model ID."_s;
    if (!isModelID(client.model))
        co_return AgentError::failure(invalidModel);
    const QUrl url = WebClient::endpoint(client.baseAddress, QString(u"/v1beta/models/"_s + client.model + u":generateContent"_s));
    if (!url.isValid())
        co_return AgentError::failure(invalidModel);
    const std::optional<QByteArray> encoded = body.data();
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

    const std::optional<AgentJSON> reply = AgentJSON::parse(answer->body);
    if (!reply)
        co_return AgentError::other(u"The model's answer is not JSON."_s);
    const AgentJSON::Array &candidates = (*reply)[u"candidates"_s].array();
    const AgentJSON first = candidates.isEmpty() ? AgentJSON() : candidates.first();
    const AgentJSON &content = first[u"content"_s];
    const bool complete = first[u"finishReason"_s].string() == u"STOP"_s && content.object()
                          && !content.object()->isEmpty() && !content[u"parts"_s].array().isEmpty();
    if (!complete)
        co_return AgentError::failure(u"Gemini did not return a complete response. No further actions were sent."_s);
    co_return content;
}

} // namespace

QUrl GeminiAgentClient::defaultBaseAddress()
{
    return QUrl(u"https://generativelanguage.googleapis.com"_s);
}

QCoro::Task<GeminiAgentClient::Result> GeminiAgentClient::generate(AgentJSON::Array contents, QList<AgentTool> tools,
                                                                   QString system, bool json,
                                                                   CancellationToken token) const
{
    return geminiSend(*this, requestBody(contents, tools, system, json), std::move(token));
}

AgentJSON GeminiAgentClient::requestBody(const AgentJSON::Array &contents, const QList<AgentTool> &tools,
                                         const QString &system, bool json)
{
    AgentJSON::Object config{{u"maxOutputTokens"_s, 8192}};
    if (json)
        config.insert(u"responseMimeType"_s, u"application/json"_s);
    AgentJSON::Object body{
        {u"systemInstruction"_s, AgentJSON{{u"parts"_s, AgentJSON::Array{AgentJSON{{u"text"_s, system}}}}}},
        {u"contents"_s, contents},
        {u"generationConfig"_s, config},
    };
    if (!tools.isEmpty()) {
        AgentJSON::Array declarations;
        for (const AgentTool &tool : tools)
            declarations.append(tool.declaration());
        body.insert(u"tools"_s, AgentJSON::Array{AgentJSON{{u"functionDeclarations"_s, declarations}}});
    }
    return body;
}

QString GeminiAgentClient::visibleText(const AgentJSON &content)
{
    QStringList texts;
    for (const AgentJSON &part : content[u"parts"_s].array()) {
        if (part.object() && part[u"thought"_s].boolean() == true)
            continue;
        if (const std::optional<QString> text = part[u"text"_s].string())
            texts.append(*text);
    }
    return texts.join(u'\n');
}

AgentJSON::Array GeminiAgentClient::toolParts(const AgentCall &call, const AgentJSON &result)
{
    AgentJSON::Array screenshots;
    AgentJSON::Array others;
    for (const AgentJSON &item : result[u"content"_s].array()) {
        if (item.object() && item[u"type"_s].string() == u"image"_s)
            screenshots.append(item);
        else
            others.append(item);
    }
    AgentJSON::Object textual = result.object() ? *result.object() : AgentJSON::Object();
    textual.insert(u"content"_s, others);

    AgentJSON::Array parts{call.response(textual)};
    for (const AgentJSON &image : screenshots) {
        const std::optional<QString> type = image[u"mimeType"_s].string();
        const std::optional<QString> data = image[u"data"_s].string();
        if ((type == u"image/png"_s || type == u"image/jpeg"_s) && data && data->size() < maxImageCharacters)
            parts.append(AgentJSON{{u"inlineData"_s, AgentJSON{{u"mimeType"_s, *type}, {u"data"_s, *data}}}});
    }
    return parts;
}
