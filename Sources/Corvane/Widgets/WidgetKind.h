#pragma once

#include "DesktopWidgetState.h"

#include <QtCore/QLatin1StringView>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// The six widgets, in the order the program offers them.
enum class WidgetKind { NowPlaying, UpNext, Prayer, Bismillah, Salam, Zikr };

/// One widget as the program offers it: its kind's name, what it is called and which sizes it
/// comes in (smallest first; the first is the one it is shown at unless asked otherwise).
struct WidgetDescription {
    WidgetKind kind;
    QLatin1StringView name;
    QString displayName;
    QString description;
    QList<DesktopWidgetState::Family> families;
    DesktopWidgetState::Family defaultFamily;

    /// All six, in order.
    [[nodiscard]] static const QList<WidgetDescription> &all();
    [[nodiscard]] static const WidgetDescription &of(WidgetKind kind);
    /// The widget whose kind is named `name` ("NotchPrayer"), compared exactly.
    [[nodiscard]] static std::optional<WidgetKind> kindNamed(QStringView name);
    /// Whether the widget comes in `family`.
    [[nodiscard]] bool offers(DesktopWidgetState::Family family) const { return families.contains(family); }
    /// True for the three widgets that show the snapshot.
    [[nodiscard]] bool readsSnapshot() const;
};
