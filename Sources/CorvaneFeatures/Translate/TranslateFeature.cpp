// The translate band: the language pair, one translation at a time and its outcome.
#include "CorvaneFeatures/Translate/TranslateFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Information/Translation/TranslationService.h"

#include <utility>

using namespace Qt::StringLiterals;

TranslateFeature::TranslateFeature(FeatureContext context, std::function<TranslationService &()> service,
                                   QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_service(std::move(service))
    , m_state(new TranslateState(this))
{
}

// Ending the liveness here, while the members still exist, makes a translation that is still
// waiting return without touching the destroyed feature.
TranslateFeature::~TranslateFeature()
{
    m_liveness.end();
}

void TranslateFeature::load(const SettingsReader &read)
{
    m_state->setTranslateSource(read.value(SettingKeys::translateSource));
    m_state->setTranslateTarget(read.value(SettingKeys::translateTarget));
    // Not a stored setting: the languages the translation client offers.
    m_state->setTranslateLanguages(TranslationService::supportedLanguages());
}

void TranslateFeature::chooseTranslateSource(const QString &code)
{
    m_context.traceOperation("chooseTranslateSource"_L1);
    m_state->setTranslateSource(code);
    m_context.settings.set(SettingKeys::translateSource, code);
}

void TranslateFeature::chooseTranslateTarget(const QString &code)
{
    m_context.traceOperation("chooseTranslateTarget"_L1);
    m_state->setTranslateTarget(code);
    m_context.settings.set(SettingKeys::translateTarget, code);
}

void TranslateFeature::runTranslate(const QString &text)
{
    m_context.traceOperation("runTranslate"_L1);
    const QString trimmed = text.trimmed();
    // Busy is tested and set before the coroutine starts, so a second call cannot slip in between.
    if (trimmed.isEmpty() || m_state->translateBusy())
        return;
    m_state->setTranslateBusy(true);
    m_state->setTranslateStatus(u"Translating…"_s);
    // The pair is copied into the coroutine, so choosing other languages meanwhile changes neither
    // this request nor its label. Nobody waits for the task; its outcome arrives through the
    // state.
    Async::detach(translate(trimmed, m_state->translateSource(), m_state->translateTarget(), m_liveness.token()));
}

// The texts are taken by value because the coroutine outlives the call that started it, and
// references could dangle after the first suspension.
QCoro::Task<void> TranslateFeature::translate(QString text, QString source, QString target, LivenessToken alive)
{
    const Expected<TranslationService::Result, TranslationError> answer =
        co_await m_service().translate(text, source, target);
    // The feature may be gone after the wait, so this test comes before any use of a member.
    if (!alive)
        co_return;
    if (answer) {
        // The detected language wins over the chosen one. For target "en", source "auto" with "de"
        // detected gives "de → en", "auto" with nothing detected gives "Auto → en", and source
        // "fr" with nothing detected gives "fr → en".
        const std::optional<QString> &detected = answer->detectedLanguage;
        const QString label = detected && !detected->isEmpty() ? *detected
                              : source == "auto"_L1             ? u"Auto"_s
                                                                : source;
        m_state->setTranslateResult(answer->text);
        m_state->setTranslateStatus(label + u" → "_s + target);
    } else {
        // The result of an earlier translation stays; only the sentence changes.
        m_state->setTranslateStatus(u"Couldn't translate right now. Check your connection or the daily quota."_s);
    }
    // Reached after success and failure alike; until then runTranslate and clearTranslate return
    // early.
    m_state->setTranslateBusy(false);
}

void TranslateFeature::clearTranslate()
{
    m_context.traceOperation("clearTranslate"_L1);
    // A running translation would write its result after the clearing and undo it.
    if (m_state->translateBusy())
        return;
    m_state->setTranslateResult(QString());
    m_state->setTranslateStatus(u"Type or paste text to translate."_s);
}

void TranslateFeature::setTranslateFieldFocused(bool focused)
{
    m_state->setTranslateFieldFocused(focused);
}

#include "moc_TranslateFeature.cpp"
