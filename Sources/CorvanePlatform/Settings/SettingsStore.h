#pragma once

#include "CorvanePlatform/Settings/SettingKey.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtCore/QVariant>

#include <memory>
#include <optional>

/// The user's settings: one JSON file of key -> value in which every value keeps its kind
/// (integer or double, Boolean, text, list, map, data, date; see SettingsValue). The file is
/// read once when the store is created; reads are then served from memory. Changes are
/// written back atomically a short while after the first of them, so a burst of changes
/// costs one write; the store also writes on flush(), on quit and when destroyed.
/// Lives on the GUI thread.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    /// How long after the first unsaved change the file is written, in milliseconds.
    static constexpr int writeDelayMs = 500;

    /// Loads the file; a missing file is an empty store. A file that cannot be read or is not
    /// a settings file is moved aside (settings.json.corrupt-<time>) and the store starts empty.
    /// Entries of the file the store cannot keep are left out; see noteDiscarded().
    explicit SettingsStore(const QString &filePath, QObject *parent = nullptr);
    /// A store that lives in memory only and never touches a file, for tests.
    [[nodiscard]] static std::unique_ptr<SettingsStore> inMemory();
    ~SettingsStore() override;

    /// $XDG_CONFIG_HOME/com.corvane.native/settings.json
    [[nodiscard]] static QString defaultFilePath();
    /// Empty for an in-memory store.
    [[nodiscard]] QString filePath() const;

    /// Exactly what is stored under key, or none.
    [[nodiscard]] std::optional<QVariant> value(const QString &key) const;
    [[nodiscard]] bool contains(const QString &key) const;
    /// Every key, sorted.
    [[nodiscard]] QStringList keys() const;

    /// A number as is, a Boolean as 0 or 1, a text that reads fully as a finite number
    /// (surrounding spaces allowed); 0 for an absent key or any other value.
    [[nodiscard]] double doubleValue(const QString &key) const;
    /// As doubleValue, truncated toward zero; 0 when the number does not fit in 64 bits.
    [[nodiscard]] qint64 integer(const QString &key) const;
    /// A Boolean as is; a number is true when non-zero; a text is true when it is "true",
    /// "yes" or "1" in any case; false for an absent key or any other value.
    [[nodiscard]] bool boolean(const QString &key) const;
    /// A text as is, a number as its decimal text; none for an absent key or any other value.
    [[nodiscard]] std::optional<QString> string(const QString &key) const;
    /// A list whose every entry is text; none for anything else.
    [[nodiscard]] std::optional<QStringList> stringList(const QString &key) const;
    /// Stored data only.
    [[nodiscard]] std::optional<QByteArray> data(const QString &key) const;
    /// A stored date only, in UTC.
    [[nodiscard]] std::optional<QDateTime> dateValue(const QString &key) const;
    /// A stored map only.
    [[nodiscard]] std::optional<QVariantMap> map(const QString &key) const;
    // The typed readings above give up a stored value of a kind they cannot read as if they
    // had called noteDiscarded().

    /// A reading of `key` could not use the value stored there (its kind or its contents) and
    /// went on with a default. Before the first write that replaces or removes such a value,
    /// or drops an entry left out at load, the file as it is is copied beside it once per run
    /// (settings.json.reset-<time>, keys named in the log), as those values are not
    /// written back. Nothing happens for an absent key.
    void noteDiscarded(const QString &key) const;

    /// Stores value under key, normalised to its kept kind (see SettingsValue::normalised);
    /// an invalid QVariant removes the key. A value of a kind the store cannot keep is refused
    /// with a warning and changes nothing. Storing a value of the same kind and equal to the
    /// stored one changes nothing and writes nothing. Returns false when value was refused.
    bool set(const QString &key, const QVariant &value);
    void remove(const QString &key);

    /// Writes pending changes now. True when nothing is pending afterwards; a failed write leaves
    /// the file as it was, is logged, announced by saveFailed() and stays pending for the next
    /// change or flush.
    bool flush();
    /// Whether changes wait to be written.
    [[nodiscard]] bool hasPendingChanges() const;

    // By a row of the settings table (SettingKeys): a write stores exactly the kind the row
    // keeps (see SettingValueOf); a reading reads that kind as the QString forms above do.
    template <SettingRow Row, typename V>
        requires SettingValueOf<Row, V>
    bool set(const Row &row, const V &value)
    {
        return set(QString(row.name), Row::stored(value));
    }
    template <SettingRow Row>
    void remove(const Row &row)
    {
        remove(QString(row.name));
    }
    template <SettingRow Row>
    [[nodiscard]] bool contains(const Row &row) const
    {
        return contains(QString(row.name));
    }
    template <SettingRow Row>
    [[nodiscard]] std::optional<QVariant> value(const Row &row) const
    {
        return value(QString(row.name));
    }
    template <SettingRow Row>
    void noteDiscarded(const Row &row) const
    {
        noteDiscarded(QString(row.name));
    }
    [[nodiscard]] bool boolean(const FlagSetting &row) const;
    [[nodiscard]] double doubleValue(const NumberSetting &row) const;
    [[nodiscard]] qint64 integer(const WholeNumberSetting &row) const;
    [[nodiscard]] std::optional<QString> string(const TextSetting &row) const;
    [[nodiscard]] std::optional<QStringList> stringList(const TextListSetting &row) const;
    template <typename T>
    [[nodiscard]] std::optional<QByteArray> data(const DataSetting<T> &row) const
    {
        return data(QString(row.name));
    }
    [[nodiscard]] std::optional<QDateTime> dateValue(const DateSetting &row) const;
    [[nodiscard]] std::optional<QVariantMap> map(const MapSetting &row) const;

Q_SIGNALS:
    /// The file was written.
    void saved();
    /// Writing the file failed and it was left as it was; the changes stay pending. `reason`
    /// is a sentence for the user ("No space left on device.").
    void saveFailed(const QString &reason);

private:
    SettingsStore();

    void load();
    void setAside(const QString &reason);
    void changed();
    /// A name beside the file, `label` and the time appended, that nothing has yet; empty when
    /// there is none.
    [[nodiscard]] QString freeNameBeside(QLatin1StringView label) const;
    /// Before a write that resets values a reading gave up: the file copied aside, the first
    /// time in this run, and the keys logged. False when that copy could not be made.
    [[nodiscard]] bool keepOriginalBeforeReset();
    /// Why the file could not be written, or none when it was.
    [[nodiscard]] std::optional<QString> writeFile();

    QString m_filePath;
    QVariantMap m_values;
    QTimer m_writeTimer;
    bool m_pending = false;
    /// Set when a bad file could not be moved aside: it is not written over during this run.
    bool m_writeBlocked = false;
    /// Values readings gave up, as they were then, by key.
    mutable QVariantMap m_discarded;
    /// Keys of the file's entries left out at load.
    QStringList m_leftOut;
    /// Keys whose reset was logged.
    QSet<QString> m_resetLogged;
    /// Where the file was copied before the first reset of this run; empty when there was no
    /// file to copy.
    std::optional<QString> m_originalCopy;
};
