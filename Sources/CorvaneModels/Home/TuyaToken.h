#pragma once

/// The cached access token of the smart-home cloud.
/// Its members come with the feature that fills it; until then it carries none.
struct TuyaToken {
    friend bool operator==(const TuyaToken &, const TuyaToken &) = default;
};
