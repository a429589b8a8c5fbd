/*
 * Pure functions behind the shelf card: they take lists and numbers and return new values, keeping
 * nothing between calls. Only symbol() looks at the file system.
 */
#include "ShelfCardLogic.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString shelfText(const char *text)
{
    return QCoreApplication::translate("ShelfCardLogic", text);
}

} // namespace

int ShelfCardLogic::rows(double height)
{
    // Converting NaN or an infinity to int is undefined, so such heights stop here.
    if (!std::isfinite(height))
        return 1;
    // A height of 125 gives (125 - 44) / 27 = 3 rows, 124 gives 2, and anything under 98 gives 1.
    return std::max(1, int(std::floor((height - chromeHeight) / rowHeight)));
}

QString ShelfCardLogic::countText(int count, int limit)
{
    return u"%1/%2"_s.arg(count).arg(limit);
}

QString ShelfCardLogic::footerText(int count, int rows, int selected)
{
    if (selected >= 2)
        return shelfText("%1 selected").arg(selected);
    // One selected file does not replace this text: 8 files in 5 rows give "+3 more".
    if (count > rows)
        return shelfText("+%1 more").arg(count - rows);
    return {};
}

QString ShelfCardLogic::fileName(const QUrl &url)
{
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    // Cleaning drops a trailing slash, which would otherwise make a folder's name empty.
    const QString name = QFileInfo(QDir::cleanPath(path)).fileName();
    // The root "/" has no last part, so its path stands in for the name.
    return name.isEmpty() ? QDir::cleanPath(path) : name;
}

QString ShelfCardLogic::symbol(const QUrl &url)
{
    // A path that does not exist is no folder and gets the document symbol.
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir() ? u"folder"_s : u"doc.fill"_s;
}

QList<QUrl> ShelfCardLogic::clicked(const QList<QUrl> &selection, const QUrl &url, bool toggle)
{
    if (!toggle)
        return {url};
    QList<QUrl> next = selection;
    if (next.contains(url))
        next.removeAll(url);
    else
        next.append(url);
    return next;
}

QList<QUrl> ShelfCardLogic::menuTargets(const QList<QUrl> &selection, const QUrl &url)
{
    return selection.contains(url) ? selection : QList<QUrl>{url};
}

QList<QUrl> ShelfCardLogic::without(const QList<QUrl> &selection, const QList<QUrl> &removed)
{
    QList<QUrl> kept = selection;
    kept.removeIf([&removed](const QUrl &url) { return removed.contains(url); });
    return kept;
}

QUrl ShelfCardLogic::justAdded(const QList<QUrl> &before, const QList<QUrl> &after)
{
    // The empty check must come first, as constFirst() needs an entry. From a, b to c, a, b the
    // result is c; to b, a it is empty.
    if (after.isEmpty() || before.contains(after.constFirst()))
        return {};
    return after.constFirst();
}

#include "moc_ShelfCardLogic.cpp"
