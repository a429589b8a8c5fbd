import QtQuick
import Corvane.PanelUI
import Corvane.Features
import Corvane.Models

// The generic card face's texts for one module: its header title and symbol, its one-line
// value and its one-line detail (empty for a face that shows its header alone). Its view model
// reads the features afresh whenever their states change; it starts no timer of its own.
QtObject {
    id: face

    /// A Module.ID.
    property int module: Module.None
    required property FeatureRegistry features
    /// The lyrics feature the lyrics face reads.
    property LyricsFeature lyrics: features.lyrics
    /// The media feature whose track change moves the lyrics face on.
    property MediaFeature media: features.media
    /// The keyboard lock feature the keyboard lock face reads.
    property KeyboardLockFeature keyboardLock: features.keyboardLock
    /// The system status feature the battery, storage and memory faces read.
    property SystemStatusFeature systemStatus: features.systemStatus

    readonly property CardFaceModel texts: CardFaceModel {
        module: face.module
        lyrics: face.lyrics
        media: face.media
        keyboardLock: face.keyboardLock
        systemStatus: face.systemStatus
    }
    readonly property string title: texts.title
    readonly property string symbol: texts.symbol
    readonly property string value: texts.value
    readonly property string detail: texts.detail
}
