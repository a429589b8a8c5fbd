@doc The books module's editor section: the reading shelf, the chosen book and the section's
@doc online search with its hits and note, and the shelf and search actions.

readingBooks
activeBookID
bookSearchResults
bookSearching
bookSearchNote

@action addFoundBook(const QString &sourceID)
@action addManualBook(const QString &title, const QString &author, qint64 totalPages)
@action removeBook(const QString &id)
@action setBookTotal(const QString &id, qint64 total)
@action setBookPage(const QString &id, qint64 page)
@action setActiveBook(const QString &id)
@action quickSetActiveBook(const QString &label)
@action typeBookQuery(const QString &text)
@action searchBooksNow(const QString &text)
@action resetBookSearch()
