#include "LayoutEditorGlide.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

using namespace Qt::StringLiterals;

LayoutEditorGlide::LayoutEditorGlide(QObject *parent)
    : QObject(parent)
{
}

LayoutEditorGlide::~LayoutEditorGlide()
{
    disconnect(m_frame);
}

void LayoutEditorGlide::setRoot(QQuickItem *root)
{
    if (m_root == root)
        return;
    if (m_root)
        disconnect(m_root, nullptr, this, nullptr);
    m_root = root;
    // An editor hidden before its chips were laid out shows the new layout at rest.
    if (m_root)
        connect(m_root, &QQuickItem::visibleChanged, this, [this] {
            if (!seen())
                cancel();
        });
    Q_EMIT rootChanged();
}

void LayoutEditorGlide::cancel()
{
    disconnect(m_frame);
    m_origins.clear();
    setPending(false);
}

void LayoutEditorGlide::setInstant(bool instant)
{
    if (m_instant == instant)
        return;
    m_instant = instant;
    Q_EMIT instantChanged();
}

void LayoutEditorGlide::setPending(bool pending)
{
    if (m_pending == pending)
        return;
    m_pending = pending;
    Q_EMIT pendingChanged();
}

void LayoutEditorGlide::enroll(QQuickItem *chip, const QString &key)
{
    if (chip == nullptr)
        return;
    withdraw(chip);
    m_chips.append({chip, key});
}

void LayoutEditorGlide::enrollRow(QQuickItem *row, const QString &rowId)
{
    // Row and card keys never meet: a card's key is its module's raw value.
    enroll(row, u"row:"_s + rowId);
}

void LayoutEditorGlide::withdraw(QQuickItem *chip)
{
    m_chips.removeIf([chip](const Chip &entry) { return entry.item.isNull() || entry.item == chip; });
}

bool LayoutEditorGlide::seen() const
{
    return m_root && m_root->isVisible() && m_root->window() && m_root->window()->isVisible();
}

void LayoutEditorGlide::capture()
{
    cancel();
    if (m_instant || !seen())
        return;
    for (const Chip &chip : std::as_const(m_chips)) {
        if (chip.item && chip.item->isVisible())
            m_origins.insert(chip.key, chip.item->mapToItem(m_root, QPointF()));
    }
    // The new chips are made when the layout changes and placed by the editor's layouts, which
    // settle when the window polishes before its next frame; afterAnimating follows that.
    m_frame = connect(m_root->window(), &QQuickWindow::afterAnimating, this, &LayoutEditorGlide::glide,
                      Qt::SingleShotConnection);
    setPending(true);
}

void LayoutEditorGlide::glide()
{
    const QHash<QString, QPointF> origins = std::exchange(m_origins, {});
    setPending(false);
    if (!m_root || !seen())
        return;
    QHash<QQuickItem *, QPointF> moved;
    for (const Chip &chip : std::as_const(m_chips)) {
        const auto origin = origins.constFind(chip.key);
        if (chip.item && origin != origins.cend() && chip.item->isVisible())
            moved.insert(chip.item, *origin - chip.item->mapToItem(m_root, QPointF()));
    }
    for (auto it = moved.cbegin(); it != moved.cend(); ++it) {
        // A chip inside a row that glides is carried by the row: it glides by its own part of
        // the move only.
        QPointF delta = it.value();
        for (QQuickItem *outer = it.key()->parentItem(); outer; outer = outer->parentItem()) {
            if (const auto carrier = moved.constFind(outer); carrier != moved.cend()) {
                delta -= carrier.value();
                break;
            }
        }
        if (qAbs(delta.x()) < 0.5 && qAbs(delta.y()) < 0.5)
            continue;
        QMetaObject::invokeMethod(it.key(), "glideBy", Q_ARG(double, delta.x()), Q_ARG(double, delta.y()));
    }
}

#include "moc_LayoutEditorGlide.cpp"
