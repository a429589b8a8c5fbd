#pragma once

#include "CorvanePanelUI/Welcome/WelcomeEventGlance.h"
#include "CorvanePanelUI/Welcome/WelcomePrayerGlance.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The central model as the panel's views read it: the media, the wave's colours, the pills and
/// the welcome's glance in plain QML values (the features' own states reach the views as they
/// are), and the model operations the views call, as signals the application carries out. The application keeps it in step with its model; tests set it by hand. A write
/// of an equal value notifies nobody. GUI thread.
class NotchRootModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The now-playing track.
    Q_PROPERTY(bool mediaAvailable MEMBER m_mediaAvailable NOTIFY mediaChanged FINAL)
    Q_PROPERTY(bool mediaPlaying MEMBER m_mediaPlaying NOTIFY mediaChanged FINAL)
    /// The playing application's identifier; empty when unknown.
    Q_PROPERTY(QString mediaBundleID MEMBER m_mediaBundleID NOTIFY mediaChanged FINAL)
    /// The track's artwork (a QImage); undefined when there is none.
    Q_PROPERTY(QVariant artwork MEMBER m_artwork NOTIFY mediaChanged FINAL)
    // The compact wave's colours from the artwork (its look is the compact wave feature's).
    /// The artwork's three accent colours, and its average colour (undefined without artwork).
    Q_PROPERTY(QVariantList artworkWaveColors MEMBER m_artworkWaveColors NOTIFY waveChanged FINAL)
    Q_PROPERTY(QVariant artworkWaveAverage MEMBER m_artworkWaveAverage NOTIFY waveChanged FINAL)
    /// The audio spectrum the wave's bars follow (a SpectrumSource); null for none.
    Q_PROPERTY(QObject *spectrumSource READ spectrumSource CONSTANT FINAL)
    /// The SystemEvent shown; undefined when none.
    Q_PROPERTY(QVariant systemEvent MEMBER m_systemEvent NOTIFY systemEventChanged FINAL)
    Q_PROPERTY(bool adhanPlaying MEMBER m_adhanPlaying NOTIFY adhanPlayingChanged FINAL)
    Q_PROPERTY(bool agentHasCompactStatus MEMBER m_agentHasCompactStatus NOTIFY pillsChanged FINAL)
    /// The coding-assistant hooks have a compact status and a current session.
    Q_PROPERTY(bool hookHasCompactStatus MEMBER m_hookHasCompactStatus NOTIFY pillsChanged FINAL)
    // What the expanded panel stacks.
    /// The raw values of the modules switched on, in the deck's order.
    Q_PROPERTY(QStringList enabledModules MEMBER m_enabledModules NOTIFY expandedContentChanged FINAL)
    // The welcome's glance.
    /// The next prayer; an unknown one when none is known.
    Q_PROPERTY(WelcomePrayerGlance nextPrayer MEMBER m_nextPrayer NOTIFY glanceChanged FINAL)
    /// The calendar's next event; an unknown one when there is none.
    Q_PROPERTY(WelcomeEventGlance calendarEvent MEMBER m_calendarEvent NOTIFY glanceChanged FINAL)

public:
    using QObject::QObject;

    [[nodiscard]] QObject *spectrumSource() const { return m_spectrumSource; }
    /// Set once, before the views are made.
    void setSpectrumSource(QObject *source) { m_spectrumSource = source; }

signals:
    void mediaChanged();
    void waveChanged();
    void systemEventChanged();
    void adhanPlayingChanged();
    void pillsChanged();
    void expandedContentChanged();
    // The welcome's glance and the search palette.
    void glanceChanged();
    /// Switch a module off or on, or add it to the deck (its raw value).
    void toggleModuleFromSearch(const QString &module);

    // The model operations the views call; the application carries them out.
    /// A player command: "toggle", "next" or "previous".
    void send(const QString &command);
    void addShelfItems(const QList<QUrl> &urls);
    void closeSearch();
    void stopAdhan();
    /// The shown event's action ("joinMeeting").
    void performSystemEventAction(const QString &action);
    void openAgentSettings();
    void dismissAgentHooks();
    /// The light tick of an armed pull.
    void hapticTick();

private:
    bool m_mediaAvailable = false;
    bool m_mediaPlaying = false;
    QString m_mediaBundleID;
    QVariant m_artwork;
    QVariantList m_artworkWaveColors;
    QVariant m_artworkWaveAverage;
    QObject *m_spectrumSource = nullptr;
    QVariant m_systemEvent;
    bool m_adhanPlaying = false;
    bool m_agentHasCompactStatus = false;
    bool m_hookHasCompactStatus = false;
    QStringList m_enabledModules;
    WelcomePrayerGlance m_nextPrayer;
    WelcomeEventGlance m_calendarEvent;
};
