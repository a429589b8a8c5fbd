#pragma once

/// The open-work counts the delivery cards show.
/// Its members come with the feature that fills it; until then it carries none.
struct DeliveryCounts {
    friend bool operator==(const DeliveryCounts &, const DeliveryCounts &) = default;
};
