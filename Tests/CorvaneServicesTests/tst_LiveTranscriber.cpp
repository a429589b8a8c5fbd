/*
 * Drives a LiveTranscriber with a scripted recogniser and a recording input, and checks the text,
 * errors and calls that result. A start opens the input and begins segment 1; results then arrive
 * through the event queue, and a final or failed one commits the words heard and begins the next
 * segment. Stopping returns the committed text joined with the last guess. Both scripted parts
 * write to one shared log, from which the tests read what was opened, begun, cancelled and closed.
 * Tables cover joining, word counts, the choice of locale and the error messages.
 */
#include "CorvaneServices/Media/LiveTranscriber.h"

#include "CorvaneModels/Media/TranscriberError.h"
#include "CorvaneModels/Media/TranscriptState.h"
#include "CorvanePlatform/Concurrency/ManualClock.h"
#include "CorvaneServices/Media/NullLiveTranscriber.h"

#include "ScriptedSpeech.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace LiveTranscriberTest {

namespace {

/// A transcriber over the scripted parts, with a clock that moves only when told.
struct TranscriberFixture {
    // Shared with the recogniser and the input, so it can still be read after the transcriber has
    // been destroyed along with them.
    std::shared_ptr<TranscriberLog> log = std::make_shared<TranscriberLog>();
    // Declared before the transcriber and therefore destroyed after it. Moving it with advance()
    // is what spaces out failures in the tests.
    ManualClock clock;
    // This pointer and the next do not own anything: the transcriber owns both parts, so they
    // dangle once it is reset.
    ScriptedRecognizer *recognizer = nullptr;
    RecordingInput *input = nullptr;
    std::unique_ptr<LiveTranscriber> transcriber;
    std::unique_ptr<QSignalSpy> updates;
    std::unique_ptr<QSignalSpy> failures;

    // The locales are the languages for which the scripted recogniser claims an installed model.
    explicit TranscriberFixture(QStringList locales = {u"en_US"_s})
    {
        auto ownedRecognizer = std::make_unique<ScriptedRecognizer>(log, std::move(locales));
        auto ownedInput = std::make_unique<RecordingInput>(log);
        // The plain pointers have to be taken before the next step moves ownership into the
        // transcriber.
        recognizer = ownedRecognizer.get();
        input = ownedInput.get();
        transcriber = std::make_unique<LiveTranscriber>(std::move(ownedRecognizer), std::move(ownedInput), clock);
        updates = std::make_unique<QSignalSpy>(transcriber.get(), &LiveTranscriber::updated);
        failures = std::make_unique<QSignalSpy>(transcriber.get(), &LiveTranscriber::failed);
    }

    /// The recogniser reports a result from its worker; the transcriber takes it from its
    /// event queue.
    void deliver(quint64 segment, const QString &text, bool final, bool failed)
    {
        Q_EMIT recognizer->result(segment, text, final, failed);
        // The transcriber receives results through a queued connection, so without this the result
        // would still be waiting when the test compares.
        QCoreApplication::processEvents();
    }
    // A failure with an empty text, the kind that counts towards giving up.
    void deliverFailure(quint64 segment) { deliver(segment, QString(), false, true); }

    /// The (committed, partial) pairs reported so far.
    [[nodiscard]] QList<QStringList> reported() const
    {
        QList<QStringList> pairs;
        // Each recorded signal holds the committed text first and the current guess second. The
        // spy must still exist, so this cannot be called after updates has been reset.
        for (const QList<QVariant> &update : *updates)
            pairs.append({update.at(0).toString(), update.at(1).toString()});
        return pairs;
    }
};

} // namespace

class tst_LiveTranscriber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void join_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("joined");
        // Spaces, the tab and the no-break space are all trimmed where the parts meet, and exactly
        // one plain space is put between them.
        QTest::newRow("one space between parts, whatever surrounded them")
            << u"  hello \t"_s << u"\u00a0 world  "_s << u"hello world"_s;
        QTest::newRow("blank second part gives the trimmed first") << u" hello  "_s << u" \t "_s << u"hello"_s;
        QTest::newRow("blank first part gives the trimmed second") << u""_s << u" world"_s << u"world"_s;
        QTest::newRow("two blank parts") << u"  "_s << u"\t"_s << QString();
        // Trimming takes spaces and tabs but not line breaks, so the newline stays and the joining
        // space follows it.
        QTest::newRow("a line break before the space stays") << u"first line\n"_s << u"second"_s
                                                           << u"first line\n second"_s;
    }
    void join()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, joined);
        QCOMPARE(LiveTranscriber::join(first, second), joined);
        // TranscriptState must join by the same rule. The extra parentheses keep the macro from
        // splitting its arguments at the comma inside the braces.
        QCOMPARE((TranscriptState{.text = first, .partial = second}.fullText()), joined);
    }

    void wordCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("partial");
        QTest::addColumn<int>("words");
        // The two spaces in a row do not produce an empty word between them.
        QTest::newRow("three words, two spaces and a line break") << u"one  two\nthree"_s << QString() << 3;
        QTest::newRow("empty") << QString() << QString() << 0;
        // The Unicode line separator and the next-line character count as gaps, just like the
        // usual blanks.
        QTest::newRow("blank and line breaks only") << u" \t\r\n\u2028\u0085 "_s << QString() << 0;
        // Two committed words and one guessed word make three. The parts are counted as if
        // separated, so "there" and "world" do not run together.
        QTest::newRow("committed text and the guess count together") << u"hello there"_s << u"world"_s << 3;
        QTest::newRow("paragraph separator splits words") << u"one\u2029two"_s << QString() << 2;
    }
    void wordCount()
    {
        QFETCH(QString, text);
        QFETCH(QString, partial);
        QFETCH(int, words);
        QCOMPARE((TranscriptState{.text = text, .partial = partial}.wordCount()), words);
    }

    void partialThenFinalCommitsAndTheNextSegmentContinues()
    {
        TranscriberFixture f;
        QCOMPARE(f.transcriber->start(u"en_US"_s, true), std::nullopt);
        QVERIFY(f.transcriber->isRunning());
        QCOMPARE(f.log->begun, QList<quint64>{1});

        f.deliver(1, u"hello"_s, false, false);
        // A final result reports twice: first the finished words as a guess, then the same words
        // as committed text with an empty guess. Three results therefore give the four updates
        // expected below.
        f.deliver(1, u"hello world"_s, true, false);
        f.deliver(2, u"again"_s, false, false);

        const QList<QStringList> expected{
            {QString(), u"hello"_s},
            {QString(), u"hello world"_s},
            {u"hello world"_s, QString()},
            {u"hello world"_s, u"again"_s},
        };
        QCOMPARE(f.reported(), expected);
        QCOMPARE(f.log->ended, QList<quint64>{1});
        QCOMPARE(f.log->begun, (QList<quint64>{1, 2}));

        // A late guess of the segment that has ended changes nothing.
        f.deliver(1, u"stale"_s, false, false);
        QCOMPARE(f.updates->size(), expected.size());
        // The guess "again" was never final, yet stop() includes it, joined to the committed words
        // with a space.
        QCOMPARE(f.transcriber->stop(), u"hello world again"_s);
        QCOMPARE(f.failures->size(), 0);
    }

    void audioReachesTheRecognizer()
    {
        TranscriberFixture f;
        QCOMPARE(f.transcriber->start(u"en-US"_s, true), std::nullopt);
        QVERIFY(f.log->sink);
        // Calls the function that the input was given, as a microphone would. The bytes reach the
        // recogniser directly, without events being processed.
        f.log->sink(QByteArray(2048, 'a'));
        QCOMPARE(f.log->audio.size(), 2048);
        // The locale was passed with a dash and reaches the recogniser with an underscore.
        QCOMPARE(f.log->begunLocales, QStringList{u"en_US"_s});
    }

    void failuresWithoutText_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("endsOn"); // 0: never
        QTest::newRow("four at once end it on the fourth") << 0.0 << 4 << 4;
        // Failures at 0, 3, 6 and 9 seconds: all four lie within ten seconds, so the fourth ends
        // the transcription.
        QTest::newRow("four within ten seconds") << 3.0 << 4 << 4;
        QTest::newRow("ten seconds apart never") << 10.0 << 8 << 0;
        // Failures at 0, 3.4, 6.8 and 10.2 seconds: by the fourth, the first is more than ten
        // seconds old. The same holds for any four in a row, so eight failures do not end it.
        QTest::newRow("every fourth falls outside the window") << 3.4 << 8 << 0;
    }
    void failuresWithoutText()
    {
        QFETCH(double, spacing);
        QFETCH(int, failures);
        QFETCH(int, endsOn);
        TranscriberFixture f;
        QCOMPARE(f.transcriber->start(u"en_US"_s, true), std::nullopt);
        // Leaves a guess in the first segment. The first failure arrives for that segment with an
        // empty text, and the guess must still be there at the end.
        f.deliver(1, u"kept words"_s, false, false);

        for (int failure = 1; failure <= failures; ++failure) {
            if (failure > 1)
                f.clock.advance(spacing);
            // Each failure that does not end the transcription begins a new segment, so the number
            // of the failure is also the number of the current segment.
            f.deliverFailure(quint64(failure));
            if (failure == endsOn)
                break;
            QVERIFY2(f.transcriber->isRunning(), qPrintable(u"stopped after failure %1"_s.arg(failure)));
            QCOMPARE(f.failures->size(), 0);
        }

        if (endsOn == 0) {
            QVERIFY(f.transcriber->isRunning());
            // The first segment plus one after each failure: eight failures make nine segments.
            QCOMPARE(f.log->begun.size(), failures + 1);
            QCOMPARE(f.failures->size(), 0);
        } else {
            QVERIFY(!f.transcriber->isRunning());
            QCOMPARE(f.failures->size(), 1);
            QCOMPARE(f.failures->at(0).at(0).value<TranscriberError>(), TranscriberError::recognitionFailed);
            QCOMPARE(f.log->closes, 1);
            QCOMPARE(f.log->begun.size(), endsOn); // no segment after the last failure
        }
        // The text of the first segment was committed and survives, whatever happened.
        QCOMPARE(f.transcriber->stop(), u"kept words"_s);
    }

    void failureWithTextIsNotCounted()
    {
        TranscriberFixture f;
        QCOMPARE(f.transcriber->start(u"en_US"_s, true), std::nullopt);
        // Six failures at the same instant would exceed the limit of four, but each brings words.
        // Those are committed and the transcription goes on.
        for (quint64 segment = 1; segment <= 6; ++segment)
            f.deliver(segment, u"word%1"_s.arg(segment), false, true);
        QVERIFY(f.transcriber->isRunning());
        QCOMPARE(f.failures->size(), 0);
        QCOMPARE(f.transcriber->stop(), u"word1 word2 word3 word4 word5 word6"_s);
    }

    void resultAfterStopIsIgnoredAndStopWhileIdleReturnsTheLastText()
    {
        TranscriberFixture f;
        QCOMPARE(f.transcriber->start(u"en_US"_s, true), std::nullopt);
        f.deliver(1, u"first"_s, true, false);
        f.deliver(2, u"and more"_s, false, false);

        QCOMPARE(f.transcriber->stop(), u"first and more"_s);
        QVERIFY(!f.transcriber->isRunning());
        QCOMPARE(f.log->closes, 1);
        QCOMPARE(f.log->cancels, 1);
        // Counted after stop(), so that an update sent by stop() itself does not disturb the
        // comparisons below.
        const qsizetype reportedBefore = f.updates->size();

        // Segment 2 was the current one when the transcriber stopped. Its number is thus not out
        // of date, and it is the stopped state that must keep the result out.
        f.deliver(2, u"and more words"_s, true, false);
        f.deliverFailure(2);
        QCOMPARE(f.updates->size(), reportedBefore);
        QCOMPARE(f.failures->size(), 0);

        // A second stop() only returns the text again; the input is not closed and the recogniser
        // not cancelled another time.
        QCOMPARE(f.transcriber->stop(), u"first and more"_s);
        QCOMPARE(f.log->closes, 1);
        QCOMPARE(f.log->cancels, 1);
        QCOMPARE(f.updates->size(), reportedBefore);
    }

    void startWhileRunningChangesNothing()
    {
        TranscriberFixture f({u"en_US"_s, u"de_DE"_s});
        QCOMPARE(f.transcriber->start(u"en_US"_s, true), std::nullopt);
        f.deliver(1, u"hello"_s, true, false);

        // The call reports success although it is ignored: the input is not opened again, and the
        // running segment keeps its language.
        QCOMPARE(f.transcriber->start(u"de_DE"_s, false), std::nullopt);
        QCOMPARE(f.log->opens, 1);
        QCOMPARE(f.log->begunLocales, (QStringList{u"en_US"_s, u"en_US"_s}));
        f.deliver(2, u"there"_s, false, false);
        QCOMPARE(f.reported().constLast(), (QStringList{u"hello"_s, u"there"_s}));
    }

    void languageWithoutModelFailsBeforeTheInputOpens_data()
    {
        QTest::addColumn<QString>("localeID");
        QTest::addColumn<bool>("onDeviceOnly");
        QTest::newRow("French, on device") << u"fr_FR"_s << true;
        QTest::newRow("French, servers allowed") << u"fr_FR"_s << false;
        // Starting needs a model for that very locale. An installed en_US does not stand in for
        // en_GB, unlike in startingLocale(), which does look for another country of the same
        // language.
        QTest::newRow("British English") << u"en_GB"_s << true;
        QTest::newRow("no language") << QString() << true;
        QTest::newRow("not a locale") << u"klingon!"_s << false;
    }
    void languageWithoutModelFailsBeforeTheInputOpens()
    {
        QFETCH(QString, localeID);
        QFETCH(bool, onDeviceOnly);
        TranscriberFixture f;
        QCOMPARE(f.transcriber->start(localeID, onDeviceOnly), std::optional(TranscriberError::unavailable));
        QVERIFY(!f.transcriber->isRunning());
        QCOMPARE(f.log->opens, 0);
        QVERIFY(f.log->begun.isEmpty());
    }

    void noInputDevice()
    {
        TranscriberFixture f;
        QCOMPARE(f.transcriber->start(u"en_US"_s, true), std::nullopt);
        f.deliver(1, u"earlier words"_s, false, false);
        QCOMPARE(f.transcriber->stop(), u"earlier words"_s);

        // Makes the next opening of the input fail. The log counts attempts, so opens becomes 2
        // although only the first one worked.
        f.log->inputWorks = false;
        QCOMPARE(f.transcriber->start(u"en_US"_s, true), std::optional(TranscriberError::audio));
        QVERIFY(!f.transcriber->isRunning());
        QCOMPARE(f.log->opens, 2);
        // The input is opened before a segment begins, so a failed opening leaves the recogniser
        // untouched.
        QCOMPARE(f.log->begun, QList<quint64>{1}); // nothing began
        // The attempt emptied the text of the transcription before, as a start does.
        QCOMPARE(f.transcriber->stop(), QString());
        QCOMPARE(f.failures->size(), 0);
    }

    void inputBreakingDownEndsTheTranscription()
    {
        TranscriberFixture f;
        QCOMPARE(f.transcriber->start(u"en_US"_s, true), std::nullopt);
        f.deliver(1, u"said so far"_s, false, false);
        f.input->breakDown();
        // Waits with the event loop running, since the breakdown need not be reported at once.
        QTRY_COMPARE(f.failures->size(), 1);
        QCOMPARE(f.failures->at(0).at(0).value<TranscriberError>(), TranscriberError::audio);
        QVERIFY(!f.transcriber->isRunning());
        QCOMPARE(f.transcriber->stop(), u"said so far"_s);
    }

    void destroyedWhileRunningStopsTheInputAndDropsQueuedResults()
    {
        TranscriberFixture f;
        QCOMPARE(f.transcriber->start(u"en_US"_s, true), std::nullopt);
        int received = 0;
        // A plain counter, because the spies are removed before the transcriber goes and could not
        // show a late update.
        QObject::connect(f.transcriber.get(), &LiveTranscriber::updated, [&received] { ++received; });
        // Queued, not yet delivered, when the transcriber goes.
        Q_EMIT f.recognizer->result(1, u"late"_s, true, false);
        f.updates.reset();
        f.failures.reset();
        f.transcriber.reset();
        // Would deliver the queued result if it were still pending. Qt discards events posted to
        // an object when that object is destroyed.
        QCoreApplication::processEvents();
        QCOMPARE(received, 0);
        QCOMPARE(f.log->closes, 1);
        QCOMPARE(f.log->cancels, 1);
    }

    void languagesAreTheInstalledModelsByName()
    {
        TranscriberFixture f({u"de_DE"_s, u"en_US"_s});
        // Installed as de_DE, en_US but listed the other way round: the order goes by the name of
        // the language, English before German, and not by the code.
        QCOMPARE(f.transcriber->supportedLocales(), (QStringList{u"en_US"_s, u"de_DE"_s}));
        QVERIFY(f.transcriber->supportsOnDevice(u"en_US"_s));
        QVERIFY(f.transcriber->supportsOnDevice(u"de-DE"_s));
        QVERIFY(!f.transcriber->supportsOnDevice(u"fr_FR"_s));
        QCOMPARE(f.transcriber->requestPermissions(), std::nullopt);

        NullLiveTranscriber none;
        QVERIFY(none.supportedLocales().isEmpty());
        QCOMPARE(none.start(u"en_US"_s, true), std::optional(TranscriberError::unavailable));
    }

    void startingLocale_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("starting");
        const QStringList two{u"de_DE"_s, u"en_US"_s};
        QTest::newRow("the user's locale has a model") << two << u"de_DE"_s << u"de_DE"_s;
        QTest::newRow("written with a dash") << two << u"en-US"_s << u"en_US"_s;
        QTest::newRow("another country of the user's language") << two << u"de_AT"_s << u"de_DE"_s;
        // With no language to match, the choice is en_US and not simply the first installed model,
        // which is de_DE here.
        QTest::newRow("a locale without a language (C)") << two << u"C"_s << u"en_US"_s;
        QTest::newRow("a language without a model") << two << u"fr_FR"_s << u"en_US"_s;
        // With nothing to choose from, the user's locale comes back unchanged. Starting with it
        // would then report unavailable.
        QTest::newRow("no model installed") << QStringList() << u"C"_s << u"C"_s;
    }
    void startingLocale()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, user);
        QFETCH(QString, starting);
        TranscriberFixture f(installed);
        QCOMPARE(f.transcriber->startingLocale(user), starting);
    }

    void messages_data()
    {
        QTest::addColumn<TranscriberError>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("settings");
        // The two denied permissions are the errors in this table that the user can clear in
        // Settings; the audio and saving errors do not point there.
        QTest::newRow("speech") << TranscriberError::speechDenied
                                << u"Speech recognition is off for Corvane. Turn it on in Settings."_s << true;
        QTest::newRow("microphone") << TranscriberError::micDenied
                                    << u"Microphone access is off for Corvane. Turn it on in Settings."_s << true;
        QTest::newRow("audio") << TranscriberError::audio
                               << u"Couldn't start the microphone. Check that an input device is connected."_s << false;
        QTest::newRow("save") << TranscriberError::saveFailed << u"Couldn't save the transcript to Documents."_s << false;
    }
    void messages()
    {
        QFETCH(TranscriberError, error);
        QFETCH(QString, text);
        QFETCH(bool, settings);
        QCOMPARE(message(error), text);
        QCOMPARE(needsSettings(error), settings);
        // The state has to agree with the free function for each error, as both are compared with
        // the same column.
        QCOMPARE((TranscriptState{.error = error}.errorNeedsSettings()), settings);
    }
};

} // namespace LiveTranscriberTest

// The queued results and processEvents() need an application object; QCoreApplication is enough,
// as nothing here shows a window.
QTEST_GUILESS_MAIN(LiveTranscriberTest::tst_LiveTranscriber)
#include "tst_LiveTranscriber.moc"
