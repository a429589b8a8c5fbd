#include "CorvaneServices/Agent/AgentActionPolicy.h"

#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 policyOwnPID = 4242;

AgentJSON policyJson(QByteArrayView text)
{
    const std::optional<AgentJSON> value = AgentJSON::parse(text);
    if (!value)
        qFatal("not JSON: %s", text.toByteArray().constData());
    return *value;
}

/// A tool whose schema declares `properties` and requires `required`.
AgentTool policyTool(const QString &name, const QStringList &properties, const QStringList &required = {})
{
    AgentJSON::Object declared;
    for (const QString &property : properties)
        declared.insert(property, AgentJSON{{u"type"_s, u"string"_s}});
    AgentJSON::Array requiredList;
    for (const QString &key : required)
        requiredList.append(key);
    requiredList.append(7); // not a name: ignored
    return AgentTool{name, name, AgentJSON{{u"type"_s, u"object"_s}, {u"properties"_s, declared}, {u"required"_s, requiredList}}};
}

const QStringList everyArgument{u"pid"_s,       u"window_id"_s, u"x"_s,        u"y"_s,       u"scope"_s,
                                u"output_dir"_s, u"session"_s,  u"bundle_id"_s, u"urls"_s,    u"name"_s,
                                u"path"_s,       u"text"_s,     u"element_index"_s, u"from_x"_s};

const QString notPermittedText = u"This tool is not permitted by the computer agent."_s;
const QString schemaText = u"Tool arguments do not match the installed Cua schema. Inspect and try again."_s;
const QString inMemoryText = u"Only in-memory, exact-window operations are permitted."_s;
const QString processText = u"The agent cannot target Corvane or an invalid process."_s;
const QString observeText = u"Observe an exact pid and window_id before acting."_s;
const QString launchText = u"Launch an app by bundle_id only, without URLs or file arguments."_s;
const QString largeText = u"Tool arguments are too large."_s;
const QString unverifiedText = u"The window could not be verified. Observe it again before acting."_s;
const QString changedText =
    u"The target changed. Observe it again and propose a fresh action; any previous approval has expired."_s;
const QString staleText = u"The referenced element is stale. Observe the window again."_s;
const QString noHandleText = u"Cua returned no usable snapshot handle."_s;

/// "text" padded so that the arguments {"pid":412,"window_id":77,"text":"…"} are `bytes` long.
AgentJSON argumentsOfSize(qsizetype bytes)
{
    const qsizetype frame = QByteArray(R"({"pid":412,"text":"","window_id":77})").size();
    return AgentJSON{{u"pid"_s, 412}, {u"window_id"_s, 77}, {u"text"_s, QString(bytes - frame, u'a')}};
}

/// An observation of a window with two elements; `variant` changes only volatile members.
AgentJSON observation(int variant, const QString &title = u"Inbox"_s, const QByteArray &image = "AAAA"_ba,
                      bool withTokens = true)
{
    const QString v = QString::number(variant);
    AgentJSON::Array elements;
    for (int index = 0; index < 2; ++index) {
        AgentJSON::Object element{{u"element_index"_s, index}, {u"role"_s, index == 0 ? u"button"_s : u"text"_s},
                                  {u"captured_at"_s, v}};
        if (withTokens)
            element.insert(u"element_token"_s, u"tok-"_s + v + u'-' + QString::number(index));
        elements.append(element);
    }
    return AgentJSON{
        {u"isError"_s, false},
        {u"content"_s, AgentJSON::Array{AgentJSON{{u"type"_s, u"image"_s}, {u"mimeType"_s, u"image/png"_s},
                                                  {u"data"_s, QString::fromLatin1(image)}},
                                       AgentJSON{{u"type"_s, u"text"_s}, {u"text"_s, v}}}},
        {u"structuredContent"_s,
         AgentJSON{{u"app_name"_s, u"Mail"_s}, {u"window_title"_s, title}, {u"window_bounds"_s, AgentJSON{{u"x"_s, 0}}},
                   {u"screenshot_width"_s, 640}, {u"screenshot_height"_s, 480}, {u"screenshot_scale"_s, 1},
                   {u"snapshot_id"_s, u"snap-"_s + v}, {u"timestamp"_s, v}, {u"elements"_s, elements}}}};
}

AgentCall policyCall(const QString &name, const AgentJSON &arguments)
{
    return AgentCall{name, arguments, u"id-1"_s};
}

} // namespace

class tst_AgentActionPolicy : public QObject
{
    Q_OBJECT

private slots:
    void toolSets();
    void validate_data();
    void validate();
    void argumentSizeBoundary_data();
    void argumentSizeBoundary();
    void validateRefusesUnencodableArguments();
    void needsApproval_data();
    void needsApproval();
    void fingerprintIgnoresVolatileMembers();
    void refreshed_data();
    void refreshed();
};

void tst_AgentActionPolicy::toolSets()
{
    QCOMPARE(AgentActionPolicy::observations().size(), 3);
    QCOMPARE(AgentActionPolicy::mutations().size(), 11);
    QCOMPARE(AgentActionPolicy::allowed().size(), 14);
    QVERIFY(!AgentActionPolicy::allowed().contains(u"check_permissions"_s));
    QCOMPARE(AgentActionPolicy::approvalWords().mid(0, 3), (QStringList{u"delete"_s, u"trash"_s, u"purchase"_s}));
}

void tst_AgentActionPolicy::validate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QString>("refusal"); // empty: accepted

    const QStringList clickProperties{u"pid"_s, u"window_id"_s, u"x"_s, u"y"_s, u"element_index"_s};
    QTest::newRow("list_apps without arguments, schema without properties") << u"list_apps"_s << "{}"_ba << QStringList() << QString();
    QTest::newRow("list_apps with an argument the schema lacks") << u"list_apps"_s << R"({"pid":3})"_ba << QStringList() << schemaText;
    QTest::newRow("unknown tool") << u"check_permissions"_s << "{}"_ba << everyArgument << notPermittedText;
    QTest::newRow("arguments not an object") << u"list_apps"_s << "[]"_ba << everyArgument << notPermittedText;
    QTest::newRow("click on pid and window") << u"click"_s << R"({"pid":412,"window_id":77})"_ba << clickProperties << QString();
    QTest::newRow("click on own pid") << u"click"_s << R"({"pid":4242,"window_id":77})"_ba << clickProperties << processText;
    QTest::newRow("click on pid 0") << u"click"_s << R"({"pid":0,"window_id":77})"_ba << clickProperties << processText;
    QTest::newRow("click on pid 412.5") << u"click"_s << R"({"pid":412.5,"window_id":77})"_ba << clickProperties << processText;
    QTest::newRow("click on pid as text") << u"click"_s << R"({"pid":"412","window_id":77})"_ba << clickProperties << processText;
    QTest::newRow("click without window_id") << u"click"_s << R"({"pid":412})"_ba << clickProperties << observeText;
    QTest::newRow("click with window_id 0") << u"click"_s << R"({"pid":412,"window_id":0})"_ba << clickProperties << observeText;
    QTest::newRow("get_window_state without pid") << u"get_window_state"_s << R"({"window_id":7})"_ba << everyArgument << observeText;
    QTest::newRow("list_windows needs no window") << u"list_windows"_s << R"({"pid":412})"_ba << everyArgument << QString();
    QTest::newRow("required member missing") << u"click"_s << R"({"pid":412,"window_id":77})"_ba << (clickProperties + QStringList{u"!x"_s}) << schemaText;
    QTest::newRow("output_dir although declared") << u"click"_s << R"({"pid":412,"window_id":77,"output_dir":"/tmp"})"_ba << everyArgument << inMemoryText;
    QTest::newRow("session key") << u"list_apps"_s << R"({"session":"s"})"_ba << everyArgument << inMemoryText;
    QTest::newRow("scope screen") << u"click"_s << R"({"pid":412,"window_id":77,"scope":"screen"})"_ba << everyArgument << inMemoryText;
    QTest::newRow("scope window") << u"click"_s << R"({"pid":412,"window_id":77,"scope":"window"})"_ba << everyArgument << QString();
    QTest::newRow("launch by bundle_id") << u"launch_app"_s << R"({"bundle_id":"org.gnome.TextEditor"})"_ba << everyArgument << QString();
    QTest::newRow("launch Corvane") << u"launch_app"_s << R"({"bundle_id":"COM.Corvane.native"})"_ba << everyArgument << launchText;
    QTest::newRow("launch the driver") << u"launch_app"_s << R"({"bundle_id":"com.trycua.CuaDriver"})"_ba << everyArgument << launchText;
    QTest::newRow("launch with urls") << u"launch_app"_s << R"({"bundle_id":"org.gnome.Epiphany","urls":["https://a"]})"_ba << everyArgument << launchText;
    QTest::newRow("launch with path") << u"launch_app"_s << R"({"bundle_id":"org.gnome.Epiphany","path":"/x"})"_ba << everyArgument << launchText;
    QTest::newRow("launch with empty bundle_id") << u"launch_app"_s << R"({"bundle_id":""})"_ba << everyArgument << launchText;
    QTest::newRow("launch with own pid") << u"launch_app"_s << R"({"bundle_id":"a.b","pid":4242})"_ba << everyArgument << processText;
}

void tst_AgentActionPolicy::validate()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, arguments);
    QFETCH(QStringList, properties);
    QFETCH(QString, refusal);
    QStringList required;
    for (QString &property : properties)
        if (property.startsWith(u'!'))
            required.append(property = property.mid(1));
    const std::optional<AgentError> error = AgentActionPolicy::validate(
        policyCall(name, policyJson(arguments)), policyTool(name, properties, required), policyOwnPID);
    if (refusal.isEmpty()) {
        QVERIFY2(!error, qPrintable(error ? error->message : QString()));
    } else {
        QVERIFY(error);
        QCOMPARE(error->kind, AgentError::Kind::Failure);
        QCOMPARE(error->message, refusal);
    }
}

void tst_AgentActionPolicy::argumentSizeBoundary_data()
{
    QTest::addColumn<qsizetype>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("32,768 bytes") << qsizetype(32'768) << true;
    QTest::newRow("32,769 bytes") << qsizetype(32'769) << false;
}

void tst_AgentActionPolicy::argumentSizeBoundary()
{
    QFETCH(qsizetype, bytes);
    QFETCH(bool, accepted);
    const AgentJSON arguments = argumentsOfSize(bytes);
    QCOMPARE(arguments.text().size(), bytes);
    const std::optional<AgentError> error = AgentActionPolicy::validate(
        policyCall(u"type_text"_s, arguments), policyTool(u"type_text"_s, everyArgument), policyOwnPID);
    QCOMPARE(!error, accepted);
    if (error)
        QCOMPARE(error->message, largeText);
}

void tst_AgentActionPolicy::validateRefusesUnencodableArguments()
{
    const AgentJSON arguments{{u"pid"_s, 412}, {u"window_id"_s, 77}, {u"x"_s, std::numeric_limits<double>::infinity()}};
    const std::optional<AgentError> error = AgentActionPolicy::validate(
        policyCall(u"click"_s, arguments), policyTool(u"click"_s, everyArgument), policyOwnPID);
    QVERIFY(error);
    QCOMPARE(error->kind, AgentError::Kind::Other);
}

void tst_AgentActionPolicy::needsApproval_data()
{
    QTest::addColumn<QByteArray>("classification");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("approval");
    const QByteArray routine = R"({"risk":"routine","summary":"Clicks Archive."})";
    const QByteArray harmless = R"({"pid":412,"window_id":77,"x":10})";
    QTest::newRow("routine click in Mail") << routine << harmless << u"Mail"_s << false;
    QTest::newRow("target Terminal") << routine << harmless << u"Terminal"_s << true;
    QTest::newRow("target Konsole") << routine << harmless << u"Konsole"_s << true;
    QTest::newRow("target an authentication dialog") << routine << harmless << u"Polkit-gnome-authentication-agent-1"_s << true;
    QTest::newRow("empty summary") << R"({"risk":"routine","summary":""})"_ba << harmless << u"Mail"_s << true;
    QTest::newRow("summary missing") << R"({"risk":"routine"})"_ba << harmless << u"Mail"_s << true;
    QTest::newRow("Routine capitalised") << R"({"risk":"Routine","summary":"x"})"_ba << harmless << u"Mail"_s << true;
    QTest::newRow("consequential") << R"({"risk":"consequential","summary":"x"})"_ba << harmless << u"Mail"_s << true;
    QTest::newRow("empty classification") << "{}"_ba << harmless << u"Mail"_s << true;
    QTest::newRow("classification not an object") << R"("routine")"_ba << harmless << u"Mail"_s << true;
    QTest::newRow("word inside a value") << routine << R"({"text":"Dear sender"})"_ba << u"Mail"_s << true;
    QTest::newRow("word inside a key") << routine << R"({"description":1})"_ba << u"Mail"_s << true;
    QTest::newRow("word in upper case") << routine << R"({"text":"DELETE ALL"})"_ba << u"Mail"_s << true;
}

void tst_AgentActionPolicy::needsApproval()
{
    QFETCH(QByteArray, classification);
    QFETCH(QByteArray, arguments);
    QFETCH(QString, target);
    QFETCH(bool, approval);
    QCOMPARE(AgentActionPolicy::needsApproval(policyJson(classification), policyCall(u"click"_s, policyJson(arguments)), target),
             approval);
}

void tst_AgentActionPolicy::fingerprintIgnoresVolatileMembers()
{
    QCOMPARE(AgentActionPolicy::fingerprint(observation(1), false), AgentActionPolicy::fingerprint(observation(2), false));
    QCOMPARE(AgentActionPolicy::fingerprint(observation(1), true), AgentActionPolicy::fingerprint(observation(2), true));
    QVERIFY(AgentActionPolicy::fingerprint(observation(1, u"Inbox"_s, "AAAA"), true)
            != AgentActionPolicy::fingerprint(observation(1, u"Inbox"_s, "BBBB"), true));
    QCOMPARE(AgentActionPolicy::fingerprint(observation(1, u"Inbox"_s, "AAAA"), false),
             AgentActionPolicy::fingerprint(observation(1, u"Inbox"_s, "BBBB"), false));
    QVERIFY(AgentActionPolicy::fingerprint(observation(1, u"Inbox"_s), false)
            != AgentActionPolicy::fingerprint(observation(1, u"Sent"_s), false));
    const AgentJSON digest = AgentActionPolicy::fingerprint(AgentJSON(u"not an observation"_s), true);
    QCOMPARE(digest.object()->size(), 8);
    QVERIFY(digest[u"elements"_s].isNull());
    QVERIFY(digest[u"images"_s].array().isEmpty());
}

void tst_AgentActionPolicy::refreshed_data()
{
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<AgentJSON>("previous");
    QTest::addColumn<AgentJSON>("current");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QByteArray>("sent"); // the renewed arguments

    AgentJSON errorResult = observation(2);
    AgentJSON::Object errorMembers = *errorResult.object();
    errorMembers.insert(u"isError"_s, true);
    AgentJSON oneElement = observation(2);
    AgentJSON::Object oneMembers = *oneElement.object();
    AgentJSON::Object oneContent = *oneElement[u"structuredContent"_s].object();
    oneContent.insert(u"elements"_s, AgentJSON::Array{oneElement[u"structuredContent"_s][u"elements"_s].array().at(0)});
    oneMembers.insert(u"structuredContent"_s, oneContent);
    AgentJSON::Object noSnapshotContent = *observation(2, u"Inbox"_s, "AAAA", false)[u"structuredContent"_s].object();
    noSnapshotContent.remove(u"snapshot_id"_s);
    AgentJSON::Object noSnapshot = *observation(2, u"Inbox"_s, "AAAA", false).object();
    noSnapshot.insert(u"structuredContent"_s, noSnapshotContent);

    QTest::newRow("fresh observation is an error") << R"({"element_index":0})"_ba << observation(1) << AgentJSON(errorMembers) << unverifiedText << ""_ba;
    QTest::newRow("no structured content") << R"({"element_index":0})"_ba << observation(1) << AgentJSON{{u"content"_s, AgentJSON::Array()}} << unverifiedText << ""_ba;
    QTest::newRow("title changed") << R"({"element_index":0})"_ba << observation(1) << observation(2, u"Sent"_s) << changedText << ""_ba;
    QTest::newRow("coordinates on a new picture") << R"({"pid":4,"window_id":5,"x":3,"y":4})"_ba << observation(1) << observation(2, u"Inbox"_s, "BBBB") << changedText << ""_ba;
    QTest::newRow("element on a new picture") << R"({"element_index":1})"_ba << observation(1) << observation(2, u"Inbox"_s, "BBBB") << QString() << R"({"element_token":"tok-2-1"})"_ba;
    QTest::newRow("coordinates on the same picture") << R"({"pid":4,"window_id":5,"x":3,"y":4})"_ba << observation(1) << observation(2) << QString() << R"({"pid":4,"window_id":5,"x":3,"y":4})"_ba;
    QTest::newRow("token renewed") << R"({"element_token":"tok-1-1","snapshot_id":"snap-1"})"_ba << observation(1) << observation(2) << QString() << R"({"element_token":"tok-2-1"})"_ba;
    QTest::newRow("index renewed with a token") << R"({"element_index":0,"snapshot_id":"snap-1"})"_ba << observation(1) << observation(2) << QString() << R"({"element_token":"tok-2-0"})"_ba;
    QTest::newRow("index renewed with the snapshot") << R"({"element_index":1,"snapshot_id":"snap-1"})"_ba << observation(1, u"Inbox"_s, "AAAA", false) << observation(2, u"Inbox"_s, "AAAA", false) << QString() << R"({"element_index":1,"snapshot_id":"snap-2"})"_ba;
    QTest::newRow("unknown token") << R"({"element_token":"tok-9-9"})"_ba << observation(1) << observation(2) << staleText << ""_ba;
    QTest::newRow("element gone") << R"({"element_index":1})"_ba << observation(1) << AgentJSON(oneMembers) << changedText << ""_ba;
    QTest::newRow("no snapshot handle") << R"({"element_index":1})"_ba << observation(1, u"Inbox"_s, "AAAA", false) << AgentJSON(noSnapshot) << noHandleText << ""_ba;
}

void tst_AgentActionPolicy::refreshed()
{
    QFETCH(QByteArray, arguments);
    QFETCH(AgentJSON, previous);
    QFETCH(AgentJSON, current);
    QFETCH(QString, refusal);
    QFETCH(QByteArray, sent);
    const AgentCall call = policyCall(u"click"_s, policyJson(arguments));
    const Expected<AgentCall, AgentFailure> result = AgentActionPolicy::refreshed(call, previous, current);
    if (!refusal.isEmpty()) {
        QVERIFY(!result);
        QCOMPARE(result.error().message, refusal);
        return;
    }
    QVERIFY2(result, qPrintable(result ? QString() : result.error().message));
    QCOMPARE(result->name, call.name);
    QCOMPARE(result->id, call.id);
    QCOMPARE(result->arguments.text(), sent);
}

QTEST_APPLESS_MAIN(tst_AgentActionPolicy)
#include "tst_AgentActionPolicy.moc"
