/*
 * Puts texts on the Qt clipboard, tells the feature about them, and compares the history in the
 * state and in its JSON file. The state is compared at once, while the file is written in the
 * background and is waited for. The feature asks for recording and secretsLoaded through
 * callbacks, so a test can change them after the feature is built. A test that needs an older
 * history saves the file first, because the feature reads it once, on the first action that needs
 * it.
 */
#include "FeatureTestContext.h"
#include "ClipTexts.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Clipboard/ClipboardHistoryStore.h"

#include <QCoro/QCoroTask>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ClipboardFeatureTest {

namespace {

/// One copy made in another program: its text, and a password manager's mark when `secret`.
struct ClipboardCopy {
    QString text;
    bool secret = false;
};

/// The feature on the desktop's clipboard, its history file in a folder of its own; the module
/// on and the credentials loaded unless a test says otherwise.
struct ClipboardFlow {
    // Declared first and so destroyed last: the folder and the history file in it are still there
    // while the feature goes.
    QTemporaryDir folder;
    FeatureTestContext context;
    ClipboardChangeCounter clipboard;
    bool recording = true;
    bool secretsLoaded = true;
    std::unique_ptr<ClipboardFeature> feature;

    ClipboardFlow()
    {
        feature = std::make_unique<ClipboardFeature>(context.context(), ClipboardServices{
            .clipboard = clipboard,
            .historyPath = file(),
            .recording = [this] { return recording; },
            .secretsLoaded = [this] { return secretsLoaded; },
        });
    }

    [[nodiscard]] QString file() const { return folder.filePath(u"clipboard-history.json"_s); }
    [[nodiscard]] QList<ClipboardClip> clips() const { return feature->state()->clipboardClips(); }

    /// What the history shows, newest first.
    [[nodiscard]] QStringList texts() const { return TestKit::clipTexts(clips()); }
    [[nodiscard]] QStringList storedTexts() const { return TestKit::clipTexts(ClipboardHistoryStore::load(file())); }

    /// Copies as another program would, then lets the feature record it, as the poll does.
    void copy(const ClipboardCopy &copy)
    {
        // The clipboard takes ownership in setMimeData, so this is not deleted here.
        auto *data = new QMimeData;
        data->setText(copy.text);
        if (copy.secret)
            data->setData(u"x-kde-passwordManagerHint"_s, "secret");
        QGuiApplication::clipboard()->setMimeData(data);
        // Called directly and not left to a timer, so each copy is recorded before the next one
        // replaces it on the clipboard.
        feature->recordClipboardChange();
    }
};

// Numbered from 1 with the oldest first: a count of 3 gives "copy 1", "copy 2", "copy 3".
QList<ClipboardCopy> distinctCopies(int count)
{
    QList<ClipboardCopy> copies;
    for (int i = 1; i <= count; ++i)
        copies.append({u"copy %1"_s.arg(i)});
    return copies;
}

ClipboardClip clipOf(const QString &text)
{
    // Adding to an empty list gives a list of just this clip. Its time is the origin of the manual
    // clock, so clips made here share one time.
    return ClipboardClip::adding(text, {}, ClipboardFeature::historyLimit, FeatureTestContext::origin()).constFirst();
}

} // namespace

/// The clipboard history on its feature: copies made elsewhere fill it and its file, copying a
/// clip back, deleting and clearing, the one read of the stored history, and a state the views
/// cannot write.
class tst_ClipboardFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesFillTheHistory_data()
    {
        QTest::addColumn<QList<ClipboardCopy>>("copies");
        QTest::addColumn<QStringList>("history");
        const QString long5000(5000, u'x');
        const QString cut4000(4000, u'x');
        QTest::newRow("a 5000-character copy keeps its first 4000")
            << QList<ClipboardCopy>{{long5000}} << QStringList{cut4000};
        // The text has to be cut before it is looked up: 5000 characters would not match the 4000
        // already stored, and the clip would appear twice.
        QTest::newRow("the same long copy again replaces its clip")
            << QList<ClipboardCopy>{{long5000}, {u"other"_s}, {long5000}} << QStringList{cut4000, u"other"_s};
        QTest::newRow("a copy made again moves to the top")
            << QList<ClipboardCopy>{{u"one"_s}, {u"two"_s}, {u"one"_s}} << QStringList{u"one"_s, u"two"_s};
        // Of 21 copies the history keeps 20, newest first: "copy 21" down to "copy 2". "copy 1" is
        // the one that falls out.
        QStringList newest20;
        for (int i = 21; i >= 2; --i)
            newest20.append(u"copy %1"_s.arg(i));
        QTest::newRow("the 21st copy pushes out the oldest") << distinctCopies(21) << newest20;
        QTest::newRow("a password manager's copy is skipped")
            << QList<ClipboardCopy>{{u"kept"_s}, {u"hunter2"_s, true}} << QStringList{u"kept"_s};
        QTest::newRow("white space only is skipped")
            << QList<ClipboardCopy>{{u"kept"_s}, {u" \n\t "_s}} << QStringList{u"kept"_s};
    }

    void copiesFillTheHistory()
    {
        QFETCH(QList<ClipboardCopy>, copies);
        QFETCH(QStringList, history);
        ClipboardFlow f;
        for (const ClipboardCopy &copy : std::as_const(copies))
            f.copy(copy);
        QCOMPARE(f.texts(), history);
        // The file follows, off the GUI thread.
        QTRY_COMPARE(f.storedTexts(), history);
        // Masks out all but the read rights of group and others and expects nothing left, since
        // the file holds whatever the user copied.
        QCOMPARE(QFile(f.file()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    void copiesRecordNothing_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("secretsLoaded");
        QTest::newRow("the module is off") << false << true;
        QTest::newRow("before the credentials load, the stored history stays") << true << false;
    }

    void copiesRecordNothing()
    {
        QFETCH(bool, recording);
        QFETCH(bool, secretsLoaded);
        ClipboardFlow f;
        QVERIFY(ClipboardHistoryStore::save({clipOf(u"from before"_s)}, f.file()));
        f.recording = recording;
        f.secretsLoaded = secretsLoaded;
        f.copy({u"new"_s});
        QVERIFY(f.clips().isEmpty());
        // A copy that is not recorded does not cause the stored history to be read either.
        QVERIFY(!f.feature->clipboardHistoryLoaded());
        QCOMPARE(f.storedTexts(), QStringList{u"from before"_s});
    }

    void theFirstCopyReadsTheStoredHistory()
    {
        ClipboardFlow f;
        QVERIFY(ClipboardHistoryStore::save({clipOf(u"from before"_s)}, f.file()));
        // Recording the copy reads the file first and puts the new clip on top. Without that read
        // the next save would overwrite "from before".
        f.copy({u"new"_s});
        QCOMPARE(f.texts(), (QStringList{u"new"_s, u"from before"_s}));
        QTRY_COMPARE(f.storedTexts(), f.texts());
    }

    void aRepeatedCopyGetsANewIdentity()
    {
        ClipboardFlow f;
        f.copy({u"again"_s});
        const ClipboardClip first = f.clips().constFirst();
        // Moves the manual clock by five seconds so that the second copy has a time of its own to
        // compare.
        f.context.clock.advance(5);
        f.copy({u"again"_s});
        QCOMPARE(f.clips().size(), 1);
        QVERIFY(f.clips().constFirst().id != first.id);
        QCOMPARE(f.clips().constFirst().copiedAt, first.copiedAt.addSecs(5));
    }

    void copyingAClipBackBringsItToTheTop()
    {
        ClipboardFlow f;
        f.copy({u"older"_s});
        f.copy({u"newer"_s});
        // The last clip is the oldest, here "older". Copying it back writes it to the clipboard.
        f.feature->copyClip(f.clips().constLast());
        QCOMPARE(QGuiApplication::clipboard()->text(), u"older"_s);
        // The feature's own write is then recorded like any other copy: the clip moves up and is
        // not doubled.
        f.feature->recordClipboardChange();
        QCOMPARE(f.texts(), (QStringList{u"older"_s, u"newer"_s}));
    }

    void deleteAndClearReachTheFile()
    {
        ClipboardFlow f;
        f.copy({u"a"_s});
        f.copy({u"b"_s});
        f.feature->deleteClip(f.clips().constFirst());
        QCOMPARE(f.texts(), QStringList{u"a"_s});
        QTRY_COMPARE(f.storedTexts(), QStringList{u"a"_s});
        f.feature->clearClipboardHistory();
        QVERIFY(f.texts().isEmpty());
        // Clearing removes the file itself and does not leave an empty list behind.
        QTRY_VERIFY(!QFile::exists(f.file()));
    }

    void deletingBeforeTheHistoryIsReadKeepsTheRest()
    {
        // Nothing has read the stored history until the card asks to delete a row.
        ClipboardFlow f;
        const ClipboardClip keep = clipOf(u"keep"_s);
        const ClipboardClip drop = clipOf(u"drop"_s);
        QVERIFY(ClipboardHistoryStore::save({drop, keep}, f.file()));
        // The delete has to read the file first. Taken from an unread, empty history, it would
        // save an empty list and lose "keep" as well.
        f.feature->deleteClip(drop);
        QCOMPARE(f.clips(), QList<ClipboardClip>{keep});
        // Compares whole clips and not just their texts, so the clip that stays must come through
        // the file unchanged.
        QTRY_COMPARE(ClipboardHistoryStore::load(f.file()), QList<ClipboardClip>{keep});
    }

    void theStoredHistoryIsReadOnce()
    {
        ClipboardFlow f;
        QVERIFY(ClipboardHistoryStore::save({clipOf(u"first read"_s)}, f.file()));
        f.feature->loadClipboardHistoryIfNeeded();
        QVERIFY(f.feature->clipboardHistoryLoaded());
        // Changes the file behind the feature's back. A second load that read it again would show
        // this text.
        QVERIFY(ClipboardHistoryStore::save({clipOf(u"written elsewhere"_s)}, f.file()));
        f.feature->loadClipboardHistoryIfNeeded();
        QCOMPARE(f.texts(), QStringList{u"first read"_s});
        // A read made at start-up, arriving after the history was read, is older: it is dropped.
        const QList<ClipboardClip> read = QCoro::waitFor(f.feature->readStoredHistory());
        QCOMPARE(read.constFirst().text, u"written elsewhere"_s);
        f.feature->applyStoredHistory(read);
        QCOMPARE(f.texts(), QStringList{u"first read"_s});
    }

    void aStartUpReadFillsAnUnreadHistory()
    {
        ClipboardFlow f;
        QVERIFY(ClipboardHistoryStore::save({clipOf(u"kept"_s)}, f.file()));
        // The start-up path in two steps: the read only returns the clips, and applying them fills
        // the state and marks the history as loaded.
        f.feature->applyStoredHistory(QCoro::waitFor(f.feature->readStoredHistory()));
        QCOMPARE(f.texts(), QStringList{u"kept"_s});
        QVERIFY(f.feature->clipboardHistoryLoaded());
    }

    void viewsCannotWriteTheState()
    {
        ClipboardFlow f;
        // With one clip present, an assignment of an empty list that got through would be noticed.
        f.copy({u"kept"_s});
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "ClipboardState", "state.clipboardClips = []");
        QCOMPARE(f.texts(), QStringList{u"kept"_s});
    }
};

} // namespace ClipboardFeatureTest

// The clipboard belongs to QGuiApplication, so this test needs the main function with a GUI.
QTEST_MAIN(ClipboardFeatureTest::tst_ClipboardFeature)
#include "tst_ClipboardFeature.moc"
