#pragma once

#include "CorvanePlatform/Json/Field.h"

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>
#include <tuple>

/// One entry of an M3U playlist.
struct M3UChannel {
    Q_GADGET
    QML_VALUE_TYPE(m3uChannel)
    Q_PROPERTY(QString id READ id CONSTANT FINAL)
    Q_PROPERTY(QString name MEMBER name CONSTANT FINAL)
    Q_PROPERTY(QUrl url MEMBER url CONSTANT FINAL)
    Q_PROPERTY(bool isPlayable READ isPlayable CONSTANT FINAL)
    Q_PROPERTY(bool hasLogo READ hasLogo CONSTANT FINAL)
    /// The logo's address; empty without a logo.
    Q_PROPERTY(QUrl logoUrl READ logoUrl CONSTANT FINAL)
    Q_PROPERTY(bool hasGroup READ hasGroup CONSTANT FINAL)
    /// The group's title; empty without a group (an empty title is a group too: see `hasGroup`).
    Q_PROPERTY(QString groupTitle READ groupTitle CONSTANT FINAL)

    [[nodiscard]] bool hasLogo() const { return logo.has_value(); }
    [[nodiscard]] QUrl logoUrl() const { return logo.value_or(QUrl()); }
    [[nodiscard]] bool hasGroup() const { return group.has_value(); }
    [[nodiscard]] QString groupTitle() const { return group.value_or(QString()); }

public:
    /// Display name, never absent.
    QString name;
    /// Absolute address of the stream or file.
    QUrl url;
    /// Absolute address of the channel's logo.
    std::optional<QUrl> logo;
    /// Group (category) title.
    std::optional<QString> group;

    /// The absolute text of `url`: entries with one address share one identity.
    [[nodiscard]] QString id() const;
    /// True for https (any letter case) and for files; plain http and every other scheme
    /// is listed but never played.
    [[nodiscard]] bool isPlayable() const;

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("name", &M3UChannel::name), Json::field("url", &M3UChannel::url),
                          Json::field("logo", &M3UChannel::logo), Json::field("group", &M3UChannel::group)};
    }

    friend bool operator==(const M3UChannel &, const M3UChannel &) = default;
};

// Every member is a pointer-sized handle, so a list of channels grows by moving bytes: a
// playlist of a hundred thousand entries never holds two copies of its list.
Q_DECLARE_TYPEINFO(M3UChannel, Q_RELOCATABLE_TYPE);
