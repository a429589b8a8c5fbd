/*
 * Turns the television state into one content value and judges typed addresses. The status line is
 * settled by precedence, and the key fields come from one reading of the outcome. The address
 * checks deal with blank text first, as it means no television and not a bad host.
 */
#include "TVRemoteEditorTexts.h"

#include "CorvaneDashboardUI/Editors/BusinessEditorTexts.h"
#include "CorvaneServices/Home/BraviaService.h"

using namespace Qt::StringLiterals;

namespace {

/// The feature's word for its last key save.
TVRemoteKeyOutcome::Outcome keyOutcomeOf(const std::optional<QString> &outcome)
{
    if (!outcome)
        return TVRemoteKeyOutcome::None;
    if (*outcome == u"saving"_s)
        return TVRemoteKeyOutcome::Saving;
    if (*outcome == u"saved"_s)
        return TVRemoteKeyOutcome::Saved;
    // An unknown word reads the same as no save at all.
    return *outcome == u"failed"_s ? TVRemoteKeyOutcome::Failed : TVRemoteKeyOutcome::None;
}

} // namespace

TVRemoteEditorContent TVRemoteEditorTexts::tvRemote(const TVRemoteFeatureState *state)
{
    const TVRemoteState tv = state ? state->tvRemote() : TVRemoteState();
    QString text;
    TVRemoteStatusTone::Tone tone = TVRemoteStatusTone::Quiet;
    // Busy comes first: with an error still set from before, the text stays empty and the tone
    // Quiet.
    if (tv.busy) {
        // The spinner says it.
    } else if (tv.error) {
        text = *tv.error;
        tone = TVRemoteStatusTone::Warning;
    } else if (tv.status) {
        text = tv.status->isOn ? tr("Connected \u00B7 %1").arg(tv.modelName.value_or(tr("TV")))
                               : tr("Connected \u00B7 TV is off");
        tone = TVRemoteStatusTone::Good;
    }
    const bool keySaved = state && state->tvRemoteKeySaved();
    const TVRemoteKeyOutcome::Outcome outcome = keyOutcomeOf(state ? state->tvRemoteKeyOutcome() : std::nullopt);
    return {.host = tv.host,
            .busy = tv.busy,
            .statusText = text,
            .statusTone = tone,
            .keySaved = keySaved,
            .keyPlaceholder = keySaved ? tr("Saved in keyring") : tr("Optional"),
            .keyFailed = outcome == TVRemoteKeyOutcome::Failed,
            .keyOutcome = outcome};
}

bool TVRemoteEditorTexts::tvHostAccepted(const QString &typed)
{
    return typed.trimmed().isEmpty() || BraviaService::normalizedHost(typed).has_value();
}

QString TVRemoteEditorTexts::tvNormalizedHost(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return {};
    // Blank and refused text both end up empty here; tvHostAccepted() tells them apart.
    return BraviaService::normalizedHost(typed).value_or(QString());
}

bool TVRemoteEditorTexts::tvHostChanged(const QString &draft, const QString &host)
{
    // The draft is compared without being normalised, so another spelling of the stored host
    // counts as a change.
    return BusinessEditorTexts::withoutBlanks(draft) != host;
}

#include "moc_TVRemoteEditorTexts.cpp"
