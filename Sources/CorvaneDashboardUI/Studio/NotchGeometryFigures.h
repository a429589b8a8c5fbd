#pragma once

#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorState.h"
#include "HardwareFitPresetButton.h"
#include "NotchGeometrySection.h"
#include "NotchGeometryTile.h"

#include "CorvaneSharedUI/Pickers/SettingsChoice.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Studio's layout sub-page shows and writes: from the notch appearance feature the
/// slider sections with their rows (titles, ranges, read-outs), the four summary tiles and the
/// hardware-fit presets, and from the panel behaviour's state the display choices. Every write goes
/// through the feature's setters, which limit, store and lay out the live panel.
class NotchGeometryFigures : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The display choices' source.
    Q_PROPERTY(PanelBehaviorState *behavior READ behavior WRITE setBehavior NOTIFY behaviorChanged FINAL)
    /// The geometry's values and setters.
    Q_PROPERTY(NotchAppearanceFeature *appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged FINAL)
    /// The slider sections in order. Fixed, so a slider being dragged is never rebuilt.
    Q_PROPERTY(QList<NotchGeometrySection> sections READ sections CONSTANT FINAL)
    /// The feature's current value of each row, at the row's index; empty without the feature.
    Q_PROPERTY(QList<double> values READ values NOTIFY changed FINAL)
    /// The four summary tiles in order.
    Q_PROPERTY(QList<NotchGeometryTile> summary READ summary NOTIFY changed FINAL)
    /// Automatic, every display, then each connected display in the list's order; each
    /// value is the display setting's number as text.
    Q_PROPERTY(QList<SettingsChoice> displayOptions READ displayOptions NOTIFY changed FINAL)
    /// The value of the display option the setting holds.
    Q_PROPERTY(QString displaySelection READ displaySelection NOTIFY changed FINAL)
    /// The preset buttons before the reset.
    Q_PROPERTY(QList<HardwareFitPresetButton> presets READ presets CONSTANT FINAL)

public:
    explicit NotchGeometryFigures(QObject *parent = nullptr);

    [[nodiscard]] PanelBehaviorState *behavior() const { return m_behavior.get(); }
    void setBehavior(PanelBehaviorState *behavior);
    [[nodiscard]] NotchAppearanceFeature *appearance() const { return m_appearance.get(); }
    void setAppearance(NotchAppearanceFeature *appearance);

    [[nodiscard]] static QList<NotchGeometrySection> sections();
    [[nodiscard]] QList<double> values() const;
    /// The feature's value of the row `key`; 0 for an unknown key or without the feature.
    [[nodiscard]] double value(const QString &key) const;
    [[nodiscard]] QList<NotchGeometryTile> summary() const;
    [[nodiscard]] QList<SettingsChoice> displayOptions() const;
    [[nodiscard]] QString displaySelection() const;
    [[nodiscard]] static QList<HardwareFitPresetButton> presets();

    /// The display setting's number a display option's value stands for; -1, automatic, for
    /// a text that is no number.
    Q_INVOKABLE [[nodiscard]] static qint64 displayIndex(const QString &value);

    /// "+12 pt", "-6 pt", "280 pt": the nearest whole number of points, with a plus sign for a
    /// signed value of 0 or more.
    Q_INVOKABLE [[nodiscard]] static QString measurement(double value, bool isSigned);
    /// What a height adjustment does to the panel: "6 pt shorter than standard", "Standard
    /// height", "12 pt taller than standard". Below the floor the panel gets no shorter.
    Q_INVOKABLE [[nodiscard]] static QString heightMeaning(double value);
    /// "280 points", for assistive technologies.
    Q_INVOKABLE [[nodiscard]] static QString accessibleValue(double value);

    /// A slider of the row `key` moved to `value`: handed to the row's setter. Unknown keys do
    /// nothing.
    Q_INVOKABLE void write(const QString &key, double value);
    /// The preset's sizes through the setters, in the fixed order: compact width, expanded
    /// width, height adjustment, compact corner radius, then for "Balanced" the four shoulder
    /// values. "Reset" sets the first four to their defaults. Unknown titles do nothing.
    Q_INVOKABLE void applyPreset(const QString &title);

Q_SIGNALS:
    void behaviorChanged();
    void appearanceChanged();

protected:
    void recompute() override {}

private:
    FollowedInput<PanelBehaviorState> m_behavior;
    /// The feature, whose setters the figures call; its state is followed in m_look.
    FollowedInput<NotchAppearanceFeature> m_appearance;
    FollowedInput<NotchAppearanceState> m_look;
};
