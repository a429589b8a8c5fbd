/*
 * Supplies the wording, symbol names and snippet colour of the hook settings as static functions
 * that work from their arguments and the installed translation. copySnippet() is the one with a
 * side effect: it writes to the clipboard.
 */
#include "AgentHookSettingsTexts.h"

#include "CorvaneFeatures/Kit/SecretClipboard.h"

using namespace Qt::StringLiterals;

AgentHookSettingsTexts::AgentHookSettingsTexts(QObject *parent)
    : QObject(parent)
{
}

QString AgentHookSettingsTexts::note()
{
    return tr("Claude Code, Codex and other AI tools report to Corvane over a local webhook on this computer only. "
              "The compact notch shows when one is working, needs your input, or finishes.");
}

QString AgentHookSettingsTexts::tokenNote()
{
    return tr("The token keeps other programs on this computer from posting to the notch. The snippets read it "
              "from a file only you can read, never from their command line, and post through a socket in a "
              "folder only you can open, so no other user on this computer can receive what your assistants "
              "send.");
}

QString AgentHookSettingsTexts::statusText(const std::optional<QString> &serverError, const QString &socket)
{
    // Presence decides, so an error with an empty text still replaces the listening line.
    if (serverError)
        return *serverError;
    return tr("Listening on ") + socket;
}

QString AgentHookSettingsTexts::statusSymbol(const std::optional<QString> &serverError)
{
    return serverError ? u"exclamationmark.triangle.fill"_s : u"dot.radiowaves.left.and.right"_s;
}

QString AgentHookSettingsTexts::genericHint(const QString &endpoint, const QString &socket)
{
    // The sentence is joined from separately translated pieces whose edge spaces separate the
    // words. The slash before <name> is part of the text, so `endpoint` is expected without one at
    // its end.
    return tr("Any other tool: POST {\"session\":\"id\",\"state\":\"running|waiting|done|end\",\"detail\":\"…\"} to ")
        + endpoint + tr("/<name> through the Unix socket ") + socket + tr(" with the same Bearer token.");
}

// The grey is the same in both themes and only its opacity differs, 9% on dark and 4% on light, so
// the surface behind shows through.
QColor AgentHookSettingsTexts::snippetFill(bool dark)
{
    // A faint grey fill, half as strong as a control's quietest one.
    return dark ? QColor::fromRgbF(0.46F, 0.46F, 0.5F, 0.09F) : QColor::fromRgbF(0.46F, 0.46F, 0.5F, 0.04F);
}

void AgentHookSettingsTexts::copySnippet(const QString &text)
{
    // An empty snippet leaves the clipboard's present content in place.
    if (!text.isEmpty())
        SecretClipboard::copy(text);
}

#include "moc_AgentHookSettingsTexts.cpp"
