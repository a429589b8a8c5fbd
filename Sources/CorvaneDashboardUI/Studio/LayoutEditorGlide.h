#pragma once

#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// The layout editor's glide on a drop: the editor rebuilds its rows and chips from the new
/// layout, so just before a drop it notes where each row and each card's chip is drawn, and once
/// the new ones are laid out it asks every one that was drawn elsewhere to glide from there (its
/// `glideBy(dx, dy)`); a chip in a row that glides glides only by its own part of the move.
/// Positions are in `root`'s coordinates. Nothing is noted under reduce motion, and nothing
/// glides while the editor is not seen.
class LayoutEditorGlide : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *root READ root WRITE setRoot NOTIFY rootChanged FINAL)
    /// Set to the desktop's reduce-motion setting: then drops take effect at once.
    Q_PROPERTY(bool instant READ instant WRITE setInstant NOTIFY instantChanged FINAL)
    /// The drop's spring: response 0.25 s, damping 0.85.
    Q_PROPERTY(DeckAnimation animation READ animation CONSTANT FINAL)
    /// True from a noted drop until its chips were told to glide.
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged FINAL)

public:
    static constexpr DeckSpring dropSpring{0.25, 0.85};

    explicit LayoutEditorGlide(QObject *parent = nullptr);
    ~LayoutEditorGlide() override;

    [[nodiscard]] QQuickItem *root() const { return m_root; }
    void setRoot(QQuickItem *root);
    [[nodiscard]] bool instant() const { return m_instant; }
    void setInstant(bool instant);
    [[nodiscard]] static DeckAnimation animation() { return DeckAnimation::fromSpring(dropSpring); }
    [[nodiscard]] bool pending() const { return m_pending; }

    /// A chip of the card `key` is drawn; withdrawn when it goes.
    Q_INVOKABLE void enroll(QQuickItem *chip, const QString &key);
    /// A row of the editor is drawn, the row `rowId` of DeckLayoutEditorFigures.rows; withdrawn
    /// when it goes.
    Q_INVOKABLE void enrollRow(QQuickItem *row, const QString &rowId);
    Q_INVOKABLE void withdraw(QQuickItem *chip);
    /// Notes where every enrolled chip is drawn; call just before the drop changes the layout.
    Q_INVOKABLE void capture();

signals:
    void rootChanged();
    void instantChanged();
    void pendingChanged();

private:
    struct Chip {
        QPointer<QQuickItem> item;
        QString key;
    };

    void setPending(bool pending);
    /// Forgets a noted drop.
    void cancel();
    /// Once the new chips are laid out: tells each moved chip how far it moved.
    void glide();
    [[nodiscard]] bool seen() const;

    QPointer<QQuickItem> m_root;
    bool m_instant = false;
    bool m_pending = false;
    QList<Chip> m_chips;
    QHash<QString, QPointF> m_origins;
    QMetaObject::Connection m_frame;
};
