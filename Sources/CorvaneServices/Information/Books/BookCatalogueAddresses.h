#pragma once

#include <QtCore/QUrl>

/// Where each book catalogue lives; tests point them at a loopback server.
struct BookCatalogueAddresses {
    QUrl openLibrary = QUrl(QStringLiteral("https://openlibrary.org"));
    QUrl openLibraryCovers = QUrl(QStringLiteral("https://covers.openlibrary.org"));
    QUrl iTunes = QUrl(QStringLiteral("https://itunes.apple.com"));
    QUrl google = QUrl(QStringLiteral("https://www.googleapis.com"));
};
