#pragma once

#include <QtCore/QString>

#include <optional>

/// The state of the live transcript card.
struct TranscriptState {
    QString localeID; ///< recognition language; a new state takes the user's locale
    bool onDeviceOnly = true;

    friend bool operator==(const TranscriptState &, const TranscriptState &) = default;
};
