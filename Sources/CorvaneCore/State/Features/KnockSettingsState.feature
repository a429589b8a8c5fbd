@doc What the knock section of the Settings page shows and changes: the knock configuration,
@doc whether the motion sensor exists, the knock test's mode and last gesture, and the setters
@doc and test steps the section calls.
@include CorvaneModels/Knock/KnockConfiguration.h

knockConfiguration
knockHardwareAvailable
knockTestModeActive
knockTestLastGesture

@action setKnockEnabled(bool on)
@action setKnockAction(const KnockAction &action, KnockGesture gesture)
@action setKnockSensitivity(KnockSensitivity sensitivity)
@action refreshKnockHardwareAvailability()
@action startKnockTest()
@action stopKnockTest()
