#include "LaunchedApp.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DoubleLaunchTest {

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

        LaunchedApp first(home, u"corvane://open?first"_s);
        QTest::qWait(delayMs);
        LaunchedApp second(home, u"corvane://open?second"_s);

        QTRY_VERIFY_WITH_TIMEOUT(!first.running() || !second.running(), 40'000);
        LaunchedApp &ended = first.running() ? second : first;
        LaunchedApp &kept = first.running() ? first : second;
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

} // namespace DoubleLaunchTest

QTEST_GUILESS_MAIN(DoubleLaunchTest::tst_DoubleLaunch)
#include "tst_DoubleLaunch.moc"
