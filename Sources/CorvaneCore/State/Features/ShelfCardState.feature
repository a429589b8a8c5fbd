@doc The file shelf card: the files on the shelf, newest first, how many it keeps, and adding,
@doc opening, showing, copying, removing and clearing them.
@include <QtCore/QUrl>

shelfItems
shelfLimit

@action addShelfItems(const QList<QUrl> &urls)
@action removeShelfItem(const QUrl &url)
@action clearShelf()
@action openShelfItem(const QUrl &url)
@action revealShelfItem(const QUrl &url)
@action copyShelfPaths(const QList<QUrl> &urls)
