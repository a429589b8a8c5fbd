// A stand-in for the desktop driver in its "mcp" role, for the driver client's tests: it answers
// the handshake as its environment says and lets each test script its answers through the
// arguments of a call to its tool "script". Every line it reads is appended to
// $FAKE_CUA_DIR/input, its process id written to $FAKE_CUA_DIR/pid.
//
// Environment:
//   FAKE_CUA_PROTOCOL     protocol version of the initialize answer (default 2025-06-18)
//   FAKE_CUA_VERSION      server version; "-" gives no serverInfo (default 1.2.3)
//   FAKE_CUA_TOOLS        how many usable tools it lists (default 3: get_window_state,
//                         check_permissions, click without description, then tool_4, ...)
//   FAKE_CUA_PAGE         tools per page of tools/list (default all on one)
//   FAKE_CUA_OMIT         a tool name left out
//   FAKE_CUA_BEFORE_INIT  text written just before the initialize answer
//   FAKE_CUA_SILENT_INIT  never answers initialize
//   FAKE_CUA_EXIT         leaves at once, reading nothing
//   FAKE_CUA_IGNORE_TERM  ignores SIGTERM (writes $FAKE_CUA_DIR/term when it comes)
//
// Arguments of "script": "raw" (text written as it stands, "$ID" replaced by the request id),
// "split" (writes raw in two parts 50 ms apart), "bytes" (answers with a line of exactly that
// many bytes, line feed included), "silent" (no answer), "exit" (leaves with that status after
// writing), "closeInput" (closes its standard input, tells so in $FAKE_CUA_DIR/input-closed
// and waits, answering nothing more),
// "closeOutput" (closes its standard output and reads on).
#include <QtCore/QByteArray>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

QByteArray folder;

void writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    size_t size = size_t(bytes.size());
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

void record(const char *name, const QByteArray &bytes, int flags)
{
    if (folder.isEmpty())
        return;
    const int fd = ::open((folder + '/' + name).constData(), O_WRONLY | O_CREAT | flags, 0600);
    writeAll(fd, bytes);
    ::close(fd);
}

void onTerm(int)
{
    const QByteArray path = folder + "/term";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::close(fd);
}

QByteArray env(const char *name, const char *fallback)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QByteArray(fallback) : value;
}

void answer(const QJsonValue &id, const QJsonObject &result)
{
    const QJsonObject message{{"jsonrpc", "2.0"}, {"id", id}, {"result", result}};
    writeAll(STDOUT_FILENO, QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
}

QJsonArray tools()
{
    const int count = env("FAKE_CUA_TOOLS", "3").toInt();
    const QByteArray omit = qgetenv("FAKE_CUA_OMIT");
    const QJsonObject schema{{"type", "object"}, {"properties", QJsonObject{{"x", QJsonObject{{"type", "number"}}}}}};
    QJsonArray list;
    // Items that do not qualify as tools come first; they count for nothing.
    list.append(QJsonObject{{"name", "no_schema"}, {"description", "d"}});
    list.append(QJsonObject{{"name", "array_schema"}, {"inputSchema", QJsonArray()}});
    list.append(QJsonObject{{"name", 5}, {"inputSchema", schema}});
    list.append(QJsonValue(7));
    for (int index = 1; index <= count; ++index) {
        const QString name = index == 1 ? "get_window_state" : index == 2 ? "check_permissions"
                           : index == 3 ? "click" : QString("tool_%1").arg(index);
        if (name.toUtf8() == omit)
            continue;
        QJsonObject tool{{"name", name}, {"inputSchema", schema}};
        if (name != "click")
            tool.insert("description", "Tool " + name);
        list.append(tool);
    }
    return list;
}

void answerToolsList(const QJsonValue &id, const QJsonObject &params)
{
    const QJsonArray all = tools();
    const int page = env("FAKE_CUA_PAGE", "100000").toInt();
    const int from = params.value("cursor").toString().toInt();
    QJsonArray items;
    for (int index = from; index < all.size() && index < from + page; ++index)
        items.append(all.at(index));
    QJsonObject result{{"tools", items}};
    if (from + page < all.size())
        result.insert("nextCursor", QString::number(from + page));
    answer(id, result);
}

void runScript(const QJsonValue &id, const QJsonObject &arguments)
{
    const QByteArray idText = QByteArray::number(id.toInteger());
    if (arguments.contains("bytes")) {
        const QByteArray frame = R"({"jsonrpc":"2.0","id":)" + idText + R"(,"result":{"p":""}})" + "\n";
        const qsizetype bytes = qsizetype(arguments.value("bytes").toDouble());
        QByteArray line = frame;
        line.insert(frame.indexOf("\"\"") + 1, QByteArray(bytes - frame.size(), 'a'));
        writeAll(STDOUT_FILENO, line);
    }
    QByteArray raw = arguments.value("raw").toString().toUtf8();
    raw.replace("$ID", idText);
    if (arguments.value("split").toBool()) {
        writeAll(STDOUT_FILENO, raw.first(raw.size() / 2));
        ::usleep(50'000);
        writeAll(STDOUT_FILENO, raw.sliced(raw.size() / 2));
    } else {
        writeAll(STDOUT_FILENO, raw);
    }
    if (arguments.contains("exit"))
        ::_exit(arguments.value("exit").toInt());
    if (arguments.value("closeOutput").toBool())
        ::close(STDOUT_FILENO);
    if (arguments.value("closeInput").toBool()) {
        ::close(STDIN_FILENO);
        record("input-closed", QByteArray(), O_TRUNC);
        for (;;)
            ::pause();
    }
}

} // namespace

int main(int, char **)
{
    std::signal(SIGPIPE, SIG_IGN);
    folder = qgetenv("FAKE_CUA_DIR");
    record("pid", QByteArray::number(::getpid()) + '\n', O_TRUNC);
    if (!qgetenv("FAKE_CUA_IGNORE_TERM").isEmpty())
        std::signal(SIGTERM, onTerm);
    if (!qgetenv("FAKE_CUA_EXIT").isEmpty())
        return 0;

    std::string line;
    int c = 0;
    while ((c = std::getchar()) != EOF) {
        if (c != '\n') {
            line.push_back(char(c));
            continue;
        }
        const QByteArray bytes = QByteArray::fromStdString(line) + '\n';
        line.clear();
        record("input", bytes, O_APPEND);
        const QJsonObject message = QJsonDocument::fromJson(bytes).object();
        const QString method = message.value("method").toString();
        const QJsonValue id = message.value("id");
        const QJsonObject params = message.value("params").toObject();
        if (method == "initialize") {
            if (!qgetenv("FAKE_CUA_SILENT_INIT").isEmpty())
                continue;
            writeAll(STDOUT_FILENO, qgetenv("FAKE_CUA_BEFORE_INIT"));
            QJsonObject result{{"protocolVersion", QString::fromUtf8(env("FAKE_CUA_PROTOCOL", "2025-06-18"))},
                               {"capabilities", QJsonObject()}};
            const QByteArray version = env("FAKE_CUA_VERSION", "1.2.3");
            if (version != "-")
                result.insert("serverInfo", QJsonObject{{"name", "fake"}, {"version", QString::fromUtf8(version)}});
            answer(id, result);
        } else if (method == "tools/list") {
            answerToolsList(id, params);
        } else if (method == "tools/call" && params.value("name").toString() == "script") {
            runScript(id, params.value("arguments").toObject());
        } else if (method == "tools/call") {
            answer(id, QJsonObject{{"isError", false},
                                   {"content", QJsonArray{QJsonObject{{"type", "text"}, {"text", "called " + params.value("name").toString()}}}},
                                   {"structuredContent", QJsonObject{{"arguments", params.value("arguments")}}}});
        }
    }
    // Input ended: a stubborn driver stays until it is killed.
    if (!qgetenv("FAKE_CUA_IGNORE_TERM").isEmpty())
        for (;;)
            ::pause();
    return 0;
}
