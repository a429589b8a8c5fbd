#pragma once

#include "ScreenList.h"

/// The screens of the running QGuiApplication.
class QtScreenList final : public ScreenList
{
public:
    [[nodiscard]] QList<std::optional<quint32>> displayIDs() const override;
};
