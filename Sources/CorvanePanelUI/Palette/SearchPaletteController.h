#pragma once

#include "SearchPaletteEntry.h"
#include "SearchPaletteHint.h"

#include "CorvaneModels/Modules/Module.h"
#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvaneSharedUI/Motion/DeckAnimation.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The state of one showing of the search palette: the query, the highlighted module and the
/// keyboard-scroll flag, with the lists derived from the query on every read. Made with the
/// palette and dropped with it, so each showing starts empty with the first row highlighted.
/// It keeps no record of modules: switching one is asked of the model through
/// toggleRequested(). GUI thread.
class SearchPaletteController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged FINAL)
    /// The highlighted module; None when none is.
    Q_PROPERTY(Module::ID selectedModule READ selectedModule NOTIFY selectedModuleChanged FINAL)
    /// An arrow moved the highlight: the next change of it scrolls the row into view.
    Q_PROPERTY(bool pendingKeyboardScroll READ pendingKeyboardScroll NOTIFY pendingKeyboardScrollChanged FINAL)
    /// The result list in display order: each group's heading, then its modules.
    Q_PROPERTY(QList<SearchPaletteEntry> entries READ entries NOTIFY queryChanged FINAL)
    /// The rows in display order, as Module.ID values (QML has no list of an enumeration).
    Q_PROPERTY(QList<int> flattened READ flattened NOTIFY queryChanged FINAL)
    Q_PROPERTY(bool hasResults READ hasResults NOTIFY queryChanged FINAL)
    /// The label of the Escape hint: "back" while there is text, else "close".
    Q_PROPERTY(QString escapeHint READ escapeHint NOTIFY queryChanged FINAL)
    /// The footer's key hints, in order: the arrows, Return, then Escape with escapeHint.
    Q_PROPERTY(QList<SearchPaletteHint> hints READ hints NOTIFY queryChanged FINAL)
    /// How a row's icon tile follows its module being switched: a spring of 0.3 s, no bounce.
    Q_PROPERTY(DeckAnimation tileAnimation READ tileAnimation CONSTANT FINAL)

public:
    explicit SearchPaletteController(QObject *parent = nullptr);

    [[nodiscard]] QString query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] Module::ID selectedModule() const { return Module::of(m_selected); }
    [[nodiscard]] std::optional<ModuleID> selection() const { return m_selected; }
    [[nodiscard]] bool pendingKeyboardScroll() const { return m_pendingKeyboardScroll; }
    [[nodiscard]] QList<SearchPaletteEntry> entries() const;
    [[nodiscard]] QList<int> flattened() const;
    [[nodiscard]] QList<Module::ID> flattenedModules() const;
    [[nodiscard]] bool hasResults() const;
    [[nodiscard]] QString escapeHint() const;
    [[nodiscard]] QList<SearchPaletteHint> hints() const;
    [[nodiscard]] static DeckAnimation tileAnimation();

    /// Whether `module` is among `enabledModules`, the root state's raw values; a binding that
    /// passes the list follows it.
    Q_INVOKABLE [[nodiscard]] static bool isSwitchedOn(const QStringList &enabledModules, Module::ID module);
    /// The index in `entries` of the module `module`'s row; -1 for none.
    Q_INVOKABLE [[nodiscard]] int entryIndex(Module::ID module) const;
    /// An arrow key: -1 up, +1 down. Nothing without rows.
    Q_INVOKABLE void moveSelection(int delta);
    /// The pointer entered a row.
    Q_INVOKABLE void select(Module::ID module);
    /// Return: asks to switch the highlighted module; nothing without one.
    Q_INVOKABLE void enter();
    /// Escape: clears the text, or asks to close when there is none.
    Q_INVOKABLE void goBackOrDismiss();

Q_SIGNALS:
    void queryChanged();
    void selectedModuleChanged();
    void pendingKeyboardScrollChanged();
    /// Switch the module on or off, or add it (the module catalogue's toggleModuleFromSearch).
    void toggleRequested(Module::ID module);
    void dismissRequested();
    /// Centre the highlighted row in the list.
    void scrollToSelectionRequested(Module::ID module);

private:
    void setSelection(std::optional<ModuleID> module);
    void setPendingKeyboardScroll(bool pending);

    QString m_query;
    std::optional<ModuleID> m_selected;
    bool m_pendingKeyboardScroll = false;
};
