#pragma once

#include "CorvanePanelUI/Deck/DeckLayoutTarget.h"

class AbstractAppModel;

/// The central model as the deck's editor sees it: its layouts, its one layout write, the edit
/// flag and the haptic tick. Also teaches QML to pass a module's or a Dashboard page's raw
/// value where the model's methods take the enumeration.
class AppModelDeckTarget final : public DeckLayoutTarget
{
public:
    explicit AppModelDeckTarget(AbstractAppModel &model, QObject *parent = nullptr);

    [[nodiscard]] NotchLayout effectiveLayout() const override;
    [[nodiscard]] NotchLayout notchLayout() const override;
    void updateLayout(const Transform &transform) override;
    [[nodiscard]] bool layoutEditing() const override;
    void setLayoutEditing(bool editing) override;
    void hapticTick() override;
    [[nodiscard]] QString positionDescription(ModuleID module) const override;
    void removeModule(Module::ID module) override;

private:
    AbstractAppModel &m_model;
};
