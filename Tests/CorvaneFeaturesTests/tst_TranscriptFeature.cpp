#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"
#include "ScriptedSpeech.h"
#include "TestEnvironment.h"

#include "CorvaneFeatures/Transcript/TranscriptFeature.h"
#include "CorvaneModels/Media/TranscriptState.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Media/LiveTranscriber.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace TranscriptFeatureTest {

namespace {

/// The feature on test parts, its transcriber listening to a scripted recogniser, set to US
/// English; what it shows and the privacy settings it asks for are collected.
struct TranscriptFixture {
    FeatureTestContext context;
    std::shared_ptr<TranscriberLog> log = std::make_shared<TranscriberLog>();
    ScriptedRecognizer *recognizer = nullptr;
    std::unique_ptr<LiveTranscriber> transcriber;
    QList<QUrl> revealed;
    QStringList privacyAnchors;
    std::unique_ptr<TranscriptFeature> feature;

    TranscriptFixture()
    {
        context.settings->set(u"transcriptLocale"_s, u"en_US"_s);
        auto owned = std::make_unique<ScriptedRecognizer>(log, QStringList{u"en_US"_s});
        recognizer = owned.get();
        transcriber = std::make_unique<LiveTranscriber>(std::move(owned), std::make_unique<RecordingInput>(log),
                                                        context.clock);
        feature = std::make_unique<TranscriptFeature>(context.context(), TranscriptServices{
            .transcriber = *transcriber,
            .reveal = [this](const QUrl &file) { revealed.append(file); },
        });
        QObject::connect(&context.requests, &FeatureRequests::privacySettingsRequested, feature.get(),
                         [this](const QString &anchor) { privacyAnchors.append(anchor); });
        feature->load(SettingsReader(*context.settings));
    }

    [[nodiscard]] TranscriptState state() const { return feature->transcript(); }
    [[nodiscard]] SettingsStore &defaults() const { return *context.settings; }
    void edit(const std::function<void(TranscriptState &)> &change) const { feature->state()->editTranscript(change); }

    /// The recogniser reports for the segment it was last given.
    void deliver(const QString &text, bool final = false, bool failed = false)
    {
        Q_EMIT recognizer->result(log->begun.constLast(), text, final, failed);
        QCoreApplication::processEvents();
    }
};

} // namespace

// The live transcript on its controller: recording into the text already there, the
// transcriber's reports, the two settings, copying, saving and the privacy settings.
class tst_TranscriptFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { TestEnvironment::isolateUserFolders(); }

    void recordingAppendsToTheTextAlreadyThere()
    {
        TranscriptFixture f;
        f.edit([](TranscriptState &state) { state.text = u"first words"_s; });
        f.feature->toggleTranscription();
        QVERIFY(f.state().recording);
        QCOMPARE(f.state().startedAt, std::optional(f.context.now()));
        QCOMPARE(f.state().error, std::nullopt);

        f.deliver(u"more"_s);
        QCOMPARE(f.state().text, u"first words"_s);
        QCOMPARE(f.state().partial, u"more"_s);
        QCOMPARE(f.state().fullText(), u"first words more"_s);
        f.deliver(u"more words"_s, true);
        QCOMPARE(f.state().text, u"first words more words"_s);
        QCOMPARE(f.state().partial, QString());
        f.deliver(u"and more"_s);

        // Stopping commits the guess.
        f.feature->toggleTranscription();
        QCOMPARE(f.state().text, u"first words more words and more"_s);
        QCOMPARE(f.state().partial, QString());
        QVERIFY(!f.state().recording);
        QCOMPARE(f.state().startedAt, std::nullopt);
        QCOMPARE(f.log->closes, 1);
    }

    void unchangedUpdatesStoreNothing()
    {
        TranscriptFixture f;
        f.feature->startTranscription();
        f.deliver(u"same"_s);
        int changes = 0;
        connect(f.feature->state(), &TranscriptFeatureState::transcriptChanged, this, [&changes] { ++changes; });
        // The recogniser repeats its guess: the text the card shows does not change.
        Q_EMIT f.recognizer->result(f.log->begun.constLast(), u"same"_s, false, false);
        QCoreApplication::processEvents();
        QCOMPARE(changes, 0);
    }

    void failureEndsTheRecordingAndKeepsTheText()
    {
        TranscriptFixture f;
        f.feature->startTranscription();
        f.deliver(u"kept"_s, true);
        for (int failure = 0; failure < LiveTranscriber::failureLimit; ++failure)
            f.deliver(QString(), false, true);
        QVERIFY(!f.state().recording);
        QCOMPARE(f.state().error, std::optional(TranscriberError::recognitionFailed));
        QCOMPARE(f.state().text, u"kept"_s);
        QVERIFY(f.state().startedAt.has_value());
        // The next start clears the error.
        f.feature->startTranscription();
        QVERIFY(f.state().recording);
        QCOMPARE(f.state().error, std::nullopt);
    }

    void languageWithoutModelIsAnError()
    {
        TranscriptFixture f;
        f.feature->setTranscriptLocale(u"fr_FR"_s);
        QCOMPARE(f.defaults().string(u"transcriptLocale"_s), std::optional(u"fr_FR"_s));
        f.feature->toggleTranscription();
        QVERIFY(!f.state().recording);
        QCOMPARE(f.state().error, std::optional(TranscriberError::unavailable));
        QCOMPARE(f.log->opens, 0);
    }

    void settingsStopARecordingOnlyWhenChanged()
    {
        TranscriptFixture f;
        f.feature->startTranscription();
        f.feature->setTranscriptLocale(u"en_US"_s);
        f.feature->setTranscriptOnDeviceOnly(true);
        QVERIFY(f.state().recording);

        f.feature->setTranscriptOnDeviceOnly(false);
        QVERIFY(!f.state().recording);
        QCOMPARE(f.state().onDeviceOnly, false);
        QCOMPARE(f.defaults().boolean(u"transcriptOnDeviceOnly"_s), false);
        QVERIFY(f.defaults().contains(u"transcriptOnDeviceOnly"_s));
    }

    void clearingStopsAndTheNextRecordingStartsEmpty()
    {
        TranscriptFixture f;
        f.feature->startTranscription();
        f.deliver(u"gone"_s, true);
        f.feature->clearTranscript();
        QVERIFY(!f.state().recording);
        QCOMPARE(f.state().fullText(), QString());

        f.feature->startTranscription();
        f.deliver(u"fresh"_s, true);
        QCOMPARE(f.state().text, u"fresh"_s);
    }

    void copyJoinsTextAndGuess()
    {
        TranscriptFixture f;
        f.feature->startTranscription();
        f.deliver(u"hello there"_s, true);
        f.deliver(u"general"_s);
        f.feature->copyTranscript();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"hello there general"_s);
    }

    void save()
    {
        TranscriptFixture f;
        const QDateTime at(QDate(2026, 1, 1), QTime(9, 7, 30), Qt::UTC);
        const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                   .filePath(u"Corvane Transcripts"_s);

        // Nothing to save: no file, no error.
        QVERIFY(!f.feature->saveTranscript(at));
        QVERIFY(!QDir(folder).exists());
        QCOMPARE(f.state().error, std::nullopt);

        f.edit([](TranscriptState &state) { state.text = u"hello"_s; });
        QVERIFY(f.feature->saveTranscript(at));
        const QString first = folder + u"/Transcript 2026-01-01 09.07.txt"_s;
        QFile written(first);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), "hello");
        QCOMPARE(f.revealed, QList<QUrl>{QUrl::fromLocalFile(first)});

        // A second save in the same minute keeps the first file.
        f.edit([](TranscriptState &state) { state.text = u"hello again"_s; });
        QVERIFY(f.feature->saveTranscript(at.addSecs(20)));
        QFile second(folder + u"/Transcript 2026-01-01 09.07 2.txt"_s);
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), "hello again");
        QCOMPARE(QFileInfo(first).size(), 5);
    }

    void saveFailureIsReported()
    {
        TranscriptFixture f;
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(documents));
        QVERIFY(QDir(QDir(documents).filePath(u"Corvane Transcripts"_s)).removeRecursively());
        QFile blocker(QDir(documents).filePath(u"Corvane Transcripts"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        f.edit([](TranscriptState &state) { state.text = u"words"_s; });
        QVERIFY(!f.feature->saveTranscript());
        QCOMPARE(f.state().error, std::optional(TranscriberError::saveFailed));
        QCOMPARE(f.state().text, u"words"_s);
    }

    void privacySettingsFollowTheError()
    {
        TranscriptFixture f;
        f.edit([](TranscriptState &state) { state.error = TranscriberError::micDenied; });
        f.feature->openSpeechPrivacySettings();
        f.edit([](TranscriptState &state) { state.error.reset(); });
        f.feature->openSpeechPrivacySettings();
        QCOMPARE(f.privacyAnchors, (QStringList{u"Privacy_Microphone"_s, u"Privacy_SpeechRecognition"_s}));
    }

    void settingsAreReadBack_data()
    {
        QTest::addColumn<QVariant>("locale");
        QTest::addColumn<QVariant>("onDeviceOnly");
        QTest::addColumn<QString>("localeID");
        QTest::addColumn<bool>("onDevice");
        QTest::addColumn<QStringList>("models");
        QTest::newRow("nothing stored, no model: the user's language, on this computer")
            << QVariant() << QVariant() << QLocale::system().name() << true << QStringList();
        QTest::newRow("on-device off, language stored")
            << QVariant(u"ms_MY"_s) << QVariant(false) << u"ms_MY"_s << false << QStringList();
        // Whatever the user's locale ("C" included), an installed model rather than none.
        QTest::newRow("nothing stored, one model: that model")
            << QVariant() << QVariant() << u"en_US"_s << true << QStringList{u"en_US"_s};
        QTest::newRow("a stored language without a model is kept")
            << QVariant(u"fr_FR"_s) << QVariant() << u"fr_FR"_s << true << QStringList{u"en_US"_s};
    }

    void settingsAreReadBack()
    {
        QFETCH(QVariant, locale);
        QFETCH(QVariant, onDeviceOnly);
        QFETCH(QString, localeID);
        QFETCH(bool, onDevice);
        QFETCH(QStringList, models);
        FeatureTestContext context;
        if (locale.isValid())
            context.settings->set(u"transcriptLocale"_s, locale.toString());
        if (onDeviceOnly.isValid())
            context.settings->set(u"transcriptOnDeviceOnly"_s, onDeviceOnly.toBool());
        LiveTranscriber transcriber(std::make_unique<ScriptedRecognizer>(std::make_shared<TranscriberLog>(), models),
                                    std::make_unique<RecordingInput>(std::make_shared<TranscriberLog>()), context.clock);
        TranscriptFeature feature(context.context(), TranscriptServices{.transcriber = transcriber, .reveal = {}});
        feature.load(SettingsReader(*context.settings));
        QCOMPARE(feature.transcript().localeID, localeID);
        QCOMPARE(feature.transcript().onDeviceOnly, onDevice);
    }

    void stateIsReadOnlyToViews()
    {
        TranscriptFixture f;
        f.edit([](TranscriptState &state) { state.text = u"kept"_s; });
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "TranscriptFeatureState",
                                           "state.transcript = state.transcript");
        QCOMPARE(f.state().text, u"kept"_s);
    }
};

} // namespace TranscriptFeatureTest

QTEST_MAIN(TranscriptFeatureTest::tst_TranscriptFeature)
#include "tst_TranscriptFeature.moc"
