#pragma once

#include "CorvaneModels/Links/ShortcutGroup.h"
#include "CorvaneModels/Media/AudioRecording.h"
#include "CorvaneModels/Media/TranscriptState.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

/// Builds for the everyday cards' Quick Tests the values QML cannot make itself (memos, link
/// groups, transcripts, files on disk) and sets and reads the clipboard.
class EverydayFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// From [[name, seconds]…]; each memo a file address in a folder that need not exist.
    Q_INVOKABLE static QVariant recordings(const QVariantList &rows)
    {
        QList<AudioRecording> recordings;
        for (const QVariant &row : rows) {
            const QVariantList pair = row.toList();
            const QString name = pair.value(0).toString();
            recordings.append({QUrl::fromLocalFile(QStringLiteral("/memos/") + name + QStringLiteral(".m4a")), name,
                               QDateTime(), pair.value(1).toDouble()});
        }
        return QVariant::fromValue(recordings);
    }

    /// From [[name, [link…]]…].
    Q_INVOKABLE static QVariant groups(const QVariantList &rows)
    {
        QList<ShortcutGroup> groups;
        for (const QVariant &row : rows) {
            const QVariantList pair = row.toList();
            ShortcutGroup group;
            group.name = pair.value(0).toString();
            group.urls = pair.value(1).toStringList();
            groups.append(group);
        }
        return QVariant::fromValue(groups);
    }

    /// From { recording, text, partial, startedAgo (seconds), error (raw) }, each optional.
    Q_INVOKABLE static QVariant transcript(const QVariantMap &fields)
    {
        TranscriptState state;
        state.recording = fields.value(QStringLiteral("recording")).toBool();
        state.text = fields.value(QStringLiteral("text")).toString();
        state.partial = fields.value(QStringLiteral("partial")).toString();
        if (fields.contains(QStringLiteral("startedAgo")))
            state.startedAt = QDateTime::currentDateTimeUtc().addSecs(-fields.value(QStringLiteral("startedAgo")).toInt());
        if (fields.contains(QStringLiteral("error")))
            state.error = fromRaw<TranscriberError>(fields.value(QStringLiteral("error")).toString());
        return QVariant::fromValue(state);
    }

    /// A file named `name` in a folder kept for the test run.
    Q_INVOKABLE QUrl file(const QString &name)
    {
        QFile file(m_folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
        return QUrl::fromLocalFile(file.fileName());
    }

    Q_INVOKABLE static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE static void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

private:
    QTemporaryDir m_folder;
};
