#include "NotchContentChoice.h"

namespace NotchContent {

Kind choose(const Inputs &in)
{
    if (in.searchPresented)
        return Kind::searchPalette;
    if (in.agentPresented)
        return Kind::agentComposer;
    if (in.welcomePresented)
        return Kind::welcome;
    if (!in.isExpanded && in.agentHasCompactStatus)
        return Kind::agentPill;
    if (!in.isExpanded && in.hookHasCompactStatus)
        return Kind::hookPill;
    if (in.isExpanded && in.lockScreenActive)
        return Kind::lockScreen;
    if (in.isExpanded)
        return Kind::expanded;
    return Kind::compact;
}

bool expands(Kind kind)
{
    switch (kind) {
    case Kind::agentComposer:
    case Kind::welcome:
    case Kind::lockScreen:
    case Kind::expanded:
        return true;
    case Kind::searchPalette:
    case Kind::agentPill:
    case Kind::hookPill:
    case Kind::compact:
        return false;
    }
    return false;
}

} // namespace NotchContent
