#pragma once

#include "CorvaneFeatures/FileShelf/FileShelfFeature.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// The file shelf card's view state that is a list of files, kept here as typed lists because
/// the QML compiler of Qt 6.4 compiles no list of addresses a view declares or hands to C++:
/// the rows shown, the selection, the targets of the row menu last opened, and the shelf as the
/// card last saw it, to tell a file that has just arrived. Starts empty with the card; nothing
/// of it is stored.
class ShelfCardViewState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FileShelfFeature *shelf READ shelf WRITE setShelf NOTIFY shelfChanged FINAL)
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged FINAL)
    Q_PROPERTY(QList<QUrl> shownItems READ shownItems NOTIFY shownItemsChanged FINAL)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QList<QUrl> menuTargets READ menuTargets NOTIFY menuTargetsChanged FINAL)

public:
    using QObject::QObject;

    /// The shelf the card shows; seeing it for the first time lights no file.
    [[nodiscard]] FileShelfFeature *shelf() const { return m_shelf; }
    void setShelf(FileShelfFeature *shelf);
    /// How many rows fit in the card.
    [[nodiscard]] int rows() const { return m_rows; }
    void setRows(int rows);
    /// The first `rows` files of the shelf: the rows shown.
    [[nodiscard]] QList<QUrl> shownItems() const { return m_shown; }

    [[nodiscard]] QList<QUrl> selection() const { return m_selection; }
    [[nodiscard]] int selectionCount() const { return int(m_selection.size()); }
    [[nodiscard]] QList<QUrl> menuTargets() const { return m_menuTargets; }

    /// Whether `url` is selected, compared as addresses.
    Q_INVOKABLE [[nodiscard]] bool isSelected(const QUrl &url) const { return m_selection.contains(url); }
    /// A click on `url`: that file alone is selected, or with `toggle` (Ctrl held) it joins or
    /// leaves the selection.
    Q_INVOKABLE void click(const QUrl &url, bool toggle);
    /// Empties the selection.
    Q_INVOKABLE void clearSelection();
    /// Aims the row menu at the row of `url`: every selected file when the row is selected,
    /// else the row alone; the selection stays as it is.
    Q_INVOKABLE void aimMenu(const QUrl &url);

    /// Removes one file from the shelf, and from the selection.
    Q_INVOKABLE void remove(const QUrl &url);
    /// The menu's actions on its targets, each target in turn: opening, showing in the file
    /// manager, copying (all at once) and removing (they leave the selection too).
    Q_INVOKABLE void openTargets() const;
    Q_INVOKABLE void revealTargets() const;
    Q_INVOKABLE void copyTargets() const;
    Q_INVOKABLE void removeTargets();

Q_SIGNALS:
    void shelfChanged();
    void rowsChanged();
    void shownItemsChanged();
    void selectionChanged();
    void menuTargetsChanged();
    /// A change of the shelf put `file` first that the card had not seen on it before (not a
    /// move to the front, a removal or a trim).
    void arrived(const QUrl &file);

private:
    void shelfItemsChanged();
    void updateShown();
    void setSelection(const QList<QUrl> &selection);

    QPointer<FileShelfFeature> m_shelf;
    QMetaObject::Connection m_watch;
    int m_rows = 1;
    QList<QUrl> m_shown;
    QList<QUrl> m_seen;
    QList<QUrl> m_selection;
    QList<QUrl> m_menuTargets;
};
