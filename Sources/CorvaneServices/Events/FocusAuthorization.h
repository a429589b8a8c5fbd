#pragma once

/// Whether the focus status may be read.
enum class FocusAuthorization {
    notDetermined,
    denied,
    authorized,
};
