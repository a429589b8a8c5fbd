#include "AgentHookCenter.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"
#include "CorvanePlatform/Files/AtomicFile.h"
#include "CorvanePlatform/Logging/Logging.h"

#include <QCoro/QCoroFuture>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QRandomGenerator>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>

#include <array>

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcAgentHooks, "AgentHooks")

namespace {

using State = AgentHookSession::State;

/// Lower wins the notch.
int priority(State state)
{
    switch (state) {
    case State::waiting:
        return 0;
    case State::running:
        return 1;
    case State::done:
        return 2;
    }
    return 2;
}

/// Seconds after its last post at which a session in `state` goes.
double lifetime(State state)
{
    return state == State::done ? 8 : 900;
}

QString freshToken()
{
    std::array<quint32, 6> words{}; // 24 bytes
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words.data()), 24).toHex());
}

/// `text` as one word for the shell, whatever it holds.
QString shellQuoted(const QString &text)
{
    return u'\'' + QString(text).replace(u"'"_s, u"'\\''"_s) + u'\'';
}

/// `text` escaped for a double-quoted string of JSON or TOML, which escape alike.
QString quotedStringBody(const QString &text)
{
    const QByteArray encoded = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(encoded.mid(2, encoded.size() - 4)); // without [" and "]
}

/// curl posting standard input (Claude Code) or its first argument (Codex) to `path` through
/// the server's socket `socketFile`, with the token's header read from `headerFile` so that no
/// command line shows the token; it gives up after 2 seconds and never fails the assistant.
QString curlCommand(const QString &socketFile, const QString &headerFile, const QString &data, const QString &path)
{
    return u"curl -s -m 2 --unix-socket "_s + shellQuoted(socketFile) + u" -X POST -H @"_s + shellQuoted(headerFile)
        + u" -H 'Content-Type: application/json' --data-binary "_s + data + u' ' + AgentHookCenter::endpoint()
        + path + u" >/dev/null 2>&1 || true"_s;
}

/// Whether an assistant's settings text still posts to the retired loopback port.
bool postsToRetiredPort(const QByteArray &settings)
{
    const QByteArray port = ':' + QByteArray::number(AgentHookServer::retiredPort);
    for (const QByteArray host : {QByteArrayLiteral("127.0.0.1"), QByteArrayLiteral("localhost"), QByteArrayLiteral("[::1]")})
        if (settings.contains(host + port))
            return true;
    return false;
}

const QString retiredSnippetText =
    u"Your coding assistants' hook settings still post to the old address 127.0.0.1:47821, where nothing "
    "listens any more. Copy the snippets below into ~/.claude/settings.json and ~/.codex/config.toml again."_s;

QCoro::Task<> writeToken(SecretBackend &backend, SecretCache &cache, QString token)
{
    const bool stored = co_await SecretSlots::agentHooks.write(std::move(token), backend, cache);
    if (!stored)
        qCWarning(lcAgentHooks) << "could not store the hook token in the keyring; it serves this run only";
}

} // namespace

AgentHookCenter::AgentHookCenter(SecretBackend &backend, SecretCache &cache, SleepClock &clock, Now now,
                                 QString headerFile, QStringList assistantSettings, QObject *parent)
    : QObject(parent)
    , m_secrets(backend)
    , m_cache(cache)
    , m_clock(clock)
    , m_now(std::move(now))
    , m_assistantSettings(std::move(assistantSettings))
    , m_headerFile(std::move(headerFile))
{
}

AgentHookCenter::~AgentHookCenter()
{
    m_liveness.end();
    if (m_pruning)
        m_pruning->cancel();
    m_server.reset();
}

bool AgentHookCenter::isEnabled() const
{
    return m_enabled;
}

void AgentHookCenter::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    const bool hadCompactStatus = hasCompactStatus();
    m_enabled = enabled;
    Q_EMIT enabledChanged();
    if (hasCompactStatus() != hadCompactStatus)
        Q_EMIT hasCompactStatusChanged();
    if (enabled)
        start();
    else
        stop();
}

QList<AgentHookSession> AgentHookCenter::sessions() const
{
    return m_sessions;
}

std::optional<AgentHookSession> AgentHookCenter::current() const
{
    if (m_sessions.isEmpty())
        return std::nullopt;
    const AgentHookSession *best = &m_sessions.front();
    for (const AgentHookSession &session : m_sessions) {
        const int mine = priority(session.state);
        const int theirs = priority(best->state);
        if (mine < theirs || (mine == theirs && session.updatedAt > best->updatedAt))
            best = &session;
    }
    return *best;
}

bool AgentHookCenter::hasCompactStatus() const
{
    return m_enabled && !m_sessions.isEmpty();
}

std::optional<QString> AgentHookCenter::serverError() const
{
    return m_serverError;
}

QString AgentHookCenter::token() const
{
    return m_token;
}

QString AgentHookCenter::endpoint()
{
    return u"http://localhost/hook"_s;
}

QString AgentHookCenter::socketFile() const
{
    return m_headerFile.isEmpty() ? QString() : QFileInfo(m_headerFile).absolutePath() + u"/hooks.socket"_s;
}

QStringList AgentHookCenter::defaultAssistantSettings()
{
    const QString home = QDir::homePath();
    const QString codexHome = qEnvironmentVariable("CODEX_HOME", home + u"/.codex"_s);
    return {home + u"/.claude/settings.json"_s, home + u"/.claude/settings.local.json"_s,
            codexHome + u"/config.toml"_s};
}

std::optional<QString> AgentHookCenter::retiredSnippetNotice() const
{
    return m_retiredSnippetNotice;
}

void AgentHookCenter::dismissRetiredSnippetNotice()
{
    if (!m_retiredSnippetNotice)
        return;
    AtomicFile::Options options;
    options.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!AtomicFile::write(retiredNoticeMarker(), QByteArray(), options))
        qCWarning(lcAgentHooks) << "could not note that the old-address notice was read; it may be told again";
    m_retiredSnippetNotice.reset();
    Q_EMIT retiredSnippetNoticeChanged();
}

QString AgentHookCenter::retiredNoticeMarker() const
{
    return QFileInfo(m_headerFile).absolutePath() + u"/old-address-notice-read"_s;
}

QCoro::Task<> AgentHookCenter::lookForRetiredSnippets()
{
    if (m_headerFile.isEmpty() || m_retiredSnippetNotice)
        co_return;
    const LivenessToken alive = m_liveness.token();
    const QString marker = retiredNoticeMarker();
    const QStringList files = m_assistantSettings;
    const bool found = co_await m_files.run([files, marker] {
        if (QFileInfo::exists(marker))
            return false;
        for (const QString &path : files) {
            QFile file(path);
            // Settings files are small; a huge one is not ours to read.
            if (file.open(QIODevice::ReadOnly) && postsToRetiredPort(file.read(4 << 20)))
                return true;
        }
        return false;
    });
    if (!alive || !found || m_retiredSnippetNotice)
        co_return;
    m_retiredSnippetNotice = retiredSnippetText;
    qCInfo(lcAgentHooks) << "an assistant's settings still post to the retired loopback port";
    Q_EMIT retiredSnippetNoticeChanged();
}

QString AgentHookCenter::defaultHeaderFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u"/com.corvane.native/agent-hooks/authorization"_s;
}

QString AgentHookCenter::headerFile() const
{
    return m_headerFile;
}

std::optional<QString> AgentHookCenter::headerFileError() const
{
    return m_headerFileError;
}

QString AgentHookCenter::claudeHooksJSON() const
{
    const QString entry = uR"([{ "hooks": [{ "type": "command", "command": ")"_s
        + quotedStringBody(curlCommand(socketFile(), m_headerFile, u"@-"_s, u"/claude"_s)) + uR"(" }] }])"_s;
    const QStringList events{u"UserPromptSubmit"_s, u"PreToolUse"_s, u"Notification"_s, u"Stop"_s,
                             u"SessionEnd"_s};
    QStringList lines{u"{"_s, uR"(  "hooks": {)"_s};
    for (const QString &event : events)
        lines.append(u"    \""_s + event + u"\": "_s + entry + (event == events.back() ? u""_s : u","_s));
    lines.append(u"  }"_s);
    lines.append(u"}"_s);
    return lines.join(u'\n');
}

QString AgentHookCenter::codexNotifyTOML() const
{
    return uR"(notify = ["sh", "-c", ")"_s + quotedStringBody(curlCommand(socketFile(), m_headerFile, uR"("$1")"_s, u"/codex"_s))
        + uR"(", "corvane"])"_s;
}

void AgentHookCenter::dismiss()
{
    setSessions({}, true);
}

void AgentHookCenter::regenerateToken()
{
    storeFreshToken();
    if (m_enabled) {
        stop();
        start();
    }
}

void AgentHookCenter::apply(const AgentHookEvent::Update &update)
{
    if (const auto *end = std::get_if<AgentHookEvent::End>(&update)) {
        QList<AgentHookSession> kept = m_sessions;
        kept.removeIf([&](const AgentHookSession &session) { return session.id == end->id; });
        setSessions(std::move(kept), true);
        schedulePrune();
        return;
    }
    const AgentHookSession &session = std::get<AgentHookEvent::Upsert>(update).session;
    QList<AgentHookSession> next = m_sessions;
    const auto found = std::find_if(next.begin(), next.end(),
                                    [&](const AgentHookSession &known) { return known.id == session.id; });
    if (found == next.end()) {
        next.append(session);
    } else {
        if (*found == session)
            return;
        *found = session;
    }
    setSessions(std::move(next), true);
    schedulePrune();
}

QString AgentHookCenter::listeningSocket() const
{
    return m_server ? m_server->listeningSocket() : QString();
}

QString AgentHookCenter::qmlRetiredSnippetNotice() const
{
    return m_retiredSnippetNotice.value_or(QString());
}

AgentHookSession AgentHookCenter::qmlCurrent() const
{
    return current().value_or(AgentHookSession());
}

bool AgentHookCenter::qmlHasCurrent() const
{
    return current().has_value();
}

QString AgentHookCenter::qmlServerError() const
{
    return m_serverError.value_or(QString());
}

void AgentHookCenter::start()
{
    const quint64 generation = ++m_generation;
    static_cast<void>(lookForRetiredSnippets());
    if (!m_token.isEmpty()) {
        writeHeaderFile(); // again, should it have gone since the token was made
        createServer();
        return;
    }
    // The keyring may ask the user to unlock it: read without waiting, then start.
    static_cast<void>(startWithStoredToken(generation));
}

QCoro::Task<> AgentHookCenter::startWithStoredToken(quint64 generation)
{
    const LivenessToken alive = m_liveness.token();
    const std::optional<QString> stored = co_await SecretSlots::agentHooks.read(m_secrets, m_cache);
    if (!alive || generation != m_generation)
        co_return;
    if (stored && !stored->isEmpty()) {
        setToken(*stored);
    } else if (SecretSlots::agentHooks.cached(m_cache).state == CachedSecret::State::absent) {
        storeFreshToken();
    } else {
        // The keyring could not be read (locked, refused, absent): the stored token may still
        // be there, so this run gets its own and the stored one is kept for the next start.
        qCInfo(lcAgentHooks) << "the keyring could not be read; the hook token serves this run only";
        setToken(freshToken());
    }
    createServer();
}

void AgentHookCenter::createServer()
{
    setServerError(std::nullopt);
    m_server = std::make_unique<AgentHookServer>(m_token, m_clock, socketFile());
    connect(m_server.get(), &AgentHookServer::stateChanged, this, &AgentHookCenter::setServerError);
    connect(m_server.get(), &AgentHookServer::eventReceived, this, [this](const QString &source, const QByteArray &body) {
        const std::optional<AgentHookEvent::Update> update = AgentHookEvent::parse(source, body, m_now());
        if (update && m_enabled)
            apply(*update);
    });
    m_server->start();
}

void AgentHookCenter::stop()
{
    ++m_generation;
    if (m_server) {
        m_server->stop();
        m_server.reset();
    }
    if (m_pruning) {
        m_pruning->cancel();
        m_pruning.reset();
    }
    setSessions({}, true);
}

void AgentHookCenter::storeFreshToken()
{
    setToken(freshToken());
    static_cast<void>(writeToken(m_secrets, m_cache, m_token));
}

void AgentHookCenter::setToken(const QString &token)
{
    if (m_token == token)
        return;
    m_token = token;
    writeHeaderFile();
    Q_EMIT tokenChanged();
}

void AgentHookCenter::writeHeaderFile()
{
    if (m_headerFile.isEmpty())
        return; // a centre that never serves hooks (the placeholder of the model's tests)
    // The folder and the file are the user's alone: the header is the token.
    const QFileInfo file(m_headerFile);
    QString failure;
    if (!QDir().mkpath(file.absolutePath())
        || !QFile::setPermissions(file.absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           | QFileDevice::ExeOwner)) {
        failure = u"The folder "_s + file.absolutePath() + u" could not be made private."_s;
    } else {
        AtomicFile::Options options;
        options.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const AtomicFile::Result written =
            AtomicFile::write(m_headerFile, "Authorization: Bearer " + m_token.toLatin1() + "\n", options);
        if (!written)
            failure = u"The hook token could not be written to "_s + m_headerFile + u": "_s + written.error;
    }
    const std::optional<QString> error = failure.isEmpty() ? std::nullopt : std::optional(failure);
    if (error)
        qCWarning(lcAgentHooks).noquote() << *error;
    if (error == m_headerFileError)
        return;
    m_headerFileError = error;
    Q_EMIT headerFileErrorChanged();
}

void AgentHookCenter::setServerError(const std::optional<QString> &error)
{
    if (m_serverError == error)
        return;
    m_serverError = error;
    if (error)
        qCWarning(lcAgentHooks).noquote() << *error;
    Q_EMIT serverErrorChanged();
}

void AgentHookCenter::setSessions(QList<AgentHookSession> sessions, bool always)
{
    if (!always && sessions == m_sessions)
        return;
    const bool hadCompactStatus = hasCompactStatus();
    m_sessions = std::move(sessions);
    Q_EMIT sessionsChanged();
    if (hasCompactStatus() != hadCompactStatus)
        Q_EMIT hasCompactStatusChanged();
}

void AgentHookCenter::schedulePrune()
{
    if (m_pruning || m_sessions.isEmpty())
        return;
    m_pruning = CancellationToken();
    static_cast<void>(pruneLoop(*m_pruning));
}

QCoro::Task<> AgentHookCenter::pruneLoop(CancellationToken cancel)
{
    const LivenessToken alive = m_liveness.token();
    SleepClock &clock = m_clock;
    while (!cancel.isCancelled()) {
        co_await Async::sleep(2, cancel, clock);
        if (!alive || cancel.isCancelled())
            co_return;
        pruneOnce();
        if (m_sessions.isEmpty()) {
            m_pruning.reset();
            co_return;
        }
    }
}

void AgentHookCenter::pruneOnce()
{
    const QDateTime now = m_now();
    QList<AgentHookSession> kept = m_sessions;
    kept.removeIf([&](const AgentHookSession &session) {
        return double(session.updatedAt.msecsTo(now)) / 1000.0 >= lifetime(session.state);
    });
    setSessions(std::move(kept), false);
}

#include "moc_AgentHookCenter.cpp"
