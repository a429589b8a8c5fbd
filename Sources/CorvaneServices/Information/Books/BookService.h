#pragma once

#include "BookCatalogueAddresses.h"
#include "CorvaneModels/Information/BookResult.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUrl>

/// Finds books for the reading shelf in three public catalogues at once (Open Library, the
/// iTunes e-book search, Google Books) and answers with the hits of the first that has any.
/// Holds no data; every failure is an empty list. Searches may overlap; destroying the service
/// cancels what is in flight and those searches end empty.
///
/// The address builders and readers are static and pure, usable from any thread.
class BookService : public QObject
{
    Q_OBJECT

public:
    using Addresses = BookCatalogueAddresses;

    explicit BookService(Addresses addresses = {}, QObject *parent = nullptr);
    ~BookService() override;

    /// The hits of the first catalogue answering with any, without duplicates; empty for a
    /// query of fewer than two characters (after trimming), or when none has hits.
    virtual QCoro::Task<QList<BookResult>> search(QString query);

    [[nodiscard]] static QUrl openLibraryURL(const QString &query, const Addresses &addresses = {});
    [[nodiscard]] static QUrl iTunesURL(const QString &query, const Addresses &addresses = {});
    [[nodiscard]] static QUrl googleURL(const QString &query, const Addresses &addresses = {});

    /// Hits in the body's order; empty when the body does not read as the catalogue's answer.
    [[nodiscard]] static QList<BookResult> parseOpenLibrary(QByteArrayView body, const Addresses &addresses = {});
    [[nodiscard]] static QList<BookResult> parseiTunes(QByteArrayView body);
    [[nodiscard]] static QList<BookResult> parseGoogle(QByteArrayView body);

    /// `hits` keeping only the first of each lowercased "title|author".
    [[nodiscard]] static QList<BookResult> withoutDuplicates(const QList<BookResult> &hits);

private:
    Addresses m_addresses;
    /// Cancelled on destruction, so requests in flight stop at once.
    CancellationToken m_stop;
    LivenessGuard m_liveness; // last: the first member destroyed
};
