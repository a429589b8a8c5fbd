#pragma once

#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QtCore/QObject>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusVariant>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <optional>

class QJSEngine;
class QQmlEngine;

/// Whether the user asked the desktop for less motion; views read `Motion.reduce` and never
/// take it as an argument. With it on, press and tap scales are dropped (fades stay) and the
/// deck's layout animation becomes a short ease-out.
///
/// Read without blocking from the desktop portal's settings: GNOME's animations switch off, or
/// KDE's animation speed factor 0, means reduce. It follows the portal's change signal. Without
/// a portal it is false; CORVANE_REDUCE_MOTION ("1"/"true" or "0"/"false") overrides both.
class Motion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduce READ reduce NOTIFY reduceChanged)

public:
    static constexpr auto portalService = "org.freedesktop.portal.Desktop";
    static constexpr auto portalPath = "/org/freedesktop/portal/desktop";
    static constexpr auto settingsInterface = "org.freedesktop.portal.Settings";
    static constexpr auto gnomeNamespace = "org.gnome.desktop.interface";
    static constexpr auto gnomeKey = "enable-animations";
    static constexpr auto kdeNamespace = "org.kde.kdeglobals.KDE";
    static constexpr auto kdeKey = "AnimationDurationFactor";
    static constexpr auto overrideVariable = "CORVANE_REDUCE_MOTION";

    /// Follows the portal on `bus` unless `forced` holds a value.
    Motion(const QDBusConnection &bus, std::optional<bool> forced, QObject *parent = nullptr);
    ~Motion() override;

    /// The engine's instance: the session bus and the environment's override.
    static Motion *create(QQmlEngine *engine, QJSEngine *scriptEngine);
    /// The value of CORVANE_REDUCE_MOTION; nothing when unset or not understood.
    [[nodiscard]] static std::optional<bool> overrideFromEnvironment();

    [[nodiscard]] bool reduce() const { return m_reduce; }

signals:
    void reduceChanged();

private slots:
    void onSettingChanged(const QString &settingNamespace, const QString &key, const QDBusVariant &value);

private:
    enum class Source { gnome, kde };

    QCoro::Task<> read(Source source);
    void apply(Source source, const QVariant &value);
    void update();

    QDBusConnection m_bus;
    bool m_reduce = false;
    bool m_gnomeReduces = false;
    bool m_kdeReduces = false;
    // A change signal is newer than any read still in flight.
    bool m_gnomeChanged = false;
    bool m_kdeChanged = false;
    LivenessGuard m_liveness;
};
