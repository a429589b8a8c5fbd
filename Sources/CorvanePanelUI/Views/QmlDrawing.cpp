/*
 * Creates a QML component by name as a child that follows its view's size, and later feeds it
 * values by property name.
 */
#include "QmlDrawing.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

namespace QmlDrawing {

QQuickItem *create(QQmlEngine &engine, const char *component, QQuickItem &view)
{
    QQmlComponent maker(&engine);
    maker.setData(QByteArray("import Corvane.PanelUI\n") + component + " {}", QUrl());
    QObject *created = maker.create();
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        static bool told = false; // once per process: every panel would say the same
        if (!told)
            qWarning().noquote() << component << "could not be made:" << maker.errorString();
        told = true;
        // Reached with null or with an object that is no QQuickItem; deleting null does nothing.
        delete created;
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(&view);
    item->setParentItem(&view);
    item->setSize(view.size());
    // With the item as context, the connection ends when the item is destroyed, so the lambda
    // never uses a dead pointer.
    QObject::connect(&view, &QQuickItem::widthChanged, item, [item, &view] { item->setWidth(view.width()); });
    QObject::connect(&view, &QQuickItem::heightChanged, item, [item, &view] { item->setHeight(view.height()); });
    return item;
}

void assign(QObject *target, const QVariantMap &values)
{
    if (!target)
        return;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        // Names are not checked: for one the target does not declare, setProperty() adds a dynamic
        // property and the drawing sees nothing.
        if (target->property(name.constData()) != it.value())
            target->setProperty(name.constData(), it.value());
    }
}

} // namespace QmlDrawing
