/*
 * Finds the section under a given heading and works out how far its page must scroll to show it at
 * the top. reveal() keeps the title and waits for the window's next frame; revealNow() then
 * searches the page and computes the position. Nothing is scrolled here: scrollRequested() and
 * then revealed() leave that to the view.
 */
#include "SectionReveal.h"

#include <QtGui/QAccessible>
#include <QtQuick/QQuickWindow>

#include <algorithm>

namespace {

/// The role and name `item` gives assistive technology: its attached Accessible object, a child
/// of the item, holds them.
bool isHeadingNamed(const QQuickItem *item, const QString &title)
{
    // The attached object's class is private to Qt Quick, so it is recognised by class name and
    // read through its properties.
    const QObjectList children = item->children();
    return std::any_of(children.cbegin(), children.cend(), [&](const QObject *child) {
        return child->inherits("QQuickAccessibleAttached")
            && child->property("role").toInt() == QAccessible::Heading
            && child->property("name").toString() == title;
    });
}

QQuickItem *findHeading(QQuickItem *item, const QString &title)
{
    // An item under a hidden parent counts as invisible too, so the whole branch can be skipped.
    if (!item->isVisible())
        return nullptr;
    if (isHeadingNamed(item, title))
        return item;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findHeading(child, title))
            return found;
    }
    return nullptr;
}

} // namespace

void SectionReveal::setPage(QQuickItem *page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT pageChanged();
}

void SectionReveal::reveal(const QString &title)
{
    // A newer request replaces one still waiting for its frame; a call with an empty title or no
    // window just cancels it.
    disconnect(m_frame);
    QQuickWindow *window = m_page ? m_page->window() : nullptr;
    if (!window || title.isEmpty())
        return;
    m_title = title;
    // Positions inside layouts are final only once the window has polished them for a frame.
    m_frame = connect(window, &QQuickWindow::afterAnimating, this, &SectionReveal::revealNow,
                      Qt::SingleShotConnection);
    // An idle window draws no frame by itself, and the connection above would wait.
    window->update();
}

void SectionReveal::revealNow()
{
    if (!m_page)
        return;
    QQuickItem *section = findSection(m_page, m_title);
    const Scroll scroll = scrollToTop(section, topMargin);
    if (!scroll.flickable)
        return;
    Q_EMIT scrollRequested(scroll.flickable, scroll.contentY);
    Q_EMIT revealed(section);
}

QQuickItem *SectionReveal::findSection(QQuickItem *root, const QString &title)
{
    if (!root || title.isEmpty())
        return nullptr;
    QQuickItem *heading = findHeading(root, title);
    if (!heading)
        return nullptr;
    // The walk stops below `root` and at the first Flickable, so the result lies inside the
    // content that scrolls.
    for (QQuickItem *item = heading->parentItem(); item && item != root; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable"))
            break;
        // A layout would lay the mark out as one of its items.
        if (!item->inherits("QQuickLayout") && item->property("title").toString() == title)
            return item;
    }
    return heading;
}

SectionReveal::Scroll SectionReveal::scrollToTop(QQuickItem *item, qreal margin)
{
    QQuickItem *flickable = item ? item->parentItem() : nullptr;
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    if (!flickable)
        return {};
    const auto *content = flickable->property("contentItem").value<QQuickItem *>();
    if (!content)
        return {};
    // Measured in the content item, which moves with the scrolling, so the current scroll position
    // does not matter.
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal first = flickable->property("originY").toReal() - flickable->property("topMargin").toReal();
    const qreal last = flickable->property("originY").toReal() + flickable->property("contentHeight").toReal()
        + flickable->property("bottomMargin").toReal() - flickable->height();
    // With no margins or origin, content 1000 high in a view of 400 scrolls from 0 to 600. At a
    // margin of 16, an item at 300 gives 284, one at 900 gives 600 and one at 10 gives 0. For
    // content shorter than the view `last` falls below `first`, and the outer max keeps `first`.
    return {.flickable = flickable, .contentY = std::max(first, std::min(top - margin, last))};
}

#include "moc_SectionReveal.cpp"
