#pragma once

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// The one content the chassis shows; QML compares NotchContent.Compact and the like.
namespace NotchContent {
Q_NAMESPACE
QML_ELEMENT

enum class Kind {
    SearchPalette,
    AgentComposer,
    Welcome,
    AgentPill,
    HookPill,
    LockScreen,
    Expanded,
    Compact,
};
Q_ENUM_NS(Kind)

/// What decides the content: the panel state's flags and the two pills' presence.
struct Inputs {
    bool searchPresented = false;
    bool agentPresented = false;
    bool welcomePresented = false;
    bool isExpanded = false;
    bool lockScreenActive = false;
    /// The computer agent has a compact status.
    bool agentHasCompactStatus = false;
    /// The coding-assistant hooks have a compact status and a current session.
    bool hookHasCompactStatus = false;
};

/// The first content that applies, in order: search, agent composer, welcome, the agent's
/// pill and the hooks' pill (compact only), the lock-screen layout and the expanded view
/// (expanded only), the compact view.
[[nodiscard]] Kind choose(const Inputs &inputs);

/// The content enters with the expanding motion (false: the collapsing one); the pills and
/// the search palette have transitions of their own and answer false.
[[nodiscard]] bool expands(Kind kind);

} // namespace NotchContent
