@doc The Studio's layout sub-page: what the live preview draws of the open panel (the modules
@doc in use; the footprint, corners and shoulders are the notch appearance feature's, the deck's
@doc rows the deck layout feature's, the screen that shows the notch the panel behaviour
@doc feature's, the player the media feature's, the saved links it counts the link shortcuts'
@doc own). "Restore defaults" is the model's workspace reset.

moduleOrder
enabledModules

@action resetWorkspace()
