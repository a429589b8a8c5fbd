#pragma once

#include <QtCore/QList>

/// Everything the procedural spectrum steps from, as a plain value.
struct SpectrumState {
    static constexpr qsizetype bandCount = 7;

    /// Set by start(), cleared by stop(); a disabled spectrum is always quiet.
    bool enabled = false;
    /// Whether music plays, as last told.
    bool playing = false;
    /// The eased band levels. Band 0 is the kick, band 1 the second beat band, 2 to 6 oscillate.
    QList<double> levels = QList<double>(bandCount, 0.0);
    /// Oscillator phase of each band in radians; only bands 2 to 6 use theirs.
    QList<double> phases = QList<double>(bandCount, 0.0);
    /// Position inside the current beat, in [0, 1).
    double beatPhase = 0;

    friend bool operator==(const SpectrumState &, const SpectrumState &) = default;
};
