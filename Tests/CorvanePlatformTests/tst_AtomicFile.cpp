/*
 * Checks that a write either replaces a settings file whole or leaves its old bytes in place.
 * Table rows choose a Form, which the write helper maps to one of two AtomicFile::write overloads,
 * so both face the same checks. The failure test puts one Obstacle in the way, then compares the
 * file, the error text and the folder's listing, and repeats the write once a full disk has room
 * again. Old files are made and results read through plain QFile, apart from the code under test.
 */
#include "CorvanePlatform/Files/AtomicFile.h"
#include "FileSizeLimit.h"
#include "FullFileSystem.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace AtomicFileTest {

namespace {

enum class Obstacle { fullDisk, fileSizeLimit, contentsFail, nameTaken };
enum class Form { bytes, streamed };

// A file that cannot be opened gives a marker text, so a missing file shows up in a failed
// comparison instead of passing for an empty one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// Returns void because the check macros leave by a plain return. The file is closed, and its
// buffer written out, when the function ends.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

/// `size` bytes of a settings-like text, different for each `seed`.
QByteArray contents(qsizetype size, char seed)
{
    // Needs a size of at least 1, since front() and back() must exist. Size 5 with seed 'n' gives
    // {nnn}.
    QByteArray bytes(size, seed);
    bytes.front() = '{';
    bytes.back() = '}';
    return bytes;
}

AtomicFile::Result write(Form form, const QString &path, const QByteArray &bytes, const AtomicFile::Options &options = {})
{
    if (form == Form::bytes)
        return AtomicFile::write(path, bytes, options);
    // Streamed in small pieces, as an image or a copy is written.
    return AtomicFile::write(
        path,
        [&bytes](QIODevice &device) {
            // The last piece may be shorter: 9100 bytes go out as nine pieces of 1000 and one of
            // 100, because mid() stops at the end.
            for (qsizetype at = 0; at < bytes.size(); at += 1000) {
                const QByteArray piece = bytes.mid(at, 1000);
                // A short write counts as a failure too; returning false tells AtomicFile::write
                // that the contents are incomplete.
                if (device.write(piece) != piece.size())
                    return false;
            }
            return true;
        },
        options);
}

} // namespace

} // namespace AtomicFileTest

// The macro specialises a Qt template and so must stand at global scope; the test's namespace is
// closed before it and opened again after it.
Q_DECLARE_METATYPE(AtomicFileTest::Obstacle)
Q_DECLARE_METATYPE(AtomicFileTest::Form)

namespace AtomicFileTest {

class tst_AtomicFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesTheFile_data()
    {
        QTest::addColumn<Form>("form");
        QTest::newRow("bytes") << Form::bytes;
        QTest::newRow("streamed") << Form::streamed;
    }

    void replacesTheFile()
    {
        QFETCH(Form, form);
        QTemporaryDir folder;
        const QString path = folder.filePath(u"settings.json"_s);
        writeBytes(path, "{}");
        // The old file starts out readable by others, so the later check can tell the permissions
        // asked for from ones carried over.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));

        AtomicFile::Options options;
        options.permissions = QFile::ReadOwner | QFile::WriteOwner;
        const QByteArray wanted = contents(23 * 1000, 'n');
        const AtomicFile::Result result = write(form, path, wanted, options);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(readBytes(path), wanted);
        // On Unix Qt reports the current user's rights next to the owner's. The User flags are
        // masked out, leaving the two Owner flags to compare.
        QCOMPARE(QFile::permissions(path) & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"settings.json"_s});
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<Form>("form");
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<QString>("reason");
        // Under 16 KiB the bytes wait in Qt's buffer until the file is closed; above, they are
        // written at once. Both must fail before the old file is replaced.
        for (const qsizetype size : {qsizetype(9 * 1000), qsizetype(23 * 1000)}) {
            for (const Form form : {Form::bytes, Form::streamed}) {
                const QString what = u"%1 KB, %2"_s.arg(size / 1000).arg(form == Form::bytes ? u"bytes"_s : u"streamed"_s);
                // Two sizes, two forms and two obstacles make eight rows, with names such as "full
                // disk, 9 KB, bytes".
                QTest::addRow("full disk, %s", qPrintable(what))
                    << Obstacle::fullDisk << form << size << u"No space left on device"_s;
                QTest::addRow("file size limit, %s", qPrintable(what))
                    << Obstacle::fileSizeLimit << form << size << u"File too large"_s;
            }
        }
        // Only a streamed write has a callback that can fail. The test uses its own callback for
        // this obstacle and does not look at the form.
        QTest::newRow("the contents cannot be produced")
            << Obstacle::contentsFail << Form::streamed << qsizetype(9000) << u"The contents could not be written."_s;
        QTest::newRow("a file that must not be replaced")
            << Obstacle::nameTaken << Form::bytes << qsizetype(9000) << u"A file of that name already exists."_s;
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(Obstacle, obstacle);
        QFETCH(Form, form);
        QFETCH(qsizetype, size);
        QFETCH(QString, reason);

        // Stays null except in the full disk rows; the retry at the end relies on that.
        std::unique_ptr<FullFileSystem> disk;
        QTemporaryDir temporary;
        QString folder = temporary.path();
        if (obstacle == Obstacle::fullDisk) {
            disk = std::make_unique<FullFileSystem>();
            if (!disk->isMounted())
                QSKIP(qPrintable(u"no small file system can be mounted here ("_s + disk->whyNot()
                                 + u"); the file size limit rows fail writes the same way"_s));
            folder = disk->path();
        }
        const QString path = folder + u"/settings.json"_s;
        const QByteArray old = contents(size, 'o');
        // The old file must be written before the disk is filled or the limit set, or the
        // preparation itself would fail.
        writeBytes(path, old);
        // Another letter and 100 more bytes than the old file, so even a partly replaced file
        // differs from it.
        const QByteArray wanted = contents(size + 100, 'n');

        AtomicFile::Result result;
        if (obstacle == Obstacle::fullDisk) {
            QVERIFY(disk->fill());
            result = write(form, path, wanted);
        } else if (obstacle == Obstacle::fileSizeLimit) {
            // 4096 bytes is less than either size written, 9100 or 23100, so both go over the
            // limit. The limit object lives only within this branch.
            const FileSizeLimit limit(4096);
            QVERIFY(limit.isActive());
            result = write(form, path, wanted);
        } else if (obstacle == Obstacle::contentsFail) {
            // Writes some bytes first and then returns false whatever write() gave, so the failure
            // comes with half the contents already handed over.
            result = AtomicFile::write(path, [](QIODevice &device) { return device.write("{\"half") > 0 && false; });
        } else {
            AtomicFile::Options options;
            options.keepExisting = true;
            result = write(form, path, wanted, options);
        }

        QVERIFY(!result.ok());
        QCOMPARE(readBytes(path), old);
        QCOMPARE(result.error, reason);
        // No temporary file is left behind.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        // removeAll changes nothing where the folder holds no .filler, so one comparison serves
        // every row.
        left.removeAll(u".filler"_s);
        QCOMPARE(left, QStringList{u"settings.json"_s});

        // With room again the same write goes through.
        if (disk) {
            // Shows that the failed attempt left nothing behind that blocks a later write to the
            // same path.
            disk->release();
            const AtomicFile::Result retried = write(form, path, wanted);
            QVERIFY2(retried.ok(), qPrintable(retried.error));
            QCOMPARE(readBytes(path), wanted);
        }
    }

    // The write does not create the absent folder. Just the presence of an error text is checked,
    // not its wording.
    void missingFolderIsAFailure()
    {
        QTemporaryDir folder;
        const AtomicFile::Result result = AtomicFile::write(folder.filePath(u"absent/settings.json"_s), "{}");
        QVERIFY(!result.ok());
        QVERIFY(!result.error.isEmpty());
    }
};

} // namespace AtomicFileTest

QTEST_GUILESS_MAIN(AtomicFileTest::tst_AtomicFile)
#include "tst_AtomicFile.moc"
