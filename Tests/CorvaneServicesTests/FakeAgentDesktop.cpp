// A stand-in for the desktop driver as the agent's task uses it: one window of a notes app to
// read and act on, permissions granted unless told otherwise. Every tool call it receives is
// appended as one JSON line {"name", "arguments"} to $FAKE_AGENT_DIR/calls.
//
// Environment:
//   FAKE_AGENT_DIR          where the calls are recorded
//   FAKE_AGENT_VERSION      server version; "-" gives no serverInfo (default 0.9.1)
//   FAKE_AGENT_DENY         permissions are reported missing
//   FAKE_AGENT_FAIL_ACTION  every desktop-changing call answers with "isError": true
//   FAKE_AGENT_APP          the window's app name (its class; default Notes)
//   FAKE_AGENT_TITLE        the window's title (default Draft)
#include <QtCore/QByteArray>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// A write to a pipe may take only part of the bytes: if 10 of 30 go out, data moves on by 10 and
// 20 remain. An error ends the loop silently.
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

// Without the folder variable nothing is recorded. Opening for append on each call keeps earlier
// lines, also those of a previous process using the same folder.
void record(const QByteArray &line)
{
    const QByteArray folder = qgetenv("FAKE_AGENT_DIR");
    if (folder.isEmpty())
        return;
    const int fd = ::open((folder + "/calls").constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    writeAll(fd, line + '\n');
    ::close(fd);
}

void answer(const QJsonValue &id, const QJsonObject &result)
{
    // The id is passed back as the JSON value it came as, number or string, so the client can
    // match it. Compact output has no line breaks inside, which keeps one message to one line.
    const QJsonObject message{{"jsonrpc", "2.0"}, {"id", id}, {"result", result}};
    writeAll(STDOUT_FILENO, QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
}

QJsonObject schema(const QStringList &names)
{
    QJsonObject properties;
    // The comparisons are joined before the ?: applies, so these four names are declared as string
    // and the others as number. No property is marked required.
    for (const QString &name : names)
        properties.insert(name, QJsonObject{{"type", name == "text" || name == "element_token" || name == "snapshot_id"
                                                        || name == "bundle_id" ? "string" : "number"}});
    return QJsonObject{{"type", "object"}, {"properties", properties}};
}

QJsonArray tools()
{
    const QStringList window{"pid", "window_id"};
    // Extends the window's arguments with the ways to name an element: by index, by token, and the
    // snapshot it came from.
    const QStringList element{"pid", "window_id", "element_index", "element_token", "snapshot_id"};
    return QJsonArray{
        QJsonObject{{"name", "list_apps"}, {"description", "Lists apps"}, {"inputSchema", schema({})}},
        QJsonObject{{"name", "list_windows"}, {"description", "Lists windows"}, {"inputSchema", schema({})}},
        QJsonObject{{"name", "get_window_state"}, {"description", "Reads a window"},
                    {"inputSchema", schema(window + QStringList{"max_dimension", "max_elements"})}},
        QJsonObject{{"name", "check_permissions"}, {"description", "Permissions"}, {"inputSchema", schema({"prompt"})}},
        QJsonObject{{"name", "click"}, {"description", "Clicks"}, {"inputSchema", schema(element)}},
        QJsonObject{{"name", "type_text"}, {"description", "Types"}, {"inputSchema", schema(element + QStringList{"text"})}},
        QJsonObject{{"name", "press_key"}, {"description", "Presses a key"}, {"inputSchema", schema(window + QStringList{"key"})}},
        QJsonObject{{"name", "hotkey"}, {"description", "Presses keys together"}, {"inputSchema", schema(window + QStringList{"keys"})}},
        QJsonObject{{"name", "launch_app"}, {"description", "Launches"}, {"inputSchema", schema({"bundle_id"})}},
        QJsonObject{{"name", "run_shell"}, {"description", "Runs a command"}, {"inputSchema", schema({"command"})}},
    };
}

QJsonObject text(const QString &line)
{
    return QJsonObject{{"type", "text"}, {"text", line}};
}

// The order of the checks matters: permission, window and listing calls return before the failure
// switch is looked at, so it only affects what is left. Names are not checked against tools(), so
// an unlisted one is answered like an action.
QJsonObject callResult(const QString &name)
{
    if (name == "check_permissions") {
        // Any non-empty value denies, even "0". Only accessibility turns false; screen recording
        // stays granted.
        const bool granted = qgetenv("FAKE_AGENT_DENY").isEmpty();
        return QJsonObject{{"content", QJsonArray{text("permissions")}},
                           {"structuredContent", QJsonObject{{"accessibility", granted}, {"screen_recording", true}}}};
    }
    if (name == "get_window_state") {
        const QJsonArray elements{QJsonObject{{"element_index", 0}, {"element_token", "tok-0"}, {"role", "button"}}};
        // The text part is fixed, while app name and title below follow the environment. A test
        // that changes them sees the change in structuredContent only.
        return QJsonObject{{"content", QJsonArray{text("Notes: Draft"), QJsonObject{{"type", "image"}, {"mimeType", "image/png"}, {"data", "iVBORw0KGgo="}}}},
                           {"structuredContent", QJsonObject{{"app_name", qEnvironmentVariable("FAKE_AGENT_APP", "Notes")},
                                                             {"window_title", qEnvironmentVariable("FAKE_AGENT_TITLE", "Draft")},
                                                             {"elements", elements}, {"snapshot_id", "snap-1"}}}};
    }
    if (name == "list_apps" || name == "list_windows")
        return QJsonObject{{"content", QJsonArray{text(name)}}, {"structuredContent", QJsonObject{{"items", QJsonArray()}}}};
    // The failure is a normal JSON-RPC result carrying isError, not a protocol error, so the
    // client gets it as the tool's outcome.
    if (!qgetenv("FAKE_AGENT_FAIL_ACTION").isEmpty())
        return QJsonObject{{"isError", true}, {"content", QJsonArray{text("could not " + name)}}};
    return QJsonObject{{"content", QJsonArray{text("did " + name)}}};
}

} // namespace

int main(int, char **)
{
    // Writing to a client that has closed its end would otherwise kill the process; now write
    // fails and writeAll returns.
    std::signal(SIGPIPE, SIG_IGN);
    std::string line;
    // An int, not a char, so that EOF stays distinct from the byte 0xff.
    int c = 0;
    while ((c = std::getchar()) != EOF) {
        if (c != '\n') {
            line.push_back(char(c));
            continue;
        }
        // A line that is not a JSON object gives an empty object, whose empty method matches no
        // branch below and gets no answer. Notifications fall through the same way.
        const QJsonObject message = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        line.clear();
        const QString method = message.value("method").toString();
        const QJsonValue id = message.value("id");
        const QJsonObject params = message.value("params").toObject();
        if (method == "initialize") {
            QJsonObject result{{"protocolVersion", "2025-06-18"}, {"capabilities", QJsonObject()}};
            const QByteArray version = qEnvironmentVariable("FAKE_AGENT_VERSION", "0.9.1").toUtf8();
            // "-" leaves serverInfo out altogether, which differs from an empty version.
            if (version != "-")
                result.insert("serverInfo", QJsonObject{{"name", "fake-agent-desktop"}, {"version", QString::fromUtf8(version)}});
            answer(id, result);
        } else if (method == "tools/list") {
            answer(id, QJsonObject{{"tools", tools()}});
        } else if (method == "tools/call") {
            const QString name = params.value("name").toString();
            // Recorded before the answer goes out, so a client that has the answer can already
            // find the call in the file.
            record(QJsonDocument(QJsonObject{{"name", name}, {"arguments", params.value("arguments")}}).toJson(QJsonDocument::Compact));
            answer(id, callResult(name));
        }
    }
    // Reached when standard input closes; an unfinished last line is dropped.
    return 0;
}
