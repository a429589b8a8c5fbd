#pragma once

#include "CorvanePlatform/Json/RawEnum.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

/// The parts of the ClickUp band that the user can show or hide, in display order; the raw value is the case name. Every case is shown by default.
enum class ClickUpCardElement {
    overdueTile,
    dueTodayTile,
    openTile,
    nextUpTask,
    workspaceLabel,
};

template <>
struct EnumTable<ClickUpCardElement> {
    static constexpr EnumEntry<ClickUpCardElement> entries[] = {
        {ClickUpCardElement::overdueTile, "overdueTile"},
        {ClickUpCardElement::dueTodayTile, "dueTodayTile"},
        {ClickUpCardElement::openTile, "openTile"},
        {ClickUpCardElement::nextUpTask, "nextUpTask"},
        {ClickUpCardElement::workspaceLabel, "workspaceLabel"},
    };
};

[[nodiscard]] inline size_t qHash(ClickUpCardElement value, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(value), seed);
}
