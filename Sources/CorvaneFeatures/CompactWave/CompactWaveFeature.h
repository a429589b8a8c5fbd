#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/CompactWave/CompactWaveState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Tools/FilePanel.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class MediaFeature;
class AudioSpectrumFeature;
class AudioSpectrumService;
class SettingsReader;

/// What the compact wave is handed besides its context. All outlive the feature.
struct CompactWaveServices {
    /// The live spectrum the beat-reactive wave follows.
    AudioSpectrumService &spectrum;
    /// Whether the current media plays.
    std::function<bool()> mediaPlaying;
    /// The file the user chooses in `panel`; none when cancelled.
    std::function<QCoro::Task<std::optional<QUrl>>(FilePanel panel)> choose;
    /// Corvane's data folder, where the chosen image is kept as "compact-wave.gif"; empty when
    /// there is none.
    std::function<QString()> supportFolder;
};

/// The compact wave's look: its style, tint, speed and strength, the user's own animated image,
/// the beat-reactive switch and the playing application's badge on the artwork. The one writer
/// of its state; the panel's compact and media views read the state, the Studio's appearance
/// and behaviour pages read it and call these operations. The setters limit the value to its
/// setting's range (a value that is no number changes nothing), return at once when it is
/// unchanged and store it under the setting's key; the beat-reactive switch and the badge are
/// stored on every call.
class CompactWaveFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(CompactWaveState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("compactWave"); }
    using Needs = FeatureNeeds<AudioSpectrumFeature, Later<MediaFeature>>;
    /// Made from its services and the features it needs (CompactWaveFeature+Registration.cpp).
    [[nodiscard]] static CompactWaveFeature *make(FeatureBuild<CompactWaveFeature> &build);
    /// Stores the platform badge's switch, so its key exists after every launch, and takes a
    /// wave image that is gone back to the equalizer.
    void restore() override;
    /// The wave back to its launch look; the beat-reactive wave is stored on.
    void restoreDefaults() override;

    CompactWaveFeature(FeatureContext context, CompactWaveServices services, QObject *parent = nullptr);
    ~CompactWaveFeature() override;

    [[nodiscard]] CompactWaveState *state() const { return m_state; }

    /// Reads the wave's settings, each limited to its range; a stored image whose file is
    /// missing counts as none but its path stays stored. Clears the status line.
    void load(const SettingsReader &read) override;
    /// After the caches are restored: a custom-image style without its image draws the
    /// equalizer; the store keeps the choice, so the image can come back.
    void correctWaveStyle();
    /// The workspace reset: the style, tint, speed and strength back to their launch defaults,
    /// set without storing (the caller removes the keys); the image stays.
    void resetWave();

    /// Refuses the custom-image style while no image is stored.
    void setCompactWaveStyle(CompactWaveStyle style);
    /// By the style's raw text; a text naming no style changes nothing.
    Q_INVOKABLE void setCompactWaveStyle(const QString &style);
    void setCompactWaveTint(CompactWaveTint tint);
    /// By the tint's raw text; a text naming no tint changes nothing.
    Q_INVOKABLE void setCompactWaveTint(const QString &tint);
    Q_INVOKABLE void updateCompactWaveSpeed(double speed);
    Q_INVOKABLE void updateCompactWaveIntensity(double intensity);
    /// Stores the switch; on starts the spectrum and tells it whether the media plays, off
    /// stops it. Every call does so, an equal value too.
    Q_INVOKABLE void setPCMReactiveEnabled(bool on);
    /// Stores the badge switch on every call, an equal value too.
    Q_INVOKABLE void setShowMediaPlatformIcon(bool on);

    /// Asks for an animated GIF and imports the one chosen; cancelling changes nothing.
    Q_INVOKABLE void chooseCompactWaveGIF();
    /// Checks `path` (a readable image of at most maxWaveGIFBytes), copies it into Corvane's
    /// folder and shows it; a failure leaves everything as it was and says why in the status line.
    Q_INVOKABLE void importCompactWaveGIF(const QString &path);
    /// Deletes Corvane's copy of the image and forgets it; the custom-image style becomes the
    /// equalizer.
    Q_INVOKABLE void removeCompactWaveGIF();

private:
    FeatureContext m_context;
    CompactWaveServices m_services;
    CompactWaveState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
