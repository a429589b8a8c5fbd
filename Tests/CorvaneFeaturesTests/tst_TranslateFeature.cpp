/*
 * Drives the translate feature against a client that holds its answers back, so the state can be
 * examined both while a translation runs and after it ends. runTranslate leaves its text and
 * language pair in the held client; the answer given later by the test settles the result, the
 * status sentence and the busy flag. Each test builds its own flow.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"
#include "HeldTranslation.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/Translate/TranslateFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Translation/TranslationService.h"

#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace TranslateFeatureTest {

namespace {

/// The feature over a held translation client.
struct TranslateFlow {
    FeatureTestContext context;
    HeldTranslation service;
    // The callable captures this, so a flow must stay where it was built. Members are destroyed in
    // reverse order, so the client and context outlive the feature.
    TranslateFeature feature{context.context(), [this]() -> TranslationService & { return service; }};

    [[nodiscard]] const TranslateState &state() const { return *feature.state(); }
};

} // namespace

/// The translate band's feature: the language pair as stored, one translation at a time, what
/// each answer leaves in the result and the sentence, and a state the views cannot write.
class tst_TranslateFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePairIsReadAndStored()
    {
        TranslateFlow f;
        f.feature.load(SettingsReader(*f.context.settings));
        QCOMPARE(f.state().translateSource(), u"auto"_s);
        QCOMPARE(f.state().translateTarget(), u"en"_s);
        QCOMPARE(f.state().translateLanguages(), TranslationService::supportedLanguages());

        f.feature.chooseTranslateSource(u"de"_s);
        f.feature.chooseTranslateTarget(u"fr"_s);
        QCOMPARE(f.state().translateSource(), u"de"_s);
        QCOMPARE(f.context.settings->string(u"translateSource"_s), std::optional(u"de"_s));
        QCOMPARE(f.context.settings->string(u"translateTarget"_s), std::optional(u"fr"_s));
        // Read again, as at the next launch.
        f.feature.load(SettingsReader(*f.context.settings));
        QCOMPARE(f.state().translateTarget(), u"fr"_s);
    }

    void oneTranslationRunsAtATime()
    {
        TranslateFlow f;
        // Taken from the state rather than spelled out: the test only demands that blank text
        // leaves the sentence as it was.
        const QString idle = f.state().translateStatus();
        f.feature.runTranslate(u"  \n "_s);
        QVERIFY(f.service.calls.isEmpty());
        QCOMPARE(f.state().translateStatus(), idle);

        f.feature.runTranslate(u"  Guten Tag "_s);
        // The text arrives trimmed, and the pair is already auto to en although nothing was loaded
        // in this test.
        QCOMPARE(f.service.calls, (QList<QStringList>{{u"Guten Tag"_s, u"auto"_s, u"en"_s}}));
        QVERIFY(f.state().translateBusy());
        QCOMPARE(f.state().translateStatus(), u"Translating…"_s);
        // Neither a second text nor clearing interrupts it.
        f.feature.runTranslate(u"again"_s);
        f.feature.clearTranslate();
        QCOMPARE(f.service.calls.size(), 1);
        QCOMPARE(f.state().translateStatus(), u"Translating…"_s);
        f.service.answer(TranslationService::Result{u"Good day"_s, std::nullopt});
        QCOMPARE(f.state().translateResult(), u"Good day"_s);
        // The answer's second field is empty, so the sentence names the chosen source, Auto.
        QCOMPARE(f.state().translateStatus(), u"Auto → en"_s);
        QVERIFY(!f.state().translateBusy());
    }

    void aFailureKeepsTheResult()
    {
        TranslateFlow f;
        f.feature.runTranslate(u"Hallo"_s);
        f.service.answer(TranslationService::Result{u"Hello"_s, u"de"_s});
        f.feature.runTranslate(u"Tschüss"_s);
        // Only the sentence and the busy flag follow the error. Hello, from the first answer,
        // stays beside the failure sentence, so a lost connection doesn't cost the user the last
        // good translation.
        f.service.answer(TranslationError{TranslationError::Kind::transport});
        QCOMPARE(f.state().translateStatus(),
                 u"Couldn't translate right now. Check your connection or the daily quota."_s);
        QCOMPARE(f.state().translateResult(), u"Hello"_s);
        QVERIFY(!f.state().translateBusy());
    }

    void theStateIsReadOnlyToViews()
    {
        TranslateFlow f;
        ReadOnlyStateCheck::assignFromView(f.feature.state(), "TranslateState", "state.translateResult = \"x\"");
        QCOMPARE(f.state().translateResult(), QString());
    }
};

} // namespace TranslateFeatureTest

QTEST_MAIN(TranslateFeatureTest::tst_TranslateFeature)
#include "tst_TranslateFeature.moc"
