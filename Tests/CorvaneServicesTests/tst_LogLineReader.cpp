/*
 * Checks that reading a log file line by line gives the same lines as splitting all its bytes in
 * one go, and that a file over the size limit does not open. The data rows feed one test, which
 * writes the bytes to a temporary file, drains the reader and compares the result with
 * wholeFileLines(). The limit has a test of its own with a six-byte file.
 */
#include "CorvaneServices/Integrations/LogLineReader.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LogLineReaderTest {

namespace {

/// What splitting the whole file gives: its lines at line feeds, empty ones left out.
QList<QByteArray> wholeFileLines(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

} // namespace

class tst_LogLineReader : public QObject
{
    Q_OBJECT

private slots:
    void linesEqualTheWholeFileSplit_data();
    void linesEqualTheWholeFileSplit();
    void sizeLimit();
};

void tst_LogLineReader::linesEqualTheWholeFileSplit_data()
{
    QTest::addColumn<QByteArray>("content");

    // The long rows are sized round 65536 bytes: after 65535 letters the line feed is the last
    // byte of the first block, after 65536 letters it opens the second.
    const qsizetype chunk = 64 * 1024;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("only line feeds") << QByteArray("\n\n\n");
    QTest::newRow("no final line feed") << QByteArray("one\ntwo");
    QTest::newRow("carriage returns stay") << QByteArray("one\r\n\r\ntwo\r\n");
    QTest::newRow("a line feed exactly at a chunk's end") << QByteArray(chunk - 1, 'a') + "\n" + QByteArray(10, 'b');
    QTest::newRow("a line feed first in the next chunk") << QByteArray(chunk, 'a') + "\nb\n";
    QTest::newRow("a line of several chunks") << "x\n" + QByteArray(3 * chunk + 17, 'c') + "\ny\n";
    QTest::newRow("many short lines across chunks") << QByteArray("0123456789abcdef\n").repeated(10000);
    // The length is passed because the first NUL would otherwise end the literal.
    QTest::newRow("NUL bytes and invalid UTF-8 are bytes like others")
        << QByteArray("a\0b\n\xff\xfe\n", 8) + QByteArray(chunk * 2, '\0');
}

void tst_LogLineReader::linesEqualTheWholeFileSplit()
{
    QFETCH(QByteArray, content);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"log.jsonl"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    LogLineReader reader;
    QVERIFY(reader.open(path, content.size()));
    QList<QByteArray> lines;
    QByteArrayView line;
    while (reader.next(line))
        lines.append(line.toByteArray());
    // The loop stops on false alone, so failed() has to tell a finished file from a broken read.
    QVERIFY(!reader.failed());
    QCOMPARE(lines, wholeFileLines(content));
}

void tst_LogLineReader::sizeLimit()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"log.jsonl"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("12345\n");
    file.close();

    // The limit is inclusive: six bytes pass at 6 but not at 5.
    QVERIFY(LogLineReader().open(path, 6));
    QVERIFY(!LogLineReader().open(path, 5));
    QVERIFY(!LogLineReader().open(folder.filePath(u"missing.jsonl"_s), 100));
}

} // namespace LogLineReaderTest

QTEST_GUILESS_MAIN(LogLineReaderTest::tst_LogLineReader)
#include "tst_LogLineReader.moc"
