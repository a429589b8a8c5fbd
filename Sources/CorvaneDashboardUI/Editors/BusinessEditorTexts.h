#pragma once

#include "CorvaneFeatures/Cloudflare/CloudflareFeatureState.h"
#include "CorvaneFeatures/M3U/M3UFeature.h"
#include "CorvaneFeatures/Revenue/RevenueState.h"
#include "CorvaneFeatures/Transcript/TranscriptFeature.h"
#include "CorvaneDashboardUI/Editors/Cloudflare/CloudflareEditorContent.h"
#include "CorvaneDashboardUI/Editors/M3U/M3UEditorContent.h"
#include "CorvaneDashboardUI/Editors/Transcript/TranscriptEditorContent.h"
#include "MetaAdsEditorContent.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The texts, choices and enabled states of the module editor's sections for the revenue,
/// deploys, ad-spend, live transcript and playlist modules, worked out from their
/// feature states (values QML has no type for) as the singleton `BusinessEditorTexts`. Each section's content is recomputed whenever its state changes.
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
    /// `text` without spaces and tabs at its ends; line breaks stay.
    [[nodiscard]] static QStringView withoutBlanks(QStringView text);
    /// The frame the token-connected sections share: refreshing needs a connection and no
    /// refresh running.
    [[nodiscard]] static BusinessEditorConnection connection(bool connected, bool busy, const QString &status);

    Q_INVOKABLE [[nodiscard]] static BusinessEditorConnection polar(RevenueState *state);
    Q_INVOKABLE [[nodiscard]] static CloudflareEditorContent cloudflare(CloudflareFeatureState *state);
    Q_INVOKABLE [[nodiscard]] static MetaAdsEditorContent metaAds(RevenueState *state);

    Q_INVOKABLE [[nodiscard]] static TranscriptEditorContent transcript(TranscriptFeature *feature);
    /// The language's name in the user's language ("English (United States)"); the identifier
    /// itself when it names no language.
    [[nodiscard]] static QString localeTitle(const QString &localeID);

    Q_INVOKABLE [[nodiscard]] static M3UEditorContent m3u(M3UFeature *feature);
    /// The "Channels" value: the count when all play, else "9 of 12 playable".
    [[nodiscard]] static QString channelsText(qsizetype playable, qsizetype all);
};
