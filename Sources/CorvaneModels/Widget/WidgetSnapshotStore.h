#pragma once

#include "WidgetSnapshot.h"

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QLatin1StringView>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>

/// The folder shared by the application, which writes the widget snapshot, and the widgets
/// program, which only reads it. Keeps no state: every call resolves the folder again.
///
/// The folder is private to the user (0700, the snapshot file 0600): it holds the playing
/// track and the next calendar event. Each function that touches the folder has an overload
/// taking the folder, for callers and tests that must not use the user's real one.
namespace WidgetSnapshotStore {

/// The application's identifier; names the folder that holds the widget folder.
inline constexpr QLatin1StringView hostBundleID("com.corvane.native");
inline constexpr QLatin1StringView snapshotFile("widget-snapshot.json");
/// The current track's artwork, PNG; written and removed by the application, never here.
inline constexpr QLatin1StringView artworkFile("widget-artwork.png");
/// The widget folder relative to the user's data folder.
inline constexpr QLatin1StringView relativeDirectory("com.corvane.native/CorvaneWidget");
/// A larger snapshot file is not read: the document is a few hundred bytes.
inline constexpr qint64 maxFileSize = 1024 * 1024;

/// The widget folder inside the data folder `dataHome`.
[[nodiscard]] QString directory(const QString &dataHome);
/// The widget folder inside the user's data folder as every other file of the session finds
/// it ($XDG_DATA_HOME, else ~/.local/share below $HOME), so the writer and the widgets of one
/// session always meet in the same folder.
[[nodiscard]] QString directory();

/// The snapshot's stored form: compact JSON, keys sorted, "/" written as "\/", instants as ISO
/// 8601 text in UTC; none when an instant cannot be written.
[[nodiscard]] std::optional<QByteArray> encode(const WidgetSnapshot &snapshot);
/// The whole snapshot, or none when anything in `bytes` does not follow the stored form.
[[nodiscard]] std::optional<WidgetSnapshot> decode(QByteArrayView bytes);

/// The snapshot in the folder; none when the file is missing, unreadable, too large or does
/// not decode.
[[nodiscard]] std::optional<WidgetSnapshot> read();
[[nodiscard]] std::optional<WidgetSnapshot> read(const QString &directory);

/// Creates `directory` (and its missing parents) and makes it private to the user, also when
/// an earlier version left it readable by others; false when that failed.
bool prepareDirectory(const QString &directory);

/// Stores `data` as the snapshot file, creating the folder when needed. The file is replaced
/// in one step, so a reader sees the previous file or the new one, whole. False when the
/// folder or the file could not be written; any previous file is then left as it was.
bool write(const QByteArray &data);
bool write(const QByteArray &data, const QString &directory);
/// Encodes and stores `snapshot`; gives the bytes written, or none when encoding or writing
/// failed.
std::optional<QByteArray> write(const WidgetSnapshot &snapshot);
std::optional<QByteArray> write(const WidgetSnapshot &snapshot, const QString &directory);

[[nodiscard]] QUrl artworkURL();
[[nodiscard]] QUrl artworkURL(const QString &directory);

} // namespace WidgetSnapshotStore
