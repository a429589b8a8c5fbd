/*
 * Checks how AnimatedGIFView and the process-wide GifFrameCache share the work of showing a GIF.
 * The cache decodes a file once per key, which joins the path and the modification time, and
 * announces the end with loaded. A view given an address takes cached frames at once or stays
 * empty until its decode ends, then picks its frame by the wall clock. Tests write fixture copies
 * with chosen dates into one temporary folder, and init clears the cache so that no test starts
 * with another's frames. Decodes are counted as a difference from a value read earlier in the same
 * test.
 */
#include "CorvaneSharedUI/Wave/AnimatedGIFView.h"
#include "CorvaneSharedUI/Wave/GifFrameCache.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AnimatedGIFViewTest {

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(CORVANE_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

// Returns empty bytes when the fixture cannot be opened. writeFile accepts those, so the trouble
// shows later as a wrong frame count.
QByteArray fixtureBytes(const char *name)
{
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Writes `bytes` to `path` and dates it `modified` milliseconds after 1970.
bool writeFile(const QString &path, const QByteArray &bytes, qint64 modified)
{
    QFile file(path);
    // A short write counts as a failure, so a truncated GIF is never passed on as a good copy.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered bytes first; a write after the date was set would replace it
    // with the current time. ReadWrite then opens the file without truncating it.
    file.close();
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.setFileTime(QDateTime::fromMSecsSinceEpoch(modified, Qt::UTC), QFileDevice::FileModificationTime);
}

} // namespace

class AnimatedGIFViewTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    GifFrameCache &cache = GifFrameCache::shared();

    // Copies a fixture into the test folder and returns its address, or an empty one if writing
    // failed. The default date is a whole second, so such keys end in "|1718000000.0".
    QUrl copy(const char *fixtureName, const QString &name, qint64 modified = 1718000000000)
    {
        const QString path = m_folder.filePath(name);
        if (!writeFile(path, fixtureBytes(fixtureName), modified))
            return {};
        return QUrl::fromLocalFile(path);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void init()
    {
        cache.clear();
    }

    void keysAreThePathAndTheShortestModificationTime_data()
    {
        QTest::addColumn<qint64>("modified");
        QTest::addColumn<QString>("suffix");
        // Seconds with as few decimals as the time needs, but at least one: 1718000000500 ms gives
        // .5, a whole second .0 and 123 ms over it .123.
        QTest::newRow("half a second") << qint64(1718000000500) << u"|1718000000.5"_s;
        QTest::newRow("a whole second") << qint64(1718000000000) << u"|1718000000.0"_s;
        QTest::newRow("milliseconds") << qint64(1718000000123) << u"|1718000000.123"_s;
        QTest::newRow("the epoch") << qint64(0) << u"|0.0"_s;
        // -1 stands for no file at all. Its key equals that of a file dated at the epoch.
        QTest::newRow("missing file") << qint64(-1) << u"|0.0"_s;
    }
    void keysAreThePathAndTheShortestModificationTime()
    {
        QFETCH(qint64, modified);
        QFETCH(QString, suffix);
        const QString path = m_folder.filePath(u"key.gif"_s);
        // The rows share one path, so a file left by an earlier row would spoil the missing-file
        // row.
        QFile::remove(path);
        if (modified >= 0)
            QVERIFY(writeFile(path, fixtureBytes("wave-rgb.gif"), modified));
        QCOMPARE(GifFrameCache::key(QUrl::fromLocalFile(path)), path + suffix);
    }

    void aCachedGIFShowsAtOnce()
    {
        const QUrl url = copy("wave-rgb.gif", u"cached.gif"_s);
        AnimatedGIFView first;
        first.setUrl(url);
        // Nothing shows until the decode ends.
        QCOMPARE(first.frameCount(), 0);
        QCOMPARE(first.frameIndex(), -1);
        QTRY_COMPARE(first.frameCount(), 3);
        // Read once the first decode is over, so any decode caused by the second view would show.
        const int decodes = cache.decodes();

        AnimatedGIFView second;
        second.setUrl(url);
        // Compared without waiting: the frames must be there when setUrl returns.
        QCOMPARE(second.frameCount(), 3);
        QVERIFY(second.frameIndex() >= 0);
        QCOMPARE(cache.decodes(), decodes);
        QCOMPARE(second.animation(), first.animation());
    }

    void viewsMadeTogetherDecodeOnce()
    {
        const QUrl url = copy("wave-rgb.gif", u"together.gif"_s);
        const int decodes = cache.decodes();
        AnimatedGIFView first, second;
        first.setUrl(url);
        // No event loop runs between the two calls, so the first decode cannot have been delivered
        // yet and the second view has to share it.
        second.setUrl(url);
        QTRY_COMPARE(first.frameCount(), 3);
        QTRY_COMPARE(second.frameCount(), 3);
        QCOMPARE(cache.decodes(), decodes + 1);
    }

    void twoViewsAreInStep()
    {
        const QUrl url = copy("wave-rgb.gif", u"step.gif"_s);
        AnimatedGIFView first, second;
        first.setUrl(url);
        QTRY_COMPARE(first.frameCount(), 3);
        second.setUrl(url);
        // Frames come from the wall clock: started apart, shown alike. The frames last 0.2 s,
        // so samples a fifth of a frame apart see every one of them.
        // A frame may end between the two calls on a busy machine; such a sample says nothing.
        QSet<int> seen;
        int inStep = 0;
        // 25 samples 43 ms apart cover about 1.1 s, while one round of three 0.2 s frames takes
        // 0.6 s.
        for (int sample = 0; sample < 25; ++sample) {
            const QDateTime before = QDateTime::currentDateTimeUtc();
            first.setPlaying(true);
            second.setPlaying(true);
            const QDateTime after = QDateTime::currentDateTimeUtc();
            // The frame is the same before and after both calls, so both views had to pick it.
            if (first.animation().frameIndex(before) == first.animation().frameIndex(after)) {
                QCOMPARE(first.frameIndex(), second.frameIndex());
                ++inStep;
            }
            seen.insert(first.frameIndex());
            // Pausing both makes each sample start playing afresh, instead of relying on the frame
            // timers.
            first.setPlaying(false);
            second.setPlaying(false);
            QTest::qWait(43);
        }
        QCOMPARE(seen.size(), 3);
        // Without this the test could pass with every comparison skipped.
        QVERIFY2(inStep > 0, "every sample straddled the end of a frame");
    }

    void anEditedFileGetsANewKey()
    {
        const QUrl url = copy("wave-rgb.gif", u"edited.gif"_s, 1718000000000);
        AnimatedGIFView before;
        before.setUrl(url);
        QTRY_COMPARE(before.frameCount(), 3);

        // Same path, other content, dated 1250 ms later: the key's ending goes from 1718000000.0
        // to 1718000001.25.
        QVERIFY(writeFile(url.toLocalFile(), fixtureBytes("wave-blue-black.gif"), 1718000001250));
        // The first view still holds the key it was loaded with, although the file has changed.
        QVERIFY(GifFrameCache::key(url) != before.cacheKey());
        const int decodes = cache.decodes();
        AnimatedGIFView after;
        after.setUrl(url);
        // The old frames are not taken for the new version.
        QCOMPARE(after.frameCount(), 0);
        QTRY_COMPARE(after.frameCount(), 2);
        QCOMPARE(cache.decodes(), decodes + 1);
        QVERIFY(after.cacheKey().endsWith(u"|1718000001.25"_s));
    }

    void aStaleLoadFillsTheCacheButIsNotShown()
    {
        const QUrl slow = copy("wave-rgb.gif", u"first-choice.gif"_s);
        const QUrl chosen = copy("wave-blue-black.gif", u"second-choice.gif"_s);
        {
            // Puts the second choice into the cache. The view ends with this block, but its frames
            // stay cached, so choosing the file later shows it at once.
            AnimatedGIFView warm;
            warm.setUrl(chosen);
            QTRY_COMPARE(warm.frameCount(), 2);
        }
        // Created after the warm-up, so it counts only the load of the slow file.
        QSignalSpy loaded(&cache, &GifFrameCache::loaded);
        AnimatedGIFView view;
        view.setUrl(slow);
        // Makes sure the decode is still pending when the view turns to the other file; otherwise
        // nothing would be stale.
        QVERIFY(cache.isDecoding(GifFrameCache::key(slow)));
        view.setUrl(chosen);
        QCOMPARE(view.frameCount(), 2);

        QTRY_COMPARE(loaded.size(), 1);
        QCOMPARE(loaded.first().first().toString(), GifFrameCache::key(slow));
        // The late result has arrived, yet the view keeps the two frames of its current choice
        // rather than the three just decoded.
        QCOMPARE(view.frameCount(), 2);
        QCOMPARE(view.cacheKey(), GifFrameCache::key(chosen));
        QCOMPARE(cache.lookup(GifFrameCache::key(slow))->frames.size(), 3);
    }

    void aMissingFileStaysClearAndIsNotDecodedAgain()
    {
        const QUrl url = QUrl::fromLocalFile(m_folder.filePath(u"nothing-here.gif"_s));
        AnimatedGIFView view;
        view.setPlaying(true);
        view.setUrl(url);
        QVERIFY(view.cacheKey().endsWith(u"nothing-here.gif|0.0"_s));
        QTRY_VERIFY(!cache.isDecoding(view.cacheKey()));
        QCOMPARE(view.frameCount(), 0);
        QCOMPARE(view.frameIndex(), -1);
        QVERIFY(!view.ticking());
        // The failure is cached as an entry without frames. A found but empty entry means the file
        // was tried, which is why the second view below starts no decode.
        QVERIFY(cache.lookup(view.cacheKey()));
        QVERIFY(cache.lookup(view.cacheKey())->frames.isEmpty());

        const int decodes = cache.decodes();
        AnimatedGIFView again;
        again.setUrl(url);
        QCOMPARE(cache.decodes(), decodes);
    }

    void theFrameTimerRunsOnlyWhilePlayingAndShown()
    {
        QQuickWindow window;
        window.resize(28, 20);
        // Declared after the window, so the view is destroyed before the content item it sits in.
        AnimatedGIFView view(window.contentItem());
        view.setSize(QSizeF(28, 20));
        view.setUrl(copy("wave-rgb.gif", u"timer.gif"_s));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(view.frameCount(), 3);
        // Shown and loaded, but playing has not been turned on, so the timer stays off.
        QVERIFY(!view.ticking());

        view.setPlaying(true);
        QVERIFY(view.ticking());
        QTRY_VERIFY(view.paints() > 0);
        view.setPlaying(false);
        QVERIFY(!view.ticking());
        // Paused, it keeps the frame it showed.
        const int frame = view.frameIndex();
        // Longer than one 0.2 s frame, so a view still running would have moved on.
        QTest::qWait(250);
        QCOMPARE(view.frameIndex(), frame);

        view.setPlaying(true);
        // Still set to playing, so only visibility stops the timer here, and showing the view
        // again restarts it without another setPlaying.
        view.setVisible(false);
        QVERIFY(!view.ticking());
        view.setVisible(true);
        QVERIFY(view.ticking());
        window.hide();
        QVERIFY(!view.ticking());
    }
};

} // namespace AnimatedGIFViewTest

QTEST_MAIN(AnimatedGIFViewTest::AnimatedGIFViewTest)
#include "tst_AnimatedGIFView.moc"
