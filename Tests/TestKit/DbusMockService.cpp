#include "DbusMockService.h"

#include "ScaledWaits.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLoggingCategory>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusVariant>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcMock, "com.corvane.native.TestKit.DbusMockService")

// Debian's interpreter: the one on PATH may be another installation without dbusmock.
const QString python = u"/usr/bin/python3"_s;
const QString mockInterface = u"org.freedesktop.DBus.Mock"_s;
constexpr int callTimeoutMs = 5'000;
constexpr int stopGraceMs = 1'000;
constexpr qsizetype maxErrorOutput = 64 * 1024;

/// Prints a template's bus name and main object path, one per line.
const QString describeTemplate = u"import sys, dbusmock.mockobject\n"
                                 "module = dbusmock.mockobject.load_module(sys.argv[1])\n"
                                 "print(module.BUS_NAME)\n"
                                 "print(module.MAIN_OBJ)\n"_s;

QProcessEnvironment childEnvironment()
{
    // Settings of another Python installation would break Debian's interpreter.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"PYTHONHOME"_s);
    environment.remove(u"PYTHONPATH"_s);
    return environment;
}

} // namespace

DbusMockService::DbusMockService(QObject *parent)
    : QObject(parent)
{
    qDBusRegisterMetaType<DbusMockMethod>();
    qDBusRegisterMetaType<QList<DbusMockMethod>>();

    m_process.setProgram(python);
    m_process.setProcessEnvironment(childEnvironment());
    // The mock logs every call on standard output; nobody reads it, so it must not fill a pipe.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] {
        if (m_process.isOpen())
        m_errorOutput += m_process.readAllStandardError();
        if (m_errorOutput.size() > maxErrorOutput)
            m_errorOutput = m_errorOutput.last(maxErrorOutput);
    });
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (m_running) {
            qCWarning(lcMock).noquote() << "dbusmock for" << m_busName << "ended early, code" << exitCode
                                        << (status == QProcess::CrashExit ? "(crashed)" : "")
                                        << QString::fromUtf8(m_errorOutput);
        }
        m_running = false;
    });
}

DbusMockService::~DbusMockService()
{
    stop();
}

bool DbusMockService::startTemplate(const QString &templateName, const QVariantMap &parameters,
                                    std::chrono::milliseconds timeout)
{
    if (m_process.state() != QProcess::NotRunning)
        return fail(u"a mock is already running"_s);

    const QDeadlineTimer deadline(timeout);
    QProcess describe;
    describe.setProcessEnvironment(childEnvironment());
    describe.start(python, {u"-c"_s, describeTemplate, templateName});
    if (!describe.waitForFinished(int(deadline.remainingTime())) || describe.exitStatus() != QProcess::NormalExit
        || describe.exitCode() != 0) {
        describe.kill();
        describe.waitForFinished(stopGraceMs);
        // The last line of a Python traceback names the actual fault.
        const QStringList errors = QString::fromUtf8(describe.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        return fail(u"cannot load dbusmock template \"%1\": %2"_s.arg(
            templateName, errors.isEmpty() ? describe.errorString() : errors.constLast()));
    }
    const QStringList lines = QString::fromUtf8(describe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.size() != 2)
        return fail(u"dbusmock template \"%1\" names no bus name and object path"_s.arg(templateName));

    m_busName = lines[0];
    m_objectPath = lines[1];
    QStringList arguments{u"-m"_s, u"dbusmock"_s, u"--session"_s, u"--template"_s, templateName};
    if (!parameters.isEmpty()) {
        arguments << u"--parameters"_s
                  << QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(parameters)).toJson(QJsonDocument::Compact));
    }
    const auto remaining = std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0));
    return launch(arguments, remaining);
}

bool DbusMockService::start(const QString &busName, const QString &objectPath, const QString &interface,
                            std::chrono::milliseconds timeout)
{
    if (m_process.state() != QProcess::NotRunning)
        return fail(u"a mock is already running"_s);
    m_busName = busName;
    m_objectPath = objectPath;
    return launch({u"-m"_s, u"dbusmock"_s, u"--session"_s, busName, objectPath, interface}, timeout);
}

bool DbusMockService::launch(const QStringList &arguments, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    m_error.clear();
    m_errorOutput.clear();
    if (!connection().isConnected())
        return fail(u"no session bus; run the test under dbus-run-session"_s);
    // The mock replaces any owner of its name: never do that on the desktop's own bus.
    if (qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").contains(u"/run/user/"_s))
        return fail(u"the session bus is the user's own; run the test under dbus-run-session"_s);

    m_process.setArguments(arguments);
    m_process.start();
    if (!m_process.waitForStarted(int(deadline.remainingTime())))
        return fail(u"cannot run %1: %2"_s.arg(python, m_process.errorString()));

    // dbusmock claims the name before it loads the template and only answers calls once its
    // main loop runs, so the name being ours and one answered call together mean ready. The
    // owner's process id rules out an earlier mock that still holds the name.
    QDBusConnectionInterface *bus = connection().interface();
    const auto pid = quint64(m_process.processId());
    const bool owned = TestWait::until(
        [&] { return m_process.state() != QProcess::Running || bus->servicePid(m_busName).value() == pid; },
        std::max(int(deadline.remainingTime()), 0));
    if (!owned || m_process.state() != QProcess::Running) {
        stop();
        return fail(u"dbusmock did not claim %1 in time"_s.arg(m_busName));
    }

    QDBusMessage probe = QDBusMessage::createMethodCall(m_busName, m_objectPath, mockInterface, u"GetCalls"_s);
    const QDBusMessage reply = connection().call(probe, QDBus::Block, std::max(int(deadline.remainingTime()), 1));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        stop();
        return fail(u"dbusmock for %1 does not answer: %2"_s.arg(m_busName, reply.errorMessage()));
    }
    m_running = true;
    return true;
}

void DbusMockService::stop()
{
    m_running = false;
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(stopGraceMs)) {
        m_process.kill();
        m_process.waitForFinished(stopGraceMs);
    }
}

bool DbusMockService::isRunning() const
{
    return m_running;
}

QString DbusMockService::busName() const
{
    return m_busName;
}

QString DbusMockService::objectPath() const
{
    return m_objectPath;
}

QDBusConnection DbusMockService::connection() const
{
    return QDBusConnection::sessionBus();
}

QString DbusMockService::errorString() const
{
    return m_error;
}

QDBusMessage DbusMockService::callMock(const QString &method, const QVariantList &arguments, const QString &path)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_busName, mockPath(path), mockInterface, method);
    message.setArguments(arguments);
    return connection().call(message, QDBus::Block, callTimeoutMs);
}

bool DbusMockService::addObject(const QString &path, const QString &interface, const QVariantMap &properties,
                                const QList<DbusMockMethod> &methods)
{
    return succeeded(callMock(u"AddObject"_s, {path, interface, properties, QVariant::fromValue(methods)}),
                     u"AddObject "_s + path);
}

bool DbusMockService::addMethod(const QString &interface, const DbusMockMethod &method, const QString &path)
{
    return succeeded(callMock(u"AddMethod"_s, {interface, method.name, method.inSignature, method.outSignature,
                                              method.code},
                              path),
                     u"AddMethod "_s + method.name);
}

bool DbusMockService::addProperty(const QString &interface, const QString &name, const QVariant &value,
                                  const QString &path)
{
    return succeeded(callMock(u"AddProperty"_s, {interface, name, QVariant::fromValue(QDBusVariant(value))}, path),
                     u"AddProperty "_s + name);
}

bool DbusMockService::setMockProperty(const QString &interface, const QString &name, const QVariant &value,
                                      const QString &path)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_busName, mockPath(path),
                                                          u"org.freedesktop.DBus.Properties"_s, u"Set"_s);
    message.setArguments({interface, name, QVariant::fromValue(QDBusVariant(value))});
    return succeeded(connection().call(message, QDBus::Block, callTimeoutMs), u"Set "_s + name);
}

bool DbusMockService::emitSignal(const QString &interface, const QString &name, const QString &signature,
                                 const QVariantList &arguments, const QString &path)
{
    // A QVariantList goes over the bus as "av", the mock's argument list.
    return succeeded(callMock(u"EmitSignal"_s, {interface, name, signature, QVariant(arguments)}, path),
                     u"EmitSignal "_s + name);
}

QList<QVariantList> DbusMockService::methodCalls(const QString &method, const QString &path)
{
    const QDBusMessage reply = callMock(u"GetMethodCalls"_s, {method}, path);
    QList<QVariantList> calls;
    if (!succeeded(reply, u"GetMethodCalls "_s + method) || reply.arguments().isEmpty())
        return calls;
    const auto log = reply.arguments().constFirst().value<QDBusArgument>();
    if (log.currentSignature() != u"a(tav)")
        return calls;
    log.beginArray();
    while (!log.atEnd()) {
        quint64 timestamp = 0;
        QVariantList arguments;
        log.beginStructure();
        log >> timestamp >> arguments;
        log.endStructure();
        calls.append(arguments);
    }
    log.endArray();
    return calls;
}

bool DbusMockService::clearCalls(const QString &path)
{
    return succeeded(callMock(u"ClearCalls"_s, {}, path), u"ClearCalls"_s);
}

bool DbusMockService::fail(const QString &reason)
{
    m_error = reason;
    if (m_process.isOpen())
        m_errorOutput += m_process.readAllStandardError();
    if (!m_errorOutput.isEmpty())
        m_error += u"\n"_s + QString::fromUtf8(m_errorOutput).trimmed();
    qCWarning(lcMock).noquote() << m_error;
    return false;
}

bool DbusMockService::succeeded(const QDBusMessage &reply, const QString &what)
{
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    m_error = what + u": "_s + reply.errorName() + u" "_s + reply.errorMessage();
    qCWarning(lcMock).noquote() << m_error;
    return false;
}

QString DbusMockService::mockPath(const QString &path) const
{
    return path.isEmpty() ? m_objectPath : path;
}
