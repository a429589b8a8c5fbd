@doc What the lyrics settings controls show and change: whether the floating window and the
@doc top-bar lyric show, what the window holds, how it looks and the lyrics' timing offset.

floatingLyricsEnabled
menuBarLyricsEnabled
floatingLyricsLocked
hideFloatingLyricsWhenPaused
floatingLyricsHideUntilHover
floatingLyricsShowsArtwork
floatingLyricsShowsTitle
floatingLyricsShowsArtist
floatingLyricsShowsOffset
floatingLyricsHighlightsCurrentLine
floatingLyricsShowsUpcomingLine
lyricsOffset
floatingLyricsFontSize
floatingLyricsFontDesign
floatingLyricsColorChoice
floatingLyricsCustomColorHex
floatingLyricsKaraoke
floatingLyricsOpacity

@action nudgeLyricsOffset(double delta)
@action updateLyricsOffset(double seconds)
@action updateFloatingLyricsFontSize(double size)
@action updateFloatingLyricsOpacity(double opacity)
