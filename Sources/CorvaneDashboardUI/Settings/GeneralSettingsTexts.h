#pragma once

#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQmlIntegration/qqmlintegration.h>

/// The texts and choices of the general Settings page and the lyrics settings controls, in the
/// user's locale: the version line, whether release notes exist for the running version, the
/// lyrics offset, text size and opacity labels, the lyric font and highlight choices, and the
/// custom highlight colour.
class GeneralSettingsTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// "1.1.0 (12)": the marketing version and the build in parentheses.
    Q_PROPERTY(QString versionText READ versionText CONSTANT FINAL)
    /// The running version has release notes, so "What's New" is offered.
    Q_PROPERTY(bool hasWhatsNew READ hasWhatsNew CONSTANT FINAL)
    /// The floating lyrics' fonts: "default", "rounded", "monospaced" and "serif".
    Q_PROPERTY(QList<SettingsChoice> lyricFontChoices READ lyricFontChoices CONSTANT FINAL)
    /// The floating lyrics' highlight colours: "accent", "white" and "custom".
    Q_PROPERTY(QList<SettingsChoice> lyricColorChoices READ lyricColorChoices CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QString versionText();
    [[nodiscard]] static bool hasWhatsNew();
    [[nodiscard]] static QList<SettingsChoice> lyricFontChoices();
    [[nodiscard]] static QList<SettingsChoice> lyricColorChoices();
    /// Seconds with one decimal and a sign always shown, zero included: "+0.0 s", "-1.5 s".
    Q_INVOKABLE [[nodiscard]] static QString lyricsOffsetText(double seconds);
    /// The size as a whole number.
    Q_INVOKABLE [[nodiscard]] static QString fontSizeText(double points);
    /// The fraction as a whole percentage: "85 %".
    Q_INVOKABLE [[nodiscard]] static QString opacityText(double fraction);
    /// Whether the highlight colour `choice` is the custom one, which shows its colour row.
    Q_INVOKABLE [[nodiscard]] static bool usesCustomColor(const QString &choice);
    /// The colour of a stored "#RRGGBB" code, or `fallback` when it does not read as one.
    Q_INVOKABLE [[nodiscard]] static QColor customColor(const QString &hex, const QColor &fallback);
    /// The "#RRGGBB" code of a picked colour; "#D6FF61" for an invalid colour.
    Q_INVOKABLE [[nodiscard]] static QString customColorHex(const QColor &color);
};
