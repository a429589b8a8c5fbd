#include "ContextLoader.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlInfo>

ContextLoader::ContextLoader(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Like a Loader, a focus scope: the item's own focus decides within it.
    setFlag(ItemIsFocusScope);
}

ContextLoader::~ContextLoader()
{
    clear();
}

void ContextLoader::setSourceComponent(QQmlComponent *component)
{
    if (m_component == component)
        return;
    m_component = component;
    emit sourceComponentChanged();
    reload();
}

void ContextLoader::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    reload();
}

void ContextLoader::componentComplete()
{
    QQuickItem::componentComplete();
    reload();
}

void ContextLoader::reload()
{
    if (!isComponentComplete())
        return;
    clear();
    if (!m_active || !m_component)
        return;
    if (!m_component->isReady()) {
        qmlWarning(this) << "the component is not ready: " << m_component->errorString();
        return;
    }
    QQmlContext *context = m_component->creationContext();
    if (!context)
        context = qmlContext(this);
    QObject *made = m_component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        if (made) {
            qmlWarning(this) << "the component's root is not an Item";
            m_component->completeCreate();
            delete made;
        } else {
            qmlWarning(this) << m_component->errorString();
        }
        return;
    }
    // Parent and size come before the item's bindings are first evaluated, as with a Loader.
    item->setParent(this);
    item->setParentItem(this);
    m_item = item;
    sizeItem();
    m_component->completeCreate();
    if (!m_item)
        return;
    connect(item, &QQuickItem::widthChanged, this, &ContextLoader::takeItemSize);
    connect(item, &QQuickItem::heightChanged, this, &ContextLoader::takeItemSize);
    connect(item, &QQuickItem::implicitWidthChanged, this, &ContextLoader::takeItemSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, &ContextLoader::takeItemSize);
    takeItemSize();
    emit itemChanged();
    emit loaded();
}

void ContextLoader::clear()
{
    if (!m_item)
        return;
    QQuickItem *item = m_item;
    m_item = nullptr;
    disconnect(item, nullptr, this, nullptr);
    // Hidden and unparented at once; deleted later, as bindings of the item may be running.
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
    setImplicitSize(0, 0);
    emit itemChanged();
}

void ContextLoader::sizeItem()
{
    if (!m_item)
        return;
    if (widthValid())
        m_item->setWidth(width());
    if (heightValid())
        m_item->setHeight(height());
}

void ContextLoader::takeItemSize()
{
    // A loader given a size passes it to the item and reports what the item would like; one
    // without takes the item's size.
    if (m_item)
        setImplicitSize(widthValid() ? m_item->implicitWidth() : m_item->width(),
                        heightValid() ? m_item->implicitHeight() : m_item->height());
}

void ContextLoader::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        sizeItem();
        takeItemSize();
    }
}

#include "moc_ContextLoader.cpp"
