// The widget snapshot file, which another program reads: any bytes decode to a whole
// snapshot or to nothing, and a decoded snapshot can be written and reads back the same.

#include "CorvaneModels/Widget/WidgetSnapshotStore.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<WidgetSnapshot> decoded = WidgetSnapshotStore::decode(FuzzTarget::bytes(data, size));
    if (!decoded)
        return 0;
    const std::optional<QByteArray> written = WidgetSnapshotStore::encode(*decoded);
    FuzzTarget::check(written.has_value(), "a widget snapshot that was read cannot be written");
    const std::optional<WidgetSnapshot> again = WidgetSnapshotStore::decode(*written);
    FuzzTarget::check(again && *again == *decoded, "widget snapshot does not read back as written");
    return 0;
}
