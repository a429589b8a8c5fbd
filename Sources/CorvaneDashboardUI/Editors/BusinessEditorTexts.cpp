#include "BusinessEditorTexts.h"

#include "CorvaneServices/Business/UptimeService.h"
#include "CorvaneServices/Home/BraviaService.h"
#include "CorvaneServices/Home/TuyaControls.h"
#include "CorvaneServices/Home/TuyaRegions.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

namespace {

/// `text` without spaces and tabs at its ends; line breaks stay.
QStringView withoutBlanks(QStringView text)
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

/// The frame the three token-connected sections share.
QVariantMap integration(bool connected, bool busy, const QString &status)
{
    return {{u"connected"_s, connected},
            {u"busy"_s, busy},
            {u"status"_s, status},
            {u"refreshEnabled"_s, connected && !busy}};
}

QString chooseTitle()
{
    return QCoreApplication::translate("BusinessEditorTexts", "Choose\u2026");
}

} // namespace

BusinessEditorTexts::BusinessEditorTexts(QObject *parent)
    : QObject(parent)
{
}

bool BusinessEditorTexts::hasText(const QString &text)
{
    return !withoutBlanks(text).isEmpty();
}

QString BusinessEditorTexts::connectTitle(bool busy)
{
    return busy ? tr("Connecting\u2026") : tr("Connect");
}

QVariantMap BusinessEditorTexts::polar(PolarEditorState *state)
{
    if (!state)
        return integration(false, false, {});
    const PolarState polar = state->polar();
    return integration(polar.connected, polar.busy, polar.status);
}

QVariantMap BusinessEditorTexts::cloudflare(CloudflareEditorState *state)
{
    if (!state)
        return integration(false, false, {});
    const CloudflareState cloudflare = state->cloudflare();
    QVariantMap map = integration(cloudflare.connected, cloudflare.busy, cloudflare.status);
    const auto options = [](const QList<CloudflareOption> &list, QStringList values, QStringList titles) {
        for (const CloudflareOption &option : list) {
            values.append(option.id);
            titles.append(option.name);
        }
        return std::pair{values, titles};
    };
    const auto [accountValues, accountTitles] = options(cloudflare.accounts, {}, {});
    // One account is chosen without asking: the picker is for two or more.
    map.insert(u"showsAccounts"_s, cloudflare.accounts.size() >= 2);
    map.insert(u"accountValues"_s, accountValues);
    map.insert(u"accountTitles"_s, accountTitles);
    map.insert(u"accountID"_s, cloudflare.accountID);
    const bool noProject = cloudflare.project.isEmpty();
    const auto [projectValues, projectTitles] = options(cloudflare.projects, noProject ? QStringList{QString()} : QStringList{},
                                                        noProject ? QStringList{chooseTitle()} : QStringList{});
    map.insert(u"projectValues"_s, projectValues);
    map.insert(u"projectTitles"_s, projectTitles);
    map.insert(u"project"_s, cloudflare.project);
    const auto [zoneValues, zoneTitles] = options(cloudflare.zones, {QString()}, {tr("None")});
    map.insert(u"zoneValues"_s, zoneValues);
    map.insert(u"zoneTitles"_s, zoneTitles);
    map.insert(u"zoneID"_s, cloudflare.zoneID);
    return map;
}

QVariantMap BusinessEditorTexts::metaAds(MetaAdsEditorState *state)
{
    if (!state)
        return integration(false, false, {});
    const MetaAdsState metaAds = state->metaAds();
    QVariantMap map = integration(metaAds.connected, metaAds.busy, metaAds.status);
    QStringList values;
    QStringList titles;
    if (metaAds.accountID.isEmpty()) {
        values.append(QString());
        titles.append(chooseTitle());
    }
    for (const MetaAdAccount &account : metaAds.accounts) {
        values.append(account.id);
        titles.append(tr("%1 (%2)").arg(account.name, account.currency));
    }
    map.insert(u"accountValues"_s, values);
    map.insert(u"accountTitles"_s, titles);
    map.insert(u"accountID"_s, metaAds.accountID);
    return map;
}

QVariantMap BusinessEditorTexts::uptime(UptimeEditorState *state)
{
    const UptimeState uptime = state ? state->uptime() : UptimeState();
    QVariantList sites;
    for (const QString &address : uptime.sites) {
        QVariantMap site{{u"address"_s, address}, {u"label"_s, UptimeService::displayName(address)}};
        const auto result = uptime.results.constFind(address);
        site.insert(u"hasResult"_s, result != uptime.results.cend());
        if (result != uptime.results.cend()) {
            site.insert(u"up"_s, result->isUp);
            site.insert(u"text"_s, result->isUp ? tr("Up") : result->error.value_or(tr("Down")));
        }
        sites.append(site);
    }
    return {{u"sites"_s, sites}, {u"checkEnabled"_s, !uptime.sites.isEmpty() && !uptime.busy}};
}

bool BusinessEditorTexts::uptimeAccepts(const QString &typed)
{
    return UptimeService::normalized(typed).has_value();
}

QVariantMap BusinessEditorTexts::smartHome(SmartHomeEditorState *state)
{
    const TuyaState tuya = state ? state->tuya() : TuyaState();
    QVariantMap map = integration(tuya.connected, tuya.busy, tuya.status);
    QStringList regionValues;
    QStringList regionTitles;
    for (const TuyaRegion region : TuyaRegions::all()) {
        regionValues.append(toRaw(region));
        regionTitles.append(TuyaRegions::title(region));
    }
    map.insert(u"region"_s, toRaw(tuya.region));
    map.insert(u"regionValues"_s, regionValues);
    map.insert(u"regionTitles"_s, regionTitles);
    // Pins of devices no longer listed still count: they come back when the device does.
    map.insert(u"devicesHeadline"_s, tuya.pinned.isEmpty()
                                         ? tr("Devices (the notch shows all of them)")
                                         : tr("Devices (the notch shows %1)").arg(tuya.pinned.size()));
    QVariantList devices;
    for (const TuyaDevice &device : tuya.devices) {
        const auto spec = tuya.specs.constFind(device.id);
        devices.append(QVariantMap{
            {u"id"_s, device.id},
            {u"name"_s, device.name},
            {u"symbol"_s, device.symbol()},
            {u"caption"_s, tuyaCaption(device, spec == tuya.specs.cend() ? std::nullopt : std::optional(*spec))},
            {u"pinned"_s, tuya.pinned.contains(device.id)},
        });
    }
    map.insert(u"devices"_s, devices);
    QVariantList scenes;
    for (const TuyaScene &scene : tuya.scenes.value_or(QList<TuyaScene>())) {
        const bool running = tuya.runningScene == scene.id;
        scenes.append(QVariantMap{{u"id"_s, scene.id},
                                  {u"name"_s, scene.name},
                                  {u"title"_s, running ? tr("Running\u2026") : tr("Run")}});
    }
    map.insert(u"scenes"_s, scenes);
    map.insert(u"sceneRunning"_s, tuya.runningScene.has_value());
    return map;
}

QString BusinessEditorTexts::tuyaCaption(const TuyaDevice &device, const std::optional<TuyaSpec> &spec)
{
    if (!device.online)
        return tr("Offline");
    if (const std::optional<QString> readout = TuyaControls::readout(device, spec))
        return *readout;
    if (const std::optional<bool> on = device.isOn())
        return *on ? tr("On") : tr("Off");
    return tr("Online");
}

bool BusinessEditorTexts::tuyaReady(const QString &clientID, const QString &secret)
{
    return hasText(clientID) && hasText(secret);
}

QVariantMap BusinessEditorTexts::tvRemote(TVRemoteEditorState *state)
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
    return {{u"host"_s, tv.host},
            {u"busy"_s, tv.busy},
            {u"statusText"_s, text},
            {u"statusTone"_s, tone},
            {u"keySaved"_s, keySaved},
            {u"keyPlaceholder"_s, keySaved ? tr("Saved in keyring") : tr("Optional")},
            {u"keyFailed"_s, outcome == u"failed"_s},
            {u"keyOutcome"_s, outcome.value_or(QString())}};
}

QVariant BusinessEditorTexts::tvNormalizedHost(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return QString();
    const std::optional<QString> host = BraviaService::normalizedHost(typed);
    return host ? QVariant(*host) : QVariant();
}

bool BusinessEditorTexts::tvHostChanged(const QString &draft, const QString &host)
{
    return withoutBlanks(draft) != host;
}

QVariantMap BusinessEditorTexts::transcript(TranscriptEditorState *state)
{
    const TranscriptState transcript = state ? state->transcript() : TranscriptState();
    const QStringList locales = state ? state->transcriptLocales() : QStringList();
    QStringList titles;
    for (const QString &locale : locales)
        titles.append(localeTitle(locale));
    const bool supported = state && state->transcriptSupportsOnDevice(transcript.localeID);
    return {{u"localeValues"_s, locales},
            {u"localeTitles"_s, titles},
            {u"localeID"_s, transcript.localeID},
            {u"onDeviceOnly"_s, transcript.onDeviceOnly},
            {u"supported"_s, supported},
            {u"note"_s, supported ? tr("This language works on this computer.")
                                  : tr("There is no speech model for this language on this computer, so it can't be "
                                       "transcribed. Corvane never sends audio to a server.")},
            {u"noteSymbol"_s, supported ? u"checkmark.circle.fill"_s : u"exclamationmark.triangle.fill"_s},
            {u"noteTone"_s, supported ? u"green"_s : u"orange"_s}};
}

QString BusinessEditorTexts::localeTitle(const QString &localeID)
{
    const QLocale locale(localeID);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return localeID;
    const QString language = QLocale::languageToString(locale.language());
    if (localeID.contains(u'_') || localeID.contains(u'-'))
        return tr("%1 (%2)").arg(language, QLocale::territoryToString(locale.territory()));
    return language;
}

QVariantMap BusinessEditorTexts::m3u(M3UEditorState *state)
{
    const M3UState m3u = state ? state->m3u() : M3UState();
    return {{u"source"_s, m3u.source},
            {u"loading"_s, m3u.loading},
            {u"error"_s, m3u.error.value_or(QString())},
            {u"channels"_s, m3u.channels.isEmpty() ? QString() : channelsText(m3u.playable().size(), m3u.channels.size())}};
}

QString BusinessEditorTexts::channelsText(qsizetype playable, qsizetype all)
{
    if (playable == all)
        return QString::number(all);
    return tr("%1 of %2 playable").arg(playable).arg(all);
}
