/*
 * Lets a SingleInstance in the test process be the first instance and starts the real executable
 * as the second, so that links travel from its arguments through the socket to the launched
 * signal. Claiming has to come first, or the started process would find nobody to hand over to.
 * Other tests leave a dead socket or an old lock file and check that claim() still becomes
 * primary, or send a message that is too long.
 */
#include "Corvane/App/SingleInstance.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QLocalSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace SingleInstanceTest {

namespace {

/// The real executable, started as a later launch; it must hand over and end at once.
struct SecondLaunch {
    QProcess process;

    SecondLaunch(const QString &runtimeDir, const QStringList &arguments, const QByteArray &startupId = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The second process finds the socket through this directory, so it has to be the one in
        // which the test's instance claimed com.corvane.native.socket.
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir);
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        if (!startupId.isEmpty())
            environment.insert(u"DESKTOP_STARTUP_ID"_s, QString::fromUtf8(startupId));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(CORVANE_EXECUTABLE), arguments);
    }
};

/// Leaves a socket file nobody listens on, as an instance that was killed does.
bool leaveDeadSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = path.toLocal8Bit();
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()) + 1);
    // bind() creates the file and closing the descriptor does not remove it; as listen() was never
    // called, a later connection is refused.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFileInfo::exists(path);
}

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterLaunchHandsItsLinksOver_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("received");
        QTest::newRow("one link") << QStringList{u"corvane://open"_s} << QStringList{u"corvane://open"_s};
        QTest::newRow("foreign scheme dropped, order kept")
            << QStringList{u"corvane://next"_s, u"https://example.com/"_s, u"corvane://focus"_s}
            << QStringList{u"corvane://next"_s, u"corvane://focus"_s};
        // Even without a link the later launch is reported: the test still expects one signal,
        // with an empty list.
        QTest::newRow("no link reopens") << QStringList{} << QStringList{};
        QStringList twenty;
        for (int i = 0; i < 20; ++i)
            twenty.append(u"corvane://next?n=%1"_s.arg(i));
        QTest::newRow("twenty links: the first sixteen") << twenty << twenty.mid(0, 16);
        // Each link alone fits, all of them do not: as many as fit in one message.
        const QString padding(2000, u'a');
        QStringList long_;
        for (int i = 0; i < 10; ++i)
            long_.append(u"corvane://open?%1=%2"_s.arg(i).arg(padding));
        // A link is 2017 characters, so four come to 8068 and five to 10085; the expected four
        // hold as long as the message limit lies between.
        QTest::newRow("long links: as many as fit") << long_ << long_.mid(0, 4);
    }

    void laterLaunchHandsItsLinksOver()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, received);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        SingleInstance first(runtime.filePath(u"com.corvane.native.socket"_s));
        QCOMPARE(first.claim({}), SingleInstance::Role::primary);
        // Only this user may open the socket.
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(first.socketPath()).constData(), &info), 0);
        // The mask keeps the permission bits of group and others: 0600 or 0700 gives 0, whereas
        // 0755 would give 0055 and fail.
        QCOMPARE(info.st_mode & 0077, 0u);

        QSignalSpy launched(&first, &SingleInstance::launched);
        SecondLaunch second(runtime.path(), arguments, "launcher_TIME1234");
        // Polling keeps the event loop going, which the first instance needs to answer the socket;
        // waitForFinished() would block this thread and the hand-over with it.
        QTRY_COMPARE_WITH_TIMEOUT(second.process.state(), QProcess::NotRunning, 30'000);
        QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process.exitCode(), 0);

        QCOMPARE(launched.size(), 1);
        const auto launch = launched.first().first().value<ForwardedLaunch>();
        QStringList urls;
        for (const QUrl &url : launch.urls)
            urls.append(url.toString());
        QCOMPARE(urls, received);
        QCOMPARE(launch.startupId, QByteArray("launcher_TIME1234"));
    }

    void deadSocketIsReplaced()
    {
        QTemporaryDir runtime;
        const QString path = runtime.filePath(u"com.corvane.native.socket"_s);
        QVERIFY(leaveDeadSocket(path));
        SingleInstance instance(path);
        // A socket cannot be bound to a path that exists, so becoming primary requires the dead
        // file to be cleared away; the launch below shows that the new socket is heard.
        QCOMPARE(instance.claim({}), SingleInstance::Role::primary);

        QSignalSpy launched(&instance, &SingleInstance::launched);
        SecondLaunch second(runtime.path(), {u"corvane://toggle"_s});
        QTRY_COMPARE_WITH_TIMEOUT(second.process.state(), QProcess::NotRunning, 30'000);
        QCOMPARE(second.process.exitCode(), 0);
        QCOMPARE(launched.size(), 1);
    }

    void lockOfAnEndedInstanceIsTakenOver()
    {
        QTemporaryDir runtime;
        SingleInstance instance(runtime.filePath(u"com.corvane.native.socket"_s));
        QCOMPARE(instance.lockPath(), runtime.filePath(u"com.corvane.native.lock"_s));
        // The lock file of an instance that was killed: its process is gone.
        QProcess ended;
        ended.start(u"true"_s);
        QVERIFY(ended.waitForStarted());
        // The id is read while QProcess still knows it, as processId() gives 0 once the process
        // has ended.
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished());
        QFile lock(instance.lockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The host name has to be this machine's, since a process id can be looked up just on its
        // own host.
        lock.write(QByteArray::number(pid) + "\ncorvane\n" + QSysInfo::machineHostName().toUtf8() + '\n');
        lock.close();

        QCOMPARE(instance.claim({}), SingleInstance::Role::primary);
    }

    void oversizedMessageIsDropped()
    {
        QTemporaryDir runtime;
        SingleInstance instance(runtime.filePath(u"com.corvane.native.socket"_s));
        QCOMPARE(instance.claim({}), SingleInstance::Role::primary);
        QSignalSpy launched(&instance, &SingleInstance::launched);

        QLocalSocket socket;
        socket.connectToServer(instance.socketPath());
        QVERIFY(socket.waitForConnected(5000));
        // A length beyond the cap: the instance hangs up without reading on.
        const char header[4] = {0, 0, 0x40, 0};
        // The four bytes make 16384 with the high byte first and 4194304 the other way round.
        socket.write(header, 4);
        // Just 64 bytes follow, so the hang-up has to come from the announced length, not from the
        // amount that arrived.
        socket.write(QByteArray(64, 'x'));
        QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(launched.size(), 0);
    }
};

} // namespace SingleInstanceTest

QTEST_GUILESS_MAIN(SingleInstanceTest::tst_SingleInstance)
#include "tst_SingleInstance.moc"
