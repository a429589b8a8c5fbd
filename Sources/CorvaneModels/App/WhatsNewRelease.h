#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

/// The notes of one release, shown once after an update.
struct WhatsNewRelease {
    /// One note. Its `id` only tells list rows apart: fresh for every item built, never stored.
    struct Item {
        Item(QString symbol, QString title, QString detail);

        QUuid id;
        QString symbol; ///< system symbol name shown beside the note
        QString title;
        QString detail; ///< one to three sentences

        friend bool operator==(const Item &, const Item &) = default;
    };

    QString version; ///< the marketing version the notes belong to; the release's identity
    QList<Item> items; ///< in display order

    friend bool operator==(const WhatsNewRelease &, const WhatsNewRelease &) = default;
};
