#include "LyricsPresentationState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTextBoundaryFinder>

#include <cmath>

using namespace Qt::StringLiterals;

namespace LyricsPresentationState {

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("LyricsPresentationController", text);
}

} // namespace

QString cutToGraphemes(const QString &text, qsizetype limit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    qsizetype cut = -1;
    while (finder.toNextBoundary() != -1) {
        ++count;
        if (count == limit)
            cut = finder.position();
        if (count > limit)
            return text.left(cut) + u'\u2026';
    }
    return text;
}

QString signedOffsetText(double seconds, const QLocale &locale)
{
    // Rounded first, so a value that shows as zero takes the plus sign ("-0.0s" never shows).
    double rounded = std::isfinite(seconds) ? std::round(seconds * 10) / 10 : 0;
    if (rounded == 0)
        rounded = 0;
    QString number = locale.toString(std::abs(rounded), 'f', 1);
    const QString sign = rounded < 0 ? locale.negativeSign() : locale.positiveSign();
    return sign + number + u's';
}

LyricsPresentation presentationState(const LyricsPresentationInputs &inputs, bool pointerInside,
                                     const QLocale &locale)
{
    LyricsPresentation state;
    state.trayVisible = inputs.moduleVisible;

    const bool show = inputs.moduleVisible && inputs.floatingEnabled && (!inputs.hideWhenPaused || inputs.isPlaying);
    state.faded = show && inputs.hideUntilHover && !pointerInside;
    // Without a compositor a window of opacity 0 still covers what lies under it, so a faded
    // window is unmapped instead; the hover test keeps using its frame.
    state.windowShown = show && !(state.faded && !inputs.compositing);
    state.windowOpacity = state.faded ? 0 : 1;
    state.clickThrough = state.faded || inputs.locked;

    const bool hasLine = !inputs.line.isEmpty();
    state.trayShowsLyric = inputs.moduleVisible && inputs.menuBarEnabled && hasLine;
    state.trayToolTip = state.trayShowsLyric ? u"\u266B "_s + cutToGraphemes(inputs.line, trayLyricLimit)
                                             : trText("Corvane Lyrics");

    state.nowPlayingTitle = inputs.mediaAvailable ? inputs.title + u" \u00B7 "_s + inputs.artist
                                                  : trText("No active track");
    if (hasLine)
        state.currentLyricTitle = cutToGraphemes(inputs.line, menuLyricLimit);
    else if (inputs.mediaAvailable && inputs.lyricsUnreachable)
        // Offline no lines are on their way: waiting for them would be untrue.
        state.currentLyricTitle = trText("LRCLIB could not be reached.");
    else
        state.currentLyricTitle = trText("Waiting for synced lyrics");
    state.floatingChecked = inputs.floatingEnabled;
    state.menuBarChecked = inputs.menuBarEnabled;
    state.lockTitle = inputs.locked ? trText("Unlock Floating Lyrics") : trText("Lock Floating Lyrics");
    state.offsetTitle = trText("Timing Offset \u00B7 ") + signedOffsetText(inputs.offset, locale);
    return state;
}

} // namespace LyricsPresentationState
