#pragma once

#include "DbusMockMethod.h"

#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QVariant>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>

#include <chrono>

/// A fake D-Bus service for tests: python3-dbusmock run as a child process on the session bus,
/// which tests run privately under dbus-run-session. Services that normally talk to the system
/// bus are handed connection() instead.
///
/// Starting waits, spinning the event loop, until this child owns the bus name and its mock
/// objects answer; the destructor ends the child (terminate, then kill after a short grace).
/// It refuses to start on the desktop's own session bus, whose services it would displace.
/// Control calls block for at most a few seconds and return false, with errorString() and a
/// warning, when the mock refuses them.
class DbusMockService : public QObject
{
    Q_OBJECT

public:
    // Starting Python and importing dbusmock takes seconds on a machine busy with other builds
    // and tests; the wait ends as soon as the mock answers.
    static constexpr std::chrono::milliseconds defaultStartTimeout{30'000};

    explicit DbusMockService(QObject *parent = nullptr);
    ~DbusMockService() override;

    /// Starts one of dbusmock's templates (e.g. "upower", "logind", "bluez5") or a template file,
    /// on the session bus even where the template normally claims the system bus.
    [[nodiscard]] bool startTemplate(const QString &templateName, const QVariantMap &parameters = {},
                                     std::chrono::milliseconds timeout = defaultStartTimeout);
    /// Starts a bare mock that owns `busName` with one object at `objectPath` whose main
    /// interface is `interface`; give it methods and properties with the calls below.
    [[nodiscard]] bool start(const QString &busName, const QString &objectPath, const QString &interface,
                             std::chrono::milliseconds timeout = defaultStartTimeout);
    /// Ends the child; does nothing when none runs.
    void stop();

    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] QString busName() const;
    /// The mock's main object, where the calls below go when no path is given.
    [[nodiscard]] QString objectPath() const;
    /// The (private) session bus the mock lives on.
    [[nodiscard]] QDBusConnection connection() const;
    /// Why the last start or control call failed, with the child's error output if any.
    [[nodiscard]] QString errorString() const;

    /// Calls `method` of the mock control interface on `path` (default: the main object).
    QDBusMessage callMock(const QString &method, const QVariantList &arguments, const QString &path = {});

    /// Adds an object at `path` with `properties` and `methods` on its main `interface`.
    bool addObject(const QString &path, const QString &interface, const QVariantMap &properties,
                   const QList<DbusMockMethod> &methods = {});
    bool addMethod(const QString &interface, const DbusMockMethod &method, const QString &path = {});
    /// The property's D-Bus type is the one `value` marshals to (int → "i", uint → "u", double → "d").
    bool addProperty(const QString &interface, const QString &name, const QVariant &value,
                     const QString &path = {});
    /// Changes an existing property through org.freedesktop.DBus.Properties.Set, which makes the
    /// mock emit PropertiesChanged.
    bool setMockProperty(const QString &interface, const QString &name, const QVariant &value,
                         const QString &path = {});
    /// Emits a signal; `signature` (e.g. "ub") converts `arguments` to their D-Bus types.
    bool emitSignal(const QString &interface, const QString &name, const QString &signature,
                    const QVariantList &arguments, const QString &path = {});
    /// The arguments of every logged call of `method`, oldest first; nested structures stay
    /// QDBusArgument.
    [[nodiscard]] QList<QVariantList> methodCalls(const QString &method, const QString &path = {});
    bool clearCalls(const QString &path = {});

private:
    [[nodiscard]] bool launch(const QStringList &arguments, std::chrono::milliseconds timeout);
    [[nodiscard]] bool fail(const QString &reason);
    bool succeeded(const QDBusMessage &reply, const QString &what);
    [[nodiscard]] QString mockPath(const QString &path) const;

    QProcess m_process;
    QString m_busName;
    QString m_objectPath;
    QByteArray m_errorOutput;
    QString m_error;
    bool m_running = false;
};
