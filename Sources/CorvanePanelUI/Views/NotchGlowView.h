#pragma once

#include "CorvaneModels/Appearance/GlowPalette.h"

#include <QtCore/QRectF>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

/// The ambient glow behind the panel: coloured, softly pulsing shadows of the panel outline,
/// cut off inside the panel. Driven from outside: the controller writes the figures (plain
/// storage) and then calls applyAppearance() or updateGeometry(); the view never reads the
/// model. Rectangles are in the view's coordinates.
class NotchGlowView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel controller makes the glow view of its glow window.")
    Q_PROPERTY(double topRadius READ topRadius CONSTANT FINAL)
    Q_PROPERTY(double bottomRadius READ bottomRadius CONSTANT FINAL)
    Q_PROPERTY(double rightTopRadius READ rightTopRadius CONSTANT FINAL)
    Q_PROPERTY(double rightBottomRadius READ rightBottomRadius CONSTANT FINAL)
    Q_PROPERTY(QRectF panelRect READ panelRect CONSTANT FINAL)
    Q_PROPERTY(double spread READ spread CONSTANT FINAL)
    Q_PROPERTY(double brightness READ brightness CONSTANT FINAL)
    Q_PROPERTY(double pulseSpeed READ pulseSpeed CONSTANT FINAL)
    Q_PROPERTY(bool hoverBoost READ hoverBoost CONSTANT FINAL)
    Q_PROPERTY(bool isAnimating READ isAnimating CONSTANT FINAL)

public:
    NotchGlowView(double topRadius, double bottomRadius, double spread, double brightness, double pulseSpeed,
                  GlowPalette palette, QQuickItem *parent = nullptr);

    [[nodiscard]] double topRadius() const { return m_topRadius; }
    void setTopRadius(double radius) { m_topRadius = radius; }
    [[nodiscard]] double bottomRadius() const { return m_bottomRadius; }
    void setBottomRadius(double radius) { m_bottomRadius = radius; }
    [[nodiscard]] double rightTopRadius() const { return m_rightTopRadius; }
    void setRightTopRadius(double radius) { m_rightTopRadius = radius; }
    [[nodiscard]] double rightBottomRadius() const { return m_rightBottomRadius; }
    void setRightBottomRadius(double radius) { m_rightBottomRadius = radius; }
    /// The panel's frame in the view's coordinates.
    [[nodiscard]] QRectF panelRect() const { return m_panelRect; }
    void setPanelRect(const QRectF &rect) { m_panelRect = rect; }
    /// Glow size, points.
    [[nodiscard]] double spread() const { return m_spread; }
    void setSpread(double spread) { m_spread = spread; }
    [[nodiscard]] double brightness() const { return m_brightness; }
    void setBrightness(double brightness) { m_brightness = brightness; }
    [[nodiscard]] double pulseSpeed() const { return m_pulseSpeed; }
    void setPulseSpeed(double speed) { m_pulseSpeed = speed; }
    [[nodiscard]] GlowPalette palette() const { return m_palette; }
    void setPalette(GlowPalette palette) { m_palette = palette; }
    /// The hover glow is up.
    [[nodiscard]] bool hoverBoost() const { return m_hoverBoost; }
    /// The ambient pulse may run.
    [[nodiscard]] bool isAnimating() const { return m_isAnimating; }

    /// Colours, strengths and sizes of the shadows, and the ambient pulse.
    void applyAppearance();
    /// The outline and its mask, animated over `duration` seconds when positive.
    void updateGeometry(double duration);
    /// Switches the ambient pulse on or off; the same value again does nothing.
    void setAnimationActive(bool active);
    /// Raises or lowers the hover glow; the same value again does nothing.
    void setHoverBoost(bool boost);

signals:
    /// applyAppearance() ran.
    void appearanceApplied();
    /// updateGeometry() ran, with its duration in seconds.
    void geometryUpdated(double duration);
    void animationActiveChanged();
    void hoverBoostChanged();

private:
    double m_topRadius;
    double m_bottomRadius;
    double m_rightTopRadius = 0;
    double m_rightBottomRadius = 0;
    QRectF m_panelRect;
    double m_spread;
    double m_brightness;
    double m_pulseSpeed;
    GlowPalette m_palette;
    bool m_hoverBoost = false;
    bool m_isAnimating = true;
};
