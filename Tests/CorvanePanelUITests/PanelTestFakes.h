#pragma once

#include "CorvanePanelUI/Controller/NotchPanelModel.h"
#include "CorvanePanelUI/Screens/PanelScreenSource.h"

namespace {

/// The model as a panel reads it: plain values the test sets. The fixture's appearance is the
/// one the panel ships with: the glow and the beam switched on at their usual strength.
class FakePanelModel final : public NotchPanelModel
{
public:
    FakePanelModel()
    {
        // A compact panel of 220 × 38 and an expanded one of 680 × 420 on a screen without a
        // camera housing: the header row (78) plus the card rows, 4 points trimmed.
        values.compactWidth = 220;
        values.expandedWidth = 680;
        values.expandedHeightPadding = -4;
        values.layoutCardRowsHeight = 346;
        values.cornerRadius = 12;
        values.ambientSpread = 10;
        values.ambientLightEnabled = true;
        values.ambientInExpandedView = true;
        values.ambientBrightness = 0.42;
        values.ambientPulseSpeed = 1;
        values.ambientPalette = GlowPalette::aurora;
        values.hoverBeamEnabled = true;
        values.hoverBeamInCompact = true;
        values.hoverBeamGradient = HoverBeamGradient::accent;
        values.hoverBeamAnimation = HoverBeamAnimation::comet;
        values.hoverBeamSpeed = 1;
        values.hoverBeamBrightness = 0.85;
        values.selectedDisplay = -1;
    }

    /// `values` with the flags the tests set by name.
    [[nodiscard]] NotchPanelSettings settings() const override
    {
        NotchPanelSettings settings = values;
        settings.expandOnHover = hoverExpands;
        settings.collapseDelay = delay;
        settings.suppressAutoDismiss = held;
        settings.dictionaryFieldFocused = dictionaryFocused;
        settings.devToolsFieldFocused = devToolsFocused;
        settings.adhanPlaying = adhan;
        settings.agentBusy = agentRunning;
        return settings;
    }
    /// Read once by every layout pass of a panel that follows the display choice.
    [[nodiscard]] bool isExpanded() const override
    {
        ++expandedReads;
        return expanded;
    }
    void layoutDidChange() override { ++layoutChanges; }
    void setExpanded(bool value) override { expanded = value; }
    void storeExpanded(bool value) override
    {
        expanded = value;
        ++flagStores;
    }
    void restoreLockWallpaper() override {}
    void openDashboard() override { ++dashboardOpens; }
    void setDictionaryFieldFocused(bool focused) override { dictionaryFocused = focused; }
    void setDevToolsFieldFocused(bool focused) override { devToolsFocused = focused; }
    void dismissAgentComposer() override { ++agentDismissals; }
    void publishWidgetSnapshot() override {}
    void performSystemEventAction(SystemEventAction) override {}
    void hapticTick() override {}
    [[nodiscard]] FeatureRegistry *features() override { return nullptr; }
    [[nodiscard]] NotchAppearanceState *appearance() override { return nullptr; }
    [[nodiscard]] CompactWaveState *compactWave() override { return nullptr; }
    [[nodiscard]] DeckLayoutTarget *deckTarget() override { return nullptr; }

    NotchPanelSettings values;
    bool hoverExpands = true;
    double delay = 0.65;
    bool held = false;
    bool dictionaryFocused = false;
    bool devToolsFocused = false;
    bool adhan = false;
    bool agentRunning = false;
    int agentDismissals = 0;
    /// Writes of the flag alone, by a panel of one screen among several.
    int flagStores = 0;
    bool expanded = false;
    int dashboardOpens = 0;
    mutable int expandedReads = 0;
    int layoutChanges = 0;
};

/// Screens the test lays out, in the panel's coordinates (y up).
class FakeScreenSource final : public PanelScreenSource
{
public:
    [[nodiscard]] QList<PanelScreen> screens() const override { return list; }
    [[nodiscard]] std::optional<int> mainScreenIndex() const override { return main; }
    [[nodiscard]] QPointF pointerLocation() const override { return pointer; }
    [[nodiscard]] qreal primaryBottom() const override { return 982; }

    void change(const QList<PanelScreen> &screens)
    {
        list = screens;
        emit screensChanged();
    }

    QList<PanelScreen> list;
    std::optional<int> main = 0;
    QPointF pointer;
};

/// A screen without a camera housing; its visible frame leaves a 24-point top bar.
inline PanelScreen plainScreen(QRectF frame, std::optional<quint32> id = std::nullopt)
{
    PanelScreen screen;
    screen.frame = frame;
    screen.visibleFrame = frame.adjusted(0, 0, 0, -24);
    screen.displayID = id;
    return screen;
}

/// A screen with a camera housing `width` wide and `height` tall at its top centre.
inline PanelScreen housingScreen(QRectF frame, qreal width, qreal height, std::optional<quint32> id = std::nullopt)
{
    PanelScreen screen = plainScreen(frame, id);
    screen.topInset = height;
    const qreal middle = frame.center().x();
    const qreal top = frame.y() + frame.height() - height;
    screen.auxiliaryTopLeftArea = QRectF(frame.x(), top, middle - width / 2 - frame.x(), height);
    screen.auxiliaryTopRightArea = QRectF(middle + width / 2, top, frame.x() + frame.width() - middle - width / 2, height);
    return screen;
}

} // namespace
