#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/TVRemote/TVRemoteFeatureState.h"
#include "CorvaneModels/Home/TVRemoteKey.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvaneServices/Home/BraviaError.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

class SettingsReader;
class TVRemoteService;

/// The TV remote: the television's address and pre-shared key, its state read back, and the
/// card's commands. The one writer of its state; the TV remote card and its editor section read
/// the state and call these operations.
class TVRemoteFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(TVRemoteFeatureState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("tvRemote"); }
    /// Made from its services and the features it needs (TVRemoteFeature+Registration.cpp).
    [[nodiscard]] static TVRemoteFeature *make(FeatureBuild<TVRemoteFeature> &build);
    [[nodiscard]] FeatureRefresh refreshes() override;

    TVRemoteFeature(FeatureContext context, TVRemoteService &television, QObject *parent = nullptr);
    ~TVRemoteFeature() override;

    [[nodiscard]] TVRemoteFeatureState *state() const { return m_state; }

    /// Reads the television's stored address.
    void load(const SettingsReader &read) override;

    /// Whether the credential cache holds a non-empty key; never waits for the keyring.
    [[nodiscard]] Q_INVOKABLE bool tvRemoteHasKey() const;
    /// Stores the normalised address (blank: none) and, when one is set, refreshes; the state
    /// starts afresh for a new address. False, changing nothing, for an address it refuses.
    Q_INVOKABLE bool setTVRemoteHost(const QString &typed);
    /// Stores the trimmed key (empty removes it) and refreshes; false when the keyring refused.
    QCoro::Task<bool> setTVRemoteKey(QString typed);
    /// Reads the television's state, its key table, model name and (while on) applications.
    QCoro::Task<void> refreshTVRemote();
    /// refreshTVRemote() for the views, which do not wait for it.
    Q_INVOKABLE void startTVRemoteRefresh();
    /// The settings' key field: stores the typed key (tvRemoteKeyOutcome tells how it went);
    /// a blank key does nothing.
    Q_INVOKABLE void saveTVRemoteKey(const QString &typed);
    /// Removes the stored key (tvRemoteKeyOutcome tells how it went).
    Q_INVOKABLE void removeTVRemoteKey();
    /// Reads whether a key is stored into tvRemoteKeySaved.
    Q_INVOKABLE void readTVRemoteKeySaved();
    /// The sentence the card shows for a failure.
    [[nodiscard]] static QString tvRemoteMessage(const BraviaError &error);

    /// Shows the other power state at once and sends it, then reads the state back.
    Q_INVOKABLE void tvTogglePower();
    /// Shows the volume a step up or down (unmuted) at once and sends the step, then reads back.
    Q_INVOKABLE void tvStepVolume(bool up);
    Q_INVOKABLE void tvToggleMute();
    /// Sends the key's code from the television's table; a key it lacks says so.
    void tvSend(TVRemoteKey key);
    /// tvSend() by the key's raw value ("Up", "Return"…); an unknown one sends nothing.
    Q_INVOKABLE void tvSend(const QString &key);
    Q_INVOKABLE void tvLaunch(const TVApp &app);
    /// Asks for the TV remote's module settings (the views' way there).
    Q_INVOKABLE void openModuleSettings() { m_context.requests.openModuleSettings(ModuleID::tvRemote); }

    /// The pause between a power, volume or mute command's answer and the read-back, seconds.
    static constexpr double readBackDelay = 0.35;

private:
    using Command = std::function<QCoro::Task<std::optional<BraviaError>>(TVRemoteService &, QString host, QString key)>;

    /// Runs `command` against the current address with the stored key; shows its failure while
    /// the address is still current, and reads the state back after when asked.
    void runTVCommand(bool refreshAfter, Command command);
    QCoro::Task<void> runCommand(QString host, bool refreshAfter, Command command);
    QCoro::Task<void> storeKey(QString key);
    QCoro::Task<QString> savedKey() const;

    FeatureContext m_context;
    TVRemoteService &m_television;
    TVRemoteFeatureState *m_state;
    LivenessGuard m_liveness; ///< last: ends first
};
