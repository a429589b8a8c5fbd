/*
 * Drives the transcript card through the model with a real LiveTranscriber between a scripted
 * recogniser and a recording input. TranscriptFixture keeps a bare pointer to the recogniser, and
 * deliver() sends its results as signals for the segment begun last. The transcriber turns them
 * into settled text and a current guess, which the tests read back from the model's state. Saving,
 * copying and the privacy settings are then checked by their effects: files, the clipboard and
 * recorded launches.
 */
#include "ModelUnderTest.h"

#include "CorvaneModels/Media/TranscriptState.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/LiveTranscriber.h"

#include "ScriptedSpeech.h"
#include "TestEnvironment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TranscriptControlTest {

namespace {

/// A model whose transcriber listens to a scripted recogniser, set to US English.
struct TranscriptFixture {
    std::shared_ptr<TranscriberLog> log = std::make_shared<TranscriberLog>();
    // Has to stand before `m`, whose initialiser sets it. Declared after `m`, it would be reset to
    // null once the factory callback had run. `log` comes first for the same reason: the callback
    // hands it on.
    ScriptedRecognizer *recognizer = nullptr;
    ModelUnderTest m{[this](FakeAppModelFactory &factory) {
        factory.defaults().set(u"transcriptLocale"_s, u"en_US"_s);
        auto owned = std::make_unique<ScriptedRecognizer>(log, QStringList{u"en_US"_s});
        // Taken before the move, after which `owned` is empty. The transcriber owns the
        // recogniser, so the pointer is good as long as the transcriber lives.
        recognizer = owned.get();
        factory.transcriber = std::make_unique<LiveTranscriber>(std::move(owned), std::make_unique<RecordingInput>(log),
                                                                factory.manualClock);
    }};

    [[nodiscard]] AppModel &model() const { return *m.model; }
    [[nodiscard]] TranscriptState state() const { return m.model->transcript(); }

    /// The recogniser reports for the segment it was last given.
    void deliver(const QString &text, bool final = false, bool failed = false)
    {
        // Needs a recording that has begun at least one segment, since constLast() requires a list
        // that isn't empty.
        Q_EMIT recognizer->result(log->begun.constLast(), text, final, failed);
        QCoreApplication::processEvents();
    }
};

} // namespace

class tst_TranscriptControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Must come before the save tests, which create, replace and delete things under the Documents
    // folder.
    void initTestCase() { TestEnvironment::isolateUserFolders(); }

    void recordingAppendsToTheTextAlreadyThere()
    {
        TranscriptFixture f;
        f.model().editTranscript([](TranscriptState &state) { state.text = u"first words"_s; });
        f.model().toggleTranscription();
        QVERIFY(f.state().recording);
        QCOMPARE(f.state().startedAt, std::optional(f.model().now()));
        QCOMPARE(f.state().error, std::nullopt);

        f.deliver(u"more"_s);
        QCOMPARE(f.state().text, u"first words"_s);
        // A guess stays apart from the settled text and is joined to it by a space in fullText().
        QCOMPARE(f.state().partial, u"more"_s);
        QCOMPARE(f.state().fullText(), u"first words more"_s);
        f.deliver(u"more words"_s, true);
        // A final result replaces the guess instead of adding to it: "more" gives way to "more
        // words", so the text doesn't read "more more words".
        QCOMPARE(f.state().text, u"first words more words"_s);
        QCOMPARE(f.state().partial, QString());
        f.deliver(u"and more"_s);

        // Stopping commits the guess.
        f.model().toggleTranscription();
        QCOMPARE(f.state().text, u"first words more words and more"_s);
        QCOMPARE(f.state().partial, QString());
        QVERIFY(!f.state().recording);
        QCOMPARE(f.state().startedAt, std::nullopt);
        QCOMPARE(f.log->closes, 1);
    }

    void unchangedUpdatesStoreNothing()
    {
        TranscriptFixture f;
        f.model().startTranscription();
        f.deliver(u"same"_s);
        int changes = 0;
        // Connected after the first delivery, so the count starts with the guess already shown.
        connect(f.m.model.get(), &AppModel::transcriptChanged, this, [&changes] { ++changes; });
        // The recogniser repeats its guess: the text the card shows does not change.
        Q_EMIT f.recognizer->result(f.log->begun.constLast(), u"same"_s, false, false);
        QCoreApplication::processEvents();
        QCOMPARE(changes, 0);
    }

    void failureEndsTheRecordingAndKeepsTheText()
    {
        TranscriptFixture f;
        f.model().startTranscription();
        f.deliver(u"kept"_s, true);
        // It takes this many failed results in a row to end the recording. deliver() looks up the
        // newest segment each time, so the failures follow the transcriber if it begins another
        // one in between.
        for (int failure = 0; failure < LiveTranscriber::failureLimit; ++failure)
            f.deliver(QString(), false, true);
        QVERIFY(!f.state().recording);
        QCOMPARE(f.state().error, std::optional(TranscriberError::recognitionFailed));
        QCOMPARE(f.state().text, u"kept"_s);
        // A failure keeps the start time, while stopping by hand clears it, as
        // recordingAppendsToTheTextAlreadyThere() shows.
        QVERIFY(f.state().startedAt.has_value());
        // The next start clears the error.
        f.model().startTranscription();
        QVERIFY(f.state().recording);
        QCOMPARE(f.state().error, std::nullopt);
    }

    void languageWithoutModelIsAnError()
    {
        TranscriptFixture f;
        f.model().setTranscriptLocale(u"fr_FR"_s);
        // The language is stored although the recogniser knows only en_US. The error comes at the
        // start, before the input is opened, hence no opens below.
        QCOMPARE(f.m.model->defaults().string(u"transcriptLocale"_s), std::optional(u"fr_FR"_s));
        f.model().toggleTranscription();
        QVERIFY(!f.state().recording);
        QCOMPARE(f.state().error, std::optional(TranscriberError::unavailable));
        QCOMPARE(f.log->opens, 0);
    }

    void settingsStopARecordingOnlyWhenChanged()
    {
        TranscriptFixture f;
        f.model().startTranscription();
        // Both values are the ones in force, so the recording goes on. Changing the second to
        // false stops it.
        f.model().setTranscriptLocale(u"en_US"_s);
        f.model().setTranscriptOnDeviceOnly(true);
        QVERIFY(f.state().recording);

        f.model().setTranscriptOnDeviceOnly(false);
        QVERIFY(!f.state().recording);
        QCOMPARE(f.state().onDeviceOnly, false);
        QCOMPARE(f.m.model->defaults().boolean(u"transcriptOnDeviceOnly"_s), false);
        // Shows that the false was written and not just read from a missing key.
        QVERIFY(f.m.model->defaults().contains(u"transcriptOnDeviceOnly"_s));
    }

    void clearingStopsAndTheNextRecordingStartsEmpty()
    {
        TranscriptFixture f;
        f.model().startTranscription();
        f.deliver(u"gone"_s, true);
        f.model().clearTranscript();
        QVERIFY(!f.state().recording);
        // Empty in both parts, the settled text and the guess. The next recording must not bring
        // "gone" back from the transcriber either.
        QCOMPARE(f.state().fullText(), QString());

        f.model().startTranscription();
        f.deliver(u"fresh"_s, true);
        QCOMPARE(f.state().text, u"fresh"_s);
    }

    void copyJoinsTextAndGuess()
    {
        TranscriptFixture f;
        f.model().startTranscription();
        f.deliver(u"hello there"_s, true);
        // Left as a guess on purpose: copying takes what the card shows, settled or not.
        f.deliver(u"general"_s);
        f.model().copyTranscript();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"hello there general"_s);
    }

    void save()
    {
        TranscriptFixture f;
        // The file name stops at the minute, so 09:07:30 gives "09.07". Twenty seconds later is
        // 09:07:50, the same name again, and the second file gets " 2".
        const QDateTime at(QDate(2026, 1, 1), QTime(9, 7, 30), Qt::UTC);
        const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                   .filePath(u"Corvane Transcripts"_s);

        // Nothing to save: no file, no error.
        QVERIFY(!f.model().saveTranscript(at));
        // Holds only while no test before this one has saved a transcript.
        QVERIFY(!QDir(folder).exists());
        QCOMPARE(f.state().error, std::nullopt);

        f.model().editTranscript([](TranscriptState &state) { state.text = u"hello"_s; });
        QVERIFY(f.model().saveTranscript(at));
        const QString first = folder + u"/Transcript 2026-01-01 09.07.txt"_s;
        QFile written(first);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), "hello");
        QCOMPARE(f.m.factory->fileActions->revealed, QList<QUrl>{QUrl::fromLocalFile(first)});

        // A second save in the same minute keeps the first file.
        f.model().editTranscript([](TranscriptState &state) { state.text = u"hello again"_s; });
        QVERIFY(f.model().saveTranscript(at.addSecs(20)));
        QFile second(folder + u"/Transcript 2026-01-01 09.07 2.txt"_s);
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), "hello again");
        // Five bytes, the length of "hello": the second save left the first file as it was.
        QCOMPARE(QFileInfo(first).size(), 5);
    }

    void saveFailureIsReported()
    {
        TranscriptFixture f;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        // save() may have left this folder, and a file can't take its name while it exists.
        QVERIFY(QDir(QDir(documents).filePath(u"Corvane Transcripts"_s)).removeRecursively());
        QFile blocker(QDir(documents).filePath(u"Corvane Transcripts"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        f.model().editTranscript([](TranscriptState &state) { state.text = u"words"_s; });
        QVERIFY(!f.model().saveTranscript());
        QCOMPARE(f.state().error, std::optional(TranscriberError::saveFailed));
        // A failed save leaves the text in the state, so it can be saved again.
        QCOMPARE(f.state().text, u"words"_s);
    }

    void privacySettingsFollowTheError()
    {
        TranscriptFixture f;
        // The error decides which panel opens, so it is set directly instead of provoking a
        // refusal.
        f.model().editTranscript([](TranscriptState &state) { state.error = TranscriberError::micDenied; });
        f.model().openSpeechPrivacySettings();
        QCOMPARE(f.m.factory->launches.size(), 1);
        QVERIFY(f.m.factory->launches.constFirst().contains(u"microphone"_s));

        // Speech recognition has no settings panel here: nothing is opened.
        f.model().editTranscript([](TranscriptState &state) { state.error.reset(); });
        f.model().openSpeechPrivacySettings();
        QCOMPARE(f.m.factory->launches.size(), 1);
    }
};

} // namespace TranscriptControlTest

// The clipboard in copyJoinsTextAndGuess() needs a QGuiApplication, which the guiless main
// wouldn't create.
QTEST_MAIN(TranscriptControlTest::tst_TranscriptControl)
#include "tst_TranscriptControl.moc"
