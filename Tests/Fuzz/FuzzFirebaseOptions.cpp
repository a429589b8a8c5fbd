// The deployment's service file is read at run time: any bytes give options whose endpoints
// may receive credentials, or no options at all.

#include "CorvaneServices/Identity/FirebaseOptions.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const FirebaseOptions options = FirebaseOptions::fromPropertyList(FuzzTarget::bytes(data, size));
    for (const std::optional<QUrl> &endpoint : {options.installationsEndpoint, options.remoteConfigEndpoint}) {
        if (endpoint)
            FuzzTarget::check(FirebaseOptions::isAcceptableEndpoint(*endpoint), "an endpoint that may not receive credentials");
    }
    return 0;
}
