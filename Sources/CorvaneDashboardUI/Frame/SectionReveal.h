#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

/// Brings the section a settings search hit names into view: on the page shown, the visible
/// heading that reads the hit's title, scrolled to the top of its page once the page has laid
/// itself out. The view marks the section it is told of.
class SectionReveal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Where sections are looked for: the detail column's page.
    Q_PROPERTY(QQuickItem *page READ page WRITE setPage NOTIFY pageChanged FINAL)

public:
    /// Room kept above a revealed section, in points.
    static constexpr qreal topMargin = 16;

    using QObject::QObject;

    [[nodiscard]] QQuickItem *page() const { return m_page; }
    void setPage(QQuickItem *page);

    /// At the page's next frame, when its layouts are settled, scrolls the section headed
    /// `title` to the top and tells revealed(); a title no visible heading reads leaves the
    /// page as it is.
    Q_INVOKABLE void reveal(const QString &title);

    /// The section of the first visible heading in `root`'s tree (depth first, in drawing order)
    /// whose accessible name is `title`: its nearest ancestor titled `title` (a section, a card,
    /// a page header), else the heading itself. Null when no visible heading reads `title`.
    [[nodiscard]] static QQuickItem *findSection(QQuickItem *root, const QString &title);
    /// The nearest Flickable above `item`, and the content position at which `item`'s top stands
    /// `margin` below the view's top, as far as the content allows; no Flickable when `item`
    /// scrolls in none.
    struct Scroll {
        QQuickItem *flickable = nullptr;
        qreal contentY = 0;
    };
    [[nodiscard]] static Scroll scrollToTop(QQuickItem *item, qreal margin);

Q_SIGNALS:
    void pageChanged();
    /// `flickable` (a Flickable) is to show its content from `contentY`; the view scrolls it,
    /// just before revealed().
    void scrollRequested(QQuickItem *flickable, qreal contentY);
    /// `section` is in view; the view marks it.
    void revealed(QQuickItem *section);

private:
    void revealNow();

    QPointer<QQuickItem> m_page;
    QString m_title;
    QMetaObject::Connection m_frame;
};
