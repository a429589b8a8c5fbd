#pragma once

#include <QtCore/QString>

/// An app of the selected Google Play account.
struct GPApp {
    QString packageName; ///< also the app's identity
    QString title;       ///< the package name until the store listing's title is read

    [[nodiscard]] const QString &id() const { return packageName; }

    friend bool operator==(const GPApp &, const GPApp &) = default;
};
