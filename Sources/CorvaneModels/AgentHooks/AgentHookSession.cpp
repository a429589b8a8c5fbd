#include "AgentHookSession.h"

using namespace Qt::StringLiterals;

QString AgentHookSession::sourceTitle() const
{
    if (source == "claude"_L1)
        return u"Claude"_s;
    if (source == "codex"_L1)
        return u"Codex"_s;
    if (source == "chatgpt"_L1)
        return u"ChatGPT"_s;
    // Word capitalisation: the first letter of each word upper case, the rest lower case.
    QString title = source.toLower();
    bool wordStart = true;
    for (QChar &c : title) {
        if (c.isLetterOrNumber()) {
            if (wordStart)
                c = c.toUpper();
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return title;
}

QString AgentHookSession::qmlState() const
{
    return toRaw(state);
}

#include "moc_AgentHookSession.cpp"
