#pragma once

#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QObject>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

/// The texts and choices of the Studio's appearance and behaviour sub-pages and of their two
/// previews, in the user's locale: the options of each chooser, the slider read-outs, which
/// rows show, the motion preview's stage and caption and the beam preview's lap.
class StudioFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The choosers' options, one per case in declared order, each handing back its raw value.
    // Properties, not invokables: Qt 6.4's tools read a list an invokable returns as one value.
    Q_PROPERTY(QList<SettingsChoice> animationStyleOptions READ animationStyleOptions CONSTANT FINAL)
    Q_PROPERTY(QList<SettingsChoice> paletteOptions READ paletteOptions CONSTANT FINAL)
    Q_PROPERTY(QList<SettingsChoice> gradientOptions READ gradientOptions CONSTANT FINAL)
    Q_PROPERTY(QList<SettingsChoice> beamAnimationOptions READ beamAnimationOptions CONSTANT FINAL)
    Q_PROPERTY(QList<SettingsChoice> tintOptions READ tintOptions CONSTANT FINAL)
    /// The wave presets while a custom image is stored, and while none is: then the custom
    /// image's preset cannot be picked.
    Q_PROPERTY(QList<SettingsChoice> waveStyleOptions READ waveStyleOptionsWithGIF CONSTANT FINAL)
    Q_PROPERTY(QList<SettingsChoice> waveStyleOptionsWithoutGIF READ waveStyleOptionsWithoutGIF CONSTANT FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] static QList<SettingsChoice> animationStyleOptions();
    [[nodiscard]] static QList<SettingsChoice> paletteOptions();
    [[nodiscard]] static QList<SettingsChoice> gradientOptions();
    [[nodiscard]] static QList<SettingsChoice> beamAnimationOptions();
    [[nodiscard]] static QList<SettingsChoice> tintOptions();
    [[nodiscard]] static QList<SettingsChoice> waveStyleOptionsWithGIF() { return waveStyleOptions(true); }
    [[nodiscard]] static QList<SettingsChoice> waveStyleOptionsWithoutGIF() { return waveStyleOptions(false); }
    /// The motion style's title and its one-line description; empty for an unknown style.
    Q_INVOKABLE [[nodiscard]] static QString styleTitle(const QString &style);
    Q_INVOKABLE [[nodiscard]] static QString styleDetail(const QString &style);

    /// "26 pt": the nearest whole number of points.
    Q_INVOKABLE [[nodiscard]] static QString points(double value);
    /// "42%": the fraction in whole percent, halves away from zero.
    Q_INVOKABLE [[nodiscard]] static QString wholePercent(double fraction);
    /// The fraction as a percentage of the locale with no fraction digits.
    Q_INVOKABLE [[nodiscard]] static QString localePercent(double fraction);
    /// "2.0": exactly one fraction digit in the locale.
    Q_INVOKABLE [[nodiscard]] static QString oneDecimal(double value);
    /// "1.0×".
    Q_INVOKABLE [[nodiscard]] static QString oneDecimalTimes(double value);
    /// "5": no fraction digits in the locale.
    Q_INVOKABLE [[nodiscard]] static QString wholeNumber(double value);
    /// "0.65": exactly two fraction digits in the locale (the collapse delay).
    Q_INVOKABLE [[nodiscard]] static QString twoDecimals(double value);

    /// The wave preset can be chosen: every preset but the custom image, which needs one stored.
    Q_INVOKABLE [[nodiscard]] static bool waveStyleSelectable(const QString &style, bool hasGIF);
    /// The wave presets' choices, each pickable as waveStyleSelectable() says.
    [[nodiscard]] static QList<SettingsChoice> waveStyleOptions(bool hasGIF);
    /// The "Tint" row shows for every preset but the spectrum.
    Q_INVOKABLE [[nodiscard]] static bool tintShown(const QString &style);
    /// The chosen image's file name; empty without one.
    Q_INVOKABLE [[nodiscard]] static QString gifFileName(const QUrl &url);

    /// The motion preview stands still under reduced motion or power saving.
    Q_INVOKABLE [[nodiscard]] static bool motionReduced(bool reduceMotion, bool lowPower);
    /// The preview's stage: 220 × 76 points expanded, 132 × 28 collapsed.
    Q_INVOKABLE [[nodiscard]] static QSizeF stageSize(bool expanded);
    Q_INVOKABLE [[nodiscard]] static QString previewCaption(bool reduced);

    /// Seconds of one lap of the beam: 3 divided by the speed, a speed below 0.4 counting as 0.4.
    Q_INVOKABLE [[nodiscard]] static double beamLapSeconds(double speed);
    /// The beam breathes for the pulse and breathe animations only.
    Q_INVOKABLE [[nodiscard]] static bool beamPulses(const QString &animation);
};
