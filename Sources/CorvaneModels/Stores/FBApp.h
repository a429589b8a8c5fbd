#pragma once

#include <QtCore/QString>

/// An app of the selected Firebase project, as the project lists it.
struct FBApp {
    QString id; ///< the Firebase app ID; its second ":" field is the project number
    QString name;
    QString platform; ///< "Android" or "iOS"

    friend bool operator==(const FBApp &, const FBApp &) = default;
};
