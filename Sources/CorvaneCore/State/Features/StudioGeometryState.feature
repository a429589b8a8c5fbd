@doc The Studio's layout sub-page: the screen that shows the notch, and what the live preview
@doc draws of the open panel (the modules in use, the deck's rows; the footprint, corners and
@doc shoulders are the notch appearance feature's, the player the media feature's, the saved
@doc links it counts the link shortcuts' own). The display choice writes through the model's
@doc setter; "Restore defaults" is the model's workspace reset.

selectedDisplay
connectedDisplays
moduleOrder
notchLayout
enabledModules

@action updateDisplay(qint64 index)
@action resetWorkspace()
