#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QDateTime>

#include <optional>
#include <tuple>

/// The preview of one saved page, kept by page address under "linkPreviews".
struct LinkPreview {
    std::optional<QString> title; ///< trimmed, never empty
    std::optional<QString> imageFile; ///< file name of the stored picture in the preview cache folder
    QDateTime fetchedAt;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("title", &LinkPreview::title),
                          Json::field("imageFile", &LinkPreview::imageFile),
                          Json::field("fetchedAt", &LinkPreview::fetchedAt)};
    }

    friend bool operator==(const LinkPreview &, const LinkPreview &) = default;
};
