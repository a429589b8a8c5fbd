#pragma once

#include <QtCore/QString>

/// An app of an App Store Connect account.
struct ASCApp {
    QString id; ///< the app's App Store Connect resource identifier
    QString name;
    QString bundleID;

    friend bool operator==(const ASCApp &, const ASCApp &) = default;
};
