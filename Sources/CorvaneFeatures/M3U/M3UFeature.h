#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/M3U/M3UFeatureState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Media/M3ULoader.h"
#include "CorvaneServices/Media/StreamPlayer.h"
#include "CorvaneServices/Tools/FilePanel.h"

#include <QCoro/QCoroTask>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

class SettingsReader;

/// What the M3U player is handed besides its context: the playlist loader, the maker of its one
/// player (called on the first play) and the open panel.
struct M3UServices {
    /// The channels of the playlist at an address or in a file.
    std::function<QCoro::Task<M3ULoader::Result>(QString source)> loadPlaylist;
    std::function<std::unique_ptr<StreamPlayer>()> makePlayer;
    /// The file the user chooses in `panel`; none when cancelled.
    std::function<QCoro::Task<std::optional<QUrl>>(FilePanel panel)> choose;
};

/// M3U playback: the playlist the user chose, the channel playing and one player that follows
/// it into the state. The one writer of its state; the card, the pop-out window and the editor
/// section read the state and call these operations.
class M3UFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(M3UFeatureState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("m3u"); }
    /// Made from its services and the features it needs (M3UFeature+Registration.cpp).
    [[nodiscard]] static M3UFeature *make(FeatureBuild<M3UFeature> &build);
    [[nodiscard]] FeatureRefresh refreshes() override;

    M3UFeature(FeatureContext context, M3UServices services, QObject *parent = nullptr);
    ~M3UFeature() override;

    [[nodiscard]] M3UFeatureState *state() const { return m_state; }
    [[nodiscard]] const M3UState &m3u() const { return m_state->m3u(); }

    /// Reads the remembered playlist source and channel.
    void load(const SettingsReader &read) override;

    /// Loads the playlist at `source` (trimmed; blank, or while a load runs: nothing), keeps the
    /// chosen channel when it is still listed, else takes the first playable, and stores the
    /// source. A failure keeps the playlist shown and says why.
    QCoro::Task<void> loadM3U(QString source);
    /// loadM3U() for the views, which do not wait for it.
    Q_INVOKABLE void startM3ULoad(const QString &source);
    /// Asks for a playlist file and loads it.
    Q_INVOKABLE void chooseM3UFile();
    /// Loads the remembered playlist while no channels are shown. The loops' step.
    QCoro::Task<void> loadSavedM3UIfNeeded();
    /// loadSavedM3UIfNeeded() for the card, which does not wait for it: the load lands in the
    /// state whether or not the card is still shown.
    Q_INVOKABLE void startSavedM3ULoad();
    /// Plays `channel` from its start; a plain-http channel only says it is not played.
    Q_INVOKABLE void playM3U(const M3UChannel &channel);
    Q_INVOKABLE void stopM3U();
    /// Stops, resumes the paused stream, or starts the current (else the first playable) channel.
    Q_INVOKABLE void toggleM3U();
    /// Plays the playable channel `delta` places from the current one, wrapping around.
    Q_INVOKABLE void stepM3U(int delta);
    /// Stops and forgets the playlist and its settings.
    Q_INVOKABLE void clearM3U();
    /// The player's picture source, lent to the video views; none before the first play.
    [[nodiscard]] Q_INVOKABLE QObject *m3uVideoSource() const;
    /// The player, once made.
    [[nodiscard]] StreamPlayer *m3uPlayer() const { return m_player.get(); }
    /// Asks for a module's settings by its raw value (the card's way to its section).
    Q_INVOKABLE void openModuleSettings(const QString &module) { m_context.requests.openModuleSettings(module); }

private:
    /// The player, made on the first play; its reports reach the state for the current item.
    StreamPlayer &ensurePlayer();
    void observeItem();

    FeatureContext m_context;
    M3UServices m_services;
    M3UFeatureState *m_state;
    std::unique_ptr<StreamPlayer> m_player;
    QList<QMetaObject::Connection> m_observations; ///< the player's reports, current item only
    StreamPlayer::Item m_item = 0;                 ///< the item the reports must be about
    quint64 m_loadGeneration = 0;                  ///< a load overtaken by a clear or newer load is dropped
    LivenessGuard m_liveness;                      ///< last: ends first
};
