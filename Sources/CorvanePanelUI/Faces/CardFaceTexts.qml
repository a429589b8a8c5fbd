import QtQuick
import Corvane.PanelUI
import Corvane.Core
import Corvane.Features

// The generic card face's texts for one module: its header title and symbol, its one-line
// value and its one-line detail (empty for a face that shows its header alone). Reads the
// feature states afresh whenever a property it shows changes; starts no timer of its own.
QtObject {
    id: face

    /// The module's raw value.
    property string module
    required property FeatureStates features
    /// The lyrics feature the lyrics face reads.
    property LyricsFeature lyrics: features.lyrics
    /// The media feature whose track change moves the lyrics face on.
    property MediaFeature media: features.media
    /// The keyboard lock feature the keyboard lock face reads.
    property KeyboardLockFeature keyboardLock: features.keyboardLock
    /// The system status feature the battery, storage and memory faces read.
    property SystemStatusFeature systemStatus: features.systemStatus

    readonly property string title: CardFaceLogic.headerTitle(module)
    readonly property string symbol: CardFaceLogic.headerSymbol(module)
    readonly property string value: CardFaceLogic.value(module, inputs)
    readonly property string detail: CardFaceLogic.detail(module, inputs)

    // What the faces read. The memory, storage and lyric texts are the features' answers; the
    // properties read beside them make the texts follow their changes.
    readonly property var inputs: { // a script object, which QML has no type for
        const status = face.systemStatus
        switch (face.module) {
        case "battery":
            return status ? { battery: status.state.battery } : ({})
        case "storage":
            return status ? { storageText: (status.state.availableStorage, status.storageText()) } : ({})
        case "memory":
            return status ? { memoryAsPercent: status.state.memoryAsPercent,
                              memoryText: (status.state.appMemory, status.state.memoryAsPercent, status.memoryText()) }
                          : ({})
        case "keyboardLock": {
            const lock = face.keyboardLock
            if (!lock)
                return ({})
            return { isKeyboardLocked: lock.state.isKeyboardLocked, keyboardLockRemaining: lock.state.keyboardLockRemaining,
                     keyboardLockDuration: lock.state.keyboardLockDuration }
        }
        case "lyrics": {
            const lyrics = face.lyrics
            if (!lyrics)
                return ({})
            const lines = lyrics.state.lyrics
            const sung = (face.media ? face.media.state.media : null, lyrics.state.lyricsOffset, lyrics.state.lyricsUnreachable,
                          lyrics.lyric(new Date()))
            return { currentLyric: sung.current, lyricCount: lines.length }
        }
        default:
            return ({})
        }
    }
}
