#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>

/// Connects a video view to the M3U player's picture: while `active`, the frames of `player`
/// (the model's media player) reach `sink` (the view's video sink). Many views can show one
/// player this way; an inactive or destroyed one costs nothing.
class PlayerFrames : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged FINAL)
    Q_PROPERTY(QObject *sink READ sink WRITE setSink NOTIFY sinkChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)

public:
    explicit PlayerFrames(QObject *parent = nullptr);
    ~PlayerFrames() override;

    [[nodiscard]] QObject *player() const { return m_player; }
    void setPlayer(QObject *player);
    [[nodiscard]] QObject *sink() const { return m_sink; }
    void setSink(QObject *sink);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);

signals:
    void playerChanged();
    void sinkChanged();
    void activeChanged();

private:
    void reconnect();

    QPointer<QObject> m_player;
    QPointer<QObject> m_sink;
    bool m_active = true;
    // Where the sink is attached now, to detach it from exactly there.
    QPointer<QObject> m_attachedPlayer;
    QPointer<QObject> m_attachedSink;
};
