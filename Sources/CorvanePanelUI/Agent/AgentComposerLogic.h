#pragma once

#include "AgentComposerApproval.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct AgentApproval;

/// What the agent's composer and its prompt editor show and decide for the session's values,
/// as the singleton `AgentComposerLogic`; AgentComposerModel hands the approval and the middle
/// section to the composer.
class AgentComposerLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The composer's middle section, in this priority.
    enum class Middle { Approval, Continuation, Prompt };
    Q_ENUM(Middle)
    /// What a key press in the prompt editor does; `Unhandled` leaves it to the editor.
    enum class KeyAction { Unhandled, Submit, FocusNext, FocusPrevious };
    Q_ENUM(KeyAction)

    using QObject::QObject;

    /// The waiting approval's texts; empty ones while none waits.
    [[nodiscard]] static AgentComposerApproval approvalFields(const std::optional<AgentApproval> &approval);
    /// 0 while an approval waits, 1 while the task limit waits, 2 otherwise.
    [[nodiscard]] static int approvalStateKey(bool approvalWaits, bool needsContinuation);
    [[nodiscard]] static Middle middleSection(bool approvalWaits, bool needsContinuation);
    /// The model's identifier, followed by " · Jev risk check" while a token is stored.
    Q_INVOKABLE [[nodiscard]] static QString modelLabel(const QString &modelID, bool jevTokenStored);
    /// A transcript row's symbol by its role.
    Q_INVOKABLE [[nodiscard]] static QString roleSymbol(const QString &role);
    Q_INVOKABLE [[nodiscard]] static QColor roleColor(const QString &role);
    /// Nothing left after trimming blanks and line breaks at both ends.
    Q_INVOKABLE [[nodiscard]] static bool isBlank(const QString &draft);
    /// The run button takes a draft that is not blank while no setup check runs.
    Q_INVOKABLE [[nodiscard]] static bool canRun(const QString &draft, bool checkingSetup);
    /// Over an empty prompt field.
    Q_INVOKABLE [[nodiscard]] static QString placeholder(bool active);
    Q_INVOKABLE [[nodiscard]] static QColor newTaskColor(bool active);
    Q_INVOKABLE [[nodiscard]] static QString approvalTitle(const QString &target);
    /// The lines of `AgentComposerApproval::argumentLines` for `approval`.
    [[nodiscard]] static QStringList argumentLines(const AgentApproval &approval);
    /// The call's name, a line break and its arguments as compact JSON.
    Q_INVOKABLE [[nodiscard]] static QString actionDetails(const QString &callName, const QString &callArguments);
    Q_INVOKABLE [[nodiscard]] static QString statusAccessibleName(const QString &status);
    Q_INVOKABLE [[nodiscard]] static bool showsProgress(const QString &runState) { return runState == u"running"; }
    /// The prompt editor's decision for a key press: Submit (Return or keypad Enter without
    /// Shift; other modifiers do not matter), FocusNext (Tab), FocusPrevious (Shift-Tab), or
    /// Unhandled when the editor handles the key as usual. An input method's unfinished
    /// composition keeps every key for itself.
    // The enumeration named with its class, as QML's compiler finds it only so.
    Q_INVOKABLE [[nodiscard]] static AgentComposerLogic::KeyAction keyAction(int key, int modifiers, bool composing);
    Q_INVOKABLE [[nodiscard]] static QColor secondaryColor();
    /// The destructive "Stop" and the approval card's orange.
    Q_INVOKABLE [[nodiscard]] static QColor stopColor();
    Q_INVOKABLE [[nodiscard]] static QColor approvalColor();
};
