#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/NotchAppearance/ExpandedCorner.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceState.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class SettingsReader;
struct FlagSetting;
struct NumberSetting;

/// The notch's look: the expand animation, the ambient glow, the hover beam and the panel's
/// geometry. The one writer of its state; the Studio's pages call these setters, and the panel
/// windows and views read the state. Each setter limits the value to its setting's range (a
/// value that is no number changes nothing), returns at once when it is unchanged (the glow's
/// values are written every time), stores it under the setting's key and tells the panels:
/// layoutChangeRequested for the geometry, the animation and the glow, hoverBeamChanged for the
/// beam. The collapsed corner radius is drawn from the state alone and asks for no new layout.
class NotchAppearanceFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(NotchAppearanceState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("notchAppearance"); }
    /// Made from its services and the features it needs (NotchAppearanceFeature+Registration.cpp).
    [[nodiscard]] static NotchAppearanceFeature *make(FeatureBuild<NotchAppearanceFeature> &build);
    void restoreDefaults() override;

    explicit NotchAppearanceFeature(FeatureContext context, QObject *parent = nullptr);

    [[nodiscard]] NotchAppearanceState *state() const { return m_state; }

    /// Reads the geometry, the animation and the light settings, each limited to its range. A
    /// stored animation style "glow" (an older form of the ambient light) becomes the smooth
    /// style with the light on, both stored at once.
    void load(const SettingsReader &read) override;
    /// The workspace reset: every value back to its setting's launch default, set without
    /// limiting, storing or telling the panels (the caller removes the keys and lays out once).
    void resetAppearance();

    // The panel's geometry, in points.
    Q_INVOKABLE void updateCompactWidth(double width);
    Q_INVOKABLE void updateWidth(double width);
    Q_INVOKABLE void updateHeightPadding(double padding);
    Q_INVOKABLE void updateCornerRadius(double radius);
    void updateExpandedCornerRadius(double radius, ExpandedCorner corner);
    Q_INVOKABLE void updateShoulderWidth(double width);
    Q_INVOKABLE void updateShoulderHeight(double height);
    Q_INVOKABLE void updateShoulderRadius(double radius);
    Q_INVOKABLE void updateShoulderInset(double inset);

    void setNotchAnimationStyle(NotchAnimationStyle style);
    /// As above, by the style's raw text; a text naming no style changes nothing.
    Q_INVOKABLE void setNotchAnimationStyle(const QString &style);

    // The ambient glow.
    Q_INVOKABLE void setAmbientLightEnabled(bool on);
    Q_INVOKABLE void setAmbientLightInCompact(bool on);
    Q_INVOKABLE void setAmbientLightInExpanded(bool on);
    /// Each value given is limited and stored, equal ones too; the layout changes once, also
    /// when none is given.
    void updateAmbientLight(std::optional<double> spread, std::optional<double> brightness,
                            std::optional<double> pulseSpeed, std::optional<GlowPalette> palette);
    /// One value of the ambient light through updateAmbientLight; an unknown palette changes nothing.
    Q_INVOKABLE void updateAmbientPalette(const QString &palette);
    Q_INVOKABLE void updateAmbientSpread(double spread);
    Q_INVOKABLE void updateAmbientBrightness(double brightness);
    Q_INVOKABLE void updateAmbientPulseSpeed(double pulseSpeed);

    // The hover beam.
    Q_INVOKABLE void setHoverBeamEnabled(bool on);
    Q_INVOKABLE void setHoverBeamInCompact(bool on);
    Q_INVOKABLE void setHoverBeamInExpanded(bool on);
    void setHoverBeamGradient(HoverBeamGradient gradient);
    /// By the gradient's raw text; a text naming none changes nothing.
    Q_INVOKABLE void setHoverBeamGradient(const QString &gradient);
    void setHoverBeamAnimation(HoverBeamAnimation animation);
    /// By the animation's raw text; a text naming none changes nothing.
    Q_INVOKABLE void setHoverBeamAnimation(const QString &animation);
    Q_INVOKABLE void updateHoverBeamSpeed(double speed);
    Q_INVOKABLE void updateHoverBeamBrightness(double brightness);
    Q_INVOKABLE void updateHoverBeamSpread(double spread);
    Q_INVOKABLE void updateHoverBeamWidth(double width);

Q_SIGNALS:
    /// A value of the hover beam changed.
    void hoverBeamChanged();

private:
    using Number = double (NotchAppearanceState::*)() const;
    using SetNumber = void (NotchAppearanceState::*)(double);
    using Flag = bool (NotchAppearanceState::*)() const;
    using SetFlag = void (NotchAppearanceState::*)(bool);

    /// Limits, compares (unless `always`), sets and stores; false when nothing was stored.
    bool storeNumber(const NumberSetting &row, double value, Number get, SetNumber set, bool always = false);
    /// Compares, sets and stores; false when the value was already set.
    bool storeFlag(const FlagSetting &row, bool value, Flag get, SetFlag set);
    /// The geometry's setters: a stored change lays the panels out again.
    void storeGeometry(const NumberSetting &row, double value, Number get, SetNumber set);

    FeatureContext m_context;
    NotchAppearanceState *m_state;
};
