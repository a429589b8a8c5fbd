#pragma once

/// The counts the to-do card and its summary show, each over one array of items.
struct TodoStats {
    int overdue = 0; ///< open items whose due time has passed
    int today = 0;   ///< open items due later today (or exactly now); never also overdue
    int done = 0;
    int total = 0;

    friend bool operator==(const TodoStats &, const TodoStats &) = default;
};
