#pragma once

#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickPaintedItem>

/// The speed test's radial gauge, drawn: the glowing disc, nine ticks fanned over 234 degrees,
/// the track, the value arc with its cyan-blue-purple sweep, the probe while a run is active,
/// the needle and its hub. The read-out text lies over it in QML.
class SpeedTestGaugeItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Share of full scale, 0 to 1 (held there).
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY changed FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed FINAL)
    /// The breathing phase: a brighter glow on the value arc while active.
    Q_PROPERTY(bool pulse READ pulse WRITE setPulse NOTIFY changed FINAL)
    /// The probe's turn, degrees: 117 at rest, 290 at the end of its sweep.
    Q_PROPERTY(double probeAngle READ probeAngle WRITE setProbeAngle NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY changed FINAL)

public:
    explicit SpeedTestGaugeItem(QQuickItem *parent = nullptr);

    [[nodiscard]] double fraction() const { return m_fraction; }
    void setFraction(double fraction);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] bool pulse() const { return m_pulse; }
    void setPulse(bool pulse);
    [[nodiscard]] double probeAngle() const { return m_probeAngle; }
    void setProbeAngle(double angle);
    [[nodiscard]] QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    template <typename T>
    void store(T &member, const T &value);

    double m_fraction = 0;
    bool m_active = false;
    bool m_pulse = false;
    double m_probeAngle = 117;
    QColor m_accent{Qt::cyan};
};
