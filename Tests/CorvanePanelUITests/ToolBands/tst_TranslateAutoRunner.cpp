// The translate band's automatic translation: one request per settled text, at once after a
// language change, a bounded wait while the model is busy, and stale runs dropped.
#include "CorvanePanelUI/Bands/Translate/TranslateAutoRunner.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace TranslateAutoRunnerTest {

class tst_TranslateAutoRunner : public QObject
{
    Q_OBJECT

private:
    /// Short pauses keep the test quick; the rules are the same.
    static void shorten(TranslateAutoRunner &runner)
    {
        runner.setProperty("settleDelay", 20);
        runner.setProperty("pollInterval", 5);
    }
    /// Types `text` as the band does: the draft changes, then the change is scheduled.
    static void type(TranslateAutoRunner &runner, const QString &text)
    {
        runner.setDraft(text);
        runner.schedule(text, false);
    }

private Q_SLOTS:
    void typingLetterByLetterAsksOnce()
    {
        TranslateAutoRunner runner;
        shorten(runner);
        QSignalSpy asked(&runner, &TranslateAutoRunner::translateRequested);
        for (const QString &text : {u"h"_s, u"he"_s, u"hel"_s, u" hello "_s})
            type(runner, text);
        QTRY_VERIFY(!runner.pending());
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), u"hello"_s);
        // Surrounding white space added later is the same text.
        type(runner, u"hello\n"_s);
        QVERIFY(!runner.pending());
        // A language change asks again for the same text, at once.
        runner.schedule(runner.draft(), true);
        QCOMPARE(asked.count(), 2);
    }

    void blankTextStartsNothingAndEndsThePendingRun()
    {
        TranslateAutoRunner runner;
        shorten(runner);
        QSignalSpy asked(&runner, &TranslateAutoRunner::translateRequested);
        type(runner, u"word"_s);
        QVERIFY(runner.pending());
        type(runner, u" \n "_s);
        QVERIFY(!runner.pending());
        runner.schedule(runner.draft(), true);
        QVERIFY(!runner.pending());
        QCOMPARE(asked.count(), 0);
    }

    void busyModelIsAwaited_data()
    {
        QTest::addColumn<bool>("clears");
        QTest::addColumn<int>("asks");
        QTest::newRow("the model finishes in time") << true << 1;
        QTest::newRow("the model stays busy: dropped") << false << 0;
    }
    void busyModelIsAwaited()
    {
        QFETCH(bool, clears);
        QFETCH(int, asks);
        TranslateAutoRunner runner;
        shorten(runner);
        runner.setBusy(true);
        QSignalSpy asked(&runner, &TranslateAutoRunner::translateRequested);
        QSignalSpy pending(&runner, &TranslateAutoRunner::pendingChanged);
        runner.setDraft(u"bonjour"_s);
        runner.schedule(u"bonjour"_s, true);
        QVERIFY(runner.pending());
        if (clears)
            runner.setBusy(false);
        QTRY_VERIFY(!runner.pending());
        QCOMPARE(asked.count(), asks);
        // A dropped run leaves the text untranslated: the next edit of it asks again.
        runner.setBusy(false);
        type(runner, u"bonjour "_s);
        QCOMPARE(runner.pending(), !clears);
    }

    void draftMovedOnEndsTheRun()
    {
        TranslateAutoRunner runner;
        shorten(runner);
        QSignalSpy asked(&runner, &TranslateAutoRunner::translateRequested);
        type(runner, u"first"_s);
        // The draft changed without a schedule of its own reaching the run yet.
        runner.setDraft(u"second"_s);
        QTRY_VERIFY(!runner.pending());
        QCOMPARE(asked.count(), 0);
    }

    void runNowAndReset()
    {
        TranslateAutoRunner runner;
        shorten(runner);
        QSignalSpy asked(&runner, &TranslateAutoRunner::translateRequested);
        type(runner, u"text"_s);
        runner.runNow(u" text "_s);
        QVERIFY(!runner.pending());
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.at(0).at(0).toString(), u" text "_s);
        type(runner, u"text"_s);
        QVERIFY(!runner.pending());
        runner.reset();
        type(runner, u"text"_s);
        QVERIFY(runner.pending());
    }
};

} // namespace TranslateAutoRunnerTest

QTEST_MAIN(TranslateAutoRunnerTest::tst_TranslateAutoRunner)
#include "tst_TranslateAutoRunner.moc"
