@doc The synced lyrics as the lyrics band and the floating lyrics card show them: the lines and
@doc their timing offset, the playing track, the band's focus, the floating card's switches and
@doc looks, and the timing and size commands.
@include CorvaneCore/State/LyricPair.h
@include CorvaneModels/Markets/LyricsTimeline.h

lyrics
lyricsOffset
media
showsLyricsFocus
floatingLyricsEnabled
floatingLyricsLocked
menuBarLyricsEnabled
hideFloatingLyricsWhenPaused
floatingLyricsOpacity
floatingLyricsFontSize
floatingLyricsShowsArtwork
floatingLyricsShowsTitle
floatingLyricsShowsArtist
floatingLyricsShowsOffset
floatingLyricsHighlightsCurrentLine
floatingLyricsShowsUpcomingLine
floatingLyricsKaraoke
floatingLyricsFontDesign
floatingLyricsColorChoice
floatingLyricsCustomColorHex

@action nudgeLyricsOffset(double delta)
@action updateLyricsOffset(double seconds)
@action updateFloatingLyricsFontSize(double size)
@action notifyLayoutChange()
# Bound to no model, the position is the snapshot's own, capped at the length as the model caps
# it: nothing moves it on.
@query double currentPosition(const QDateTime &date) = media().duration > 0 ? qMin(media().position, media().duration) : media().position
# The index of the line sung at the date; undefined without lines.
@query QVariant qmlLyricIndex(const QDateTime &date) = QmlValue::toQml(LyricsTimeline::activeIndex(lyrics(), currentPosition(date) + lyricsOffset()))
@query LyricPair lyric(const QDateTime &date) = AppModel::lyricOf(lyrics(), LyricsTimeline::activeIndex(lyrics(), currentPosition(date) + lyricsOffset()), media().isAvailable())
