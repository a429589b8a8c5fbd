// A second launch hands the running instance a message over a local socket that any local
// program may write to: any bytes give at most the promised number of corvane: links and a
// startup id without control characters, or nothing.

#include "Corvane/App/ForwardedLaunch.h"
#include "FuzzTarget.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray message = FuzzTarget::bytes(data, size).toByteArray();
    const std::optional<ForwardedLaunch> launch = ForwardedLaunch::decode(message);
    if (!launch)
        return 0;
    FuzzTarget::check(message.size() <= ForwardedLaunch::maxBytes, "a message over the size limit was read");
    FuzzTarget::check(launch->urls.size() <= ForwardedLaunch::maxLinks, "more links than the limit");
    for (const QUrl &url : launch->urls)
        FuzzTarget::check(ForwardedLaunch::isCorvaneLink(url), "a link that is not a corvane: link");
    FuzzTarget::check(std::none_of(launch->startupId.begin(), launch->startupId.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }),
                      "a startup id with control characters");
    // What the running instance reads, encoded again, reads as the same launch.
    FuzzTarget::check(ForwardedLaunch::decode(launch->encode()) == launch, "a launch does not read back as itself");
    return 0;
}
