#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class BackgroundJobs;

/// One schema of the desktop's own settings: GSettings through libgio (dconf on a desktop,
/// a key file in tests). Reads come from memory and writes are handed to the settings
/// backend without waiting for it, so every call answers at once; flush() waits, off the
/// calling thread, for the writes to land. A change, made here or by anyone else, is told
/// through `changed` for every key read at least once. Use from one thread, one that runs
/// the GLib main context (Qt's event loop does).
class DesktopSettings : public QObject
{
    Q_OBJECT

public:
    /// `schema` such as "org.gnome.desktop.background"; unavailable when not installed
    /// (GSettings would abort the program for a schema it does not know).
    explicit DesktopSettings(const QString &schema, QObject *parent = nullptr);
    ~DesktopSettings() override;

    [[nodiscard]] bool isAvailable() const;
    /// Whether the schema has a key of this name that holds a string.
    [[nodiscard]] bool hasStringKey(const QString &key) const;
    /// None when the schema is not installed or has no such string key.
    [[nodiscard]] std::optional<QString> string(const QString &key) const;
    /// False when the key is missing or not writable.
    bool setString(const QString &key, const QString &value);
    /// Puts the key back to its default; false when it is missing or not writable.
    bool reset(const QString &key);

    /// Ends once every write made so far has reached the settings backend or failed there;
    /// a failed write is then undone in what string() reads. The wait runs on `worker`.
    [[nodiscard]] static QCoro::Task<> flush(BackgroundJobs &worker);

Q_SIGNALS:
    /// The value of `key` may have changed.
    void changed(const QString &key);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
