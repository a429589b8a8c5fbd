#pragma once

#include "BorderItem.h"
#include "PulsingBorderFrame.h"

#include <QtCore/QHash>
#include <QtGui/QImage>
#include <QtGui/QPainterPath>

/// A living border inside an outline: coloured spots of light run along it in two
/// counter-rotating rings while its width and brightness breathe. Everything is clipped to the
/// outline, so the glow shows only inside. At most 30 frames a second; still under reduced
/// motion.
class PulsingBorder : public BorderItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Width of the sharp inner line.
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY settingsChanged FINAL)
    /// Seconds of one breath.
    Q_PROPERTY(double period READ period WRITE setPeriod NOTIFY settingsChanged FINAL)
    /// Seconds of one turn of the main spots.
    Q_PROPERTY(double spin READ spin WRITE setSpin NOTIFY settingsChanged FINAL)

public:
    static constexpr int frameIntervalMs = 34; ///< 30 frames a second at most

    explicit PulsingBorder(QQuickItem *parent = nullptr);

    [[nodiscard]] double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    [[nodiscard]] double period() const { return m_period; }
    void setPeriod(double seconds);
    [[nodiscard]] double spin() const { return m_spin; }
    void setSpin(double seconds);

    /// The frame the border shows now.
    [[nodiscard]] PulsingBorderFrame currentFrame() const;
    /// Blurred rings kept for the present size and outline (one per stroke width in use).
    [[nodiscard]] qsizetype cachedGlowMasks() const { return m_masks.size(); }

signals:
    void settingsChanged();

protected:
    void paintBorder(QPainter &painter, const QRectF &area) override;

private:
    /// The blurred ring of `width` and `blur`, white, at the glows' scale: blurred once per
    /// size, outline and width, then reused by every frame.
    const QImage &glowMask(double width, double blur);
    /// Colours the blurred ring with `brush` in `layer` (reused between frames) and lays it on.
    void paintGlow(QPainter &painter, QImage &layer, const QBrush &brush, double width, double blur, double opacity);

    double m_lineWidth = 1.5;
    double m_period = PulsingBorderFrame::defaultPeriod;
    double m_spin = PulsingBorderFrame::defaultSpin;
    QImage m_wideGlow;
    QImage m_counterGlow;
    QSize m_maskSize;
    QPainterPath m_maskOutline;
    QHash<int, QImage> m_masks;
};
