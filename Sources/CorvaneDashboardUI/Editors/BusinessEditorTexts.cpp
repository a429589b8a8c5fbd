#include "BusinessEditorTexts.h"

#include "CorvaneModels/Media/TranscriptText.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace {

QString chooseTitle()
{
    return QCoreApplication::translate("BusinessEditorTexts", "Choose\u2026");
}

} // namespace

BusinessEditorTexts::BusinessEditorTexts(QObject *parent)
    : QObject(parent)
{
}

QStringView BusinessEditorTexts::withoutBlanks(QStringView text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && blank(text[start]))
        ++start;
    while (end > start && blank(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

BusinessEditorConnection BusinessEditorTexts::connection(bool connected, bool busy, const QString &status)
{
    return {.connected = connected, .busy = busy, .status = status, .refreshEnabled = connected && !busy};
}

bool BusinessEditorTexts::hasText(const QString &text)
{
    return !withoutBlanks(text).isEmpty();
}

QString BusinessEditorTexts::connectTitle(bool busy)
{
    return busy ? tr("Connecting\u2026") : tr("Connect");
}

BusinessEditorConnection BusinessEditorTexts::polar(RevenueState *state)
{
    if (!state)
        return connection(false, false, {});
    const PolarState polar = state->polar();
    return connection(polar.connected, polar.busy, polar.status);
}

CloudflareEditorContent BusinessEditorTexts::cloudflare(CloudflareFeatureState *state)
{
    CloudflareEditorContent content;
    if (!state) {
        content.connection = connection(false, false, {});
        return content;
    }
    const CloudflareState cloudflare = state->cloudflare();
    content.connection = connection(cloudflare.connected, cloudflare.busy, cloudflare.status);
    const auto append = [](const QList<CloudflareOption> &list, QStringList &values, QStringList &titles) {
        for (const CloudflareOption &option : list) {
            values.append(option.id);
            titles.append(option.name);
        }
    };
    // One account is chosen without asking: the picker is for two or more.
    content.showsAccounts = cloudflare.accounts.size() >= 2;
    append(cloudflare.accounts, content.accountValues, content.accountTitles);
    content.accountID = cloudflare.accountID;
    if (cloudflare.project.isEmpty()) {
        content.projectValues.append(QString());
        content.projectTitles.append(chooseTitle());
    }
    append(cloudflare.projects, content.projectValues, content.projectTitles);
    content.project = cloudflare.project;
    content.zoneValues.append(QString());
    content.zoneTitles.append(tr("None"));
    append(cloudflare.zones, content.zoneValues, content.zoneTitles);
    content.zoneID = cloudflare.zoneID;
    return content;
}

MetaAdsEditorContent BusinessEditorTexts::metaAds(RevenueState *state)
{
    MetaAdsEditorContent content;
    if (!state) {
        content.connection = connection(false, false, {});
        return content;
    }
    const MetaAdsState metaAds = state->metaAds();
    content.connection = connection(metaAds.connected, metaAds.busy, metaAds.status);
    if (metaAds.accountID.isEmpty()) {
        content.accountValues.append(QString());
        content.accountTitles.append(chooseTitle());
    }
    for (const MetaAdAccount &account : metaAds.accounts) {
        content.accountValues.append(account.id);
        content.accountTitles.append(tr("%1 (%2)").arg(account.name, account.currency));
    }
    content.accountID = metaAds.accountID;
    return content;
}

TranscriptEditorContent BusinessEditorTexts::transcript(TranscriptFeature *feature)
{
    const TranscriptState transcript = feature ? feature->transcript() : TranscriptState();
    const QStringList locales = feature ? feature->transcriptLocales() : QStringList();
    QStringList titles;
    for (const QString &locale : locales)
        titles.append(localeTitle(locale));
    const bool supported = feature && feature->transcriptSupportsOnDevice(transcript.localeID);
    return {.localeValues = locales,
            .localeTitles = titles,
            .localeID = transcript.localeID,
            .onDeviceOnly = transcript.onDeviceOnly,
            .supported = supported,
            .note = supported ? tr("This language works on this computer.")
                              : tr("There is no speech model for this language on this computer, so it can't be "
                                   "transcribed. Corvane never sends audio to a server."),
            .noteSymbol = supported ? u"checkmark.circle.fill"_s : u"exclamationmark.triangle.fill"_s,
            .noteTone = supported ? u"green"_s : u"orange"_s};
}

QString BusinessEditorTexts::localeTitle(const QString &localeID)
{
    return TranscriptText::languageTitle(localeID);
}

M3UEditorContent BusinessEditorTexts::m3u(M3UFeature *feature)
{
    const M3UState m3u = feature ? feature->m3u() : M3UState();
    return {.source = m3u.source,
            .loading = m3u.loading,
            .error = m3u.error.value_or(QString()),
            .channels = m3u.channels.isEmpty() ? QString() : channelsText(m3u.playable().size(), m3u.channels.size())};
}

QString BusinessEditorTexts::channelsText(qsizetype playable, qsizetype all)
{
    if (playable == all)
        return QString::number(all);
    return tr("%1 of %2 playable").arg(playable).arg(all);
}

#include "moc_BusinessEditorTexts.cpp"
#include "moc_BusinessEditorConnection.cpp"
#include "moc_MetaAdsEditorContent.cpp"
#include "moc_ModuleEditorDrafts.cpp"
#include "moc_ScreenTimeAppRow.cpp"
