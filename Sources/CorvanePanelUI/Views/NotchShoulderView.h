#pragma once

#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"

#include <QtCore/QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class QQmlEngine;

/// One shoulder beside the notch: a black flare into the top bar and the hover beam along its
/// edge. Driven from outside by the controller. Assigning a value different from the one held
/// rebuilds the beam (updateBeam()); the same value does nothing. Lengths are points.
///
/// The figures are computed here and drawn by NotchShoulderDrawing (QML): the black shape, a
/// faint base line, the coloured dash with its glow (covered inside the shape), and a white
/// head. The dash moves only while the beam is visible, motion is not reduced and the window
/// is shown; nothing runs otherwise.
class NotchShoulderView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The panel controller makes the shoulder views of its shoulder windows.")
    Q_PROPERTY(bool isLeft READ isLeft CONSTANT FINAL)
    Q_PROPERTY(double radius READ radius NOTIFY beamUpdated FINAL)
    Q_PROPERTY(double topRadius READ topRadius NOTIFY beamUpdated FINAL)
    Q_PROPERTY(bool beamVisible READ beamVisible NOTIFY beamUpdated FINAL)
    Q_PROPERTY(double beamSpeed READ beamSpeed NOTIFY beamUpdated FINAL)
    Q_PROPERTY(double beamSpread READ beamSpread NOTIFY beamUpdated FINAL)
    Q_PROPERTY(double beamBrightness READ beamBrightness NOTIFY beamUpdated FINAL)
    Q_PROPERTY(double beamWidth READ beamWidth NOTIFY beamUpdated FINAL)
    Q_PROPERTY(double beamPadding READ beamPadding NOTIFY beamUpdated FINAL)
    Q_PROPERTY(double wallInset READ wallInset NOTIFY beamUpdated FINAL)
    Q_PROPERTY(bool beamMoving READ beamMoving NOTIFY beamUpdated FINAL)
    Q_PROPERTY(double scaleFactor READ scaleFactor NOTIFY beamUpdated FINAL)

public:
    explicit NotchShoulderView(bool isLeft, QQuickItem *parent = nullptr);

    /// Left of the notch (inner wall on the right edge), else right of it.
    [[nodiscard]] bool isLeft() const { return m_isLeft; }
    /// Flare tension input.
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius) { assign(m_radius, radius); }
    /// Rounding of the top inner corner.
    [[nodiscard]] double topRadius() const { return m_topRadius; }
    void setTopRadius(double radius) { assign(m_topRadius, radius); }
    [[nodiscard]] bool beamVisible() const { return m_beamVisible; }
    void setBeamVisible(bool visible) { assign(m_beamVisible, visible); }
    [[nodiscard]] HoverBeamGradient beamStyle() const { return m_beamStyle; }
    void setBeamStyle(HoverBeamGradient style) { assign(m_beamStyle, style); }
    [[nodiscard]] HoverBeamAnimation beamAnimation() const { return m_beamAnimation; }
    void setBeamAnimation(HoverBeamAnimation animation) { assign(m_beamAnimation, animation); }
    [[nodiscard]] double beamSpeed() const { return m_beamSpeed; }
    void setBeamSpeed(double speed) { assign(m_beamSpeed, speed); }
    [[nodiscard]] double beamSpread() const { return m_beamSpread; }
    void setBeamSpread(double spread) { assign(m_beamSpread, spread); }
    [[nodiscard]] double beamBrightness() const { return m_beamBrightness; }
    void setBeamBrightness(double brightness) { assign(m_beamBrightness, brightness); }
    [[nodiscard]] double beamWidth() const { return m_beamWidth; }
    void setBeamWidth(double width) { assign(m_beamWidth, width); }
    /// Margin kept free on every side for the beam's glow.
    [[nodiscard]] double beamPadding() const { return m_beamPadding; }
    void setBeamPadding(double padding) { assign(m_beamPadding, padding); }
    /// Distance of the flare's lower end from the inner wall.
    [[nodiscard]] double wallInset() const { return m_wallInset; }
    void setWallInset(double inset) { assign(m_wallInset, inset); }

    /// Motion is reduced (the controller's reading; the desktop's setting counts too).
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion || m_desktopReducesMotion; }
    void setReduceMotion(bool reduce) { assign(m_reduceMotion, reduce); }
    /// The dash is travelling along the flare.
    [[nodiscard]] bool beamMoving() const { return m_beamMoving; }
    /// The pixel ratio the shoulder was last drawn at.
    [[nodiscard]] double scaleFactor() const { return m_scaleFactor; }

    /// Recomputes the shoulder and its beam from the properties.
    void updateBeam();
    /// Makes the QML drawing with `engine`; until then only the figures are computed.
    void createDrawing(QQmlEngine &engine);
    /// The QML drawing, if made.
    [[nodiscard]] QQuickItem *drawing() const { return m_drawing; }

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

signals:
    /// updateBeam() ran.
    void beamUpdated();

private slots:
    void desktopMotionChanged();

private:
    [[nodiscard]] bool windowShown() const;
    void watchWindow(QQuickWindow *window);

    template<class T>
    void assign(T &field, T value)
    {
        if (field == value)
            return;
        field = value;
        updateBeam();
    }

    bool m_isLeft;
    double m_radius = 6;
    double m_topRadius = 0;
    bool m_beamVisible = false;
    HoverBeamGradient m_beamStyle = HoverBeamGradient::accent;
    HoverBeamAnimation m_beamAnimation = HoverBeamAnimation::comet;
    double m_beamSpeed = 1;
    double m_beamSpread = 5;
    double m_beamBrightness = 0.85;
    double m_beamWidth = 2;
    double m_beamPadding = 0;
    double m_wallInset = 0;
    bool m_reduceMotion = false;
    bool m_desktopReducesMotion = false;
    bool m_beamMoving = false;
    double m_scaleFactor = 2;
    QPointer<QQuickItem> m_drawing;
    QMetaObject::Connection m_windowVisibility;
    QMetaObject::Connection m_windowScreen;
};
