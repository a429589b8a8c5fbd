#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtQml/QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DeckFrameRegistry;
class QQuickItem;

/// Reports the frame of the item it sits in (or `item`) to a DeckFrameRegistry channel:
/// `DeckFrameReporter { registry: deck.frames; channel: DeckFrameReporter.CardFramesKey; key: module }`.
/// An inactive reporter, or one whose item is hidden or has no size yet, reports nothing; an
/// item at opacity 0 still reports.
class DeckFrameReporter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(DeckFrameRegistry *registry READ registry WRITE setRegistry NOTIFY registryChanged FINAL)
    Q_PROPERTY(Channel channel READ channel WRITE setChannel NOTIFY channelChanged FINAL)
    /// The module's raw value for a card, the row's identifier for a row; unused otherwise.
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    /// The measured item; the item the reporter is declared in when not set.
    Q_PROPERTY(QQuickItem *item READ item WRITE setItem NOTIFY itemChanged FINAL)

public:
    enum class Channel { CardFramesKey, RowFramesKey, NewRowFrameKey, NoSwipeFramesKey };
    Q_ENUM(Channel)

    explicit DeckFrameReporter(QObject *parent = nullptr);
    ~DeckFrameReporter() override;

    [[nodiscard]] DeckFrameRegistry *registry() const { return m_registry; }
    void setRegistry(DeckFrameRegistry *registry);
    [[nodiscard]] Channel channel() const { return m_channel; }
    void setChannel(Channel channel);
    [[nodiscard]] QString key() const { return m_key; }
    void setKey(const QString &key);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] QQuickItem *item() const { return m_item; }
    void setItem(QQuickItem *item);

    /// The item's frame in `root`'s coordinates, or in global ones when `root` is null; none
    /// while inactive, hidden or of no size.
    [[nodiscard]] std::optional<QRectF> measure(const QQuickItem *root) const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void registryChanged();
    void channelChanged();
    void keyChanged();
    void activeChanged();
    void itemChanged();

private:
    void watch(QQuickItem *item);
    void changed();

    QPointer<DeckFrameRegistry> m_registry;
    QPointer<QQuickItem> m_item;
    QList<QMetaObject::Connection> m_itemConnections;
    Channel m_channel = Channel::CardFramesKey;
    QString m_key;
    bool m_active = true;
};
