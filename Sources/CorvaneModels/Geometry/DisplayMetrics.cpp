#include "DisplayMetrics.h"

#include <algorithm>

namespace {

// Margin kept free at each side of the screen, and the narrowest panel ever allowed.
constexpr qreal screenMargin = 16;
constexpr qreal minimumLargestWidth = 240;

constexpr qreal compactMinimumWidth = 220;
constexpr qreal compactNotchExtraWidth = 104;
constexpr qreal compactNotchExtraHeight = 6;
constexpr qreal compactHeightWithoutNotch = 42;

constexpr qreal quranMinimumWidth = 680;
constexpr qreal quranHeight = 800;

constexpr qreal expandedMinimumWidth = 340;
constexpr qreal defaultExtensionsHeight = 131;
constexpr qreal enlargedExtensionsHeight = 210;
constexpr qreal lyricsLargestStep = 160;

} // namespace

qreal DisplayMetrics::expandedTopInset(qreal notchHeight)
{
    return notchHeight > 1 ? notchHeight : 0;
}

qreal DisplayMetrics::bandHeight(ModuleID module, bool lyricsFocus, bool pdfExpanded)
{
    switch (module) {
    case ModuleID::shortcuts:
        return shortcutsBandHeight;
    case ModuleID::aiUsage:
        return aiBalanceBandHeight;
    case ModuleID::workflows:
        return workflowsBandHeight;
    case ModuleID::clickUp:
        return clickUpBandHeight;
    case ModuleID::airdrop:
        return airDropBandHeight;
    case ModuleID::dictionary:
        return dictionaryBandHeight;
    case ModuleID::lyrics:
        return lyricsFocus ? lyricsFocusBandHeight : lyricsBandHeight;
    case ModuleID::devTools:
        return devToolsBandHeight;
    case ModuleID::ocr:
        return ocrBandHeight;
    case ModuleID::speedtest:
        return speedTestBandHeight;
    case ModuleID::smartHome:
        return smartHomeBandHeight;
    case ModuleID::translate:
        return translateBandHeight;
    case ModuleID::imageConverter:
        return imageConverterBandHeight;
    case ModuleID::pdfEditor:
        return pdfExpanded ? pdfEditorExpandedBandHeight : pdfEditorBandHeight;
    case ModuleID::audioRecorder:
        return recorderBandHeight;
    case ModuleID::rss:
        return rssBandHeight;
    case ModuleID::bigCalendar:
        return bigCalendarBandHeight;
    case ModuleID::googleAnalytics:
        return googleAnalyticsBandHeight;
    default:
        // Cards, and the bands that size themselves (computerAgent, agentStatus).
        return 0;
    }
}

qreal DisplayMetrics::unconfiguredBandHeight(ModuleID module)
{
    switch (module) {
    case ModuleID::smartHome:
        return smartHomeSetupBandHeight;
    case ModuleID::bigCalendar:
        return bigCalendarPromptBandHeight;
    case ModuleID::audioRecorder:
        return recorderEmptyBandHeight;
    default:
        return 0;
    }
}

QList<qreal> DisplayMetrics::bandHeights(ModuleID module)
{
    if (module == ModuleID::lyrics)
        return {lyricsBandHeight, lyricsFocusBandHeight, lyricsLargestStep};
    return {bandHeight(module)};
}

QRectF DisplayMetrics::panelFrame(const PanelFrameRequest &request) const
{
    const qreal largestWidth = std::max(frame.width() - 2 * screenMargin, minimumLargestWidth);
    const qreal extraHeight = std::max(request.expandedHeightPadding, lowestHeightPadding);
    const bool notched = hasHardwareNotch();

    qreal width = 0;
    qreal height = 0;
    if (!request.expanded) {
        const qreal smallest =
            notched ? std::max(notchWidth, compactMinimumWidth) : compactMinimumWidth;
        const qreal requested = request.compactWidth.value_or(
            notched ? notchWidth + compactNotchExtraWidth : compactMinimumWidth);
        width = std::min(largestWidth, std::max(requested, smallest));
        const qreal base =
            notched ? notchHeight + compactNotchExtraHeight : compactHeightWithoutNotch;
        height = std::min(frame.height(), base + request.systemEventHeight + extraHeight);
    } else if (request.quranFocused) {
        width = std::min(largestWidth, std::max(2 * request.preferredWidth, quranMinimumWidth));
        height = std::min(frame.height(), quranHeight + extraHeight);
    } else {
        width = std::min(largestWidth, std::max(request.preferredWidth, expandedMinimumWidth));

        qreal content = notched ? notchHeight : 0;
        content += request.showsTrackDetails ? trackDetailsBandHeight : mediaHeaderHeight;
        if (request.showsLyrics) {
            content += request.lyricsHeight.value_or(
                request.showsLyricsFocus ? lyricsFocusBandHeight : lyricsBandHeight);
        }
        if (request.extensionsHeight) {
            content += *request.extensionsHeight;
        } else if (request.showsExtensions) {
            content += request.showsExpandedCamera || request.showsExpandedTasks
                ? enlargedExtensionsHeight
                : defaultExtensionsHeight;
        }

        const std::pair<bool, ModuleID> bands[] = {
            {request.showsWorkflows, ModuleID::workflows},
            {request.showsClickUp, ModuleID::clickUp},
            {request.showsOCR, ModuleID::ocr},
            {request.showsImageConverter, ModuleID::imageConverter},
            {request.showsPDFEditor, ModuleID::pdfEditor},
            {request.showsSpeedTest, ModuleID::speedtest},
            {request.showsTranslate, ModuleID::translate},
            {request.showsRecorder, ModuleID::audioRecorder},
            {request.showsAirDrop, ModuleID::airdrop},
            {request.showsRSS, ModuleID::rss},
            {request.showsDictionary, ModuleID::dictionary},
            {request.showsShortcuts, ModuleID::shortcuts},
            {request.showsDevTools, ModuleID::devTools},
            {request.showsBigCalendar, ModuleID::bigCalendar},
            {request.showsAIBalance, ModuleID::aiUsage},
            {request.showsGoogleAnalytics, ModuleID::googleAnalytics},
            {request.showsSmartHome, ModuleID::smartHome},
        };
        for (const auto &[shown, module] : bands) {
            if (!shown)
                continue;
            // The same heights the deck lays its bands out at.
            const qreal empty =
                request.unconfiguredBands.contains(module) ? unconfiguredBandHeight(module) : 0;
            content += empty > 0 ? empty : bandHeight(module, false, request.pdfEditorExpanded);
        }
        height = std::min(frame.height(), content + request.systemEventHeight + extraHeight);
    }

    // Hangs from the top edge: y grows upwards, so the top is the frame's maximum y.
    const qreal top = frame.y() + frame.height();
    return QRectF(centerX - width / 2, top - height, width, height);
}

bool operator==(const DisplayMetrics &a, const DisplayMetrics &b)
{
    // A rectangle with a negative size equals its standardised form; lengths compare exactly.
    const QRectF ra = a.frame.normalized();
    const QRectF rb = b.frame.normalized();
    return ra.x() == rb.x() && ra.y() == rb.y() && ra.width() == rb.width()
        && ra.height() == rb.height() && a.notchWidth == b.notchWidth
        && a.notchHeight == b.notchHeight && a.centerX == b.centerX;
}
