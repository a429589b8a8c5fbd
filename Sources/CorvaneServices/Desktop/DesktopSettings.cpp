/*
 * Wraps one GSettings schema for Qt code. The constructor looks the schema up before creating the
 * settings object, and every access by key first goes through Private::stringKey(), which filters
 * out what GSettings treats as a programming error. Change signals from GLib are passed on as the
 * Qt signal `changed`.
 */
#include "DesktopSettings.h"

#include "CorvanePlatform/Concurrency/BackgroundJobs.h"

#include <QtCore/QFuture>

#include <QCoro/QCoroFuture>

#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

// Both pointers are owned references. `settings` is set only after `schema`, so a non-null
// `settings` means that both can be used.
struct DesktopSettings::Private {
    GSettingsSchema *schema = nullptr;
    GSettings *settings = nullptr;

    /// The key as GSettings names it, when the schema has it and it holds a string.
    [[nodiscard]] std::optional<QByteArray> stringKey(const QString &key) const
    {
        if (!settings)
            return std::nullopt;
        QByteArray name = key.toUtf8();
        if (!g_settings_schema_has_key(schema, name.constData()))
            return std::nullopt;
        // Asking for a key the schema lacks is a programming error in GSettings, hence the check
        // before it. The returned key is a reference of our own and is released before either
        // return below.
        GSettingsSchemaKey *schemaKey = g_settings_schema_get_key(schema, name.constData());
        const bool isString = g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey), G_VARIANT_TYPE_STRING);
        g_settings_schema_key_unref(schemaKey);
        if (!isString)
            return std::nullopt;
        return name;
    }
};

namespace {

void keyChanged(GSettings *, const gchar *key, gpointer owner)
{
    // `owner` is the pointer given when the handler was connected; the destructor disconnects by
    // that same pointer.
    Q_EMIT static_cast<DesktopSettings *>(owner)->changed(QString::fromUtf8(key));
}

} // namespace

DesktopSettings::DesktopSettings(const QString &schema, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return;
    const QByteArray id = schema.toUtf8();
    // TRUE also searches the parent sources, such as the system's schemas behind a user's own.
    d->schema = g_settings_schema_source_lookup(source, id.constData(), TRUE);
    if (!d->schema)
        return;
    // The null arguments select the default backend and the path the schema itself declares.
    d->settings = g_settings_new_full(d->schema, nullptr, nullptr);
    // GSettings tells of a key only once it was read with a handler connected.
    g_signal_connect(d->settings, "changed", G_CALLBACK(keyChanged), this);
}

DesktopSettings::~DesktopSettings()
{
    if (d->settings) {
        // Disconnecting comes first: if something else still held a reference, the settings object
        // would outlive this one and signal a destroyed owner.
        g_signal_handlers_disconnect_by_data(d->settings, this);
        g_object_unref(d->settings);
    }
    if (d->schema)
        g_settings_schema_unref(d->schema);
}

bool DesktopSettings::isAvailable() const
{
    return d->settings != nullptr;
}

bool DesktopSettings::hasStringKey(const QString &key) const
{
    return d->stringKey(key).has_value();
}

std::optional<QString> DesktopSettings::string(const QString &key) const
{
    const std::optional<QByteArray> name = d->stringKey(key);
    if (!name)
        return std::nullopt;
    // The string is a newly allocated copy that belongs to the caller, so it is freed once
    // converted.
    gchar *value = g_settings_get_string(d->settings, name->constData());
    QString text = QString::fromUtf8(value);
    g_free(value);
    return text;
}

bool DesktopSettings::setString(const QString &key, const QString &value)
{
    const std::optional<QByteArray> name = d->stringKey(key);
    if (!name)
        return false;
    const QByteArray utf8 = value.toUtf8();
    return g_settings_set_string(d->settings, name->constData(), utf8.constData());
}

bool DesktopSettings::reset(const QString &key)
{
    const std::optional<QByteArray> name = d->stringKey(key);
    // g_settings_reset() returns nothing, so whether the key is writable has to be asked
    // beforehand.
    if (!name || !g_settings_is_writable(d->settings, name->constData()))
        return false;
    g_settings_reset(d->settings, name->constData());
    return true;
}

// Needs no instance because g_settings_sync() takes none: it waits for pending writes of the
// default backend, whichever object made them.
QCoro::Task<> DesktopSettings::flush(BackgroundJobs &worker)
{
    // dconf sends writes over D-Bus; g_settings_sync() waits for their answers.
    const QFuture<void> done = worker.run([] { BackgroundJobs::waitOutside([] { g_settings_sync(); }); });
    co_await done;
}

#include "moc_DesktopSettings.cpp"
