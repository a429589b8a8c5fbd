#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QDateTime>
#include <QtCore/QUrl>

#include <optional>
#include <tuple>

/// A book on the reading shelf; identified by bookID. The shelf is stored under "readingBooks".
struct ReadingBook {
    QString bookID;
    QString title;
    QString author;
    qint64 totalPages = 0; ///< 0 or less: no page count
    qint64 currentPage = 0;
    std::optional<QUrl> coverURL;
    QDateTime updatedAt; ///< when the record last changed

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("bookID", &ReadingBook::bookID),
                          Json::field("title", &ReadingBook::title),
                          Json::field("author", &ReadingBook::author),
                          Json::field("totalPages", &ReadingBook::totalPages),
                          Json::field("currentPage", &ReadingBook::currentPage),
                          Json::field("coverURL", &ReadingBook::coverURL),
                          Json::field("updatedAt", &ReadingBook::updatedAt)};
    }

    friend bool operator==(const ReadingBook &, const ReadingBook &) = default;
};
