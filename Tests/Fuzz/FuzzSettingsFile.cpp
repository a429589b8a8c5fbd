// The settings file: any bytes give values or a reason, and whatever was read can be written
// and read again with the same keys.

#include "CorvanePlatform/Settings/SettingsCodec.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString error;
    QStringList dropped;
    const std::optional<QVariantMap> values = SettingsCodec::decode(FuzzTarget::bytes(data, size), &error, &dropped);
    if (!values) {
        FuzzTarget::check(!error.isEmpty(), "settings refused without a reason");
        return 0;
    }
    const std::optional<QVariantMap> again = SettingsCodec::decode(SettingsCodec::encode(*values));
    FuzzTarget::check(again && again->keys() == values->keys(), "settings do not read back with the same keys");
    return 0;
}
