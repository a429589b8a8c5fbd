#pragma once

#include "DBusValue.h"

#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <optional>

/// A remote property, named once with its type, e.g.
///     inline const DBusProperty<double> percentage{u"Percentage"_s};
///     inline const DBusProperty<bool> isPresent{u"IsPresent"_s, true};
/// Read one with DBusCall::get(), or pick it from a DBusCall::getAll() answer with from().
template<typename T>
struct DBusProperty {
    QString name;
    /// What an answer without the property gives; without a fallback the property is required.
    std::optional<T> fallback = std::nullopt;

    /// The property from a GetAll answer. Absent: the fallback, else a NoSuchMember error; of
    /// another D-Bus type: a BadReply error.
    [[nodiscard]] DBusResult<T> from(const QVariantMap &properties) const
    {
        const auto found = properties.constFind(name);
        if (found == properties.cend()) {
            if (fallback)
                return *fallback;
            return DBusError{DBusError::Kind::NoSuchMember, {}, QStringLiteral("no property %1").arg(name)};
        }
        return DBusValue::to<T>(*found);
    }
};
