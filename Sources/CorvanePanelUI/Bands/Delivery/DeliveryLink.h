#pragma once

#include <QtCore/QString>

#include <optional>

/// One shortcut of a delivery provider: a count of open work and the web page behind it.
/// The label is also its identity; the labels of one provider differ.
struct DeliveryLink {
    QString label;
    /// Symbol drawn beside the count.
    QString symbol;
    /// The page the shortcut opens.
    QString address;
    /// None while no counts are loaded or when the request behind this count failed.
    std::optional<qint64> count;
    /// The provider's credential is stored; the same for every link of a provider.
    bool configured = false;
};
