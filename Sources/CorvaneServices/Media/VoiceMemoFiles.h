#pragma once

#include "CorvaneModels/Media/AudioRecording.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

/// Where voice memos live and what they are called: pure file-system helpers of the voice
/// recorder, safe on any thread.
namespace VoiceMemoFiles {

/// The user's music folder (its home when the desktop names none) + "Corvane Recordings".
[[nodiscard]] QString defaultFolder();

/// "Memo yyyy-MM-dd HH-mm-ss.m4a" of `date` in local time.
[[nodiscard]] QString fileName(const QDateTime &date);

/// A path in `folder` for a memo made at `date` that names nothing there yet: fileName(),
/// else the same with " 2", " 3", … before ".m4a".
[[nodiscard]] QString availablePath(const QString &folder, const QDateTime &date);

/// The memos in `folder`: its visible files whose extension, in any case, is "m4a", with
/// their dates (creation, else modification, else `now`) and lengths, newest first (equal
/// dates in the folder's order). Empty when the folder cannot be read; nothing is created.
[[nodiscard]] QList<AudioRecording> list(const QString &folder, const QDateTime &now);

/// Sorted by date, later first; equal dates keep their order.
[[nodiscard]] QList<AudioRecording> newestFirst(QList<AudioRecording> recordings);

/// Whether `path` is a file, not a link, directly inside `folder`.
[[nodiscard]] bool isInside(const QString &path, const QString &folder);

} // namespace VoiceMemoFiles
