#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

/// The real executable launched as a user would, in a home of its own; its messages kept.
struct Launch {
    QProcess process;
    QByteArray messages;
    QString link;

    Launch(const QTemporaryDir &home, QString link_) : link(std::move(link_))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, home.path());
        environment.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"run"_s));
        environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
        environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
        // The running instance tells of each launch it was handed.
        environment.insert(u"QT_LOGGING_RULES"_s, u"com.corvane.native.App.debug=true"_s);
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(&process, &QProcess::readyReadStandardError, &process,
                         [this] { messages += process.readAllStandardError(); });
        process.start(QStringLiteral(CORVANE_EXECUTABLE), {link});
    }

    [[nodiscard]] bool running() const { return process.state() != QProcess::NotRunning; }
};

} // namespace

/// Two launches in quick succession, the first still starting when the second comes: one
/// instance runs and the other hands it its link, whichever took the lock first.
class tst_DoubleLaunch : public QObject
{
    Q_OBJECT

private slots:
    void oneInstanceTakesBothLaunches_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::newRow("0.1 s apart") << 100;
        QTest::newRow("0.3 s apart") << 300;
        QTest::newRow("0.5 s apart") << 500;
    }

    void oneInstanceTakesBothLaunches()
    {
        QFETCH(int, delayMs);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkdir(u"run"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        Launch first(home, u"corvane://open?first"_s);
        QTest::qWait(delayMs);
        Launch second(home, u"corvane://open?second"_s);

        QTRY_VERIFY_WITH_TIMEOUT(!first.running() || !second.running(), 40'000);
        Launch &ended = first.running() ? second : first;
        Launch &kept = first.running() ? first : second;
        QCOMPARE(ended.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(ended.process.exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(kept.messages.contains(ended.link.toUtf8()), 10'000);
        QVERIFY(kept.running());

        // The one instance ends as on "Quit Corvane".
        kept.process.terminate();
        QTRY_VERIFY_WITH_TIMEOUT(!kept.running(), 30'000);
        QCOMPARE(kept.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(kept.process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_DoubleLaunch)
#include "tst_DoubleLaunch.moc"
