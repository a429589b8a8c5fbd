#pragma once

/// What one account's page of a store summary card shows.
enum class StoreSummaryPageKind {
    none, ///< no account: nothing
    live, ///< the tracked app of the selected account: title, icon, lines and rating
    cached, ///< another account's last summary: app name, two lines and rating
    status, ///< the selected account without a tracked app: the card's status
    placeholder, ///< an account never summarised: its name
};
