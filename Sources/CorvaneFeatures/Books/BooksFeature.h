#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Books/BooksState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

class BookService;
class SettingsReader;

/// The reading shelf: which book the card shows, its page, the shelf's add, remove and
/// page-count actions, and the books section's online search, which waits for a pause in the
/// typing and shows only the answer of the latest search. The one writer of its state; the
/// reading card and the books section read the state and call these operations. Every shelf
/// change writes the whole shelf; a selection change also writes its key. Refused input is
/// ignored without a word.
class BooksFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(BooksState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("books"); }
    /// Made from its services and the features it needs (BooksFeature+Registration.cpp).
    [[nodiscard]] static BooksFeature *make(FeatureBuild<BooksFeature> &build);

    BooksFeature(FeatureContext context, BookService &service, QObject *parent = nullptr);
    ~BooksFeature() override;

    [[nodiscard]] BooksState *state() const { return m_state; }

    /// Reads the shelf (a shelf that does not read is kept aside first) and the chosen book.
    void load(const SettingsReader &read) override;

    /// The chosen book when it is on the shelf, else the latest changed one; none on an empty shelf.
    [[nodiscard]] std::optional<ReadingBook> activeBook() const;
    /// Puts a hit on the shelf (`totalPages`, else the hit's count, else 0), or finds it there
    /// by its source id, and selects it.
    void addBook(const BookResult &hit, std::optional<qint64> totalPages = std::nullopt);
    /// The book service's hits for `query`, unchanged; it changes no state.
    QCoro::Task<QList<BookResult>> searchBooks(QString query);
    /// Writes the shelf.
    void persistBooks();

    /// Chooses a book of the shelf; an unknown id changes nothing.
    Q_INVOKABLE void setActiveBook(const QString &id);
    /// Sets a book's page, kept within 0 and its page count, and stamps it changed.
    Q_INVOKABLE void setBookPage(const QString &id, int page);
    /// Moves the book's page by `pages` (the card's back and forward chips), kept as setBookPage keeps it.
    Q_INVOKABLE void bumpBookPages(const QString &bookID, int pages);
    /// Makes the next book on the shelf the active one, wrapping round.
    Q_INVOKABLE void cycleActiveBook();
    /// addBook() for the shown hit with that source id; an id no hit has changes nothing.
    Q_INVOKABLE void addFoundBook(const QString &sourceID);
    /// A typed-in book, identified by its trimmed lower-cased title and author: added, or its
    /// page count replaced when already there; selected. A blank title adds nothing.
    Q_INVOKABLE void addManualBook(const QString &title, const QString &author, int totalPages);
    /// Takes the book off; the selection moves to the latest updated book when it was selected.
    Q_INVOKABLE void removeBook(const QString &id);
    /// Sets the book's page count (at least 0); a positive one also caps its current page.
    Q_INVOKABLE void setBookTotal(const QString &id, qint64 total);
    /// Moves the active book to a quarter ("1/4"), a third ("1/3"), half ("1/2") or, for any
    /// other label, three quarters of its pages; nothing without one or without a page count.
    Q_INVOKABLE void quickSetActiveBook(const QString &label);
    /// Every change of the section's query: searches bookSearchDelay after the last one, with
    /// the text typed last.
    Q_INVOKABLE void typeBookQuery(const QString &text);
    /// Searches `text` at once (Return, "Search"): a trimmed text under 2 characters clears the
    /// hits and the note instead. Only the latest search's answer is shown.
    Q_INVOKABLE void searchBooksNow(const QString &text);
    /// A books section built anew: no hits, no note, nothing pending or running.
    Q_INVOKABLE void resetBookSearch();
    /// Asks for a Dashboard page (the card's way to the shelf).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }

    /// How long the section waits after the last change of its query before it searches, in seconds.
    static constexpr double bookSearchDelay = 0.4;

private:
    /// Selects `id` and stores it; none removes the stored key.
    void storeActiveBook(const std::optional<QString> &id);
    /// Starts the search of the trimmed query; only the latest one started may answer.
    void startBookSearch(const QString &query);

    FeatureContext m_context;
    BookService &m_service;
    BooksState *m_state;
    std::unique_ptr<SleepClock::Wake> m_bookSearchWake;
    QString m_bookQuery;
    quint64 m_bookSearchRun = 0;
    LivenessGuard m_liveness; ///< last: ends first
};
