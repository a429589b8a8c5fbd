/*
 * Supplies the agent settings with their notes, button title, link targets and the rule for
 * enabling a save. The functions only compute and return values; opening a page or storing a token
 * is up to the caller.
 */
#include "AgentSettingsTexts.h"

using namespace Qt::StringLiterals;

QString AgentSettingsTexts::note()
{
    return tr("Hold Tab, describe a task, then press Return. The agent controls your current desktop. Task-related "
              "screenshots and app contents are sent to Google Gemini. Conversations stay in memory. Consequential or "
              "uncertain actions ask for approval; this check is best-effort.");
}

QString AgentSettingsTexts::jevNote()
{
    return tr("A Jev token is optional. With one, the Jev model instead of Gemini judges whether a proposed action "
              "needs your approval, so the model that proposes an action does not also judge it.");
}

bool AgentSettingsTexts::canSave(const QString &typed, bool active)
{
    // Trimming serves the test alone and does not alter what was typed: "  " cannot be saved, "
    // abc " can, and nothing can while `active` is true.
    return !typed.trimmed().isEmpty() && !active;
}

QString AgentSettingsTexts::checkTitle(bool checking)
{
    return checking ? tr("Checking…") : tr("Check connection");
}

QUrl AgentSettingsTexts::jevTokenPage()
{
    return QUrl(u"https://jev.dev/console/tokens"_s);
}

QUrl AgentSettingsTexts::driverInstallPage()
{
    return QUrl(u"https://docs.trycua.com/docs/libraries/cua-driver"_s);
}

#include "moc_AgentSettingsTexts.cpp"
