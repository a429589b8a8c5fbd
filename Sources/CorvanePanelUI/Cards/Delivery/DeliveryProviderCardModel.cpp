/*
 * Gathers the inputs of one provider's card and turns them into its content. A setter stores a
 * changed value before it calls refresh(), and recompute() builds the whole content from all the
 * inputs together. The enumeration getters keep no state of their own: they translate the texts
 * held in that content on each read.
 */
#include "DeliveryProviderCardModel.h"

#include "CorvanePanelUI/Bands/Delivery/DeliveryCardLogic.h"

using namespace Qt::StringLiterals;

void DeliveryProviderCardModel::setProvider(const QString &provider)
{
    if (provider == m_provider)
        return;
    m_provider = provider;
    refresh();
}

void DeliveryProviderCardModel::setWidth(double width)
{
    // An exact comparison: an equal size causes no refresh, while any difference, however small,
    // does.
    if (width == m_width)
        return;
    m_width = width;
    refresh();
}

void DeliveryProviderCardModel::setHeight(double height)
{
    if (height == m_height)
        return;
    m_height = height;
    refresh();
}

void DeliveryProviderCardModel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    refresh();
}

void DeliveryProviderCardModel::recompute()
{
    m_content = DeliveryCardLogic::content(m_state.get(), m_provider, m_width, m_height, m_now);
}

// DeliveryCardContent names these as its own raw texts.
DeliveryProviderCardModel::Body DeliveryProviderCardModel::body() const
{
    if (m_content.body == "setup"_L1)
        return Setup;
    if (m_content.body == "loading"_L1)
        return Loading;
    if (m_content.body == "counts"_L1)
        return Counts;
    // Any other text, an empty one included, means no body.
    return NoBody;
}

DeliveryProviderCardModel::Face DeliveryProviderCardModel::face() const
{
    if (m_content.face == "tall"_L1)
        return Tall;
    if (m_content.face == "wide"_L1)
        return Wide;
    // Compact doubles as the fallback for a text that is neither "tall" nor "wide".
    return Compact;
}

DeliveryProviderCardModel::Footer DeliveryProviderCardModel::footer() const
{
    if (m_content.footer == "failed"_L1)
        return Failed;
    if (m_content.footer == "updated"_L1)
        return Updated;
    return NoFooter;
}

#include "moc_DeliveryProviderCardModel.cpp"
