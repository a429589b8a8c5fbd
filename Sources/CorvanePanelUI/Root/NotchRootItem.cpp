#include "NotchRootItem.h"

#include "CorvaneFeatures/FeatureRegistry.h"
#include "CorvaneFeatures/CompactWave/CompactWaveState.h"
#include "CorvaneFeatures/NotchAppearance/NotchAppearanceState.h"
#include "CorvanePanelUI/Deck/DeckLayoutTarget.h"
#include "CorvanePanelUI/State/NotchPanelState.h"
#include "CorvanePanelUI/State/NotchRootState.h"

NotchRootItem::NotchRootItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

template <typename T>
void NotchRootItem::store(QPointer<T> &member, T *value)
{
    if (member == value)
        return;
    member = value;
    emit inputsChanged();
}

NotchPanelState *NotchRootItem::panelState() const { return m_panelState; }
NotchRootState *NotchRootItem::rootState() const { return m_rootState; }
FeatureRegistry *NotchRootItem::features() const { return m_features; }
NotchAppearanceState *NotchRootItem::look() const { return m_look; }
CompactWaveState *NotchRootItem::wave() const { return m_wave; }
DeckLayoutTarget *NotchRootItem::deckTarget() const { return m_deckTarget; }

void NotchRootItem::setPanelState(NotchPanelState *state) { store(m_panelState, state); }
void NotchRootItem::setRootState(NotchRootState *state) { store(m_rootState, state); }
void NotchRootItem::setFeatures(FeatureRegistry *features) { store(m_features, features); }
void NotchRootItem::setLook(NotchAppearanceState *look) { store(m_look, look); }
void NotchRootItem::setWave(CompactWaveState *wave) { store(m_wave, wave); }
void NotchRootItem::setDeckTarget(DeckLayoutTarget *target) { store(m_deckTarget, target); }

void NotchRootItem::setBeamLayer(QQuickItem *layer)
{
    if (m_beamLayer == layer)
        return;
    m_beamLayer = layer;
    emit beamLayerChanged();
}

void NotchRootItem::setBeamShown(bool shown)
{
    if (m_beamShown == shown)
        return;
    m_beamShown = shown;
    emit beamShownChanged();
}

QPointF NotchRootItem::sceneToGlobal(QPointF scenePoint) const
{
    return mapToGlobal(mapFromScene(scenePoint));
}

void NotchRootItem::setExpandedViewFile(const QUrl &file)
{
    if (m_expandedViewFile == file)
        return;
    m_expandedViewFile = file;
    emit expandedViewFileChanged();
}

#include "moc_NotchRootItem.cpp"
