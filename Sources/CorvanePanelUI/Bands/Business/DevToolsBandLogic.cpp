/*
 * Lets QML use the DevTools converters by mode name and reach the clipboard. A name that is no
 * mode counts as timestamp in both placeholder() and run(), so the two agree. For UUIDs run() only
 * echoes the draft, so what makeUUID() returns has to come back as the draft to be shown.
 */
#include "DevToolsBandLogic.h"

#include "CorvaneServices/Tools/DevTools.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

QList<DevToolsModeChoice> DevToolsBandLogic::modes() const
{
    QList<DevToolsModeChoice> modes;
    for (const DevTools::Mode mode : DevTools::allModes())
        modes.append({toRaw(mode), DevTools::title(mode), DevTools::placeholder(mode)});
    return modes;
}

QString DevToolsBandLogic::placeholder(const QString &mode)
{
    return DevTools::placeholder(fromRaw<DevTools::Mode>(mode).value_or(DevTools::Mode::timestamp));
}

QString DevToolsBandLogic::run(const QString &mode, const QString &draft, const QDateTime &now)
{
    switch (fromRaw<DevTools::Mode>(mode).value_or(DevTools::Mode::timestamp)) {
    case DevTools::Mode::timestamp:
        // An invalid time, such as a default-constructed one, is replaced by the current time.
        return DevTools::convertTimestamp(draft, now.isValid() ? now : QDateTime::currentDateTimeUtc());
    case DevTools::Mode::uuid:
        return draft.isEmpty() ? u"Tap Generate for a fresh v4 UUID."_s : draft;
    case DevTools::Mode::json:
        return DevTools::prettyJSON(draft);
    case DevTools::Mode::base64:
        return DevTools::convertBase64(draft);
    }
    return {};
}

bool DevToolsBandLogic::generates(const QString &mode)
{
    return mode == "uuid"_L1;
}

bool DevToolsBandLogic::isWarning(const QString &output)
{
    // Judges by wording alone and minds case, so an error text must begin with one of these two
    // prefixes to be marked.
    return output.startsWith(u"Invalid"_s) || output.startsWith(u"Not an"_s);
}

QString DevToolsBandLogic::makeUUID()
{
    return DevTools::makeUUID();
}

QString DevToolsBandLogic::pasteText()
{
    return QGuiApplication::clipboard()->text();
}

void DevToolsBandLogic::copy(const QString &text)
{
    // Returning before clear() keeps the clipboard's present content.
    if (text.isEmpty())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

#include "moc_DevToolsBandLogic.cpp"
#include "moc_DevToolsModeChoice.cpp"
