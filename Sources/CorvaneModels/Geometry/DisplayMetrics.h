#pragma once

#include "PanelFrameRequest.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QRectF>

/// One screen as the notch panel sees it. Lengths are points in screen coordinates with the
/// origin at the bottom left and y growing upwards; conversion to Qt's top-left coordinates
/// happens where windows are placed.
struct DisplayMetrics {
    /// The screen's frame.
    QRectF frame;
    /// Width of the camera housing; 0 on a screen without a notch.
    qreal notchWidth = 0;
    /// Height of the notch (the top safe-area inset); 0 on a screen without a notch.
    qreal notchHeight = 0;
    /// Absolute x of the middle of the notch; the frame's middle x on a screen without one.
    qreal centerX = 0;

    static constexpr qreal clickUpBandHeight = 112;
    static constexpr qreal bigCalendarBandHeight = 236;
    static constexpr qreal aiBalanceBandHeight = 158;
    static constexpr qreal googleAnalyticsBandHeight = 168;
    static constexpr qreal smartHomeBandHeight = 150;
    /// The media header at the top of the expanded panel.
    static constexpr qreal mediaHeaderHeight = 78;
    /// The track details area that replaces the media header.
    static constexpr qreal trackDetailsBandHeight = 146;
    static constexpr qreal lyricsBandHeight = 65;
    static constexpr qreal lyricsFocusBandHeight = 112;
    static constexpr qreal dictionaryBandHeight = 88;
    static constexpr qreal shortcutsBandHeight = 116;
    static constexpr qreal devToolsBandHeight = 132;
    static constexpr qreal workflowsBandHeight = 112;
    static constexpr qreal ocrBandHeight = 150;
    static constexpr qreal imageConverterBandHeight = 180;
    static constexpr qreal pdfEditorBandHeight = 164;
    /// The PDF editor band while a document is open.
    static constexpr qreal pdfEditorExpandedBandHeight = 570;
    static constexpr qreal speedTestBandHeight = 150;
    static constexpr qreal translateBandHeight = 196;
    static constexpr qreal recorderBandHeight = 176;
    static constexpr qreal airDropBandHeight = 112;
    static constexpr qreal rssBandHeight = 176;

    // A band with nothing set up yet shows its header and one prompt, and is only as tall as
    // they are: the smart home's set-up prompt, the big calendar's access prompt, the voice
    // memo's status line with no memo.
    static constexpr qreal smartHomeSetupBandHeight = 92;
    static constexpr qreal bigCalendarPromptBandHeight = 150;
    static constexpr qreal recorderEmptyBandHeight = 56;

    /// The user's height adjustment is taken no lower than this: the panel is at most 6
    /// points shorter than its standard height.
    static constexpr qreal lowestHeightPadding = -6;

    /// True when both notch sizes exceed one point.
    [[nodiscard]] bool hasHardwareNotch() const { return notchWidth > 1 && notchHeight > 1; }

    /// The space kept free above the expanded panel's content: `notchHeight` when it exceeds
    /// one point, else 0.
    [[nodiscard]] static qreal expandedTopInset(qreal notchHeight);

    /// Height of a module's full-width band; 0 for a module without one.
    [[nodiscard]] static qreal bandHeight(ModuleID module, bool lyricsFocus = false,
                                          bool pdfExpanded = false);
    /// Height of a module's band while nothing is set up for it (its empty state); 0 for a
    /// module whose band has no such state.
    [[nodiscard]] static qreal unconfiguredBandHeight(ModuleID module);
    /// The height steps a band can take, smallest first; a band's chosen step index reads
    /// from this list. One element for every module but `lyrics`.
    [[nodiscard]] static QList<qreal> bandHeights(ModuleID module);

    /// The panel window's frame for what it shows, hanging from the screen's top edge and
    /// centred on `centerX` (not kept inside the screen).
    [[nodiscard]] QRectF panelFrame(const PanelFrameRequest &request) const;

    /// Field by field, the frame compared exactly (QRectF's own == is fuzzy).
    friend bool operator==(const DisplayMetrics &a, const DisplayMetrics &b);
};
