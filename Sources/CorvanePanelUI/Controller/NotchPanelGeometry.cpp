/*
 * Chooses the screen a panel belongs on, measures that screen's top cutout, and turns the settings
 * into the panel's frame at rest. The three steps chain: an index from selectedScreenIndex() picks
 * the PanelScreen that metrics() measures, and restingFrame() asks those metrics for a frame.
 * Nothing is stored between calls, so the same arguments give the same answer as long as the
 * screen source reports the same main screen.
 */
#include "NotchPanelGeometry.h"

#include <algorithm>

std::optional<int> NotchPanelGeometry::selectedScreenIndex(const QList<PanelScreen> &screens,
                                                           const NotchPanelSettings &settings,
                                                           std::optional<int> forcedScreenIndex,
                                                           std::optional<quint32> forcedDisplayID,
                                                           const PanelScreenSource &source)
{
    const auto withID = [&screens](quint32 id) -> std::optional<int> {
        for (int index = 0; index < screens.size(); ++index) {
            if (screens.at(index).displayID == id)
                return index;
        }
        return std::nullopt;
    };
    // Compared in 64 bits, so a stored selectedDisplay is checked at full width before it is
    // narrowed to int.
    const auto count = static_cast<qint64>(screens.size());

    if (forcedScreenIndex) {
        // A known identifier overrules the index, which may name another display once screens are
        // added or removed. With index 1, identifier 7 and screens 5 and 9, nothing matches, and
        // the choice falls through to the settings instead of taking screen 9.
        if (forcedDisplayID) {
            if (const auto index = withID(*forcedDisplayID))
                return index;
        } else if (*forcedScreenIndex >= 0 && *forcedScreenIndex < count) {
            return forcedScreenIndex;
        }
    }
    // The negative values, -1 and -2, name no single screen and go on to the automatic choice
    // below.
    if (settings.selectedDisplay >= 0) {
        if (settings.selectedDisplayID != 0) {
            if (const auto index = withID(settings.selectedDisplayID))
                return index;
        } else if (settings.selectedDisplay < count) {
            return static_cast<int>(settings.selectedDisplay);
        }
    }
    for (int index = 0; index < screens.size(); ++index) {
        if (screens.at(index).topInset > 1)
            return index;
    }
    // The source's index may not fit the list passed in, so it is checked against it before use.
    if (const auto main = source.mainScreenIndex(); main && *main >= 0 && *main < count)
        return main;
    if (!screens.isEmpty())
        return 0;
    // Reached only with an empty list, where the count of 0 has already failed each range check
    // above.
    return std::nullopt;
}

DisplayMetrics NotchPanelGeometry::metrics(const PanelScreen &screen)
{
    const qreal top = screen.topInset;
    // An inset of 1 or less counts as no cutout, as in selectedScreenIndex(). Both side areas are
    // needed too, since the cutout is the gap between them.
    if (top > 1 && screen.auxiliaryTopLeftArea && screen.auxiliaryTopRightArea) {
        const qreal leftEnd = screen.auxiliaryTopLeftArea->x() + screen.auxiliaryTopLeftArea->width();
        const qreal rightStart = screen.auxiliaryTopRightArea->x();
        // A left area ending at 600 and a right one starting at 800 give a width of 200 centred on
        // 700. Areas that overlap give width 0, not a negative one.
        return {screen.frame, std::max<qreal>(0, rightStart - leftEnd), top, (leftEnd + rightStart) * 0.5};
    }
    return {screen.frame, 0, 0, screen.frame.center().x()};
}

QRectF NotchPanelGeometry::restingFrame(const DisplayMetrics &metrics, bool expanded,
                                        const NotchPanelSettings &settings)
{
    const auto visible = [&settings](ModuleID module) { return settings.visibleModules.contains(module); };
    PanelFrameRequest request;
    request.expanded = expanded;
    request.compactWidth = settings.compactWidth;
    request.preferredWidth = settings.expandedWidth;
    request.showsLyrics = visible(ModuleID::lyrics);
    // The card rows have their own list: this flag and the tasks flag read visibleCardModules,
    // while the bands below read visibleModules.
    request.showsExtensions = !settings.visibleCardModules.isEmpty();
    request.showsExpandedCamera = settings.cameraPreviewExpanded;
    request.showsExpandedTasks = settings.visibleCardModules.contains(ModuleID::todo);
    request.quranFocused = settings.quranExpanded;
    request.showsWorkflows = visible(ModuleID::workflows);
    request.showsClickUp = visible(ModuleID::clickUp);
    request.showsOCR = visible(ModuleID::ocr);
    request.showsImageConverter = visible(ModuleID::imageConverter);
    request.showsPDFEditor = visible(ModuleID::pdfEditor);
    request.pdfEditorExpanded = settings.pdfDocumentOpen;
    request.showsSpeedTest = visible(ModuleID::speedtest);
    request.showsTranslate = visible(ModuleID::translate);
    request.showsRecorder = visible(ModuleID::audioRecorder);
    request.showsAirDrop = visible(ModuleID::airdrop);
    request.showsRSS = visible(ModuleID::rss);
    request.showsDictionary = visible(ModuleID::dictionary);
    request.showsShortcuts = visible(ModuleID::shortcuts);
    request.showsDevTools = visible(ModuleID::devTools);
    request.showsBigCalendar = visible(ModuleID::bigCalendar);
    request.showsAIBalance = visible(ModuleID::aiUsage);
    request.showsGoogleAnalytics = visible(ModuleID::googleAnalytics);
    request.showsSmartHome = visible(ModuleID::smartHome);
    request.showsTrackDetails = settings.showsTrackDetails;
    request.showsLyricsFocus = settings.showsLyricsFocus;
    request.systemEventHeight = settings.systemEventHeight;
    request.expandedHeightPadding = settings.expandedHeightPadding;
    request.extensionsHeight = settings.layoutCardRowsHeight;
    request.lyricsHeight = settings.lyricsBandHeight;
    request.unconfiguredBands = settings.unconfiguredBands;
    return metrics.panelFrame(request);
}
