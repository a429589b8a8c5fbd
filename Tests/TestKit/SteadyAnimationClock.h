// Motion in tests advances at most one short step per frame, however late the frame. A test
// that checks a motion runs part way samples a frame during it; on a loaded machine or under
// the sanitizers a frame can come later than the whole motion lasts, and the motion would end
// between two frames. Frames that come in time advance by the wall clock, as in the
// application.
#pragma once

namespace TestKit {

/// The most a single frame advances every animation, in milliseconds.
inline constexpr int steadyClockLongestStep = 40;

/// Installs the steady clock for the test program's application as it starts; returns true so
/// it can initialise a variable in every test source.
bool installSteadyAnimationClockAtStart();

} // namespace TestKit
