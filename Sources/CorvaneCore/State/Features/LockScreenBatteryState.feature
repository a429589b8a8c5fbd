@doc The lock-screen views' share of the model: the battery reading of the glance row (the
@doc choices, the wallpaper and the clock are the lock-screen feature's, the playing track the
@doc media feature's, the prayer and its adhan the prayer feature's, the sound outputs the sound
@doc outputs feature's).

battery
