#include "ClipTexts.h"
#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Clipboard/ClipboardHistoryStore.h"

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ClipboardHistoryTest {

namespace {

/// One copy made in another program: its text, and a password manager's mark when `secret`.
struct ClipboardCopy {
    QString text;
    bool secret = false;
};

/// A started model with the clipboard history on, its history file in a folder of its own.
struct ClipboardFixture {
    QTemporaryDir folder;
    std::unique_ptr<ModelUnderTest> test;

    ClipboardFixture()
    {
        // Whatever an earlier test copied would count as the first copy seen.
        QGuiApplication::clipboard()->clear();
        const QString file = folder.filePath(u"clipboard-history.json"_s);
        test = std::make_unique<ModelUnderTest>([&](FakeAppModelFactory &factory) {
            factory.clipboardHistoryFile = file;
            enableModules(factory.defaults(), {u"clipboardHistory"_s});
        });
        test->settleAndForget();
        // Copies count once the credentials load has read the stored history on its worker.
        QTRY_VERIFY(test->model->secretsLoaded());
        test->model->start();
        AsyncTestSupport::settle();
    }

    [[nodiscard]] AbstractAppModel &model() const { return *test->model; }
    [[nodiscard]] QString file() const { return folder.filePath(u"clipboard-history.json"_s); }

    [[nodiscard]] QList<ClipboardClip> clips() const { return model().clipboard()->state()->clipboardClips(); }
    /// What the history shows, newest first.
    [[nodiscard]] QStringList texts() const { return TestKit::clipTexts(clips()); }
    [[nodiscard]] QStringList storedTexts() const { return TestKit::clipTexts(ClipboardHistoryStore::load(file())); }

    /// Copies as another program would, and waits until the model has looked at it.
    void copy(const ClipboardCopy &copy) const
    {
        const qsizetype looks = test->count(u"recordClipboardChange"_s);
        auto *data = new QMimeData;
        data->setText(copy.text);
        if (copy.secret)
            data->setData(u"x-kde-passwordManagerHint"_s, "secret");
        QGuiApplication::clipboard()->setMimeData(data);
        QTRY_COMPARE(test->count(u"recordClipboardChange"_s), looks + 1);
    }
};

} // namespace

/// The clipboard history as the running model fills it from copies in other programs, through
/// its clipboard poll.
class tst_ClipboardHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCopyElsewhereReachesTheHistoryAndItsFile()
    {
        ClipboardFixture f;
        f.copy({u"one"_s});
        f.copy({u"hunter2"_s, true});
        f.copy({u"two"_s});
        QCOMPARE(f.texts(), (QStringList{u"two"_s, u"one"_s}));
        // The file follows, off the GUI thread.
        QTRY_COMPARE(f.storedTexts(), f.texts());
    }

    void copyingAClipBackBringsItToTheTop()
    {
        ClipboardFixture f;
        f.copy({u"older"_s});
        f.copy({u"newer"_s});
        const ClipboardClip older = f.clips().constLast();
        f.model().clipboard()->copyClip(older);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"older"_s);
        QTRY_COMPARE(f.texts(), (QStringList{u"older"_s, u"newer"_s}));
    }
};

} // namespace ClipboardHistoryTest

QTEST_MAIN(ClipboardHistoryTest::tst_ClipboardHistory)
#include "tst_ClipboardHistory.moc"
