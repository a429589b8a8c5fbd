#pragma once

#include "CorvanePanelUI/Root/SystemEventShown.h"
#include "CorvanePanelUI/Welcome/WelcomeEventGlance.h"
#include "CorvanePanelUI/Welcome/WelcomePrayerGlance.h"

#include "CorvaneModels/Modules/Module.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneModels/System/SystemEvent.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtQml/qqmlregistration.h>

#include <optional>

class AgentFeature;
class AIUsageFeature;
class AudioSpectrumFeature;
class CalendarFeature;
class DashboardNavigationFeature;
class FeatureRegistry;
class FileShelfFeature;
class MediaFeature;
class ModuleCatalogueFeature;
class PanelPresentationFeature;
class PrayerFeature;
class SystemBannersFeature;
Q_MOC_INCLUDE("CorvaneFeatures/Agent/AgentFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/AIUsage/AIUsageFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/AudioSpectrum/AudioSpectrumFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/Calendar/CalendarFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/FileShelf/FileShelfFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/Media/MediaFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/ModuleCatalogue/ModuleCatalogueFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/Prayer/PrayerFeature.h")
Q_MOC_INCLUDE("CorvaneFeatures/SystemBanners/SystemBannersFeature.h")

/// What the panel's root view shows of the features around their own views: the playing track
/// on the compact strip, the banner in the strip under the content, the two pills, the
/// welcome's glance and the palette's switches, worked out from the features it is handed;
/// and the operations those views ask for, carried to the features. A banner's button and the
/// pull's tick belong to the application: they go out as signals the controller hands to its
/// model.
///
/// Each group of values is worked out again when one of its features announces a change, and
/// notifies only when a value changed: the track's state changes often, the rest rarely. A
/// feature not handed in counts as empty and its operations do nothing. The controller hands
/// in the model's features; a test hands in features of its own. GUI thread.
class NotchRootState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The features; none until handed in.
    Q_PROPERTY(MediaFeature *media READ media WRITE setMedia NOTIFY featuresChanged FINAL)
    Q_PROPERTY(SystemBannersFeature *systemBanners READ systemBanners WRITE setSystemBanners NOTIFY featuresChanged FINAL)
    Q_PROPERTY(PrayerFeature *prayer READ prayer WRITE setPrayer NOTIFY featuresChanged FINAL)
    Q_PROPERTY(AgentFeature *agent READ agent WRITE setAgent NOTIFY featuresChanged FINAL)
    Q_PROPERTY(AIUsageFeature *aiUsage READ aiUsage WRITE setAIUsage NOTIFY featuresChanged FINAL)
    Q_PROPERTY(CalendarFeature *calendar READ calendar WRITE setCalendar NOTIFY featuresChanged FINAL)
    Q_PROPERTY(ModuleCatalogueFeature *moduleCatalogue READ moduleCatalogue WRITE setModuleCatalogue NOTIFY featuresChanged FINAL)
    Q_PROPERTY(FileShelfFeature *fileShelf READ fileShelf WRITE setFileShelf NOTIFY featuresChanged FINAL)
    Q_PROPERTY(PanelPresentationFeature *panelPresentation READ panelPresentation WRITE setPanelPresentation NOTIFY featuresChanged FINAL)
    Q_PROPERTY(DashboardNavigationFeature *dashboardNavigation READ dashboardNavigation WRITE setDashboardNavigation NOTIFY featuresChanged FINAL)
    Q_PROPERTY(AudioSpectrumFeature *audioSpectrum READ audioSpectrum WRITE setAudioSpectrum NOTIFY featuresChanged FINAL)

    // The playing track.
    Q_PROPERTY(bool mediaAvailable READ mediaAvailable NOTIFY mediaChanged FINAL)
    Q_PROPERTY(bool mediaPlaying READ mediaPlaying NOTIFY mediaChanged FINAL)
    /// The playing application's identifier; empty when unknown.
    Q_PROPERTY(QString mediaBundleID READ mediaBundleID NOTIFY mediaChanged FINAL)
    Q_PROPERTY(bool hasMediaBundleID READ hasMediaBundleID NOTIFY mediaChanged FINAL)
    // The compact wave's colours from the artwork.
    /// The artwork's three accent colours, left to right; empty without artwork.
    Q_PROPERTY(QList<QColor> artworkWaveColors READ artworkWaveColors NOTIFY waveChanged FINAL)
    /// The artwork's average colour, when hasArtworkWaveAverage.
    Q_PROPERTY(QColor artworkWaveAverage READ artworkWaveAverage NOTIFY waveChanged FINAL)
    Q_PROPERTY(bool hasArtworkWaveAverage READ hasArtworkWaveAverage NOTIFY waveChanged FINAL)
    /// The audio spectrum the wave's bars follow (a SpectrumSource, a type QML does not know);
    /// none without the audio spectrum feature.
    Q_PROPERTY(QObject *spectrumSource READ spectrumSource NOTIFY featuresChanged FINAL)

    // The banner.
    Q_PROPERTY(bool hasSystemEvent READ hasSystemEvent NOTIFY systemEventChanged FINAL)
    /// The banner on show; empty when hasSystemEvent is false.
    Q_PROPERTY(SystemEventShown systemEvent READ systemEvent NOTIFY systemEventChanged FINAL)
    /// The strip's height for the banner, points; 0 without one.
    Q_PROPERTY(double systemEventHeight READ systemEventHeight NOTIFY systemEventChanged FINAL)
    Q_PROPERTY(bool adhanPlaying READ adhanPlaying NOTIFY adhanPlayingChanged FINAL)

    // The pills of the compact panel.
    Q_PROPERTY(bool agentHasCompactStatus READ agentHasCompactStatus NOTIFY pillsChanged FINAL)
    /// The coding-assistant hooks have a compact status and a current session.
    Q_PROPERTY(bool hookHasCompactStatus READ hookHasCompactStatus NOTIFY pillsChanged FINAL)

    // The deck's modules, for the search palette and the welcome.
    /// The raw values of the modules switched on, in the deck's order.
    Q_PROPERTY(QStringList enabledModules READ enabledModules NOTIFY modulesChanged FINAL)
    /// The prayer module is switched on: the welcome greets with the salutation.
    Q_PROPERTY(bool prayerShown READ prayerShown NOTIFY modulesChanged FINAL)

    // The welcome's glance.
    /// The next prayer; an unknown one when none is known.
    Q_PROPERTY(WelcomePrayerGlance nextPrayer READ nextPrayer NOTIFY glanceChanged FINAL)
    /// The calendar's next event; an unknown one when there is none.
    Q_PROPERTY(WelcomeEventGlance calendarEvent READ calendarEvent NOTIFY glanceChanged FINAL)

public:
    explicit NotchRootState(QObject *parent = nullptr);

    /// Hands in the model's features, every one of them; free-standing states hand in none.
    void setFeatures(const FeatureRegistry &features);

    [[nodiscard]] MediaFeature *media() const;
    void setMedia(MediaFeature *feature);
    [[nodiscard]] SystemBannersFeature *systemBanners() const;
    void setSystemBanners(SystemBannersFeature *feature);
    [[nodiscard]] PrayerFeature *prayer() const;
    void setPrayer(PrayerFeature *feature);
    [[nodiscard]] AgentFeature *agent() const;
    void setAgent(AgentFeature *feature);
    [[nodiscard]] AIUsageFeature *aiUsage() const;
    void setAIUsage(AIUsageFeature *feature);
    [[nodiscard]] CalendarFeature *calendar() const;
    void setCalendar(CalendarFeature *feature);
    [[nodiscard]] ModuleCatalogueFeature *moduleCatalogue() const;
    void setModuleCatalogue(ModuleCatalogueFeature *feature);
    [[nodiscard]] FileShelfFeature *fileShelf() const;
    void setFileShelf(FileShelfFeature *feature);
    [[nodiscard]] PanelPresentationFeature *panelPresentation() const;
    void setPanelPresentation(PanelPresentationFeature *feature);
    [[nodiscard]] DashboardNavigationFeature *dashboardNavigation() const;
    void setDashboardNavigation(DashboardNavigationFeature *feature);
    [[nodiscard]] AudioSpectrumFeature *audioSpectrum() const;
    void setAudioSpectrum(AudioSpectrumFeature *feature);

    [[nodiscard]] bool mediaAvailable() const { return m_mediaAvailable; }
    [[nodiscard]] bool mediaPlaying() const { return m_mediaPlaying; }
    [[nodiscard]] QString mediaBundleID() const { return m_mediaBundleID; }
    [[nodiscard]] bool hasMediaBundleID() const { return !m_mediaBundleID.isEmpty(); }
    [[nodiscard]] QImage artwork() const { return m_artwork; }
    [[nodiscard]] QList<QColor> artworkWaveColors() const { return m_artworkWaveColors; }
    [[nodiscard]] QColor artworkWaveAverage() const { return m_artworkWaveAverage.value_or(QColor()); }
    [[nodiscard]] bool hasArtworkWaveAverage() const { return m_artworkWaveAverage.has_value(); }
    [[nodiscard]] QObject *spectrumSource() const;

    [[nodiscard]] bool hasSystemEvent() const { return m_systemEvent.has_value(); }
    [[nodiscard]] SystemEventShown systemEvent() const { return m_shownEvent; }
    [[nodiscard]] double systemEventHeight() const;
    [[nodiscard]] bool adhanPlaying() const { return m_adhanPlaying; }
    [[nodiscard]] bool agentHasCompactStatus() const { return m_agentHasCompactStatus; }
    [[nodiscard]] bool hookHasCompactStatus() const { return m_hookHasCompactStatus; }
    [[nodiscard]] QStringList enabledModules() const;
    [[nodiscard]] bool prayerShown() const { return m_enabledModules.contains(ModuleID::prayer); }
    [[nodiscard]] WelcomePrayerGlance nextPrayer() const { return m_nextPrayer; }
    [[nodiscard]] WelcomeEventGlance calendarEvent() const { return m_calendarEvent; }

    // The operations the root's views ask for.
    /// The player's play/pause, next and previous track.
    Q_INVOKABLE void togglePlayback();
    Q_INVOKABLE void nextTrack();
    Q_INVOKABLE void previousTrack();
    /// Adds files to the shelf, in order.
    Q_INVOKABLE void addShelfItems(const QList<QUrl> &urls);
    /// Closes the search palette; clears the model's search flag too, so the next toggle opens
    /// it again.
    Q_INVOKABLE void closeSearch();
    Q_INVOKABLE void stopAdhan();
    /// The button of `event` was pressed: its action goes to the application.
    Q_INVOKABLE void performSystemEventAction(const SystemEventShown &event);
    /// The composer's gear: the agent module's own settings, the composer dismissed.
    Q_INVOKABLE void openAgentSettings();
    Q_INVOKABLE void dismissAgentHooks();
    /// The light tick of an armed pull.
    Q_INVOKABLE void hapticTick();
    /// Switches `module` off or on, or adds it to the deck; None does nothing.
    Q_INVOKABLE void toggleModuleFromSearch(Module::ID module);

signals:
    void featuresChanged();
    void mediaChanged();
    void waveChanged();
    void systemEventChanged();
    void adhanPlayingChanged();
    void pillsChanged();
    void modulesChanged();
    void glanceChanged();

    /// The application carries these out.
    void systemEventActionRequested(SystemEventAction action);
    void hapticTickRequested();

private:
    /// Puts `feature` in `slot` and follows it anew; false when it was there already.
    template <typename Feature>
    bool hold(QPointer<Feature> &slot, Feature *feature);
    /// Follows every feature held, afresh, and works every group out again.
    void followFeatures();

    void updateMedia();
    void updateWave();
    void updateSystemEvent();
    void updateAdhan();
    void updatePills();
    void updateModules();
    void updateGlance();

    QPointer<MediaFeature> m_media;
    QPointer<SystemBannersFeature> m_systemBanners;
    QPointer<PrayerFeature> m_prayer;
    QPointer<AgentFeature> m_agent;
    QPointer<AIUsageFeature> m_aiUsage;
    QPointer<CalendarFeature> m_calendar;
    QPointer<ModuleCatalogueFeature> m_moduleCatalogue;
    QPointer<FileShelfFeature> m_fileShelf;
    QPointer<PanelPresentationFeature> m_panelPresentation;
    QPointer<DashboardNavigationFeature> m_dashboardNavigation;
    QPointer<AudioSpectrumFeature> m_audioSpectrum;
    /// The connections to the features held, replaced when one is handed in.
    QList<QMetaObject::Connection> m_following;

    bool m_mediaAvailable = false;
    bool m_mediaPlaying = false;
    QString m_mediaBundleID;
    QImage m_artwork;
    QList<QColor> m_artworkWaveColors;
    std::optional<QColor> m_artworkWaveAverage;
    std::optional<SystemEvent> m_systemEvent;
    SystemEventShown m_shownEvent;
    bool m_adhanPlaying = false;
    bool m_agentHasCompactStatus = false;
    bool m_hookHasCompactStatus = false;
    QList<ModuleID> m_enabledModules;
    WelcomePrayerGlance m_nextPrayer;
    WelcomeEventGlance m_calendarEvent;
};
