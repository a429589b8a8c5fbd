#pragma once

/// Starts the session's accessibility bus on a socket of this test's own display and its
/// registry, and waits until it is on the accessibility bus,
/// starting it again when a start does not answer. Call before the application object exists:
/// Qt registers a window's tree with the registry once, and under full load the registry's
/// start on demand can outlast that one call, after which the tree is never published. False
/// when the session has no accessibility bus or the registry never came up.
bool startAccessibilityRegistry();
