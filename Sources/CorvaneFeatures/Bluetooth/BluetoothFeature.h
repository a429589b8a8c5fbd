#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Bluetooth/BluetoothState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>

/// The paired Bluetooth devices as the system refresh reads them, and the desktop's Bluetooth
/// settings. The one writer of its state; the Bluetooth card and its section read it and call
/// these operations.
class BluetoothFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(BluetoothState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("bluetooth"); }
    /// Made from its services and the features it needs (BluetoothFeature+Registration.cpp).
    [[nodiscard]] static BluetoothFeature *make(FeatureBuild<BluetoothFeature> &build);
    /// Its part of the machine's readings.
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// Starts `program` with `arguments`; false when it could not be started.
    using Launch = std::function<bool(const QString &program, const QStringList &arguments)>;

    BluetoothFeature(FeatureContext context, Launch launch, QObject *parent = nullptr);

    [[nodiscard]] BluetoothState *state() const { return m_state; }

    /// Opens the first of the desktops' Bluetooth settings that is installed.
    Q_INVOKABLE void openBluetoothSettings();
    /// Asks for the system refresh, which reads the devices afresh.
    Q_INVOKABLE void refreshDevices() { Q_EMIT refreshRequested(); }

    /// The system refresh's step: stores the devices when they changed.
    void showDevices(const QList<BluetoothDevice> &devices);

Q_SIGNALS:
    void refreshRequested();

private:
    FeatureContext m_context;
    Launch m_launch;
    BluetoothState *m_state;
};
