#pragma once

#include <QtCore/QList>
#include <QtCore/QtGlobal>

#include <optional>

/// The platform's screens as the shell sees them: each screen's stable display identifier
/// (none when the screen reports nothing that tells it apart), in the platform's order.
class ScreenList
{
public:
    virtual ~ScreenList() = default;

    [[nodiscard]] virtual QList<std::optional<quint32>> displayIDs() const = 0;
};
