#pragma once

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class QQmlComponent;

/// Makes the item of `sourceComponent` while `active`, as a Loader does, but in the context the
/// component was written in. Qt 6.4's Loader makes its item in a context of its own, which a
/// component of a file with `pragma ComponentBehavior: Bound` refuses ("Cannot instantiate bound
/// component outside its creation context"); made in place, such a component may set the
/// required properties of its root from the file's ids, and the QML compiler can check them.
/// Sizes follow the Loader's rule: a size given to the loader is given to the item, and a
/// loader without one takes the item's.
class ContextLoader : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent *sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    /// The item made, or null while inactive, without a component or when making it failed.
    Q_PROPERTY(QQuickItem *item READ item NOTIFY itemChanged FINAL)

public:
    explicit ContextLoader(QQuickItem *parent = nullptr);
    ~ContextLoader() override;

    [[nodiscard]] QQmlComponent *sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent *component);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] QQuickItem *item() const { return m_item; }

signals:
    void sourceComponentChanged();
    void activeChanged();
    void itemChanged();
    /// A new item was made.
    void loaded();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void reload();
    void clear();
    void sizeItem();
    void takeItemSize();

    QPointer<QQmlComponent> m_component;
    QPointer<QQuickItem> m_item;
    bool m_active = true;
};
