/*
 * Gathers standard input into lines, turns each into at most one reply line and writes that out
 * before taking the next. The dispatcher parses a line and picks by method name; tool calls go to
 * the tools object, whose result is wrapped under the request's id. Replies are compact JSON
 * closed by a newline, so each stays on one line for the client. End of input or a failed write
 * ends the loop with status 0.
 */
#include "DriverServer.h"

#include "ToolCallParams.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

/// A request line longer than this is refused unread: no call needs that much.
constexpr qsizetype maxLine = 4 * 1024 * 1024;

// write() may take only part of the bytes, as on a nearly full pipe, so the rest is offered again;
// an error or a zero count gives up.
bool writeAll(const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

int DriverServer::run()
{
    QByteArray line;
    bool skipping = false;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0)
            return 0;
        // One chunk may hold several lines or a piece of one. For "ab\ncd" the first pass handles
        // "ab" and sets start to 3; the second finds no newline and keeps "cd" for the next read.
        qsizetype start = 0;
        while (start < n) {
            const char *end = static_cast<const char *>(memchr(chunk + start, '\n', size_t(n - start)));
            const qsizetype stop = end ? end - chunk : n;
            if (!skipping)
                line.append(chunk + start, stop - start);
            // Tested after each append, so the buffer passes the limit by one chunk at most. The
            // rest of that line is then dropped up to its newline, without a reply.
            if (line.size() > maxLine) {
                skipping = true;
                line.clear();
            }
            if (!end)
                break;
            if (!skipping) {
                const QByteArray reply = handle(line);
                if (!reply.isEmpty() && !writeAll(reply))
                    return 0;
            }
            line.clear();
            skipping = false;
            start = stop + 1;
        }
    }
}

QByteArray DriverServer::handle(QByteArrayView line)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &parseError);
    // Tested before the parse error, because blank text fails to parse too and would be answered
    // with an error.
    if (line.trimmed().isEmpty())
        return {};
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return error(QJsonValue::Null, -32700, u"Parse error"_s);
    const QJsonObject message = document.object();
    const QJsonValue id = message.value(u"id"_s);
    const QString method = message.value(u"method"_s).toString();
    if (id.isUndefined() || id.isNull() || method.isEmpty())
        return {}; // a notification, or an answer to a request this driver never sends
    if (method == u"initialize"_s)
        return answer(id, QJsonObject{{u"protocolVersion"_s, u"2025-06-18"_s},
                                      {u"capabilities"_s, QJsonObject{{u"tools"_s, QJsonObject()}}},
                                      {u"serverInfo"_s, QJsonObject{{u"name"_s, u"corvane-agent-driver"_s}, {u"version"_s, u"1.0"_s}}}});
    if (method == u"ping"_s)
        return answer(id, QJsonObject());
    if (method == u"tools/list"_s)
        return answer(id, QJsonObject{{u"tools"_s, m_tools.declarations()}});
    if (method == u"tools/call"_s) {
        const ToolCallParams params = Json::decode<ToolCallParams>(message.value(u"params"_s)).valueOr({});
        return answer(id, m_tools.call(params.name.valueOr({}), params.arguments.valueOr({})));
    }
    return error(id, -32601, u"Unsupported: "_s + method);
}

QByteArray DriverServer::answer(const QJsonValue &id, const QJsonObject &result)
{
    const QJsonObject message{{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, id}, {u"result"_s, result}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray DriverServer::error(const QJsonValue &id, int code, const QString &text)
{
    const QJsonObject message{{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, id},
                              {u"error"_s, QJsonObject{{u"code"_s, code}, {u"message"_s, text}}}};
    return QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n';
}
