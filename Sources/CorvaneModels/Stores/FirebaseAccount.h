#pragma once

// Qt's headers ahead of Field.h's <concepts>, which moc cannot read first.
#include <QtCore/QString>

#include "CorvanePlatform/Json/Field.h"
#include <QtCore/QList>
#include <QtCore/QUuid>

#include <optional>
#include <tuple>

/// A Firebase App Distribution project; the list is stored under "fbAccounts".
struct FirebaseAccount {
    QUuid id;
    QString name;
    QString projectID;

    /// A new project entry: name and project ID without white space or line breaks at either end.
    [[nodiscard]] static FirebaseAccount make(const QString &name, const QString &projectID,
                                              QUuid id = QUuid::createUuid())
    {
        return {id, name.trimmed(), projectID.trimmed()};
    }

    [[nodiscard]] bool isValid() const { return !projectID.isEmpty(); }

    /// Whether the entry may join `listed`: it is valid and no other listed entry has its
    /// project ID (a second entry would only show the same project twice).
    [[nodiscard]] bool mayJoin(const QList<FirebaseAccount> &listed) const
    {
        if (!isValid())
            return false;
        for (const FirebaseAccount &other : listed) {
            if (other.id != id && other.projectID == projectID)
                return false;
        }
        return true;
    }

    static constexpr auto jsonFields()
    {
        return std::tuple{Json::field("id", &FirebaseAccount::id),
                          Json::field("name", &FirebaseAccount::name),
                          Json::field("projectID", &FirebaseAccount::projectID)};
    }

    friend bool operator==(const FirebaseAccount &, const FirebaseAccount &) = default;
};
