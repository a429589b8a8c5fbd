// Recorded motion for the knock replay: any text gives samples or nothing.

#include "CorvaneServices/Knock/KnockReplayProvider.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<QList<MotionSample>> samples = KnockReplayProvider::parse(FuzzTarget::bytes(data, size));
    Q_UNUSED(samples);
    return 0;
}
