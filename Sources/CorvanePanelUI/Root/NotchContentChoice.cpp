#include "NotchContentChoice.h"

namespace NotchContent {

Kind choose(const Inputs &in)
{
    if (in.searchPresented)
        return Kind::SearchPalette;
    if (in.agentPresented)
        return Kind::AgentComposer;
    if (in.welcomePresented)
        return Kind::Welcome;
    if (!in.isExpanded && in.agentHasCompactStatus)
        return Kind::AgentPill;
    if (!in.isExpanded && in.hookHasCompactStatus)
        return Kind::HookPill;
    if (in.isExpanded && in.lockScreenActive)
        return Kind::LockScreen;
    if (in.isExpanded)
        return Kind::Expanded;
    return Kind::Compact;
}

bool expands(Kind kind)
{
    switch (kind) {
    case Kind::AgentComposer:
    case Kind::Welcome:
    case Kind::LockScreen:
    case Kind::Expanded:
        return true;
    case Kind::SearchPalette:
    case Kind::AgentPill:
    case Kind::HookPill:
    case Kind::Compact:
        return false;
    }
    return false;
}

} // namespace NotchContent

#include "moc_NotchContentChoice.cpp"
