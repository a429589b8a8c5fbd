#pragma once

/// One ClickUp task the ClickUp band shows.
/// Its members come with the feature that fills it; until then it carries none.
struct ClickUpTask {
    friend bool operator==(const ClickUpTask &, const ClickUpTask &) = default;
};
