#pragma once

#include "SmartHomeBandContent.h"

#include "CorvaneFeatures/SmartHome/SmartHomeState.h"
#include "CorvanePanelUI/CardKit/ViewModelInput.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQml/qqmlregistration.h>

/// The smart-home band's view model: its devices, scenes and what shows below the strip for
/// the selected device, following the smart home's state.
class SmartHomeBandModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SmartHomeState *state READ state WRITE setState NOTIFY changed FINAL)
    /// The device whose controls are open; empty for none.
    Q_PROPERTY(QString selectedID READ selectedID WRITE setSelectedID NOTIFY changed FINAL)
    /// Empty without a state.
    Q_PROPERTY(SmartHomeBandContent content READ content NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] SmartHomeState *state() const { return m_state.get(); }
    void setState(SmartHomeState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString selectedID() const { return m_selectedID; }
    void setSelectedID(const QString &id) { if (storeInput(m_selectedID, id)) refresh(); }
    [[nodiscard]] SmartHomeBandContent content() const { return m_content; }

protected:
    void recompute() override;

private:
    FollowedInput<SmartHomeState> m_state;
    QString m_selectedID;
    SmartHomeBandContent m_content;
};
