#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// One place sound can go: an output of the sound server.
struct AudioOutputDevice {
    Q_GADGET
    QML_VALUE_TYPE(audioOutputDevice)
    Q_PROPERTY(double id READ qmlID CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(Transport transport MEMBER transport CONSTANT FINAL)
    Q_PROPERTY(bool isDefault MEMBER isDefault CONSTANT FINAL)
    Q_PROPERTY(QString symbol READ symbol CONSTANT FINAL)

public:
    /// How the output is connected.
    enum class Transport { builtIn, bluetooth, display, airPlay, other };
    Q_ENUM(Transport)

    /// The sound server's number of the output, plus one (so never 0).
    quint32 id = 0;
    /// What the server calls it for people; never empty in a listed device.
    QString name;
    Transport transport = Transport::other;
    /// The server's default output when the list was made.
    bool isDefault = false;

    /// The symbol name for this device.
    [[nodiscard]] QString symbol() const { return symbol(name, transport); }
    /// By name first (AirPods Max, AirPods Pro, AirPods in any letter case), else by transport.
    [[nodiscard]] static QString symbol(const QString &name, Transport transport);

    friend bool operator==(const AudioOutputDevice &, const AudioOutputDevice &) = default;

private:
    [[nodiscard]] double qmlID() const { return id; }
};
