// The stored knock configuration: any bytes decode to a whole configuration or to nothing,
// and a decoded one reads back the same after writing.

#include "CorvaneModels/Knock/KnockConfiguration.h"
#include "CorvanePlatform/Json/Json.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Json::Result<KnockConfiguration> decoded = Json::decodeBytes<KnockConfiguration>(FuzzTarget::bytes(data, size));
    if (!decoded)
        return 0;
    const Json::Result<KnockConfiguration> again = Json::decodeBytes<KnockConfiguration>(Json::encodeBytes(*decoded));
    FuzzTarget::check(again && *again == *decoded, "knock configuration does not read back as written");
    return 0;
}
