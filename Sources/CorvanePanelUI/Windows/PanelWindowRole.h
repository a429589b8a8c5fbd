#pragma once

/// What a window of the panel's stack is for.
enum class PanelWindowRole {
    panel,
    glow,
    menuBar,
    shoulder,
    beam,
};
