#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/SmartHome/SmartHomeState.h"
#include "CorvaneModels/Home/TuyaRegion.h"
#include "CorvaneModels/Home/TuyaToken.h"
#include "CorvaneModels/Home/TuyaValue.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvaneServices/Home/TuyaAuth.h"
#include "CorvaneServices/Secrets/TuyaCredentials.h"

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>

class SettingsReader;

/// Where the smart-home cloud is reached.
struct SmartHomeServices {
    /// The cloud's base address for a data centre; tests aim it at a loopback server.
    std::function<QUrl(TuyaRegion)> cloudAddress;
};

/// The smart home: the cloud account and its access token, the refresh of devices, their data
/// points and scenes, and the band's commands, scene runs and pins. The one writer of its
/// state; the band, its device controls and the editor section read the state and call these
/// operations.
class SmartHomeFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(SmartHomeState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("smartHome"); }
    /// Made from its services and the features it needs (SmartHomeFeature+Registration.cpp).
    [[nodiscard]] static SmartHomeFeature *make(FeatureBuild<SmartHomeFeature> &build);
    /// Its card's refresh without scenes, on its own and among the store-operation cards.
    [[nodiscard]] FeatureRefresh refreshes() override;

    SmartHomeFeature(FeatureContext context, SmartHomeServices services, QObject *parent = nullptr);
    ~SmartHomeFeature() override;

    [[nodiscard]] SmartHomeState *state() const { return m_state; }

    /// Reads the data centre and the pins.
    void load(const SettingsReader &read) override;
    /// Takes whether the keyring holds both credentials, once the credentials load has read
    /// them; the refreshes wait for this.
    void applyStoredCredentials(bool stored);
    /// Reads the stored credentials once into the secrets cache, for the start's credentials load.
    QCoro::Task<void> readStoredSecrets() override;
    /// Takes what the credentials load left in the cache: connected only with both keys.
    void applyStoredSecrets() override;

    /// Tests the trimmed pair by requesting a token; on success stores it, marks the account
    /// connected and refreshes with scenes. Returns at once; connectingTuya() is the work.
    Q_INVOKABLE void connectTuya(const QString &clientID, const QString &secret);
    QCoro::Task<void> connectingTuya(QString clientID, QString secret);
    /// Forgets the credentials, data centre, pins, token and the whole smart-home state.
    Q_INVOKABLE void disconnectTuya();
    /// Switches the data centre (stored under "tuyaRegion"), empties what came from the old
    /// one and refreshes with scenes.
    void setTuyaRegion(TuyaRegion region);
    /// Waits for the credentials load, then reloads the devices, the data points of the first
    /// notch devices and, when asked or never loaded, the scenes.
    QCoro::Task<void> refreshSmartHome(bool includingScenes = false);
    /// Loads the data points of those devices that have none yet.
    QCoro::Task<void> loadTuyaSpecs(QList<QString> deviceIDs);
    /// Inverts the device's power data point.
    QCoro::Task<void> toggleTuyaDevice(QString deviceID);
    /// Shows the value at once and sends it; takes it back when the cloud refuses.
    QCoro::Task<void> setTuyaValue(QString deviceID, QString code, TuyaValue value);
    /// Runs the scene, then reads the devices again.
    QCoro::Task<void> runTuyaScene(TuyaScene scene);
    /// Appends the id to the pins or removes it, and stores the pins under "tuyaPinned".
    Q_INVOKABLE void setTuyaPinned(const QString &deviceID, bool pinned);
    /// setTuyaRegion() by the region's raw value ("eu"); an unknown one does nothing.
    Q_INVOKABLE void chooseTuyaRegion(const QString &region);

    // The views' calls, which do not wait.
    /// refreshSmartHome() without scenes (the editor's button).
    Q_INVOKABLE void refreshSmartHomeDevices();
    /// refreshSmartHome() with scenes (the band's button).
    Q_INVOKABLE void startSmartHomeRefresh();
    Q_INVOKABLE void startTuyaSpecLoad(const QString &deviceID);
    Q_INVOKABLE void startTuyaToggle(const QString &deviceID);
    Q_INVOKABLE void startTuyaScene(const QString &sceneID);
    Q_INVOKABLE void startTuyaLevel(const QString &deviceID, const QString &code, double value);
    Q_INVOKABLE void startTuyaChoice(const QString &deviceID, const QString &code, const QString &option);
    Q_INVOKABLE void startTuyaSwitch(const QString &deviceID, const QString &code, bool on);
    /// The chosen hue at full saturation, keeping the brightness the device shows.
    Q_INVOKABLE void startTuyaColor(const QString &deviceID, const QString &code, double hue);
    /// Asks for the smart home's module settings (the views' way there).
    Q_INVOKABLE void openModuleSettings() { m_context.requests.openModuleSettings(ModuleID::smartHome); }

    /// A client for the stored credentials and data centre with a token valid now.
    QCoro::Task<TuyaResult<TuyaAuth>> tuyaAuth();
    /// The access token kept between operations; none before the first or after a refusal.
    [[nodiscard]] const std::optional<TuyaToken> &tuyaToken() const { return m_tuyaToken; }

private:
    [[nodiscard]] TuyaService tuyaClient(const TuyaCredentials &credentials) const;
    QCoro::Task<void> loadTuyaSpecs(QList<QString> deviceIDs, TuyaAuth auth);
    QCoro::Task<void> loadTuyaScenes(TuyaAuth auth);

    FeatureContext m_context;
    SmartHomeServices m_services;
    SmartHomeState *m_state;
    /// Set once the credentials load has told whether the keyring holds the credentials.
    OneShotEvent m_credentialsRead;
    /// Sends of one data point still in flight, by "device\ncode": the number of the newest
    /// and the last value the cloud confirmed.
    struct TuyaSendState {
        quint64 newest = 0;
        std::optional<TuyaValue> settled;
    };
    std::optional<TuyaToken> m_tuyaToken;
    QHash<QString, TuyaSendState> m_tuyaSends;
    quint64 m_tuyaSendCount = 0;
    LivenessGuard m_liveness; ///< last: ends first
};
