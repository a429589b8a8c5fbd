#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class CompactWaveState;
class DeckLayoutTarget;
class FeatureRegistry;
class NotchAppearanceState;
class NotchPanelState;
class NotchRootState;
Q_MOC_INCLUDE("CorvaneFeatures/FeatureRegistry.h")
Q_MOC_INCLUDE("CorvaneFeatures/CompactWave/CompactWaveState.h")
Q_MOC_INCLUDE("CorvaneFeatures/NotchAppearance/NotchAppearanceState.h")
Q_MOC_INCLUDE("CorvanePanelUI/Deck/DeckLayoutTarget.h")
Q_MOC_INCLUDE("CorvanePanelUI/State/NotchPanelState.h")
Q_MOC_INCLUDE("CorvanePanelUI/State/NotchRootState.h")

/// The seam between a panel's controller and its root view (NotchRootView.qml, which is one):
/// the states the controller hands the view, the window the hover beam draws in, and the view's
/// callbacks, all typed, so the controller names none of them as text. GUI thread.
class NotchRootItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    // What the controller hands in, once, as the view is made.
    /// The controller's presentation state.
    Q_PROPERTY(NotchPanelState *panelState READ panelState WRITE setPanelState NOTIFY inputsChanged REQUIRED FINAL)
    /// What the panel shows of the features around their own views, and their operations.
    Q_PROPERTY(NotchRootState *rootState READ rootState WRITE setRootState NOTIFY inputsChanged REQUIRED FINAL)
    /// The model's feature states, handed on to the views that read them.
    Q_PROPERTY(FeatureRegistry *features READ features WRITE setFeatures NOTIFY inputsChanged REQUIRED FINAL)
    /// The notch's look: the chassis's corners and shoulders, the hover beam.
    Q_PROPERTY(NotchAppearanceState *look READ look WRITE setLook NOTIFY inputsChanged REQUIRED FINAL)
    /// The compact wave's look and the artwork's platform badge.
    Q_PROPERTY(CompactWaveState *wave READ wave WRITE setWave NOTIFY inputsChanged REQUIRED FINAL)
    /// The model as the deck's editor sees it, handed on to the deck; none leaves it empty.
    Q_PROPERTY(DeckLayoutTarget *deckTarget READ deckTarget WRITE setDeckTarget NOTIFY inputsChanged REQUIRED FINAL)

    /// Where the hover beam draws instead of over the chassis: an item as large as the view,
    /// placed in a window over the panel's as the view is in the panel's; none keeps it in the
    /// view. The controller's.
    Q_PROPERTY(QQuickItem *beamLayer READ beamLayer WRITE setBeamLayer NOTIFY beamLayerChanged FINAL)
    /// The hover beam shows; the view's.
    Q_PROPERTY(bool beamShown READ beamShown WRITE setBeamShown NOTIFY beamShownChanged FINAL)
    /// The expanded panel's file, whose types the controller loads once the notch has drawn;
    /// the view's.
    Q_PROPERTY(QUrl expandedViewFile READ expandedViewFile WRITE setExpandedViewFile NOTIFY expandedViewFileChanged FINAL)

public:
    explicit NotchRootItem(QQuickItem *parent = nullptr);

    [[nodiscard]] NotchPanelState *panelState() const;
    void setPanelState(NotchPanelState *state);
    [[nodiscard]] NotchRootState *rootState() const;
    void setRootState(NotchRootState *state);
    [[nodiscard]] FeatureRegistry *features() const;
    void setFeatures(FeatureRegistry *features);
    [[nodiscard]] NotchAppearanceState *look() const;
    void setLook(NotchAppearanceState *look);
    [[nodiscard]] CompactWaveState *wave() const;
    void setWave(CompactWaveState *wave);
    [[nodiscard]] DeckLayoutTarget *deckTarget() const;
    void setDeckTarget(DeckLayoutTarget *target);

    [[nodiscard]] QQuickItem *beamLayer() const { return m_beamLayer; }
    void setBeamLayer(QQuickItem *layer);
    [[nodiscard]] bool beamShown() const { return m_beamShown; }
    void setBeamShown(bool shown);
    [[nodiscard]] QUrl expandedViewFile() const { return m_expandedViewFile; }
    void setExpandedViewFile(const QUrl &file);

    /// A point of the window (a pointer's scene position) on the screen.
    Q_INVOKABLE [[nodiscard]] QPointF sceneToGlobal(QPointF scenePoint) const;

signals:
    void inputsChanged();
    void beamLayerChanged();
    void beamShownChanged();
    void expandedViewFileChanged();

    // The view's callbacks to its controller.
    void expandRequested();
    void collapseRequested();
    /// Points, positive downwards.
    void pullChanged(double value);
    void hoverChanged(bool hovering);
    void openDashboardRequested();
    void pdfDocumentOpened();

private:
    template <typename T>
    void store(QPointer<T> &member, T *value);

    QPointer<NotchPanelState> m_panelState;
    QPointer<NotchRootState> m_rootState;
    QPointer<FeatureRegistry> m_features;
    QPointer<NotchAppearanceState> m_look;
    QPointer<CompactWaveState> m_wave;
    QPointer<DeckLayoutTarget> m_deckTarget;
    QPointer<QQuickItem> m_beamLayer;
    bool m_beamShown = false;
    QUrl m_expandedViewFile;
};
