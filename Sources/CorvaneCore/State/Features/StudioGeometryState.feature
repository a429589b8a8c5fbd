@doc The Studio's layout sub-page: what the live preview draws of the open panel (the modules
@doc in use are the module catalogue's; the footprint, corners and shoulders are the notch
@doc appearance feature's, the deck's rows the deck layout feature's, the screen that shows the
@doc notch the panel behaviour feature's, the player the media feature's, the saved links it counts
@doc the link shortcuts' own). "Restore defaults" is the model's workspace reset.

@action resetWorkspace()
