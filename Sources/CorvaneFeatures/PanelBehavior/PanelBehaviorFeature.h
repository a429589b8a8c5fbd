#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/PanelBehavior/PanelBehaviorState.h"

#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class SettingsReader;

/// The panel's behaviour: expanding on hover, the collapse delay, and the display the panel
/// is on with the screens to choose from. The one writer of its state; the Studio's behaviour
/// and layout pages call these operations, and the panels' windows and hover handling read
/// the state.
class PanelBehaviorFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application.")
    Q_PROPERTY(PanelBehaviorState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("panelBehavior"); }
    /// Made from its services and the features it needs (PanelBehaviorFeature+Registration.cpp).
    [[nodiscard]] static PanelBehaviorFeature *make(FeatureBuild<PanelBehaviorFeature> &build);
    /// Looks for the displays once, as the model starts.
    void start() override;
    void restoreDefaults() override;

    explicit PanelBehaviorFeature(FeatureContext context, QObject *parent = nullptr);

    [[nodiscard]] PanelBehaviorState *state() const { return m_state; }

    /// Reads the display choice and the hover settings; a stored identifier that no display
    /// can have counts as none chosen.
    void load(const SettingsReader &read) override;
    /// The workspace reset: the display choice and the hover settings back to their launch
    /// defaults, set without storing or telling the panels (the caller removes the keys).
    void resetBehavior();

    /// Stores the switch when it changed.
    Q_INVOKABLE void setExpandOnHover(bool on);
    /// Limits `seconds` to 0.15 … 2 and stores it when it changed; a value that is no number
    /// changes nothing.
    Q_INVOKABLE void updateCollapseDelay(double seconds);
    /// A screen's index (-1 automatic, -2 every screen): stores it with the identifier of the
    /// connected screen at that index (0 for a screen not connected now) and moves the panels.
    /// The current choice changes nothing.
    Q_INVOKABLE void updateDisplay(qint64 index);
    /// Reads the screens connected now; an unchanged list tells no one.
    void refreshConnectedDisplays();

Q_SIGNALS:
    /// The display choice changed: the panels' windows must move.
    void displayChanged();

private:
    FeatureContext m_context;
    PanelBehaviorState *m_state;
};
