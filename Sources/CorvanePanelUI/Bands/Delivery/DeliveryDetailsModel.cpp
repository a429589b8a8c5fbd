/*
 * Derives the displayed values from the inputs; m_category stays as asked for, so an unsuitable
 * category takes effect again once the provider has it.
 */
#include "DeliveryDetailsModel.h"

#include "DeliveryDetailsLogic.h"

void DeliveryDetailsModel::recompute()
{
    m_title = DeliveryDetailsLogic::title(m_provider);
    m_categories = DeliveryDetailsLogic::categories(m_provider);
    m_effectiveCategory = DeliveryDetailsLogic::effectiveCategory(m_provider, m_category);
    m_content = DeliveryDetailsLogic::content(m_state.get(), m_provider, m_effectiveCategory);
}

#include "moc_DeliveryDetailsModel.cpp"
