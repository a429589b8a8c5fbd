// The stored deck layout: any bytes decode to a layout or to nothing, and normalising a
// decoded layout (which need not hold the invariants) ends and is stable.

#include "CorvaneModels/Layout/NotchLayout.h"
#include "CorvanePlatform/Json/Json.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Json::Result<NotchLayout> decoded = Json::decodeBytes<NotchLayout>(FuzzTarget::bytes(data, size));
    if (!decoded)
        return 0;
    const NotchLayout normalized = decoded->normalized();
    FuzzTarget::check(normalized.normalized() == normalized, "normalising a normalised layout changes it");
    const Json::Result<NotchLayout> again = Json::decodeBytes<NotchLayout>(Json::encodeBytes(normalized));
    FuzzTarget::check(again && *again == normalized, "normalised layout does not read back as written");
    return 0;
}
