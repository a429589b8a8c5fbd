#include "AgentComposerLogic.h"

#include "CorvaneServices/Agent/AgentApproval.h"
#include "CorvaneServices/Agent/AgentSession.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvaneServices/Agent/AgentTranscriptEntry.h"
#include "CorvaneSharedUI/Colors/Appearance.h"
#include "CorvaneSharedUI/Colors/SystemColor.h"

using namespace Qt::StringLiterals;

namespace {

/// `text` with its line ends, tabs and other control characters as visible signs, a line end
/// still ending the line: what would be pressed shows, a trailing Return included.
QString visible(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c == u'\n')
            shown += u"⏎\n"_s;
        else if (c == u'\r')
            shown += u"␍"_s;
        else if (c == u'\t')
            shown += u"⇥"_s;
        else if (c.unicode() < 0x20)
            shown += QChar(0x2400 + c.unicode()); // the control pictures
        else if (c.unicode() == 0x7f)
            shown += u"␡"_s;
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
                 || c == QChar(0x2028) || c == QChar(0x2029))
            shown += u"<U+"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0') + u'>';
        else
            shown += c;
    }
    return shown;
}

/// A value as the user reads it: a text whole, a list of texts joined ("ctrl + alt + t"),
/// anything else as JSON.
QString valueText(const QJsonValue &value)
{
    if (value.isString())
        return visible(value.toString());
    if (value.isArray()) {
        QStringList parts;
        for (const QJsonValue &element : value.toArray()) {
            if (!element.isString())
                return visible(QString::fromUtf8(Json::compactText(value).value_or(QByteArrayLiteral("null"))));
            parts.append(visible(element.toString()));
        }
        return parts.join(u" + "_s);
    }
    return visible(QString::fromUtf8(Json::compactText(value).value_or(QByteArrayLiteral("null"))));
}

} // namespace

AgentComposerApproval AgentComposerLogic::approvalFields(const std::optional<AgentApproval> &approval)
{
    if (!approval)
        return {};
    const AgentApproval &pending = *approval;
    return {.id = pending.idText(),
            .target = pending.target,
            .summary = pending.summary,
            .callName = pending.callName(),
            .callArguments = pending.callArguments(),
            .action = AgentSession::displayName(pending.callName()),
            .argumentLines = argumentLines(pending)};
}

int AgentComposerLogic::approvalStateKey(bool approvalWaits, bool needsContinuation)
{
    if (approvalWaits)
        return 0;
    return needsContinuation ? 1 : 2;
}

AgentComposerLogic::Middle AgentComposerLogic::middleSection(bool approvalWaits, bool needsContinuation)
{
    switch (approvalStateKey(approvalWaits, needsContinuation)) {
    case 0:
        return Middle::Approval;
    case 1:
        return Middle::Continuation;
    default:
        return Middle::Prompt;
    }
}

QString AgentComposerLogic::modelLabel(const QString &modelID, bool jevTokenStored)
{
    return jevTokenStored ? modelID + u" · Jev risk check"_s : modelID;
}

QString AgentComposerLogic::roleSymbol(const QString &role)
{
    if (role == u"You")
        return u"person.fill"_s;
    if (role == u"Action")
        return u"bolt.fill"_s;
    return u"sparkles"_s;
}

QColor AgentComposerLogic::roleColor(const QString &role)
{
    if (role == u"You")
        return SystemColors::color(SystemColor::blue, ColorScheme::dark);
    if (role == u"Action")
        return SystemColors::color(SystemColor::orange, ColorScheme::dark);
    return secondaryColor();
}

bool AgentComposerLogic::isBlank(const QString &draft)
{
    return draft.trimmed().isEmpty();
}

bool AgentComposerLogic::canRun(const QString &draft, bool checkingSetup)
{
    return !isBlank(draft) && !checkingSetup;
}

QString AgentComposerLogic::placeholder(bool active)
{
    return active ? tr("Close to resume the task") : tr("What would you like me to do?");
}

QColor AgentComposerLogic::newTaskColor(bool active)
{
    return active ? secondaryColor() : Appearance::deckAccentDark();
}

QString AgentComposerLogic::approvalTitle(const QString &target)
{
    return tr("Allow this action in %1?").arg(target);
}

QStringList AgentComposerLogic::argumentLines(const AgentApproval &approval)
{
    QStringList lines;
    const QJsonObject arguments = approval.call.arguments.toObject();
    for (auto it = arguments.constBegin(); it != arguments.constEnd(); ++it)
        lines.append(it.key() + u": "_s + valueText(it.value()));
    if (!approval.call.arguments.isObject() && !approval.call.arguments.isUndefined())
        lines.append(valueText(approval.call.arguments));
    if (approval.call.name == u"launch_app"_s)
        lines.append(approval.program.isEmpty() ? tr("runs: no installed application has this identifier")
                                                : tr("runs: %1").arg(visible(approval.program)));
    return lines;
}

QString AgentComposerLogic::actionDetails(const QString &callName, const QString &callArguments)
{
    return callName + u'\n' + callArguments;
}

QString AgentComposerLogic::statusAccessibleName(const QString &status)
{
    return tr("Agent status: %1").arg(status);
}

AgentComposerLogic::KeyAction AgentComposerLogic::keyAction(int key, int modifiers, bool composing)
{
    if (composing)
        return KeyAction::Unhandled;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return (modifiers & Qt::ShiftModifier) ? KeyAction::Unhandled : KeyAction::Submit;
    if (key == Qt::Key_Backtab)
        return KeyAction::FocusPrevious;
    if (key == Qt::Key_Tab)
        return (modifiers & Qt::ShiftModifier) ? KeyAction::FocusPrevious : KeyAction::FocusNext;
    return KeyAction::Unhandled;
}

QColor AgentComposerLogic::secondaryColor()
{
    return QColor(255, 255, 255, 140);
}

QColor AgentComposerLogic::stopColor()
{
    return SystemColors::color(SystemColor::red, ColorScheme::dark);
}

QColor AgentComposerLogic::approvalColor()
{
    return SystemColors::color(SystemColor::orange, ColorScheme::dark);
}

#include "moc_AgentComposerLogic.cpp"
#include "moc_AgentComposerApproval.cpp"
