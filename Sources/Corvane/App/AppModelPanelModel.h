#pragma once

#include "CorvanePanelUI/Controller/NotchPanelModel.h"

class AppModel;

/// The central model as the notch panels read it: one settings snapshot per layout pass.
class AppModelPanelModel final : public NotchPanelModel
{
public:
    explicit AppModelPanelModel(AppModel &model) : m_model(model) { }

    [[nodiscard]] NotchPanelSettings settings() const override;
    [[nodiscard]] bool isExpanded() const override;
    void layoutDidChange() override;

private:
    AppModel &m_model;
};
