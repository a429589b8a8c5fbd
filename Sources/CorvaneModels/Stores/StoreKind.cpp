#include "StoreKind.h"

const EnumTable<StoreKind>::Row EnumTable<StoreKind>::entries[3] = {
    {StoreKind::appStore, "appStore", "App Store", "apple.logo", 5970},
    {StoreKind::googlePlay, "googlePlay", "Google Play", "play.rectangle.fill", 350},
    {StoreKind::appGallery, "appGallery", "AppGallery", "square.grid.3x1.folder.badge.plus", 350},
};

QString label(StoreKind store)
{
    return QString::fromUtf8(enumRow(store).label);
}

QString symbol(StoreKind store)
{
    return QString::fromUtf8(enumRow(store).symbol);
}

int replyLimit(StoreKind store)
{
    return enumRow(store).replyLimit;
}
