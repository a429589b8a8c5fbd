#pragma once

#include "DeckCardSize.h"
#include "DeckEditRecords.h"
#include "DeckFrames.h"
#include "DeckLayoutTarget.h"
#include "DeckRow.h"
#include "DeckSizeMenu.h"
#include "DragPointer.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The deck's in-place layout editing, free of any view: given the frames the deck collected
/// and the steps of its one drag, it decides what the drag grabbed (a card's grip or resize
/// corner, a band's grabber or resize edge, a row's handle) and turns pointer movement into
/// layout changes.
///
/// Resizes and menu choices write to the model at once (apply). Card and row moves are staged
/// in a draft that the deck shows while the pointer moves and are written once, when the drag
/// ends (commitDraft). A haptic tick confirms every step that really changed the layout.
class DeckEditController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DeckLayoutTarget *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(DragPointer *pointer READ pointer CONSTANT FINAL)
    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged FINAL)
    /// The shown layout's rows for the views.
    Q_PROPERTY(QList<DeckRow> rows READ rows NOTIFY shownLayoutChanged FINAL)
    /// Whether the shown layout's card rows hold the camera card and the Quran card.
    Q_PROPERTY(bool showsCamera READ showsCamera NOTIFY shownLayoutChanged FINAL)
    Q_PROPERTY(bool showsQuran READ showsQuran NOTIFY shownLayoutChanged FINAL)
    /// The module of the card being moved, or None.
    Q_PROPERTY(Module::ID liftedModule READ liftedModule NOTIFY dragStateChanged FINAL)
    /// The module of the card being resized, or None.
    Q_PROPERTY(Module::ID resizingModule READ resizingModule NOTIFY dragStateChanged FINAL)
    /// The identifier of the row being moved, or empty.
    Q_PROPERTY(QString draggingRow READ draggingRow NOTIFY dragStateChanged FINAL)
    /// Whether any edit drag holds the pointer.
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragStateChanged FINAL)
    /// The sizes a card's size menu offers, in order.
    Q_PROPERTY(QList<DeckCardSize> sizePresets READ sizePresets CONSTANT FINAL)
    /// The offset of the lifted card; bind it only on the lifted card.
    Q_PROPERTY(QPointF liftedOffset READ liftedOffset NOTIFY liftedOffsetChanged FINAL)
    /// The vertical offset of the lifted row; bind it only on the lifted row.
    Q_PROPERTY(qreal rowOffset READ rowOffset NOTIFY rowOffsetChanged FINAL)

public:
    explicit DeckEditController(QObject *parent = nullptr);
    ~DeckEditController() override;

    [[nodiscard]] DeckLayoutTarget *target() const { return m_target; }
    void setTarget(DeckLayoutTarget *target);
    [[nodiscard]] DragPointer *pointer() const { return m_pointer; }
    [[nodiscard]] bool editing() const;

    /// The layout the deck shows: the draft while one is staged, else the model's.
    [[nodiscard]] NotchLayout shownLayout() const;
    [[nodiscard]] const std::optional<NotchLayout> &draft() const { return m_draft; }
    [[nodiscard]] const std::optional<CardDrag> &cardDrag() const { return m_cardDrag; }
    [[nodiscard]] const std::optional<ResizeStart> &resizeStart() const { return m_resizeStart; }
    [[nodiscard]] const std::optional<BandResizeStart> &bandResize() const { return m_bandResize; }
    [[nodiscard]] const std::optional<QUuid> &draggingRowId() const { return m_draggingRow; }
    [[nodiscard]] qreal rowGrabY() const { return m_rowGrabY; }

    /// The frames read by the next drag steps.
    void setFrames(const DeckFrames &frames);
    [[nodiscard]] const DeckFrames &frames() const { return m_frames; }

    /// One step of the deck's drag: dispatched by where it started.
    void editDragChanged(const DeckDragValue &value);
    /// The end of the deck's drag: clears the drag and writes the draft, if any.
    void editDragEnded();
    /// Stages the move of card `module` to wherever `point` targets.
    void retarget(ModuleID module, QPointF point);

    /// Writes a transform of the stored layout at once; ticks when it changed anything.
    void apply(const DeckLayoutTarget::Transform &transform);
    /// Stages a transform of the shown layout in the draft; ticks when it changed anything.
    void applyDraft(const DeckLayoutTarget::Transform &transform);
    /// Writes the draft and clears it. The staged transforms are replayed on the stored layout
    /// when the model hides modules or changed meanwhile, so neither is lost.
    void commitDraft();

    // The views' actions.
    /// Ends edit mode (the edit bar's Done).
    Q_INVOKABLE void done();
    /// Starts edit mode (the context menu's Edit Layout).
    Q_INVOKABLE void beginEditing();
    /// A size chosen in a card's size menu.
    Q_INVOKABLE void pickSize(Module::ID module, int width, int height);
    /// The size at `index` of sizePresets chosen in a card's size menu; nothing for an index
    /// outside them.
    Q_INVOKABLE void pickPreset(Module::ID module, int index);
    /// A height step chosen in a band's size menu.
    Q_INVOKABLE void pickBandStep(Module::ID module, int step);
    /// The carousel switch of a card row.
    Q_INVOKABLE void toggleCarousel(const QString &rowId);
    /// A card's named edit action ("Move left", "Wider", …); false when there is none.
    Q_INVOKABLE bool runCardAction(Module::ID module, const QString &label);
    /// A row's named edit action ("Move up", "Move down", a band's "Taller", "Shorter").
    Q_INVOKABLE bool runRowAction(const QString &rowId, const QString &label);
    /// A key pressed on a focused card in edit mode; true when it ran an action.
    Q_INVOKABLE bool cardKey(Module::ID module, int key, int modifiers);
    /// A key pressed on a focused row (a band or a row handle) in edit mode.
    Q_INVOKABLE bool rowKey(const QString &rowId, int key, int modifiers);
    /// The card's size in the shown layout.
    Q_INVOKABLE [[nodiscard]] DeckCardSize sizeOf(Module::ID module) const;
    /// A card's size menu: the presets, the card's own size checked.
    Q_INVOKABLE [[nodiscard]] static DeckSizeMenu cardSizeMenu(const DeckCardSize &size);
    /// A band's size menu: its height steps ("Slim", "Standard", "Tall"), `step` checked.
    Q_INVOKABLE [[nodiscard]] static DeckSizeMenu bandSizeMenu(int step, int steps);
    /// The spoken position of a module, its accessible description.
    Q_INVOKABLE [[nodiscard]] QString positionDescription(Module::ID module) const;

    [[nodiscard]] QList<DeckRow> rows() const;
    /// The modules of the shown layout's card rows, in order; bands are not among them.
    [[nodiscard]] QList<ModuleID> cardModules() const;
    [[nodiscard]] bool showsCamera() const { return cardModules().contains(ModuleID::camera); }
    [[nodiscard]] bool showsQuran() const { return cardModules().contains(ModuleID::quran); }
    [[nodiscard]] static QList<DeckCardSize> sizePresets();
    [[nodiscard]] Module::ID liftedModule() const;
    [[nodiscard]] Module::ID resizingModule() const;
    [[nodiscard]] QString draggingRow() const;
    [[nodiscard]] bool dragging() const;
    [[nodiscard]] QPointF liftedOffset() const { return m_liftedOffset; }
    [[nodiscard]] qreal rowOffset() const { return m_rowOffset; }

signals:
    void targetChanged();
    void editingChanged();
    void shownLayoutChanged();
    void dragStateChanged();
    void liftedOffsetChanged();
    void rowOffsetChanged();

private:
    void moveChanged(ModuleID module, const DeckDragValue &value);
    void resizeChanged(ModuleID module, const DeckDragValue &value);
    void rowMoveChanged(const QUuid &rowId, const DeckDragValue &value);
    void bandResizeChanged(const BandResizeStart &start, const DeckDragValue &value);
    void setEditing(bool editing);
    void updateFollowOffsets();
    void targetLayoutChanged();
    void shownChanged();

    QPointer<DeckLayoutTarget> m_target;
    DragPointer *m_pointer;
    DeckFrames m_frames;

    std::optional<CardDrag> m_cardDrag;
    std::optional<ResizeStart> m_resizeStart;
    std::optional<BandResizeStart> m_bandResize;
    std::optional<QUuid> m_draggingRow;
    qreal m_rowGrabY = 0;

    std::optional<NotchLayout> m_draft;
    /// The stored layout when the draft began, and the transforms staged since.
    NotchLayout m_draftBase;
    QList<DeckLayoutTarget::Transform> m_staged;

    QPointF m_liftedOffset;
    qreal m_rowOffset = 0;
    mutable std::optional<QList<DeckRow>> m_rows;
};
