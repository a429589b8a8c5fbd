#pragma once

/// One ClickUp workspace of the user.
/// Its members come with the feature that fills it; until then it carries none.
struct ClickUpWorkspace {
    friend bool operator==(const ClickUpWorkspace &, const ClickUpWorkspace &) = default;
};
