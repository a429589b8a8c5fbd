// Link shortcuts: typed or pasted text read as a link, and the stored groups of links.

#include "CorvaneModels/Links/LinkShortcut.h"
#include "CorvaneModels/Links/ShortcutGroup.h"
#include "CorvanePlatform/Json/Json.h"
#include "FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = FuzzTarget::bytes(data, size);
    const std::optional<QUrl> link = LinkShortcut::parse(QString::fromUtf8(bytes));
    if (link)
        FuzzTarget::check(link->isValid(), "a link read from text is not valid");

    const Json::Result<QList<ShortcutGroup>> groups = Json::decodeBytes<QList<ShortcutGroup>>(bytes);
    if (groups && !groups->isEmpty() && !groups->constFirst().urls.isEmpty()) {
        const QString url = groups->constFirst().urls.constFirst();
        const QList<ShortcutGroup> moved = ShortcutGroup::moving(url, groups->constLast().id, *groups);
        FuzzTarget::check(moved.size() == groups->size(), "moving a link changed the number of groups");
    }
    return 0;
}
