#pragma once

#include "AgentTool.h"

#include "CorvanePlatform/Json/JsonValueCodec.h"
#include "CorvanePlatform/Json/Lenient.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <tuple>

/// One page of a desktop driver's tool listing, {"tools": [...], "nextCursor": …}. A member of
/// another type than expected counts as absent.
struct CuaToolsPage {
    /// One listed tool, {"name": …, "description": …, "inputSchema": {…}}.
    struct Entry {
        Json::Lenient<QString> name;
        Json::Lenient<QString> description;
        Json::Lenient<QJsonObject> inputSchema;

        static constexpr auto jsonFields()
        {
            return std::tuple{Json::fieldOr("name", &Entry::name), Json::fieldOr("description", &Entry::description),
                              Json::fieldOr("inputSchema", &Entry::inputSchema)};
        }
    };

    /// The listed tools as received, each read as an Entry.
    Json::Lenient<QList<QJsonValue>> tools;
    /// Where the next page starts; none on the last page.
    Json::Lenient<QString> nextCursor;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::fieldOr("tools", &CuaToolsPage::tools),
                          Json::fieldOr("nextCursor", &CuaToolsPage::nextCursor)};
    }

    /// The readable members of `page`; none for a page that is no object.
    [[nodiscard]] static CuaToolsPage read(const QJsonValue &page);

    /// The tools of the page that have a text name and an object input schema, in order; a
    /// tool without a text description is described by its name.
    [[nodiscard]] QList<AgentTool> usableTools() const;
};
