#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QString>

/// The three stores whose operations the store cards run; raw values are stored as they stand.
enum class StoreKind {
    appStore,
    googlePlay,
    appGallery,
};

template <>
struct EnumTable<StoreKind> {
    struct Row {
        StoreKind value;
        const char *raw;
        const char *label;  ///< the store's own name, never translated
        const char *symbol; ///< the symbol name the cards ask for
        int replyLimit;     ///< the longest developer reply the store takes, in characters
    };
    static const Row entries[3];
};

[[nodiscard]] QString label(StoreKind store);
[[nodiscard]] QString symbol(StoreKind store);
[[nodiscard]] int replyLimit(StoreKind store);
