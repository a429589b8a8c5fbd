#pragma once

#include "CorvaneModels/Information/DictionaryEntry.h"
#include "CorvaneModels/Information/FeedItem.h"
#include "CorvaneModels/Information/StarDictInfo.h"
#include "CorvaneModels/Information/TranslationLanguage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>
#include <QtGui/QClipboard>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

/// Builds for the tool bands' Quick Tests the values QML cannot make itself (images, feed items,
/// languages, a dictionary's header, files on disk) and reads the clipboard the bands write.
class ToolBandFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// A `width` × `height` image filled with `color`.
    Q_INVOKABLE static QVariant image(int width, int height, const QColor &color)
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(color);
        return QVariant::fromValue(image);
    }

    /// From [{ id, title, link, date }…]; `link` and `date` (ISO text, UTC) may be absent.
    Q_INVOKABLE static QVariant feedItems(const QVariantList &rows)
    {
        QList<FeedItem> items;
        for (const QVariant &row : rows) {
            const QVariantMap fields = row.toMap();
            FeedItem item;
            item.id = fields.value(QStringLiteral("id")).toString();
            item.title = fields.value(QStringLiteral("title")).toString();
            if (fields.contains(QStringLiteral("link")))
                item.link = QUrl(fields.value(QStringLiteral("link")).toString());
            if (fields.contains(QStringLiteral("date")))
                item.date = QDateTime::fromString(fields.value(QStringLiteral("date")).toString(), Qt::ISODate);
            items.append(item);
        }
        return QVariant::fromValue(items);
    }

    /// From [[code, name]…].
    Q_INVOKABLE static QVariant languages(const QVariantList &rows)
    {
        QList<TranslationLanguage> languages;
        for (const QVariant &row : rows) {
            const QVariantList pair = row.toList();
            languages.append({pair.value(0).toString(), pair.value(1).toString()});
        }
        return QVariant::fromValue(languages);
    }

    /// From [[word, definition]…], numbered from 1.
    Q_INVOKABLE static QVariant entries(const QVariantList &rows)
    {
        QList<DictionaryEntry> entries;
        for (const QVariant &row : rows) {
            const QVariantList pair = row.toList();
            entries.append({int(entries.size()) + 1, pair.value(0).toString(), pair.value(1).toString()});
        }
        return QVariant::fromValue(entries);
    }

    Q_INVOKABLE static QVariant dictionary(const QString &bookName, double wordCount, const QString &source,
                                           const QString &target)
    {
        StarDictInfo info;
        info.bookName = bookName;
        info.wordCount = qint64(wordCount);
        info.sourceCode = source;
        info.targetCode = target;
        return QVariant::fromValue(info);
    }

    /// A file named `name` holding `bytes` bytes in a folder kept for the test run.
    Q_INVOKABLE QUrl file(const QString &name, int bytes)
    {
        QFile file(m_folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(bytes, 'x'));
        return QUrl::fromLocalFile(file.fileName());
    }

    Q_INVOKABLE static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE static void setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

private:
    QTemporaryDir m_folder;
};
