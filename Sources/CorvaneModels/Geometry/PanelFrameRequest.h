#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include <optional>

/// What the notch panel shows, as DisplayMetrics::panelFrame needs it. Fields are in a fixed
/// order so callers can name them with designated initialisers:
/// `metrics.panelFrame({.expanded = true, .compactWidth = w, .preferredWidth = 680})`.
/// Each band flag adds that band's height to the expanded panel.
struct PanelFrameRequest {
    bool expanded = false;
    /// The user's compact width; absent derives it from the notch.
    std::optional<qreal> compactWidth;
    /// The user's expanded width.
    qreal preferredWidth = 0;
    /// The lyrics module is visible.
    bool showsLyrics = true;
    /// At least one card module is visible; read only when `extensionsHeight` is absent.
    bool showsExtensions = true;
    /// The camera preview is shown enlarged.
    bool showsExpandedCamera = false;
    /// The to-do module is among the visible cards.
    bool showsExpandedTasks = false;
    /// The Quran reader is expanded; replaces the whole height computation.
    bool quranFocused = false;
    bool showsWorkflows = false;
    bool showsClickUp = false;
    bool showsOCR = false;
    bool showsImageConverter = false;
    bool showsPDFEditor = false;
    /// The PDF editor has a document open.
    bool pdfEditorExpanded = false;
    bool showsSpeedTest = false;
    bool showsTranslate = false;
    bool showsRecorder = false;
    bool showsAirDrop = false;
    bool showsRSS = false;
    bool showsDictionary = false;
    bool showsShortcuts = false;
    bool showsDevTools = false;
    bool showsBigCalendar = false;
    bool showsAIBalance = false;
    bool showsGoogleAnalytics = false;
    bool showsSmartHome = false;
    /// The track details area replaces the media header.
    bool showsTrackDetails = false;
    /// The lyrics band is in focus mode.
    bool showsLyricsFocus = false;
    /// Preferred height of the system event shown in the notch; 0 when none.
    qreal systemEventHeight = 0;
    /// The user's extra expanded height; never counts below -6.
    qreal expandedHeightPadding = 0;
    /// Height of the deck's card rows; added whatever `showsExtensions` says.
    std::optional<qreal> extensionsHeight;
    /// The lyrics band's current height step; used only while `showsLyrics`.
    std::optional<qreal> lyricsHeight;
    /// Shown bands with nothing set up yet: each adds the height of its empty state instead.
    QList<ModuleID> unconfiguredBands;

    friend bool operator==(const PanelFrameRequest &, const PanelFrameRequest &) = default;
};
