#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

/// The swatches the colour picker card draws, as a list model that keeps one row per hex text
/// across changes of the picks, so a swatch can slide from its old place to its new one. A pick
/// no longer listed stays as a leaving row in its last place until the view has faded it out
/// and calls `drop`; a pick that appears after the first list enters, one in the first list is
/// simply there. Rows are in no particular order: `slot` is the place in the grid.
class ColorSwatchGrid : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The model's picks, newest first.
    Q_PROPERTY(QList<QString> picks READ picks WRITE setPicks NOTIFY picksChanged FINAL)

public:
    enum Role { HexRole = Qt::UserRole + 1, SlotRole, LeavingRole, EnteringRole };

    struct Swatch
    {
        QString hex;
        int slot = 0;          ///< place in the grid, row by row; the last place while leaving
        bool leaving = false;  ///< no longer a pick: fading out where it was
        bool entering = false; ///< came with a change of the picks, not with the first list

        friend bool operator==(const Swatch &, const Swatch &) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] QStringList picks() const { return m_picks; }
    void setPicks(const QStringList &picks);
    [[nodiscard]] const QList<Swatch> &swatches() const { return m_swatches; }

    /// Forgets the leaving swatch of `hex` once it has faded out; a listed pick stays. Done on
    /// the next turn of the event loop, so a delegate may ask from inside its own handler.
    Q_INVOKABLE void drop(const QString &hex);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void picksChanged();

private:
    void dropNow(const QString &hex);

    QStringList m_picks;
    QList<Swatch> m_swatches;
    bool m_filled = false;
};
