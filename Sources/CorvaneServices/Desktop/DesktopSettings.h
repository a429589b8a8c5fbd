#pragma once

#include <QtCore/QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QThreadPool;

/// One schema of the desktop's own settings: GSettings through libgio (dconf on a desktop,
/// a key file in tests). Reads come from memory and writes are handed to the settings
/// backend without waiting for it, so every call answers at once; flush() waits, off the
/// calling thread, for the writes to land. Use from one thread.
class DesktopSettings
{
public:
    /// `schema` such as "org.gnome.desktop.background"; unavailable when not installed
    /// (GSettings would abort the program for a schema it does not know).
    explicit DesktopSettings(const QString &schema);
    ~DesktopSettings();
    DesktopSettings(const DesktopSettings &) = delete;
    DesktopSettings &operator=(const DesktopSettings &) = delete;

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
    [[nodiscard]] static QCoro::Task<> flush(QThreadPool &worker);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
