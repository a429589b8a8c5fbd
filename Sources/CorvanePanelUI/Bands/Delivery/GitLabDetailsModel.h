#pragma once

#include "GitLabDetailsContent.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"
#include "CorvanePanelUI/CardKit/ViewModelInput.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

/// The GitLab details view's view model: its tabs and what the chosen tab's scroll area holds
/// for the delivery state.
class GitLabDetailsModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeliveryState *state READ state WRITE setState NOTIFY changed FINAL)
    /// One of `tabs`.
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY changed FINAL)
    /// "Pipelines", "Reviews", "Issues", "To-dos", in the picker's order.
    Q_PROPERTY(QStringList tabs READ tabs CONSTANT FINAL)
    /// Empty without a state.
    Q_PROPERTY(GitLabDetailsContent content READ content NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] DeliveryState *state() const { return m_state.get(); }
    void setState(DeliveryState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString tab() const { return m_tab; }
    void setTab(const QString &tab) { if (storeInput(m_tab, tab)) refresh(); }

    [[nodiscard]] static QStringList tabs();
    [[nodiscard]] GitLabDetailsContent content() const { return m_content; }

protected:
    void recompute() override;

private:
    FollowedInput<DeliveryState> m_state;
    QString m_tab;
    GitLabDetailsContent m_content;
};
