#pragma once

#include "CorvaneModels/Appearance/GlowPalette.h"
#include "CorvaneModels/Appearance/HoverBeamAnimation.h"
#include "CorvaneModels/Appearance/HoverBeamGradient.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>

/// Everything of the model that one layout pass of a panel reads, taken at once. Lengths are
/// points.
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
    bool ambientLightEnabled = true;
    bool ambientInCompactView = false;
    bool ambientInExpandedView = true;
    qreal ambientSpread = 0;
    double ambientBrightness = 0.42;
    double ambientPulseSpeed = 1;
    GlowPalette ambientPalette = GlowPalette::aurora;

    // Hover beam.
    bool hoverBeamEnabled = true;
    bool hoverBeamInCompact = true;
    HoverBeamGradient hoverBeamGradient = HoverBeamGradient::accent;
    HoverBeamAnimation hoverBeamAnimation = HoverBeamAnimation::comet;
    double hoverBeamSpeed = 1;
    double hoverBeamBrightness = 0.85;
    qreal hoverBeamSpread = 0;
    qreal hoverBeamWidth = 0;

    /// -2 every display, -1 automatic, 0 and up a screen's index.
    qint64 selectedDisplay = -1;
    /// The chosen display's stable identifier; 0 for none.
    quint32 selectedDisplayID = 0;

    // What the expanded panel shows.
    QList<ModuleID> visibleModules;
    QList<ModuleID> visibleCardModules;
    bool cameraPreviewExpanded = false;
    bool quranExpanded = false;
    bool showsTrackDetails = false;
    bool showsLyricsFocus = false;
    /// Preferred height of the system event shown; 0 when none is.
    qreal systemEventHeight = 0;
    qreal layoutCardRowsHeight = 0;
    qreal lyricsBandHeight = 0;
    bool showOnLockScreen = false;
    /// Height of the lock-screen content for the sections switched on.
    qreal lockScreenContentHeight = 0;
    /// Height the agent's composer needs.
    qreal agentComposerHeight = 200;

    // Motion environment.
    /// The desktop asks for less motion.
    bool reduceMotion = false;
    /// The power-saver profile is on.
    bool lowPower = false;

    friend bool operator==(const NotchPanelSettings &, const NotchPanelSettings &) = default;
};
