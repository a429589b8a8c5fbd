#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <optional>
#include <vector>

/// The PDF quick editor's undo history: named edits, newest last, without limit. Page
/// commands and marks record into the same history; every change shows in lastAction.
class PDFEditHistory : public QObject
{
    Q_OBJECT

public:
    using UndoAction = std::function<void()>;

    explicit PDFEditHistory(QObject *parent = nullptr);

    /// Name of the newest entry; none when the history is empty.
    [[nodiscard]] std::optional<QString> lastAction() const { return m_lastAction; }
    [[nodiscard]] bool canUndo() const { return m_lastAction.has_value(); }
    [[nodiscard]] qsizetype count() const { return qsizetype(m_entries.size()); }

    /// Appends the edit; it becomes the last action.
    void record(const QString &name, UndoAction undo);
    /// Takes the newest entry off, then runs its action; nothing on an empty history.
    void undo();
    void clear();

signals:
    void lastActionChanged();
    /// Any entry added or taken off, even when the newest entry's name stays the same.
    void changed();

private:
    struct Entry {
        QString name;
        UndoAction undo;
    };

    void setLastAction(std::optional<QString> name);

    std::vector<Entry> m_entries;
    std::optional<QString> m_lastAction;
};
