/*
 * Recomputes the band's content, selected index and migrated provider from the followed state, and
 * builds the picker's lists from DeliveryBandLogic's provider list, so one index means the same
 * entry in the buttons, the names and providerAt().
 */
#include "DeliveryBandModel.h"

#include "DeliveryBandLogic.h"

QList<DeliveryProviderButton> DeliveryBandModel::buttons()
{
    QList<DeliveryProviderButton> buttons;
    for (const QString &provider : DeliveryBandLogic::providers())
        buttons.append(DeliveryBandLogic::providerButton(provider));
    return buttons;
}

QStringList DeliveryBandModel::names()
{
    QStringList names;
    for (const DeliveryProviderButton &button : buttons())
        names.append(button.name);
    return names;
}

QString DeliveryBandModel::providerAt(int index)
{
    return DeliveryBandLogic::providers().value(index);
}

void DeliveryBandModel::recompute()
{
    const DeliveryState *state = m_state.get();
    // The content comes first, because the index and the migrated provider are derived from its
    // provider.
    m_content = state ? DeliveryBandLogic::content(*state) : DeliveryBandContent();
    m_selectedIndex = state ? DeliveryBandLogic::providerIndex(m_content.provider) : -1;
    m_migratedProvider = state ? DeliveryBandLogic::migratedProvider(m_content.provider) : QString();
}

#include "moc_DeliveryBandModel.cpp"
