#pragma once

#include "CorvaneCore/State/Features/CloudflareEditorState.h"
#include "CorvaneCore/State/Features/M3UEditorState.h"
#include "CorvaneCore/State/Features/MetaAdsEditorState.h"
#include "CorvaneCore/State/Features/PolarEditorState.h"
#include "CorvaneCore/State/Features/SmartHomeEditorState.h"
#include "CorvaneCore/State/Features/TVRemoteEditorState.h"
#include "CorvaneCore/State/Features/TranscriptEditorState.h"
#include "CorvaneCore/State/Features/UptimeEditorState.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct TuyaDevice;
struct TuyaSpec;

/// The texts, choices and enabled states of the module editor's sections for the revenue,
/// deploys, ad-spend, uptime, smart-home, television, live transcript and playlist modules,
/// worked out from their feature states (values QML has no type for) as the singleton
/// `BusinessEditorTexts`. Each section map is recomputed whenever its state changes.
class BusinessEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BusinessEditorTexts(QObject *parent = nullptr);

    /// Whether `text` holds more than spaces and tabs (line breaks count as text): the test
    /// that enables the connect, add and load buttons.
    Q_INVOKABLE [[nodiscard]] static bool hasText(const QString &text);
    /// The token field's button: "Connecting…" while its integration is busy, else "Connect".
    Q_INVOKABLE [[nodiscard]] static QString connectTitle(bool busy);

    /// { connected, busy, status, refreshEnabled }
    Q_INVOKABLE [[nodiscard]] static QVariantMap polar(PolarEditorState *state);
    /// { connected, busy, status, refreshEnabled, showsAccounts, accountValues, accountTitles,
    ///   accountID, projectValues, projectTitles, project, zoneValues, zoneTitles, zoneID }.
    /// "Choose…" leads the projects only while none is chosen; "None" always leads the zones.
    Q_INVOKABLE [[nodiscard]] static QVariantMap cloudflare(CloudflareEditorState *state);
    /// { connected, busy, status, refreshEnabled, accountValues, accountTitles, accountID }:
    /// each account as "Name (EUR)", "Choose…" first only while none is chosen.
    Q_INVOKABLE [[nodiscard]] static QVariantMap metaAds(MetaAdsEditorState *state);

    /// { sites: [{ address, label, hasResult, up, text }], checkEnabled }
    Q_INVOKABLE [[nodiscard]] static QVariantMap uptime(UptimeEditorState *state);
    /// Whether the model takes `typed` as a site address (its own rule).
    Q_INVOKABLE [[nodiscard]] static bool uptimeAccepts(const QString &typed);

    /// { connected, busy, status, refreshEnabled, region, regionValues, regionTitles,
    ///   devicesHeadline, devices: [{ id, name, symbol, caption, pinned }], scenes: [{ id,
    ///   name, title }], sceneRunning }
    Q_INVOKABLE [[nodiscard]] static QVariantMap smartHome(SmartHomeEditorState *state);
    /// A device's caption: "Offline", else its readings, else "On" or "Off", else "Online".
    [[nodiscard]] static QString tuyaCaption(const TuyaDevice &device, const std::optional<TuyaSpec> &spec);
    /// Whether both credentials hold more than spaces and tabs.
    Q_INVOKABLE [[nodiscard]] static bool tuyaReady(const QString &clientID, const QString &secret);

    /// { host, busy, statusText, statusTone ("green", "orange" or ""), keySaved,
    ///   keyPlaceholder, keyFailed, keyOutcome }
    Q_INVOKABLE [[nodiscard]] static QVariantMap tvRemote(TVRemoteEditorState *state);
    /// The address the model stores for `typed`: "" for a blank text (no television), none
    /// for one it refuses.
    Q_INVOKABLE [[nodiscard]] static QVariant tvNormalizedHost(const QString &typed);
    /// "Connect" is offered while the field, without spaces and tabs at its ends, differs from
    /// the stored address.
    Q_INVOKABLE [[nodiscard]] static bool tvHostChanged(const QString &draft, const QString &host);

    /// { localeValues, localeTitles, localeID, onDeviceOnly, supported, note, noteSymbol,
    ///   noteTone }
    Q_INVOKABLE [[nodiscard]] static QVariantMap transcript(TranscriptEditorState *state);
    /// The language's name in the user's language ("English (United States)"); the identifier
    /// itself when it names no language.
    [[nodiscard]] static QString localeTitle(const QString &localeID);

    /// { source, loading, error, channels ("12", "9 of 12 playable" or "") }
    Q_INVOKABLE [[nodiscard]] static QVariantMap m3u(M3UEditorState *state);
    /// The "Channels" value: the count when all play, else "9 of 12 playable".
    [[nodiscard]] static QString channelsText(qsizetype playable, qsizetype all);
};
