@doc The reading card: the shelf and the chosen book, and the card's page and book actions.

readingBooks
activeBookID

@action openDashboardPage(const QString &section)
@action cycleActiveBook()
@action bumpBookPages(const QString &bookID, qint64 pages)
@action setBookPage(const QString &id, qint64 page)
