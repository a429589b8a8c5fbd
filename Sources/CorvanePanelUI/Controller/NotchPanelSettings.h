#pragma once

#include "CorvaneModels/Appearance/GlowPalette.h"
#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>

/// Everything of the model a panel reads, taken at once: the settings and state one layout
/// pass, one hover change or one dismissal works from. Lengths are points. Each member is
/// what the model holds; none carries a default of its own (the model's tables keep those).
struct NotchPanelSettings {
    // Panel geometry.
    qreal compactWidth = 0;
    qreal expandedWidth = 0;
    qreal expandedHeightPadding = 0;
    qreal cornerRadius = 0;
    qreal expandedTopLeadingRadius = 0;
    qreal expandedTopTrailingRadius = 0;
    qreal expandedBottomLeadingRadius = 0;
    qreal expandedBottomTrailingRadius = 0;
    qreal shoulderWidth = 0;
    qreal shoulderHeight = 0;
    qreal shoulderRadius = 0;
    qreal shoulderInset = 0;

    // Ambient glow.
    bool ambientLightEnabled = false;
    bool ambientInCompactView = false;
    bool ambientInExpandedView = false;
    qreal ambientSpread = 0;
    double ambientBrightness = 0;
    double ambientPulseSpeed = 0;
    GlowPalette ambientPalette{};

    // Hover beam.
    bool hoverBeamEnabled = false;
    bool hoverBeamInCompact = false;
    HoverBeamGradient hoverBeamGradient{};
    HoverBeamAnimation hoverBeamAnimation{};
    double hoverBeamSpeed = 0;
    double hoverBeamBrightness = 0;
    qreal hoverBeamSpread = 0;
    qreal hoverBeamWidth = 0;

    /// -2 every display, -1 automatic, 0 and up a screen's index.
    qint64 selectedDisplay = 0;
    /// The chosen display's stable identifier; 0 for none.
    quint32 selectedDisplayID = 0;

    // What the expanded panel shows.
    QList<ModuleID> visibleModules;
    QList<ModuleID> visibleCardModules;
    bool cameraPreviewExpanded = false;
    bool quranExpanded = false;
    /// A PDF is open in the quick-edit band, which then stands tall.
    bool pdfDocumentOpen = false;
    bool showsTrackDetails = false;
    bool showsLyricsFocus = false;
    /// Preferred height of the system event shown; 0 when none is.
    qreal systemEventHeight = 0;
    qreal layoutCardRowsHeight = 0;
    qreal lyricsBandHeight = 0;
    /// Visible bands with nothing set up yet, shown at their empty state's height.
    QList<ModuleID> unconfiguredBands;
    bool showOnLockScreen = false;
    /// Height of the lock-screen content for the sections switched on.
    qreal lockScreenContentHeight = 0;
    /// Height the agent's composer needs.
    qreal agentComposerHeight = 200;

    // What opens the panel and what holds it open.
    /// The pointer resting on the compact panel expands it.
    bool expandOnHover = false;
    /// Seconds between the pointer leaving and the panel collapsing.
    double collapseDelay = 0;
    /// A view of the panel holds it open.
    bool suppressAutoDismiss = false;
    /// The deck is being edited.
    bool layoutEditing = false;
    bool dictionaryFieldFocused = false;
    bool devToolsFieldFocused = false;
    bool adhanPlaying = false;
    /// An agent run is in progress.
    bool agentBusy = false;

    // Motion environment.
    /// The desktop asks for less motion.
    bool reduceMotion = false;
    /// The power-saver profile is on.
    bool lowPower = false;

    friend bool operator==(const NotchPanelSettings &, const NotchPanelSettings &) = default;
};
