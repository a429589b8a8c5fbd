#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtQml/qqmlregistration.h>

/// The compact strip's pull-down: the strip stretches like rubber as it is dragged down,
/// arms past the commit distance (with less than 80 points sideways) and expands the panel
/// when let go armed, or when a short drag is flicked far enough. Points, y downwards.
class CompactPullTracker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double stretch READ stretch NOTIFY stretchChanged FINAL)
    Q_PROPERTY(bool armed READ armed NOTIFY armedChanged FINAL)
    /// The chevron under the strip: invisible up to 6 points of stretch, opaque from 24.
    Q_PROPERTY(double cueOpacity READ cueOpacity NOTIFY stretchChanged FINAL)

public:
    /// How much further than its release point a flick may carry a short drag.
    static constexpr double flickCarry = 40;
    static constexpr double sidewaysLimit = 80;
    /// Added to the downward travel when the root is told how far the finger reached.
    static constexpr double reachAllowance = 24;

    using QObject::QObject;

    [[nodiscard]] double stretch() const { return m_stretch; }
    [[nodiscard]] bool armed() const { return m_armed; }
    [[nodiscard]] double cueOpacity() const;

    Q_INVOKABLE void change(QPointF translation);
    /// The release; the predicted end comes from the release velocity.
    Q_INVOKABLE void release(QPointF translation, QPointF velocity);
    void end(QPointF translation, QPointF predicted);
    /// The drag stopped without an end: spring home.
    Q_INVOKABLE void cancel();

signals:
    void stretchChanged();
    void armedChanged();
    /// The stretch and how far the finger reached, for the root view.
    void pulled(double pull, double reach);
    /// The pull armed (not when it disarms): the haptic tick.
    void armedTick();
    void expandRequested();

private:
    void setStretch(double stretch);
    void setArmed(bool armed);

    double m_stretch = 0;
    bool m_armed = false;
};
