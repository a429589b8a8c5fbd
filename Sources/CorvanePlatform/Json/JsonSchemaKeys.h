#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

namespace Json {

/// Whether the members of `object` fit the object schema `schema` by name: each member is
/// one of its "properties" and each text of its "required" list is a member. The members'
/// own values are not checked. A schema without an object "properties" admits no member;
/// entries of "required" that are not text are passed over.
[[nodiscard]] bool fitsSchemaKeys(const QJsonObject &object, const QJsonValue &schema);

} // namespace Json
