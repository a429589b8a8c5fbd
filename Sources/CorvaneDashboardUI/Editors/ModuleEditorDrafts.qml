import QtQml

// The texts typed into one module editor sheet: they live as long as the sheet and start empty
// each time it opens; nothing here is stored.
QtObject {
    property string noteDraft
    property string dictionaryDraft
    property string shortcutDraft
    property string groupDraft
    property string stockDraft
    property string cryptoDraft
    property string currencyDraft
}
