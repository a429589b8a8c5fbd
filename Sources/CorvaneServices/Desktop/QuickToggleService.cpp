#include "QuickToggleService.h"

#include "CorvanePlatform/Localization/Localization.h"
#include "CorvaneServices/Audio/PulseMicrophoneControl.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>

#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

using namespace Qt::StringLiterals;

namespace {

constexpr const char *interfaceSchema = "org.gnome.desktop.interface";
constexpr const char *colorSchemeKey = "color-scheme";
constexpr int powerProfilesTimeout = 1000; // milliseconds

/// The desktop-interface settings; none when their schema or key is not installed (asking
/// GSettings for a missing schema would abort the program).
GSettings *interfaceSettings()
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return nullptr;
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, interfaceSchema, TRUE);
    if (!schema)
        return nullptr;
    const bool hasKey = g_settings_schema_has_key(schema, colorSchemeKey);
    g_settings_schema_unref(schema);
    return hasKey ? g_settings_new(interfaceSchema) : nullptr;
}

/// Power-profiles-daemon's ActiveProfile under one of its two bus names; empty when absent.
QString activeProfile(const QDBusConnection &bus, const QString &service, const QString &path, const QString &interface)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    call << interface << u"ActiveProfile"_s;
    const QDBusMessage reply = bus.call(call, QDBus::Block, powerProfilesTimeout);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

} // namespace

QuickToggleService::QuickToggleService(std::unique_ptr<MicrophoneControl> microphone, const QDBusConnection &systemBus,
                                       Launcher launcher)
    : m_microphone(microphone ? std::move(microphone) : std::make_unique<PulseMicrophoneControl>())
    , m_systemBus(systemBus)
    , m_launcher(std::move(launcher))
{
    if (!m_launcher) {
        m_launcher = [](const QString &program, const QStringList &arguments) {
            const QString path = QStandardPaths::findExecutable(program);
            return !path.isEmpty() && QProcess::startDetached(path, arguments);
        };
    }
}

QuickToggleService::~QuickToggleService() = default;

QuickToggleState QuickToggleService::current()
{
    return QuickToggleState{isDarkMode(), false, microphoneMuted().value_or(false), isLowPower()};
}

bool QuickToggleService::isDarkMode() const
{
    GSettings *settings = interfaceSettings();
    if (!settings)
        return false;
    gchar *scheme = g_settings_get_string(settings, colorSchemeKey);
    const bool dark = scheme && qstrcmp(scheme, "prefer-dark") == 0;
    g_free(scheme);
    g_object_unref(settings);
    return dark;
}

bool QuickToggleService::setDarkMode(bool dark)
{
    GSettings *settings = interfaceSettings();
    if (!settings)
        return false;
    const bool stored = g_settings_set_string(settings, colorSchemeKey, dark ? "prefer-dark" : "default");
    g_settings_sync();
    g_object_unref(settings);
    return stored;
}

bool QuickToggleService::setDesktopIconsHidden(bool)
{
    return false;
}

bool QuickToggleService::isDesktopIconsAvailable()
{
    return false;
}

QString QuickToggleService::desktopIconsUnavailableMessage()
{
    return localized(CORVANE_TR_NOOP("Desktop icons are not available on this system"));
}

bool QuickToggleService::setMicrophoneMuted(bool muted)
{
    return m_microphone->setMuted(muted);
}

std::optional<bool> QuickToggleService::microphoneMuted()
{
    return m_microphone->isMuted();
}

bool QuickToggleService::isLowPower() const
{
    QString profile = activeProfile(m_systemBus, u"org.freedesktop.UPower.PowerProfiles"_s,
                                    u"/org/freedesktop/UPower/PowerProfiles"_s, u"org.freedesktop.UPower.PowerProfiles"_s);
    if (profile.isEmpty())
        profile = activeProfile(m_systemBus, u"net.hadess.PowerProfiles"_s, u"/net/hadess/PowerProfiles"_s,
                                u"net.hadess.PowerProfiles"_s);
    return profile == "power-saver"_L1;
}

bool QuickToggleService::openBatterySettings()
{
    return m_launcher(u"gnome-control-center"_s, {u"power"_s});
}
