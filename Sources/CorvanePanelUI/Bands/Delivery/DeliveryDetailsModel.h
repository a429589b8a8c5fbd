#pragma once

#include "DeliveryDetailsContent.h"

#include "CorvaneFeatures/Delivery/DeliveryState.h"
#include "CorvanePanelUI/CardKit/ViewModelInput.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

/// The GitHub or Jira activity details' view model: the provider's title and categories, the
/// category shown, and what the scroll area holds for the delivery state.
class DeliveryDetailsModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeliveryState *state READ state WRITE setState NOTIFY changed FINAL)
    /// "github", or any other text as Jira.
    Q_PROPERTY(QString provider READ provider WRITE setProvider NOTIFY changed FINAL)
    /// The category asked for; one the provider lacks shows its first.
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QStringList categories READ categories NOTIFY changed FINAL)
    Q_PROPERTY(QString effectiveCategory READ effectiveCategory NOTIFY changed FINAL)
    /// Empty without a state.
    Q_PROPERTY(DeliveryDetailsContent content READ content NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] DeliveryState *state() const { return m_state.get(); }
    void setState(DeliveryState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] QString provider() const { return m_provider; }
    void setProvider(const QString &provider) { if (storeInput(m_provider, provider)) refresh(); }
    [[nodiscard]] QString category() const { return m_category; }
    void setCategory(const QString &category) { if (storeInput(m_category, category)) refresh(); }

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QStringList categories() const { return m_categories; }
    [[nodiscard]] QString effectiveCategory() const { return m_effectiveCategory; }
    [[nodiscard]] DeliveryDetailsContent content() const { return m_content; }

protected:
    void recompute() override;

private:
    FollowedInput<DeliveryState> m_state;
    QString m_provider;
    QString m_category;
    QString m_title;
    QStringList m_categories;
    QString m_effectiveCategory;
    DeliveryDetailsContent m_content;
};
