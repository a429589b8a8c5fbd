/*
 * Runs the desktop file calls against a mock D-Bus service and a recording open function, so
 * nothing is launched. A request can end as a ShowItems call on the bus or as a URL given to the
 * open function, and the tests check both places. The result of showItem tells which way was
 * taken: true for the bus call, false when the folder was opened instead.
 */
#include "DbusMockService.h"

#include "CorvaneServices/Desktop/SystemDesktopFiles.h"

#include <QCoro/QCoroTask>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemDesktopFilesTest {

namespace {

// Serves as both the bus name and the interface name of the mock.
const QString fileManagerName = u"org.freedesktop.FileManager1"_s;

/// Records what would have been handed to the desktop's handlers.
struct Opened {
    QList<QUrl> urls;
    // The returned function captures this, so the Opened object must stay in place for as long as
    // the function may be called. It returns true, as if a handler had accepted the URL.
    [[nodiscard]] SystemDesktopFiles::OpenFunction function()
    {
        return [this](const QUrl &url) {
            urls.append(url);
            return true;
        };
    }
};

} // namespace

/// Showing a file goes to the file manager on a private session bus; without one, its folder
/// opens instead.
class tst_SystemDesktopFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileManagerShowsTheFile();
    void withoutFileManagerTheFolderOpens();
    void onlyLocalFilesOpen();
};

void tst_SystemDesktopFiles::fileManagerShowsTheFile()
{
    DbusMockService fileManager;
    QVERIFY2(fileManager.start(fileManagerName, u"/org/freedesktop/FileManager1"_s, fileManagerName),
             qPrintable(fileManager.errorString()));
    // "ass" is the D-Bus signature for a list of strings followed by one string. The list holds
    // the file URIs checked below.
    QVERIFY(fileManager.addMethod(fileManagerName, {u"ShowItems"_s, u"ass"_s, QString(), QString()}));
    Opened opened;
    // The spaces and the "#" test the encoding: they must arrive as %20 and %23, otherwise
    // "#1.pdf" would be read as a URL fragment.
    const QUrl file = QUrl::fromLocalFile(u"/home/user/My Files/report #1.pdf"_s);

    QVERIFY(QCoro::waitFor(SystemDesktopFiles::showItem(fileManager.connection(), file, opened.function())));

    const QList<QVariantList> calls = fileManager.methodCalls(u"ShowItems"_s);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().at(0).toStringList(), QStringList{u"file:///home/user/My%20Files/report%20%231.pdf"_s});
    QVERIFY(opened.urls.isEmpty());
}

void tst_SystemDesktopFiles::withoutFileManagerTheFolderOpens()
{
    // A bus on which nobody owns the file manager's name.
    DbusMockService other;
    QVERIFY2(other.start(u"org.example.Other"_s, u"/org/example/Other"_s, u"org.example.Other"_s),
             qPrintable(other.errorString()));
    Opened opened;

    QVERIFY(!QCoro::waitFor(SystemDesktopFiles::showItem(other.connection(),
                                                         QUrl::fromLocalFile(u"/home/user/notes/todo.txt"_s),
                                                         opened.function())));

    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(u"/home/user/notes"_s)});
}

// Of the three calls only the local file reaches the open function. The web address is refused by
// open() and ignored by reveal(), for which the recorded list is the only evidence.
void tst_SystemDesktopFiles::onlyLocalFilesOpen()
{
    Opened opened;
    SystemDesktopFiles files(QDBusConnection(u"not connected"_s), opened.function());
    QVERIFY(!files.open(QUrl(u"https://example.com/setup.sh"_s)));
    files.reveal(QUrl(u"https://example.com/setup.sh"_s));
    QVERIFY(files.open(QUrl::fromLocalFile(u"/home/user/a.txt"_s)));
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(u"/home/user/a.txt"_s)});
}

} // namespace SystemDesktopFilesTest

QTEST_GUILESS_MAIN(SystemDesktopFilesTest::tst_SystemDesktopFiles)
#include "tst_SystemDesktopFiles.moc"
