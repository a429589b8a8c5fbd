#include "PrivateSoundServer.h"

#include <QtCore/QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

constexpr int processTimeoutMs = 30'000;

} // namespace

PrivateSoundServer::PrivateSoundServer(const QString &runtimeFolder)
    : m_runtimeFolder(runtimeFolder)
{
}

PrivateSoundServer::~PrivateSoundServer()
{
    stop();
}

QString PrivateSoundServer::program()
{
    return QStandardPaths::findExecutable(u"pulseaudio"_s);
}

std::unique_ptr<PrivateSoundServer> PrivateSoundServer::startForProcess(const QString &runtimeFolder,
                                                                       bool withMicrophone)
{
    if (program().isEmpty())
        return nullptr;
    auto server = std::make_unique<PrivateSoundServer>(runtimeFolder);
    qputenv("PULSE_SERVER", server->address());
    if (!server->start(withMicrophone))
        return nullptr;
    return server;
}

QString PrivateSoundServer::missingToolsWithPactl()
{
    if (program().isEmpty())
        return u"no sound server to test against: pulseaudio is not installed"_s;
    if (QStandardPaths::findExecutable(u"pactl"_s).isEmpty())
        return u"no sound server to test against: pactl (pulseaudio-utils) is not installed"_s;
    return {};
}

QByteArray PrivateSoundServer::address() const
{
    return "unix:" + socket().toUtf8();
}

bool PrivateSoundServer::start(bool withMicrophone, const QStringList &modules)
{
    QStringList arguments{u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=30"_s, u"--disable-shm=yes"_s,
                          u"--log-level=info"_s, u"--log-target=stderr"_s,
                          u"-L"_s, u"module-native-protocol-unix socket=%1 auth-anonymous=1"_s.arg(socket()),
                          u"-L"_s, u"module-null-sink sink_name=speaker sink_properties=device.description=Speaker"_s};
    if (withMicrophone)
        arguments << u"-L"_s << u"module-null-source source_name=microphone"_s;
    for (const QString &module : modules)
        arguments << u"-L"_s << module;
    m_process.setProcessEnvironment(environment());
    m_process.setReadChannel(QProcess::StandardError);
    m_process.start(program(), arguments);
    QByteArray log;
    while (!log.contains("Daemon startup complete.")) {
        if (!m_process.waitForReadyRead(processTimeoutMs)) {
            m_error = QString::fromUtf8(log + m_process.readAllStandardError()).trimmed();
            if (m_error.isEmpty())
                m_error = m_process.errorString();
            stop();
            return false;
        }
        log += m_process.readAllStandardError();
    }
    return true;
}

void PrivateSoundServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(processTimeoutMs))
        m_process.kill();
    m_process.waitForFinished(processTimeoutMs);
}

QString PrivateSoundServer::pactl(const QStringList &arguments) const
{
    const std::unique_ptr<QProcess> process = startPactl(arguments);
    if (!process->waitForFinished(processTimeoutMs) || process->exitCode() != 0)
        return u"<pactl failed: %1>"_s.arg(QString::fromUtf8(process->readAllStandardError()));
    return QString::fromUtf8(process->readAllStandardOutput()).trimmed();
}

std::unique_ptr<QProcess> PrivateSoundServer::startPactl(const QStringList &arguments) const
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = environment();
    env.insert(u"PULSE_SERVER"_s, QString::fromUtf8(address()));
    process->setProcessEnvironment(env);
    process->start(QStandardPaths::findExecutable(u"pactl"_s), arguments);
    return process;
}

QString PrivateSoundServer::socket() const
{
    return m_runtimeFolder + u"/native"_s;
}

QProcessEnvironment PrivateSoundServer::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_RUNTIME_DIR"_s, m_runtimeFolder);
    env.remove(u"PULSE_SERVER"_s);
    return env;
}
