@doc The file shelf's section of the module editor: the files on the shelf, newest first, how
@doc many it keeps, and adding, opening, removing and clearing them.
@include <QtCore/QUrl>

shelfItems
shelfLimit

@action addShelfItems(const QList<QUrl> &urls)
@action openShelfItem(const QUrl &url)
@action removeShelfItem(const QUrl &url)
@action clearShelf()
