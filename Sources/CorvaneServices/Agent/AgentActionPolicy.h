#pragma once

#include "AgentCall.h"
#include "AgentError.h"
#include "AgentFailure.h"
#include "AgentTool.h"

#include "CorvanePlatform/Core/Expected.h"
#include "CorvaneServices/Desktop/DesktopEntry.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

/// The rule book between the model and the desktop driver: which tools the model may use,
/// which arguments are acceptable, which classified actions wait for the user, and whether the
/// window about to be acted on is still the one the model saw. Pure functions; any thread.
namespace AgentActionPolicy {

/// The tools that only look.
[[nodiscard]] const QSet<QString> &observations();
/// The tools that change the desktop.
[[nodiscard]] const QSet<QString> &mutations();
/// Every tool the model may see and call.
[[nodiscard]] const QSet<QString> &allowed();

/// Words that make even a routine action wait for the user, in the order they are checked:
/// the general list, then the names of this system's terminals and authentication tools.
[[nodiscard]] const QStringList &approvalWords();

/// Arguments longer than this, as compact JSON, are refused.
inline constexpr qsizetype maxArgumentBytes = 32'768;

/// Whether `call` may be sent to the driver; `tool` is the driver's tool of that name and
/// `ownPID` this application's process. None when accepted, else why not.
[[nodiscard]] std::optional<AgentError> validate(const AgentCall &call, const AgentTool &tool, qint64 ownPID);

/// Whether the user must approve an action that the risk answer `classification`
/// ({"risk", "summary"}) judged, aimed at the target named `targetName` in the window the
/// model last observed (`window`: the observation's structured content, null when none).
/// `program` is the desktop entry a "launch_app" call would start, none when none has its
/// identifier.
[[nodiscard]] bool needsApproval(const QJsonValue &classification, const AgentCall &call, const QString &targetName,
                                 const QJsonValue &window, const std::optional<DesktopEntry> &program = std::nullopt);

/// The rule that asks whatever the risk answer says, since that answer may come from the same
/// model that proposed the call, fed the window's own text: key chords that reach the desktop
/// rather than the app (Super or Meta, Ctrl+Alt, Alt with a function key, a console switch),
/// text or keys that end a line (and so run what was typed), any key or pointer action into a
/// window (`window`, as above) whose class or title names a terminal, a shell or a password
/// prompt, a press, drag, scroll or value aimed at a password field, and a launch of a program
/// (`program`, as above) that opens a command line.
[[nodiscard]] bool alwaysAsks(const AgentCall &call, const QJsonValue &window,
                              const std::optional<DesktopEntry> &program = std::nullopt);

/// Whether starting the application `bundleId`, whose desktop entry is `program`, gives a
/// command line: a terminal, a program that runs in one, an IDE or editor with a terminal of
/// its own, a file manager (which opens a terminal in a folder), a virtual machine's or a
/// remote desktop's console. True when no entry is known: nothing then says what would run.
[[nodiscard]] bool launchesCommandLine(const QString &bundleId, const std::optional<DesktopEntry> &program);

/// Whether `call` presses, drags, scrolls or sets a value on a password field of `window` (as
/// above): the element it names, or an element under one of its points, has the role
/// "password text".
[[nodiscard]] bool aimsAtPasswordField(const AgentCall &call, const QJsonValue &window);

/// Whether a window of class `windowClass` titled `title` is a terminal, a shell or a
/// password prompt, by the names these go by.
[[nodiscard]] bool isCommandOrPasswordWindow(const QString &windowClass, const QString &title);

/// What two observations of an unchanged window share: the window's structured content without
/// its handles and capture times, and with `includeImage` its screenshots.
[[nodiscard]] QJsonObject fingerprint(const QJsonValue &result, bool includeImage);

/// `value` without the members whose key changes between two readings of the same window, at
/// every depth.
[[nodiscard]] QJsonValue clean(const QJsonValue &value);

/// The call to send after a fresh observation `current` of the window whose observation
/// `previous` the model acted on: its element reference renewed, or why the window or the
/// element can no longer be trusted.
[[nodiscard]] Expected<AgentCall, AgentFailure> refreshed(const AgentCall &call, const QJsonValue &previous,
                                                         const QJsonValue &current);

} // namespace AgentActionPolicy
