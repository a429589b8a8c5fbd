#pragma once

/// The calendar reader's answer to "may events be read now?".
enum class CalendarAccess {
    granted,
    refused,
    undetermined, ///< not decided, and nobody was asked
};
