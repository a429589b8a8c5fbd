#pragma once

#include "SystemEventAction.h"
#include "SystemLevelKind.h"

#include <QtCore/QString>
#include <QtCore/QUuid>

#include <optional>

/// A short-lived banner of the notch.
struct SystemEvent {
    /// A new random identifier unless one is given.
    QUuid id = QUuid::createUuid();
    /// The small label above the title.
    std::optional<QString> eyebrow;
    QString title;
    QString detail;
    QString symbol;
    /// A fraction from 0 to 1 drawn as a bar; level banners carry their level here.
    std::optional<double> progress;
    std::optional<SystemEventAction> action;
    /// Set on level banners only.
    std::optional<SystemLevelKind> levelKind;

    /// The same banner under `newID`, so a shown banner is updated in place.
    [[nodiscard]] SystemEvent replacingID(const QUuid &newID) const;
    /// The banner's height in points.
    [[nodiscard]] double preferredHeight() const;

    /// The speaker symbol for a volume level from 0 to 1.
    [[nodiscard]] static QString volumeSymbol(double level, bool muted);

    /// All fields, the id included.
    friend bool operator==(const SystemEvent &, const SystemEvent &) = default;
};
