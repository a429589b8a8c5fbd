#pragma once

#include "CorvaneFeatures/NotchAppearance/NotchAppearanceFeature.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorState.h"
#include "HardwareFitPresetButton.h"
#include "NotchGeometrySection.h"
#include "NotchGeometryTile.h"

#include "CorvaneSharedUI/Pickers/SettingsChoice.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariantMap>
#include <QtQmlIntegration/qqmlintegration.h>

/// What the Studio's layout sub-page shows and writes: from the notch appearance feature the
/// slider sections with their rows (titles, ranges, read-outs), the four summary tiles and the
/// hardware-fit presets, and from the panel behaviour's state the display choices. Every write goes
/// through the feature's setters, which limit, store and lay out the live panel.
class NotchGeometryFigures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// The display choices' source.
    Q_PROPERTY(PanelBehaviorState *behavior READ behavior WRITE setBehavior NOTIFY behaviorChanged FINAL)
    /// The geometry's values and setters.
    Q_PROPERTY(NotchAppearanceFeature *appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged FINAL)
    /// The slider sections in order. Fixed, so a slider being dragged is never rebuilt.
    Q_PROPERTY(QList<NotchGeometrySection> sections READ sections CONSTANT FINAL)
    /// The feature's current value for each row's key.
    Q_PROPERTY(QVariantMap values READ values NOTIFY changed FINAL)
    /// The four summary tiles in order.
    Q_PROPERTY(QList<NotchGeometryTile> summary READ summary NOTIFY changed FINAL)
    /// {value, label}: automatic, every display, then each connected display in the list's order.
    Q_PROPERTY(QList<SettingsChoice> displayOptions READ displayOptions NOTIFY changed FINAL)
    /// The preset buttons before the reset.
    Q_PROPERTY(QList<HardwareFitPresetButton> presets READ presets CONSTANT FINAL)

public:
    explicit NotchGeometryFigures(QObject *parent = nullptr);

    [[nodiscard]] PanelBehaviorState *behavior() const { return m_behavior; }
    void setBehavior(PanelBehaviorState *behavior);
    [[nodiscard]] NotchAppearanceFeature *appearance() const { return m_appearance; }
    void setAppearance(NotchAppearanceFeature *appearance);

    [[nodiscard]] static QList<NotchGeometrySection> sections();
    [[nodiscard]] QVariantMap values() const;
    [[nodiscard]] QList<NotchGeometryTile> summary() const;
    [[nodiscard]] QList<SettingsChoice> displayOptions() const;
    [[nodiscard]] static QList<HardwareFitPresetButton> presets();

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
    void changed();

private:
    QPointer<PanelBehaviorState> m_behavior;
    QList<QMetaObject::Connection> m_connections;
    QPointer<NotchAppearanceFeature> m_appearance;
    QList<QMetaObject::Connection> m_appearanceConnections;
};
