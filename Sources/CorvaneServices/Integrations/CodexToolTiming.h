#pragma once

/// How long a run of Codex's tool may take.
struct CodexToolTiming {
    /// The tool is told to end when it has not answered by then.
    double watchdogSeconds = 8;
    /// A tool told to end that is still running after this long is killed.
    double terminateGraceSeconds = 2;
};
