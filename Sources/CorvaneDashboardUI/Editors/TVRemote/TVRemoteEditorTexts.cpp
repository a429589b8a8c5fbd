#include "TVRemoteEditorTexts.h"

#include "CorvaneDashboardUI/Editors/BusinessEditorTexts.h"
#include "CorvaneServices/Home/BraviaService.h"

using namespace Qt::StringLiterals;

TVRemoteEditorContent TVRemoteEditorTexts::tvRemote(TVRemoteFeatureState *state)
{
    const TVRemoteState tv = state ? state->tvRemote() : TVRemoteState();
    QString text;
    QString tone;
    if (tv.busy) {
        // The spinner says it.
    } else if (tv.error) {
        text = *tv.error;
        tone = u"orange"_s;
    } else if (tv.status) {
        text = tv.status->isOn ? tr("Connected \u00B7 %1").arg(tv.modelName.value_or(tr("TV")))
                               : tr("Connected \u00B7 TV is off");
        tone = u"green"_s;
    }
    const bool keySaved = state && state->tvRemoteKeySaved();
    const std::optional<QString> outcome = state ? state->tvRemoteKeyOutcome() : std::nullopt;
    return {.host = tv.host,
            .busy = tv.busy,
            .statusText = text,
            .statusTone = tone,
            .keySaved = keySaved,
            .keyPlaceholder = keySaved ? tr("Saved in keyring") : tr("Optional"),
            .keyFailed = outcome == u"failed"_s,
            .keyOutcome = outcome.value_or(QString())};
}

QVariant TVRemoteEditorTexts::tvNormalizedHost(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return QString();
    const std::optional<QString> host = BraviaService::normalizedHost(typed);
    return host ? QVariant(*host) : QVariant();
}

bool TVRemoteEditorTexts::tvHostChanged(const QString &draft, const QString &host)
{
    return BusinessEditorTexts::withoutBlanks(draft) != host;
}
