@doc The Studio's layout sub-page: the screen that shows the notch, and what the live preview
@doc draws of the open panel (the modules in use; the footprint, corners and shoulders are the
@doc notch appearance feature's, the deck's rows the deck layout feature's, the player the media
@doc feature's, the saved links it counts the link shortcuts' own). The display choice writes
@doc through the model's setter; "Restore defaults" is the model's workspace reset.

selectedDisplay
connectedDisplays
moduleOrder
enabledModules

@action updateDisplay(qint64 index)
@action resetWorkspace()
