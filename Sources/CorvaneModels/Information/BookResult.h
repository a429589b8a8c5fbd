#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>


#include <optional>

/// One hit of the book search, never stored; identified by sourceID ("ol:", "gb:" or "it:"
/// followed by the catalogue's own id).
struct BookResult {
    Q_GADGET
    QML_VALUE_TYPE(bookResult)
    Q_PROPERTY(QString sourceID MEMBER sourceID CONSTANT FINAL)
    Q_PROPERTY(QString title MEMBER title CONSTANT FINAL)
    Q_PROPERTY(QString author MEMBER author CONSTANT FINAL)
    /// The page count; 0 without one (see `hasTotalPages`).
    Q_PROPERTY(double totalPages READ qmlTotalPages CONSTANT FINAL)
    Q_PROPERTY(bool hasTotalPages READ hasTotalPages CONSTANT FINAL)
    /// The cover's address; empty without one.
    Q_PROPERTY(QUrl coverURL READ qmlCoverURL CONSTANT FINAL)

    [[nodiscard]] double qmlTotalPages() const { return double(totalPages.value_or(0)); }
    [[nodiscard]] bool hasTotalPages() const { return totalPages.has_value(); }
    [[nodiscard]] QUrl qmlCoverURL() const { return coverURL.value_or(QUrl()); }

public:
    QString sourceID;
    QString title; ///< trimmed, never empty
    QString author; ///< the first author given, else "Unknown author"
    std::optional<qint64> totalPages;
    std::optional<QUrl> coverURL;

    /// Whether a query is long enough to search: at least two user-perceived characters once
    /// white space and line breaks are trimmed from both ends.
    [[nodiscard]] static bool isSearchable(const QString &query);

    friend bool operator==(const BookResult &, const BookResult &) = default;
};
