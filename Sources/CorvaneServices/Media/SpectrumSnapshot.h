#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaType>

/// What a wave reads from a spectrum on each of its frames.
struct SpectrumSnapshot {
    Q_GADGET
    Q_PROPERTY(QList<double> bands MEMBER bands CONSTANT FINAL)
    Q_PROPERTY(bool playing MEMBER playing CONSTANT FINAL)

public:
    /// The band levels last published, each in [0, 1]; empty while quiet.
    QList<double> bands;
    /// Whether music plays, as the spectrum was last told.
    bool playing = false;

    friend bool operator==(const SpectrumSnapshot &, const SpectrumSnapshot &) = default;
};
