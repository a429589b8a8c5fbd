import QtQuick
import Corvane.PanelUI

// The generic card face's texts for one module: its header title and symbol, its one-line
// value and its one-line detail (empty for a face that shows its header alone). Reads the
// model afresh whenever a property it shows changes; starts no timer of its own.
QtObject {
    id: face

    /// The module's raw value.
    property string module
    property var model

    readonly property string title: CardFaceLogic.headerTitle(module)
    readonly property string symbol: CardFaceLogic.headerSymbol(module)
    readonly property string value: CardFaceLogic.value(module, inputs)
    readonly property string detail: CardFaceLogic.detail(module, inputs)

    // What the faces read of the model. The memory, storage and lyric texts are the model's
    // functions; the properties read beside them make the texts follow their changes.
    readonly property var inputs: {
        const m = face.model
        if (!m)
            return ({})
        switch (face.module) {
        case "battery":
            return { battery: m.battery }
        case "storage":
            return { storageText: (m.availableStorage, m.storageText()) }
        case "memory":
            return { memoryAsPercent: m.memoryAsPercent,
                     memoryText: (m.appMemory, m.memoryAsPercent, m.memoryText()) }
        case "keyboardLock":
            return { isKeyboardLocked: m.isKeyboardLocked, keyboardLockRemaining: m.keyboardLockRemaining,
                     keyboardLockDuration: m.keyboardLockDuration }
        case "lyrics": {
            const lines = m.lyrics
            const sung = (m.media, m.lyricsOffset, m.lyric(new Date()))
            return { currentLyric: sung ? sung.current : "", lyricCount: lines ? lines.length : 0 }
        }
        default:
            return ({})
        }
    }
}
