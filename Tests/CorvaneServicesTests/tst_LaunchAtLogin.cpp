/*
 * Writes a desktop entry into a temporary configuration folder and checks whether
 * LaunchAtLogin::isEnabled reads it as switched on.
 */
#include "CorvaneServices/Desktop/LaunchAtLogin.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LaunchAtLoginTest {

/// The desktop's autostart entry decides whether the application opens at login.
class tst_LaunchAtLogin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheAutostartEntry_data();
    void readsTheAutostartEntry();
};

void tst_LaunchAtLogin::readsTheAutostartEntry_data()
{
    // The entry needs to exist and not be hidden: a missing file means off, and a file without a
    // Hidden key means on.
    QTest::addColumn<QByteArray>("entry"); // empty: no file
    QTest::addColumn<bool>("enabled");
    const QByteArray head = "[Desktop Entry]\nType=Application\nName=Corvane\nExec=corvane\n";
    QTest::newRow("no entry") << QByteArray() << false;
    QTest::newRow("plain entry") << head << true;
    QTest::newRow("hidden entry") << head + "Hidden=true\n" << false;
    QTest::newRow("hidden = true with spaces") << head + "Hidden = true\n" << false;
    QTest::newRow("hidden false") << head + "Hidden=false\n" << true;
    // Keys belong to the group header above them, so a reader that searched the whole file for
    // Hidden=true would get this row wrong.
    QTest::newRow("hidden in an action group does not count")
        << head + "[Desktop Action quit]\nHidden=true\n" << true;
}

void tst_LaunchAtLogin::readsTheAutostartEntry()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, enabled);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    if (!entry.isEmpty()) {
        QVERIFY(QDir(config.path()).mkpath(u"autostart"_s));
        // The file object closes at the end of this block, which flushes the text to disk before
        // isEnabled reads it.
        QFile file(config.filePath(u"autostart/com.corvane.native.desktop"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry);
    }
    QCOMPARE(LaunchAtLogin::isEnabled(config.path()), enabled);
}

} // namespace LaunchAtLoginTest

QTEST_GUILESS_MAIN(LaunchAtLoginTest::tst_LaunchAtLogin)
#include "tst_LaunchAtLogin.moc"
