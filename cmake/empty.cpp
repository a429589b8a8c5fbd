// Source of the shared precompiled-header target; intentionally empty.
