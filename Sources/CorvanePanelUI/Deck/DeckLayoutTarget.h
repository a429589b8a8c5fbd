#pragma once

#include "CorvaneModels/Layout/NotchLayout.h"
#include "CorvaneModels/Modules/Module.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

/// What the deck's editor needs of the model: the layouts, the one write funnel, edit mode
/// and the haptic tick. The application adapts its central model; tests give a fake.
class DeckLayoutTarget : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An interface: the application adapts its model to it.")

public:
    using Transform = std::function<NotchLayout(const NotchLayout &)>;

    using QObject::QObject;

    /// The stored layout restricted to the visible modules: what the deck shows.
    [[nodiscard]] virtual NotchLayout effectiveLayout() const = 0;
    /// The stored layout.
    [[nodiscard]] virtual NotchLayout notchLayout() const = 0;
    /// Applies the transform to the stored layout, normalises, and stores when it differs.
    virtual void updateLayout(const Transform &transform) = 0;
    [[nodiscard]] virtual bool layoutEditing() const = 0;
    virtual void setLayoutEditing(bool editing) = 0;
    /// The haptic confirmation, played when the user's setting allows.
    virtual void hapticTick() = 0;
    /// The spoken position of a module ("Row 1, position 2, 1 by 1"); empty when not shown.
    [[nodiscard]] virtual QString positionDescription(ModuleID module) const = 0;
    /// Switches `module` off, as the user takes its card or band out of the deck; None or a
    /// number that is no module changes nothing.
    Q_INVOKABLE virtual void removeModule(Module::ID module) = 0;

signals:
    /// The stored (and so the effective) layout changed.
    void layoutChanged();
    void layoutEditingChanged();
};
