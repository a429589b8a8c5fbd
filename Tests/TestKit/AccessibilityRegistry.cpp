#include "AccessibilityRegistry.h"

#include "CorvanePlatform/Core/BuildSlowdown.h"

#include <QtCore/QProcess>
#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr int attempts = 3;

/// gdbus's printed reply, or nothing when the call failed. The calls run in a child, as there is
/// no application object yet for Qt's own D-Bus connection; gdbus (unlike dbus-send) joins a bus
/// named by its address as a client of that bus.
QString call(const QStringList &bus, const QString &object, const QString &method, const QStringList &arguments,
             int timeoutMs)
{
    QProcess process;
    process.start(u"gdbus"_s, QStringList{u"call"_s} + bus
                                  + QStringList{u"--timeout"_s, QString::number(timeoutMs / 1000), u"--object-path"_s,
                                                object, u"--method"_s, method}
                                  + arguments);
    if (!process.waitForFinished(timeoutMs + 5'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

bool startAccessibilityRegistry()
{
    const int timeoutMs = 20'000 * buildSlowdown;
    // The accessibility bus's socket is named after the display its launcher sees; the session
    // bus starts it without this test's private display, and every test session would share one
    // socket, taking it from each other under a parallel run.
    const QString display = qEnvironmentVariable("DISPLAY");
    if (!display.isEmpty())
        call({u"--session"_s, u"--dest"_s, u"org.freedesktop.DBus"_s}, u"/org/freedesktop/DBus"_s,
             u"org.freedesktop.DBus.UpdateActivationEnvironment"_s, {u"{'DISPLAY': '%1'}"_s.arg(display)}, timeoutMs);
    // The reply is printed as a tuple holding one string: ('unix:path=…',)
    const QString reply = call({u"--session"_s, u"--dest"_s, u"org.a11y.Bus"_s}, u"/org/a11y/bus"_s,
                               u"org.a11y.Bus.GetAddress"_s, {}, timeoutMs);
    const qsizetype open = reply.indexOf(u'\'');
    const qsizetype close = reply.lastIndexOf(u'\'');
    if (open < 0 || close <= open)
        return false;
    const QStringList bus{u"--address"_s, reply.mid(open + 1, close - open - 1), u"--dest"_s, u"org.freedesktop.DBus"_s};
    const QString daemon = u"/org/freedesktop/DBus"_s;
    const QString registry = u"org.a11y.atspi.Registry"_s;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        call(bus, daemon, u"org.freedesktop.DBus.StartServiceByName"_s, {registry, u"0"_s}, timeoutMs);
        if (call(bus, daemon, u"org.freedesktop.DBus.NameHasOwner"_s, {registry}, timeoutMs) == u"(true,)"_s)
            return true;
    }
    return false;
}
