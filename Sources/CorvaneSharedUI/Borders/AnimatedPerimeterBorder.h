#pragma once

#include "BorderItem.h"
#include "PerimeterTrail.h"

#include <QtGui/QImage>

/// A comet of light running around an outline: a faint fixed ring, and over it a trail of a
/// wide soft glow, a sharper core and a small bright head, coloured by a gradient that stays
/// fixed to the outline while the trail moves through it. The trail's place is a function of
/// the reference clock alone. At most 15 frames a second, each repainting only where the
/// trail's ends moved (all the glow and head while they pulse); under reduced motion a still
/// ring.
class AnimatedPerimeterBorder : public BorderItem
{
    Q_OBJECT
    QML_ELEMENT
    /// "idle", "focused" (the default) or "processing", as Appearance.animatedBorderMode gives.
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY settingsChanged FINAL)
    /// Width of the fixed ring; 0 hides it.
    Q_PROPERTY(double baseLineWidth READ baseLineWidth WRITE setBaseLineWidth NOTIFY settingsChanged FINAL)
    /// Seconds of one lap; 0 or less counts as 3.
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double glowRadius READ glowRadius WRITE setGlowRadius NOTIFY settingsChanged FINAL)
    /// Multiplies the trail's opacities; used within 0.1...1.5.
    Q_PROPERTY(double brightness READ brightness WRITE setBrightness NOTIFY settingsChanged FINAL)
    /// The trail breathes once per lap.
    Q_PROPERTY(bool pulses READ pulses WRITE setPulses NOTIFY settingsChanged FINAL)
    Q_PROPERTY(double trailScale READ trailScale WRITE setTrailScale NOTIFY settingsChanged FINAL)

public:
    static constexpr int frameIntervalMs = decorationStepMs;

    explicit AnimatedPerimeterBorder(QQuickItem *parent = nullptr);

    [[nodiscard]] QString mode() const;
    void setMode(const QString &mode);
    [[nodiscard]] AnimatedBorderMode borderMode() const { return m_settings.mode; }
    [[nodiscard]] double lineWidth() const { return m_settings.lineWidth; }
    void setLineWidth(double width);
    [[nodiscard]] double baseLineWidth() const { return m_baseLineWidth; }
    void setBaseLineWidth(double width);
    [[nodiscard]] double duration() const { return m_duration; }
    void setDuration(double seconds);
    [[nodiscard]] double glowRadius() const { return m_settings.glowRadius; }
    void setGlowRadius(double radius);
    [[nodiscard]] double brightness() const { return m_settings.brightness; }
    void setBrightness(double brightness);
    [[nodiscard]] bool pulses() const { return m_settings.pulses; }
    void setPulses(bool pulses);
    [[nodiscard]] double trailScale() const { return m_settings.trailScale; }
    void setTrailScale(double scale);

    [[nodiscard]] const PerimeterTrail::Settings &settings() const { return m_settings; }

signals:
    void settingsChanged();

protected:
    void paintBorder(QPainter &painter, const QRectF &area) override;
    [[nodiscard]] double reach() const override;
    QList<QRectF> advance() override;

private:
    template<typename T>
    void store(T &field, T value);
    /// The trail's outline gradient as a brush for `painter`'s device, made once per size,
    /// colours and tiles.
    [[nodiscard]] QBrush outlineGradient(const QPainter &painter);

    PerimeterTrail::Settings m_settings;
    /// The trail of the frame on screen, as it stood when that frame was asked for.
    PerimeterTrail::Trail m_shown;
    double m_baseLineWidth = 1;
    double m_duration = PerimeterTrail::defaultDuration;
    QImage m_gradientImage;
    /// The tile layout the image was made for (see tileLayoutCount()).
    int m_gradientLayout = -1;
    double m_gradientRatio = 0;
    QList<QColor> m_gradientColors;
};
