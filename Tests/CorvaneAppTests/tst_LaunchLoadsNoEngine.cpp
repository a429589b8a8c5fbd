#include "LaunchedApp.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LaunchLoadsNoEngineTest {

/// The engines (text recognition, speech, PDF, HEIF pictures, the offline place database) and
/// the libraries they pull in are loaded on first use: a launch that uses none loads none.
class tst_LaunchLoadsNoEngine : public QObject
{
    Q_OBJECT

private slots:
    void aLaunchedInstanceHasLoadedNoEngine()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkdir(u"run"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        LaunchedApp app(home);
        // Complete: the notch has drawn, and the Dashboard, Settings and tray made after it.
        QTRY_VERIFY_WITH_TIMEOUT(app.messages.contains("launch complete"), 40'000);
        QVERIFY(app.running());
        QFile maps(u"/proc/%1/maps"_s.arg(app.process.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        QVERIFY(!loaded.isEmpty());
        for (const char *library : {"libcorvane-engine-", "libtesseract", "libpocketsphinx", "libpoppler", "libqpdf",
                                    "libheif", "libgweather"})
            QVERIFY2(!loaded.contains(library), library);

        app.process.terminate();
        QTRY_VERIFY_WITH_TIMEOUT(!app.running(), 30'000);
    }
};

} // namespace LaunchLoadsNoEngineTest

QTEST_GUILESS_MAIN(LaunchLoadsNoEngineTest::tst_LaunchLoadsNoEngine)
#include "tst_LaunchLoadsNoEngine.moc"
