#pragma once

#include "DeckAnimation.h"

#include <QtCore/QObject>
#include <QtQml/QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

class DeckFollowerAnimation;

/// A number that follows its `target` along one of the deck's animations: each change of the
/// target runs `animation` from the value shown at that moment, so a change in mid-flight turns
/// smoothly. The first target is taken as it is; `instant` (reduce motion where the view drops
/// the animation) and `active` false (the view is hidden) jump to the target and stop, so no
/// frame is drawn for what no one sees.
class DeckFollower : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(qreal target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    /// The value to draw: the target once the animation has ended.
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged FINAL)
    Q_PROPERTY(DeckAnimation animation READ animation WRITE setAnimation NOTIFY animationChanged FINAL)
    Q_PROPERTY(bool instant READ instant WRITE setInstant NOTIFY instantChanged FINAL)
    /// Bind to the view's visibility: while false the value sits at the target.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged FINAL)

public:
    explicit DeckFollower(QObject *parent = nullptr);
    ~DeckFollower() override;

    [[nodiscard]] qreal target() const { return m_target; }
    void setTarget(qreal target);
    [[nodiscard]] qreal value() const { return m_value; }
    [[nodiscard]] DeckAnimation animation() const { return m_animation; }
    void setAnimation(const DeckAnimation &animation);
    [[nodiscard]] bool instant() const { return m_instant; }
    void setInstant(bool instant);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] bool running() const;

    /// Shows `from` and moves to `to` from there: a row that slid to a new place follows from
    /// where it was drawn, a row that enters grows from nothing.
    Q_INVOKABLE void run(qreal from, qreal to);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void targetChanged();
    void valueChanged();
    void animationChanged();
    void instantChanged();
    void activeChanged();
    void runningChanged();

private:
    friend class DeckFollowerAnimation;

    void place(qreal value);
    void settle();
    void step(int elapsedMs);

    qreal m_target = 0;
    qreal m_value = 0;
    qreal m_from = 0;
    DeckAnimation m_animation;
    bool m_instant = false;
    bool m_active = true;
    bool m_complete = false;
    std::unique_ptr<DeckFollowerAnimation> m_run;
};
