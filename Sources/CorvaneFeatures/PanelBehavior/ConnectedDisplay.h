#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// One connected screen, as the display refresh finds it.
struct ConnectedDisplay {
    quint32 id = 0;  ///< the screen's stable display number; also its identity
    qint64 index = 0; ///< its position in the system's list of screens
    QString name;

    friend bool operator==(const ConnectedDisplay &, const ConnectedDisplay &) = default;
};

[[nodiscard]] inline size_t qHash(const ConnectedDisplay &display, size_t seed = 0) noexcept
{
    return qHashMulti(seed, display.id, display.index, display.name);
}
