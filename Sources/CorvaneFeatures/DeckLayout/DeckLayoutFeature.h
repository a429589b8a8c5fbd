#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneModels/Layout/CardSize.h"
#include "CorvaneModels/Layout/NotchLayout.h"
#include "CorvaneModels/Modules/Module.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

/// What the deck layout reads of other features, asked for on each use.
class QuranFeature;
class PanelPresentationFeature;
class SystemStatusFeature;
class LyricsFeature;
class ModuleCatalogueFeature;
struct DeckLayoutInputs {
    /// The modules the deck shows, in their order (the catalogue's).
    std::function<QList<ModuleID>()> visibleModules;
    /// Lyrics focus mode is on (the lyrics feature's): the lyrics band takes its focus height.
    std::function<bool()> lyricsFocus;
};

/// The deck's layout: the one stored layout, loaded at launch, kept in step with the visible
/// modules and changed only through one funnel that normalises, saves and announces every edit;
/// edit mode, the camera card's enlarged preview, the module editor the Dashboard opens next,
/// and the drawn deck with the heights the panel sizes itself by. The one writer of its state;
/// the deck, its edit mode and the Dashboard's layout page read the state and call these
/// operations, and the deck's cards ask through it for what other parts of the application do.
class DeckLayoutFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application over its module catalogue.")
    Q_PROPERTY(DeckLayoutState *state READ state CONSTANT FINAL)
    // Derived from the layout, the visible modules, edit mode, the preview and the lyrics focus
    // on every read; each signal fires once per change of an input, so views re-read once.
    Q_PROPERTY(NotchLayout effectiveLayout READ effectiveLayout NOTIFY effectiveLayoutChanged FINAL)
    Q_PROPERTY(double lyricsBandHeight READ lyricsBandHeight NOTIFY lyricsBandHeightChanged FINAL)
    Q_PROPERTY(double layoutCardRowsHeight READ layoutCardRowsHeight NOTIFY layoutCardRowsHeightChanged FINAL)
    /// The state's pending module editor for the views; None for none.
    Q_PROPERTY(Module::ID pendingModuleEditor READ pendingModuleEditor NOTIFY pendingModuleEditorChanged FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("deckLayout"); }
    using Needs = FeatureNeeds<ModuleCatalogueFeature, LyricsFeature, SystemStatusFeature, PanelPresentationFeature, QuranFeature>;
    /// Made from its services and the features it needs (DeckLayoutFeature+Registration.cpp).
    [[nodiscard]] static DeckLayoutFeature *make(FeatureBuild<DeckLayoutFeature> &build);
    /// Reads the layout, once the module order and the enabled set are final (loadLayout()).
    void load(const SettingsReader &read) override;
    void restoreDefaults() override;
    /// Makes the module installed and switched on, and expands the panel onto it.
    Q_INVOKABLE void launchModule(ModuleID module);

    using Transform = std::function<NotchLayout(const NotchLayout &)>;
    /// Height reserved for the edit bar while editing, in points.
    static constexpr double layoutEditBarHeight = 30;
    /// Height reserved for the new-row drop target while editing, in points.
    static constexpr double layoutNewRowHeight = 46;

    DeckLayoutFeature(FeatureContext context, DeckLayoutInputs inputs, QObject *parent = nullptr);

    [[nodiscard]] DeckLayoutState *state() const { return m_state; }

    /// Reads the stored layout (or lays the visible modules out afresh); writes nothing.
    void loadLayout();
    /// Brings the layout in step with the visible modules; saves when it changed, tells no one.
    void reconcileLayout();
    void saveLayout();
    /// The visible modules laid out afresh, as at a launch without a stored layout; stores
    /// nothing and tells no one (the workspace reset removes the stored layout itself).
    void restoreDefaultLayout();

    /// Every edit of the deck goes through here: normalises, saves and tells the panel, or does
    /// nothing when the result is unchanged.
    void updateLayout(const Transform &transform);
    /// The deck replaced by `layout` (a drag's result), through the same funnel.
    Q_INVOKABLE void updateLayout(const NotchLayout &layout);
    /// Forgets the stored layout and rebuilds it from the visible modules.
    Q_INVOKABLE void resetLayout();
    Q_INVOKABLE void nudgeModule(ModuleID module, int step);
    Q_INVOKABLE void moveModuleAcrossRows(ModuleID module, int step);
    void resizeModule(ModuleID module, CardSize size);
    Q_INVOKABLE void resizeBand(ModuleID module, qint64 step);
    Q_INVOKABLE void setRowCarousel(const QUuid &rowId, bool carousel);
    Q_INVOKABLE void moveRow(const QUuid &rowId, int step);
    /// The module `step` places on in the deck: a band on a row of its own moves with its row,
    /// anything else as a card, across rows when it leaves its own.
    void moveModule(ModuleID module, int step);
    /// A card dropped in the Dashboard's editor: into the card row `rowId` at `index` (limited
    /// to the row), or into a new row of its own at the bottom.
    void moveModuleToRow(ModuleID module, const QUuid &rowId, qint64 index);
    void moveModuleToNewRow(ModuleID module);

    /// Enters or leaves edit mode; entering closes the camera's enlarged preview first.
    Q_INVOKABLE void setLayoutEditing(bool editing);
    /// Enlarges or shrinks the camera card's preview.
    Q_INVOKABLE void setCameraPreviewExpanded(bool expanded);
    /// The module whose editor the Dashboard opens next; none once it is open.
    void setPendingModuleEditor(std::optional<ModuleID> module);
    /// The Extensions page took the pending module editor.
    Q_INVOKABLE void clearPendingModuleEditor() { setPendingModuleEditor(std::nullopt); }
    [[nodiscard]] Module::ID pendingModuleEditor() const { return Module::of(m_state->pendingModuleEditor()); }

    /// The layout the panel draws: the stored one without the modules that are not visible.
    [[nodiscard]] NotchLayout effectiveLayout() const;
    /// The card rows' height in points, with the edit bar and new-row target while editing.
    [[nodiscard]] double layoutCardRowsHeight() const;
    /// The lyrics band's height in points; at least the focus height in lyrics focus.
    [[nodiscard]] double lyricsBandHeight() const;
    /// The visible modules changed: the drawn deck and its card rows follow.
    void followVisibleModules();
    /// Lyrics focus was switched: the lyrics band's height follows.
    void followLyricsFocus() { Q_EMIT lyricsBandHeightChanged(); }
    /// Where the module sits in the drawn deck ("Row 2, position 1, 2 by 1"); none when it is
    /// not drawn.
    [[nodiscard]] std::optional<QString> layoutPositionDescription(ModuleID module) const;

    // A card's own click that opens another part of the application; the model carries it out.
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }
    Q_INVOKABLE void openBatterySettings() { Q_EMIT batterySettingsRequested(); }
    Q_INVOKABLE void openStorage() { Q_EMIT storageRequested(); }

Q_SIGNALS:
    /// An edit changed the layout to `layout`; told before it is saved, so the module order
    /// can follow it.
    void layoutEdited(const NotchLayout &layout);
    void batterySettingsRequested();
    void storageRequested();
    void effectiveLayoutChanged();
    void lyricsBandHeightChanged();
    void layoutCardRowsHeightChanged();
    void pendingModuleEditorChanged();

private:
    /// What launching a module reaches; made by make(), so a bare feature launches none.
    struct Launch {
        ModuleCatalogueFeature &catalogue;
        PanelPresentationFeature &panel;
        QuranFeature &quran;
    };
    std::unique_ptr<Launch> m_launch;
    FeatureContext m_context;
    DeckLayoutInputs m_inputs;
    DeckLayoutState *m_state;
};
