#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

/// What the file shelf card shows and how it selects, as the singleton `ShelfCardLogic`: the
/// rows that fit, the header and footer texts, the selection after a click, the targets of a
/// row's menu and the file that an addition lit up.
class ShelfCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// Points the header and footer take, and each row.
    static constexpr double chromeHeight = 44;
    static constexpr double rowHeight = 27;

    /// The rows that fit in a card `height` points tall; at least one.
    Q_INVOKABLE [[nodiscard]] static int rows(double height);
    /// "3/8".
    Q_INVOKABLE [[nodiscard]] static QString countText(int count, int limit);
    /// "2 selected" for two or more selected files, else "+1 more" when entries are hidden, else
    /// nothing.
    Q_INVOKABLE [[nodiscard]] static QString footerText(int count, int rows, int selected);
    /// The file's name: the last part of its path.
    Q_INVOKABLE [[nodiscard]] static QString fileName(const QUrl &url);
    /// The symbol that stands for the entry: a folder or a document.
    Q_INVOKABLE [[nodiscard]] static QString symbol(const QUrl &url);

    /// The selection after a click on `url`: that file alone, or with `toggle` (Ctrl held) the
    /// selection with `url` added or taken out.
    Q_INVOKABLE [[nodiscard]] static QList<QUrl> clicked(const QList<QUrl> &selection, const QUrl &url, bool toggle);
    /// What a row's menu acts on: every selected file when the row is selected, else the row.
    Q_INVOKABLE [[nodiscard]] static QList<QUrl> menuTargets(const QList<QUrl> &selection, const QUrl &url);
    /// Whether two addresses are the same; an empty one is the same only as another empty one.
    Q_INVOKABLE [[nodiscard]] static bool same(const QUrl &first, const QUrl &second) { return first == second; }
    /// The address as text, for a drag's data.
    Q_INVOKABLE [[nodiscard]] static QString text(const QUrl &url) { return url.toString(QUrl::FullyEncoded); }
    /// The first `count` entries: the rows shown.
    Q_INVOKABLE [[nodiscard]] static QList<QUrl> first(const QList<QUrl> &urls, int count)
    {
        return urls.first(std::clamp<qsizetype>(count, 0, urls.size()));
    }
    /// `selection` without `removed`.
    Q_INVOKABLE [[nodiscard]] static QList<QUrl> without(const QList<QUrl> &selection, const QList<QUrl> &removed);
    /// The entry a change of the shelf lit up: the new first one when it was not there before;
    /// an empty address otherwise (a move to the front, a removal, a trim).
    Q_INVOKABLE [[nodiscard]] static QUrl justAdded(const QList<QUrl> &before, const QList<QUrl> &after);
};
