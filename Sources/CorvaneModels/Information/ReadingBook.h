#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "BookResult.h"
#include "CorvanePlatform/Json/Field.h"
#include <QtQmlIntegration/qqmlintegration.h>
#include "CorvaneModels/Qml/QmlValue.h"
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QUrl>

#include <optional>
#include <tuple>

/// A book on the reading shelf; identified by bookID. The shelf is stored under "readingBooks".
struct ReadingBook {
    Q_GADGET
    QML_VALUE_TYPE(readingBook)
    Q_PROPERTY(QString bookID MEMBER bookID CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString author MEMBER author CONSTANT FINAL)
    Q_PROPERTY(double totalPages READ qmlTotalPages CONSTANT FINAL)
    Q_PROPERTY(double currentPage READ qmlCurrentPage CONSTANT FINAL)
    /// The cover's address; empty without one.
    Q_PROPERTY(QUrl coverURL READ qmlCoverURL CONSTANT FINAL)
    Q_PROPERTY(QDateTime updatedAt MEMBER updatedAt CONSTANT FINAL)

    [[nodiscard]] double qmlTotalPages() const { return QmlValue::toQml(totalPages); }
    [[nodiscard]] double qmlCurrentPage() const { return QmlValue::toQml(currentPage); }
    [[nodiscard]] QUrl qmlCoverURL() const { return coverURL.value_or(QUrl()); }

public:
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

    /// Pages read as a share from 0 to 1; absent without a page count or with a negative page.
    [[nodiscard]] std::optional<double> progress() const;
    /// The card's short progress line, such as "p12", "p-5/200" or "p1/8 · 13%".
    [[nodiscard]] QString progressText() const;

    /// The id of a book typed in by hand: "manual:" and the lowercased, trimmed "title|author".
    [[nodiscard]] static QString manualID(const QString &title, const QString &author);
    /// A shelf record for a search hit at page 0: `pages` when given, else the hit's count,
    /// else 0; never below 0.
    [[nodiscard]] static ReadingBook fromHit(const BookResult &hit, std::optional<qint64> pages, const QDateTime &now);
    /// The book the card shows: `activeID`'s when it is on the shelf, else the latest updated
    /// (the earlier in shelf order on a tie); none for an empty shelf.
    [[nodiscard]] static std::optional<ReadingBook> shown(const QList<ReadingBook> &shelf,
                                                          const std::optional<QString> &activeID);

    friend bool operator==(const ReadingBook &, const ReadingBook &) = default;
};
