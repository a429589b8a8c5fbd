@doc What the keyboard shortcuts section of the Settings page shows and changes: the two global
@doc hot keys, the settings sentence that reports a refused one, the setters that store a
@doc recorded combination or put the default back, and the short sound of a refused key press.
@include CorvaneModels/Input/KeyCombo.h

notchToggleShortcut
searchShortcut
settingsMessage

@action recordNotchToggleShortcut(const KeyCombo &combo)
@action recordSearchShortcut(const KeyCombo &combo)
@action resetNotchToggleShortcut()
@action resetSearchShortcut()
@action playRefusalSound()
