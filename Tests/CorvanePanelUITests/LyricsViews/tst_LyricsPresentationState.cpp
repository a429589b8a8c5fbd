/*
 * Checks the pure mapping from lyrics inputs to what the window, tray and menu show, with
 * table-driven tests. The tables mostly copy playingInputs(), change the fields under test and
 * stream the copy with the expected values. The matching test fetches that row, calls
 * presentationState() with an explicit pointer flag and the C locale, and compares the result
 * field by field. Because inputs, pointer and locale are all passed in, the tests need no window,
 * tray or player.
 */
#include "CorvanePanelUI/Lyrics/LyricsPresentationState.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LyricsPresentationStateTest {

namespace {

// The lyrics module on, the window on, a track playing with a line sung.
LyricsPresentationInputs playingInputs()
{
    // This is the baseline for the rows, so changing a value here shifts the expectations of many
    // of them. Both hide options are off and compositing is on, so that a row switches on just the
    // condition it is about. Designated initialisers must stay in the order in which the struct
    // declares its fields.
    return {.moduleVisible = true,
            .floatingEnabled = true,
            .menuBarEnabled = true,
            .locked = false,
            .hideWhenPaused = false,
            .hideUntilHover = false,
            .compositing = true,
            .offset = 0,
            .mediaAvailable = true,
            .isPlaying = true,
            .title = u"Blue Monday"_s,
            .artist = u"New Order"_s,
            .line = u"How does it feel"_s};
}

// The count is in user-perceived characters as long as the unit is one such character and does not
// join with its own repeat. A count of zero gives an empty string.
QString graphemes(QStringView unit, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += unit;
    return text;
}

} // namespace

/// What the floating window and the tray item show for the model's state and the pointer.
class tst_LyricsPresentationState : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls the slot with the same name plus _data
    // first to fill the table. Renaming one of a pair without the other leaves the test without
    // its rows.
    void windowAndTray_data();
    void windowAndTray();
    void linesAreCutByUserPerceivedCharacters_data();
    void linesAreCutByUserPerceivedCharacters();
    void menuRows_data();
    void menuRows();
    void offsetText_data();
    void offsetText();
};

void tst_LyricsPresentationState::windowAndTray_data()
{
    QTest::addColumn<LyricsPresentationInputs>("inputs");
    QTest::addColumn<bool>("pointerInside");
    QTest::addColumn<bool>("trayVisible");
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("clickThrough");

    const LyricsPresentationInputs playing = playingInputs();
    // Values are streamed in the order of the addColumn calls, and their types must match the
    // columns exactly, hence 1.0 rather than 1 for the opacity.
    QTest::newRow("playing, pointer away") << playing << false << true << true << 1.0 << false;

    // Opacity stays 1.0 although nothing is on screen: fading belongs to hover hiding, while the
    // module, window and pause switches act through windowShown.
    auto moduleOff = playing;
    moduleOff.moduleVisible = false;
    QTest::newRow("lyrics module off hides both") << moduleOff << false << false << false << 1.0 << false;

    auto windowOff = playing;
    windowOff.floatingEnabled = false;
    QTest::newRow("window switched off") << windowOff << false << true << false << 1.0 << false;

    auto paused = playing;
    paused.isPlaying = false;
    // One copy serves two rows. Streaming stores the value as it is at that moment, so flipping
    // hideWhenPaused afterwards does not alter the row already added.
    paused.hideWhenPaused = true;
    QTest::newRow("paused, hidden while paused") << paused << false << true << false << 1.0 << false;
    paused.hideWhenPaused = false;
    QTest::newRow("paused, shown while paused") << paused << false << true << true << 1.0 << false;

    auto nothing = playing;
    nothing.mediaAvailable = false;
    nothing.isPlaying = false;
    nothing.line.clear();
    QTest::newRow("nothing plays: the empty card shows") << nothing << false << true << true << 1.0 << false;

    auto hover = playing;
    // With a compositor the faded window stays mapped at opacity 0 and lets clicks through, so an
    // invisible card does not block what lies beneath it. The pointer inside brings back opacity 1
    // and clicks, unless the window is locked: then it shows but stays click-through.
    hover.hideUntilHover = true;
    QTest::newRow("hidden until hover, pointer away") << hover << false << true << true << 0.0 << true;
    QTest::newRow("hidden until hover, pointer inside") << hover << true << true << true << 1.0 << false;
    hover.locked = true;
    QTest::newRow("hidden until hover and locked, pointer inside") << hover << true << true << true << 1.0 << true;
    hover.locked = false;
    // Without compositing, opacity 0 cannot make the window vanish, so windowShown has to turn
    // false as well. The pointer flag must then come from the frame's area and not from the
    // window's own events, since an unmapped window receives none.
    hover.compositing = false;
    QTest::newRow("no compositor: faded means unmapped") << hover << false << true << false << 0.0 << true;
    QTest::newRow("no compositor: pointer over the frame maps it") << hover << true << true << true << 1.0 << false;

    auto locked = playing;
    locked.locked = true;
    QTest::newRow("locked is click-through") << locked << false << true << true << 1.0 << true;
}

void tst_LyricsPresentationState::windowAndTray()
{
    QFETCH(LyricsPresentationInputs, inputs);
    QFETCH(bool, pointerInside);
    const LyricsPresentation state = LyricsPresentationState::presentationState(inputs, pointerInside, QLocale::c());
    QTEST(state.trayVisible, "trayVisible");
    QTEST(state.windowShown, "windowShown");
    QTEST(state.windowOpacity, "opacity");
    QTEST(state.clickThrough, "clickThrough");
    // A second call with equal inputs must give an equal result, so the state may not depend on
    // earlier calls.
    QCOMPARE(state, LyricsPresentationState::presentationState(inputs, pointerInside, QLocale::c()));
}

void tst_LyricsPresentationState::linesAreCutByUserPerceivedCharacters_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("menuRow");

    const QString a38 = graphemes(u"a", 38);
    // The tooltip holds 38 characters and the menu row 72. Neither the leading note sign nor the
    // ellipsis counts towards the limit: a line of 39 becomes the note, 38 characters and the
    // ellipsis, while the menu row still shows all 39.
    QTest::newRow("38 characters: whole") << a38 << u"\u266B "_s + a38 << a38;
    QTest::newRow("39 characters: 38 and an ellipsis")
        << a38 + u"b"_s << u"\u266B "_s + a38 + u"\u2026"_s << a38 + u"b"_s;
    const QString a72 = graphemes(u"a", 72);
    QTest::newRow("72 characters: whole row") << a72 << u"\u266B "_s + graphemes(u"a", 38) + u"\u2026"_s << a72;
    QTest::newRow("73 characters: 72 and an ellipsis")
        << a72 + u"c"_s << u"\u266B "_s + graphemes(u"a", 38) + u"\u2026"_s << a72 + u"\u2026"_s;
    // A family emoji is one character of seven code points; a cut never splits it.
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
    QTest::newRow("39 emoji") << graphemes(family, 39) << u"\u266B "_s + graphemes(family, 38) + u"\u2026"_s
                              << graphemes(family, 39);
    const QString accented = u"e\u0301"_s;
    // Each accent here is two UTF-16 units, so 38 of them make 76 units, over both limits if units
    // were counted. Both texts must still come out whole.
    QTest::newRow("38 combined accents") << graphemes(accented, 38) << u"\u266B "_s + graphemes(accented, 38)
                                         << graphemes(accented, 38);
    // An empty line drops the note sign as well, and the menu row falls back to its waiting text.
    QTest::newRow("no line: the plain name") << QString() << u"Corvane Lyrics"_s << u"Waiting for synced lyrics"_s;
}

void tst_LyricsPresentationState::linesAreCutByUserPerceivedCharacters()
{
    QFETCH(QString, line);
    auto inputs = playingInputs();
    inputs.line = line;
    const LyricsPresentation state = LyricsPresentationState::presentationState(inputs, false, QLocale::c());
    QTEST(state.trayToolTip, "tooltip");
    QTEST(state.currentLyricTitle, "menuRow");
    QCOMPARE(state.trayShowsLyric, !line.isEmpty());

    // With the menu bar lyrics off, the tooltip is the plain name even though the line may hold
    // text.
    inputs.menuBarEnabled = false;
    QCOMPARE(LyricsPresentationState::presentationState(inputs, false, QLocale::c()).trayToolTip, u"Corvane Lyrics"_s);
}

void tst_LyricsPresentationState::menuRows_data()
{
    QTest::addColumn<LyricsPresentationInputs>("inputs");
    QTest::addColumn<QString>("nowPlaying");
    QTest::addColumn<QString>("currentLyric");
    QTest::addColumn<QString>("lockTitle");
    QTest::addColumn<bool>("floatingChecked");
    QTest::addColumn<bool>("menuBarChecked");

    const auto playing = playingInputs();
    QTest::newRow("a track") << playing << u"Blue Monday \u00B7 New Order"_s << u"How does it feel"_s
                             << u"Lock Floating Lyrics"_s << true << true;
    auto noArtist = playing;
    noArtist.artist.clear();
    QTest::newRow("empty artist keeps the separator") << noArtist << u"Blue Monday \u00B7 "_s << u"How does it feel"_s
                                                      << u"Lock Floating Lyrics"_s << true << true;
    // Title and artist remain set in this copy, so the row shows that mediaAvailable alone decides
    // between the track's name and the text for no track.
    auto none = playing;
    none.mediaAvailable = false;
    none.floatingEnabled = false;
    none.menuBarEnabled = false;
    none.line.clear();
    QTest::newRow("no active track") << none << u"No active track"_s << u"Waiting for synced lyrics"_s
                                     << u"Lock Floating Lyrics"_s << false << false;
    auto locked = playing;
    locked.locked = true;
    QTest::newRow("locked") << locked << u"Blue Monday \u00B7 New Order"_s << u"How does it feel"_s
                            << u"Unlock Floating Lyrics"_s << true << true;
    auto noLines = playing;
    noLines.line.clear();
    QTest::newRow("a track without lines") << noLines << u"Blue Monday \u00B7 New Order"_s
                                           << u"Waiting for synced lyrics"_s << u"Lock Floating Lyrics"_s << true
                                           << true;
    // Built on the copy whose line is already empty, so the two rows differ in one flag and the
    // reason for the missing line picks the text. playingInputs() does not name that flag, which
    // leaves it at its default in the other rows.
    auto offline = noLines;
    offline.lyricsUnreachable = true;
    QTest::newRow("a track whose lines could not be asked for")
        << offline << u"Blue Monday \u00B7 New Order"_s << u"LRCLIB could not be reached."_s
        << u"Lock Floating Lyrics"_s << true << true;
}

void tst_LyricsPresentationState::menuRows()
{
    QFETCH(LyricsPresentationInputs, inputs);
    const LyricsPresentation state = LyricsPresentationState::presentationState(inputs, false, QLocale::c());
    QTEST(state.nowPlayingTitle, "nowPlaying");
    QTEST(state.currentLyricTitle, "currentLyric");
    QTEST(state.lockTitle, "lockTitle");
    QTEST(state.floatingChecked, "floatingChecked");
    QTEST(state.menuBarChecked, "menuBarChecked");
}

void tst_LyricsPresentationState::offsetText_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << u"+0.0s"_s;
    QTest::newRow("negative zero") << -0.0 << u"+0.0s"_s;
    // The sign has to be chosen after rounding to one decimal: -0.04 rounds to zero and must read
    // +0.0s, not -0.0s.
    QTest::newRow("rounds to zero") << -0.04 << u"+0.0s"_s;
    QTest::newRow("one and a half") << 1.5 << u"+1.5s"_s;
    QTest::newRow("minus a half") << -0.5 << u"-0.5s"_s;
    QTest::newRow("the limit") << 10.0 << u"+10.0s"_s;
    // NaN compares false with everything, so it needs its own path to end up as zero.
    QTest::newRow("not a number") << qQNaN() << u"+0.0s"_s;
}

void tst_LyricsPresentationState::offsetText()
{
    QFETCH(double, offset);
    QTEST(LyricsPresentationState::signedOffsetText(offset, QLocale::c()), "text");
    auto inputs = playingInputs();
    inputs.offset = offset;
    QFETCH(QString, text);
    // The menu title must use the same formatting as the bare text, so one expected string checks
    // both.
    QCOMPARE(LyricsPresentationState::presentationState(inputs, false, QLocale::c()).offsetTitle,
             u"Timing Offset \u00B7 "_s + text);
    // The locale's own signs and separator.
    QCOMPARE(LyricsPresentationState::signedOffsetText(-1.5, QLocale(QLocale::German)), u"-1,5s"_s);
}

} // namespace LyricsPresentationStateTest

// The guiless main creates a QCoreApplication, enough for code that works on values and strings.
// The moc include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(LyricsPresentationStateTest::tst_LyricsPresentationState)
#include "tst_LyricsPresentationState.moc"
