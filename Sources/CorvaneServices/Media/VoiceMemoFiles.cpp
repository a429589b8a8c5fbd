/*
 * Names voice memos by their local time, finds free names for new ones, lists a folder's memos and
 * checks that a path lies directly in a folder. Naming and listing share one extension, so a memo
 * named here is found again by the listing. Nothing is kept between calls: each answer comes from
 * the file system as it is then.
 */
#include "VoiceMemoFiles.h"

#include "Mp4Duration.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr auto extension = ".m4a"_L1;

} // namespace

namespace VoiceMemoFiles {

QString defaultFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    // Only the path is built; the folder may not exist yet.
    return QDir(base).filePath(u"Corvane Recordings"_s);
}

QString fileName(const QDateTime &date)
{
    // The C locale keeps the digits and layout the same under any user locale. Names go down to
    // the second, so two memos of one second collide until availablePath() numbers them.
    return "Memo "_L1 + QLocale::c().toString(date.toLocalTime(), u"yyyy-MM-dd HH-mm-ss"_s) + extension;
}

QString availablePath(const QString &folder, const QDateTime &date)
{
    const QDir dir(folder);
    const QString first = fileName(date);
    const QString stem = first.chopped(extension.size());
    const auto taken = [](const QString &path) {
        // A dangling link names something too: recording through it would write elsewhere.
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    QString path = dir.filePath(first);
    // With "Memo X.m4a" and "Memo X 2.m4a" taken, the loop ends at "Memo X 3.m4a".
    for (int number = 2; taken(path); ++number)
        path = dir.filePath(stem + u' ' + QString::number(number) + extension);
    return path;
}

QList<AudioRecording> list(const QString &folder, const QDateTime &now)
{
    const QDir dir(folder);
    // An empty path must be caught first, as QDir takes it for the current directory.
    if (folder.isEmpty() || !dir.exists())
        return {};
    QList<AudioRecording> recordings;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().endsWith(extension, Qt::CaseInsensitive) || entry.fileName().startsWith(u'.'))
            continue;
        // Not every file system records a creation time; the date is then invalid and the next
        // choice applies.
        QDateTime date = entry.birthTime();
        if (!date.isValid())
            date = entry.lastModified();
        if (!date.isValid())
            date = now;
        recordings.append(AudioRecording{.url = QUrl::fromLocalFile(entry.absoluteFilePath()),
                                         .name = entry.fileName().chopped(extension.size()),
                                         .date = date.toUTC(),
                                         .duration = Mp4Duration::read(entry.absoluteFilePath())});
    }
    return newestFirst(std::move(recordings));
}

QList<AudioRecording> newestFirst(QList<AudioRecording> recordings)
{
    std::stable_sort(recordings.begin(), recordings.end(),
                     [](const AudioRecording &a, const AudioRecording &b) { return a.date > b.date; });
    return recordings;
}

bool isInside(const QString &path, const QString &folder)
{
    const QFileInfo file(path);
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    // The link test has to look at the path as given, because exists() and isFile() follow links
    // and the canonical path below no longer shows one.
    if (!file.exists() || file.isSymLink() || !file.isFile() || canonicalFolder.isEmpty())
        return false;
    // Both sides are canonical, so ".." or a linked parent folder cannot mislead the comparison. A
    // file in "memos/old" has that as its parent, which differs from "memos", and is refused.
    return QFileInfo(file.canonicalFilePath()).absolutePath() == canonicalFolder;
}

} // namespace VoiceMemoFiles
