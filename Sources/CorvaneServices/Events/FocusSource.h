#pragma once

#include "FocusAuthorization.h"

#include <QtCore/QObject>

#include <functional>
#include <optional>

/// The desktop's do-not-disturb state.
class FocusSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] virtual FocusAuthorization authorization() const = 0;
    /// Asks once; `done` runs when the answer is in, whatever it is.
    virtual void requestAuthorization(std::function<void()> done) = 0;
    /// None when the state cannot be read.
    [[nodiscard]] virtual std::optional<bool> isFocused() const = 0;
};
