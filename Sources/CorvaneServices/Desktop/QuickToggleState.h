#pragma once

/// The four switches of the quick-toggles card, as last read.
struct QuickToggleState {
    bool darkMode = false;           ///< the desktop prefers a dark colour scheme
    bool desktopIconsHidden = false; ///< always false here: no desktop-icons switch exists
    bool microphoneMuted = false;    ///< the default input is muted
    bool lowPower = false;           ///< the power-saver profile is active

    friend bool operator==(const QuickToggleState &, const QuickToggleState &) = default;
};
