#pragma once

#include "CorvaneModels/Appearance/GlowPalette.h"
#include "CorvaneModels/Geometry/PathElement.h"
#include "CorvaneSharedUI/Motion/SharedFrameTimer.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QVariantAnimation>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

#include <array>
#include <optional>

class QQmlEngine;

/// The ambient glow behind the panel: coloured, softly pulsing shadows of the panel outline,
/// cut off inside the panel. Driven from outside: the controller writes the figures (plain
/// storage) and then calls applyAppearance() or updateGeometry(); the view never reads the
/// model. Rectangles are in the view's coordinates.
///
/// The figures are computed here and drawn by NotchGlowDrawing (QML). Each shadow is blurred
/// once per geometry or appearance change and kept; the pulse moves only its opacity, offset
/// and scale (the scale stands in for the primary shadow's swinging radius). The pulse runs
/// only while allowed, motion is not reduced, energy is not saved and the window is shown.
/// Without effects (the software renderer) each change of the pulse repaints the glow window,
/// so the view steps the three shadows' pulse itself from one clock, a few times a second,
/// instead of the drawing animating them at the display's rate.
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
    Q_PROPERTY(bool pulseRunning READ pulseRunning NOTIFY pulseRunningChanged FINAL)

public:
    /// The geometry last applied.
    struct Geometry {
        QRectF panelRect;
        QSizeF bounds;
        std::array<double, 4> radii{}; ///< top, bottom, right top, right bottom

        friend bool operator==(const Geometry &, const Geometry &) = default;
    };

    NotchGlowView(double topRadius, double bottomRadius, double spread, double brightness, double pulseSpeed,
                  GlowPalette palette, QQuickItem *parent = nullptr);
    ~NotchGlowView() override;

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
    /// The geometry last applied; none before the first.
    [[nodiscard]] const std::optional<Geometry> &lastGeometry() const { return m_lastGeometry; }
    /// The three colours of the palette: primary, secondary, lower.
    [[nodiscard]] std::array<QColor, 3> paletteColors() const;

    /// The controller's reading of the motion environment (the desktop's reduce-motion setting
    /// counts too); takes effect at once.
    void setMotionEnvironment(bool reduceMotion, bool conservesEnergy);
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion || m_desktopReducesMotion; }
    [[nodiscard]] bool conservesEnergy() const { return m_conservesEnergy; }
    /// The ambient pulse is running now.
    [[nodiscard]] bool pulseRunning() const { return m_pulseRunning; }
    /// The view steps the pulse (drawn without effects), with the hover beam.
    [[nodiscard]] bool pulseStepping() const { return m_pulseSteps.isActive(); }
    /// An outline change is being animated.
    [[nodiscard]] bool pathAnimating() const { return m_pathAnimation.state() == QAbstractAnimation::Running; }

    /// Colours, strengths and sizes of the shadows, and the ambient pulse.
    void applyAppearance();
    /// The outline and its mask, animated over `duration` seconds when positive.
    void updateGeometry(double duration);
    /// Switches the ambient pulse on or off; the same value again does nothing.
    void setAnimationActive(bool active);
    /// Raises or lowers the hover glow; the same value again does nothing.
    void setHoverBoost(bool boost);

    /// Makes the QML drawing with `engine`; until then only the figures are computed.
    void createDrawing(QQmlEngine &engine);
    /// The QML drawing, if made.
    [[nodiscard]] QQuickItem *drawing() const { return m_drawing; }

signals:
    /// applyAppearance() ran.
    void appearanceApplied();
    /// updateGeometry() ran, with its duration in seconds.
    void geometryUpdated(double duration);
    void animationActiveChanged();
    void hoverBoostChanged();
    void pulseRunningChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private slots:
    void desktopMotionChanged();
    void drawingEffectsChanged();

private:
    [[nodiscard]] bool windowShown() const;
    void watchWindow(QQuickWindow *window);
    [[nodiscard]] double scaleFactor() const;
    /// Starts or stops the pulse as the conditions now say; `restart` begins it anew.
    void updatePulse(bool restart);
    void updateLayerScales();
    /// Shows each ambient shadow's pulse where the pulse's clock stands now.
    void stepPulse();
    void showOutline(const QList<PathElement> &outline);
    void applyHover(double duration);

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
    std::optional<Geometry> m_lastGeometry;

    bool m_reduceMotion = false;
    bool m_desktopReducesMotion = false;
    bool m_conservesEnergy = false;
    bool m_pulseRunning = false;
    /// The outline on screen, which an animation starts from.
    QList<PathElement> m_presentedOutline;
    QList<PathElement> m_animationStart;
    QList<PathElement> m_targetOutline;
    QVariantAnimation m_pathAnimation;
    QPointer<QQuickItem> m_drawing;
    /// The drawing draws without effects: the view steps the pulse.
    bool m_stepsPulse = false;
    // The pulse of a breath of seconds steps at every sixth step of the beam, with it, two and a
    // half times a second: each step repaints the glow window in software, and a blurred glow
    // swelling over three to four seconds shows no steps at that rate.
    SharedFrameTimer m_pulseSteps{decorationStepMs, 6};
    /// Since the pulse began.
    QElapsedTimer m_pulseClock;
    QMetaObject::Connection m_windowVisibility;
};
