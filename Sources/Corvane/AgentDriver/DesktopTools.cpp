/*
 * Serves desktop tools to a client that speaks JSON: declarations() describes them and call() runs
 * one by name, turning refusals into error results. get_window_state comes first in practice,
 * because it records the picture geometry and element list that later calls use to read
 * coordinates and indexes. Tools that act on a window pass through target(), which checks the
 * window against its process. Pointer and keyboard tools then raise the window and confirm that
 * input will reach it before sending any. The accessibility tree is opened on first use and shared
 * by observation, element clicks and set_value.
 */
#include "DesktopTools.h"

#include "CorvanePlatform/Json/Json.h"

#include <QtCore/QBuffer>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>
#include <QtCore/QUuid>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// A tool's answer: `structured` as text and as structured content, then `image` when there is one.
QJsonObject result(const QJsonObject &structured, bool isError = false, const QJsonObject &image = {})
{
    // The same object goes out twice, as compact JSON text and as structured content, so a client
    // that understands only one of them misses nothing.
    const QString text = QString::fromUtf8(QJsonDocument(structured).toJson(QJsonDocument::Compact));
    QJsonArray content{QJsonObject{{u"type"_s, u"text"_s}, {u"text"_s, text}}};
    if (!image.isEmpty())
        content.append(image);
    return QJsonObject{{u"content"_s, content}, {u"structuredContent"_s, structured}, {u"isError"_s, isError}};
}

// The message travels as an ordinary result with isError set, under the key "error", so callers
// can return it wherever a result is expected.
QJsonObject failure(const QString &message)
{
    return result(QJsonObject{{u"error"_s, message}}, true);
}

QJsonObject property(const QString &type, const QString &description)
{
    return QJsonObject{{u"type"_s, type}, {u"description"_s, description}};
}

QJsonObject tool(const QString &name, const QString &description, const QJsonObject &properties,
                 const QStringList &required)
{
    return QJsonObject{{u"name"_s, name},
                       {u"description"_s, description},
                       {u"inputSchema"_s, QJsonObject{{u"type"_s, u"object"_s},
                                                      {u"properties"_s, properties},
                                                      {u"required"_s, QJsonArray::fromStringList(required)}}}};
}

QJsonObject bounds(const QRect &rect)
{
    return QJsonObject{{u"x"_s, rect.x()}, {u"y"_s, rect.y()}, {u"width"_s, rect.width()}, {u"height"_s, rect.height()}};
}

// The id is widened to 64 bits so that values above 2147483647 stay positive in JSON; target()
// reads it back at the same width.
QJsonObject windowJson(const X11Desktop::Window &window)
{
    return QJsonObject{{u"window_id"_s, qint64(window.id)}, {u"pid"_s, window.pid},         {u"app_name"_s, window.appName},
                       {u"bundle_id"_s, window.appId},       {u"title"_s, window.title},     {u"bounds"_s, bounds(window.bounds)}};
}

/// The arguments of a desktop entry's Exec line, its field codes left out.
QStringList execArguments(const QString &exec)
{
    QStringList arguments;
    // splitCommand honours double quotes, so a quoted path with spaces stays one argument. For
    // example, "editor --new-window %U" yields "editor" and "--new-window": no file is being
    // opened, so there is nothing to put in the place of %U.
    for (const QString &argument : QProcess::splitCommand(exec))
        if (!(argument.size() == 2 && argument.startsWith(u'%')))
            arguments.append(argument);
    return arguments;
}

/// The Exec line of a desktop entry file's main group.
QString execLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Other groups, such as those for desktop actions, may have Exec lines of their own. Each
    // group header switches the flag, so only an Exec line under [Desktop Entry] counts, and the
    // first one wins. An unreadable file or a missing line gives an empty string, which launch()
    // reports as a failure to start.
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inMainGroup = line == u"[Desktop Entry]"_s;
        else if (inMainGroup && line.startsWith(u"Exec="_s))
            return line.mid(5);
    }
    return {};
}

} // namespace

// The desktop may be null; call() then answers with the given reason instead of running a tool,
// check_permissions excepted.
DesktopTools::DesktopTools(std::unique_ptr<X11Desktop> desktop, QString unavailableReason)
    : m_desktop(std::move(desktop)), m_unavailableReason(std::move(unavailableReason))
{
}

QJsonArray DesktopTools::declarations() const
{
    const QJsonObject pid = property(u"integer"_s, u"The process that owns the window."_s);
    const QJsonObject windowId = property(u"integer"_s, u"The window, as list_windows gives it."_s);
    const QJsonObject x = property(u"number"_s, u"Horizontal position in the window's last screenshot, in its pixels."_s);
    const QJsonObject y = property(u"number"_s, u"Vertical position in the window's last screenshot, in its pixels."_s);
    const QJsonObject elementIndex = property(u"integer"_s, u"An element of the window's last observation, by its element_index."_s);
    const QJsonObject elementToken = property(u"string"_s, u"An element, by its element_token."_s);
    const QJsonObject snapshot = property(u"string"_s, u"The observation whose element_index is meant."_s);
    const QJsonObject point{{u"pid"_s, pid},
                            {u"window_id"_s, windowId},
                            {u"x"_s, x},
                            {u"y"_s, y},
                            {u"element_index"_s, elementIndex},
                            {u"element_token"_s, elementToken},
                            {u"snapshot_id"_s, snapshot}};
    // The coordinates are not listed as required because an element token or index can take their
    // place. pointer() reports a call that gives neither.
    const QStringList pointRequired{u"pid"_s, u"window_id"_s};
    const QJsonObject text = property(u"string"_s, u"The text to type."_s);
    return QJsonArray{
        tool(u"check_permissions"_s, u"Tells whether the desktop can be seen and operated."_s,
             {{u"prompt"_s, property(u"boolean"_s, u"Ignored: this desktop asks no permission."_s)}}, {}),
        tool(u"list_apps"_s, u"Lists the running applications that show windows."_s, {}, {}),
        tool(u"list_windows"_s, u"Lists the top-level windows with their process, title and bounds."_s,
             {{u"pid"_s, property(u"integer"_s, u"Only this process's windows."_s)}}, {}),
        tool(u"get_window_state"_s, u"Takes a screenshot of one window and describes it."_s,
             {{u"pid"_s, pid}, {u"window_id"_s, windowId},
              {u"max_dimension"_s, property(u"integer"_s, u"The screenshot's longest side at most, in pixels."_s)},
              {u"max_elements"_s, property(u"integer"_s, u"The most accessibility elements to list."_s)}},
             {u"pid"_s, u"window_id"_s}),
        tool(u"launch_app"_s, u"Starts an application by its desktop entry identifier."_s,
             {{u"bundle_id"_s, property(u"string"_s, u"The desktop entry's identifier, such as org.gnome.TextEditor."_s)}},
             {u"bundle_id"_s}),
        tool(u"click"_s, u"Clicks the left button at a point of a window (x and y) or on an element."_s, point, pointRequired),
        tool(u"double_click"_s, u"Double-clicks the left button at a point of a window (x and y) or on an element."_s, point, pointRequired),
        tool(u"right_click"_s, u"Clicks the right button at a point of a window (x and y) or on an element."_s, point, pointRequired),
        tool(u"drag"_s, u"Drags with the left button from one point of a window to another."_s,
             {{u"pid"_s, pid}, {u"window_id"_s, windowId}, {u"from_x"_s, x}, {u"from_y"_s, y}, {u"to_x"_s, x}, {u"to_y"_s, y}},
             {u"pid"_s, u"window_id"_s, u"from_x"_s, u"from_y"_s, u"to_x"_s, u"to_y"_s}),
        tool(u"type_text"_s, u"Types text into the window, which gets the keyboard focus."_s,
             {{u"pid"_s, pid}, {u"window_id"_s, windowId}, {u"text"_s, text}}, {u"pid"_s, u"window_id"_s, u"text"_s}),
        tool(u"type_text_chars"_s, u"Types text character by character into the window."_s,
             {{u"pid"_s, pid}, {u"window_id"_s, windowId}, {u"text"_s, text}}, {u"pid"_s, u"window_id"_s, u"text"_s}),
        tool(u"press_key"_s, u"Presses one key, such as Return, Tab, Escape or a."_s,
             {{u"pid"_s, pid}, {u"window_id"_s, windowId}, {u"key"_s, property(u"string"_s, u"The key's name."_s)}},
             {u"pid"_s, u"window_id"_s, u"key"_s}),
        tool(u"hotkey"_s, u"Presses keys together, such as ctrl and s."_s,
             {{u"pid"_s, pid}, {u"window_id"_s, windowId},
              {u"keys"_s, QJsonObject{{u"type"_s, u"array"_s}, {u"items"_s, QJsonObject{{u"type"_s, u"string"_s}}}}}},
             {u"pid"_s, u"window_id"_s, u"keys"_s}),
        tool(u"set_value"_s, u"Sets the value of an accessibility element."_s,
             {{u"pid"_s, pid}, {u"window_id"_s, windowId}, {u"element_index"_s, elementIndex},
              {u"element_token"_s, elementToken}, {u"snapshot_id"_s, snapshot},
              {u"value"_s, property(u"string"_s, u"The new text, or number."_s)}},
             {u"pid"_s, u"window_id"_s, u"value"_s}),
        tool(u"scroll"_s, u"Scrolls at a point of a window."_s,
             {{u"pid"_s, pid}, {u"window_id"_s, windowId}, {u"x"_s, x}, {u"y"_s, y},
              {u"direction"_s, property(u"string"_s, u"up, down, left or right."_s)},
              {u"amount"_s, property(u"integer"_s, u"Wheel steps (3 when not given)."_s)}},
             {u"pid"_s, u"window_id"_s, u"x"_s, u"y"_s, u"direction"_s}),
    };
}

QJsonObject DesktopTools::call(const QString &name, const QJsonObject &arguments)
{
    // Answered before the null check below, so that a client can ask what is available even when
    // no desktop could be reached. The handlers after that check use m_desktop without testing it
    // again.
    if (name == u"check_permissions"_s)
        return checkPermissions();
    if (!m_desktop)
        return failure(m_unavailableReason);
    if (name == u"list_windows"_s)
        return listWindows(arguments.value(u"pid"_s).toInteger(0));
    if (name == u"list_apps"_s)
        return listApps();
    if (name == u"get_window_state"_s)
        return windowState(arguments);
    if (name == u"launch_app"_s)
        return launch(arguments);
    // Placed ahead of the XTEST test because it works over the accessibility bus and sends no
    // pointer or keyboard input.
    if (name == u"set_value"_s)
        return setValue(arguments);
    static const QSet<QString> pointerTools{u"click"_s, u"double_click"_s, u"right_click"_s, u"drag"_s, u"scroll"_s};
    static const QSet<QString> keyboardTools{u"type_text"_s, u"type_text_chars"_s, u"press_key"_s, u"hotkey"_s};
    // Refused here once for both groups, so pointer() and keyboard() can rely on input being
    // possible.
    if (!m_desktop->canSendInput() && (pointerTools.contains(name) || keyboardTools.contains(name)))
        return failure(u"The X server does not offer the XTEST extension: input cannot be sent."_s);
    if (pointerTools.contains(name))
        return pointer(name, arguments);
    if (keyboardTools.contains(name))
        return keyboard(name, arguments);
    return failure(u"Unknown tool: "_s + name);
}

QJsonObject DesktopTools::checkPermissions() const
{
    // X11 asks no permission: the desktop can be read whenever it is reachable, and operated
    // when XTEST is there. The accessibility tree is not read by this driver.
    return result(QJsonObject{{u"accessibility"_s, m_desktop && m_desktop->canSendInput()},
                              {u"screen_recording"_s, m_desktop != nullptr},
                              {u"accessibility_tree"_s, m_desktop && const_cast<DesktopTools *>(this)->tree() != nullptr}});
}

// A pid of zero or less lists all windows; call() passes 0 when the argument is absent.
QJsonObject DesktopTools::listWindows(qint64 pid)
{
    QJsonArray windows;
    for (const X11Desktop::Window &window : m_desktop->windows())
        if (pid <= 0 || window.pid == pid)
            windows.append(windowJson(window));
    return result(QJsonObject{{u"windows"_s, windows}});
}

// One entry per process, named after the first of its windows in the list. Windows with pid 0 are
// left out, as they cannot be tied to an application.
QJsonObject DesktopTools::listApps()
{
    QJsonArray apps;
    QSet<qint64> seen;
    for (const X11Desktop::Window &window : m_desktop->windows()) {
        if (window.pid == 0 || seen.contains(window.pid))
            continue;
        seen.insert(window.pid);
        apps.append(QJsonObject{{u"pid"_s, window.pid}, {u"name"_s, window.appName}, {u"bundle_id"_s, window.appId}});
    }
    return result(QJsonObject{{u"apps"_s, apps}});
}

// Sets *failed exactly when it returns nothing, so a caller can hand that object straight back as
// its answer. Missing arguments become -1, which fails the range check for the id.
std::optional<X11Desktop::Window> DesktopTools::target(const QJsonObject &arguments, QJsonObject *failed)
{
    const qint64 pid = arguments.value(u"pid"_s).toInteger(-1);
    const qint64 id = arguments.value(u"window_id"_s).toInteger(-1);
    // The range is checked before narrowing to 32 bits: 4294967297 would otherwise wrap to 1 and
    // name a different window.
    std::optional<X11Desktop::Window> window = id > 0 && id <= 0xffffffff ? m_desktop->window(quint32(id)) : std::nullopt;
    if (!window) {
        *failed = failure(u"There is no such window. List the windows again."_s);
        return std::nullopt;
    }
    // Window ids can be reused once a window is gone. Asking for the process as well keeps a stale
    // id from acting on another application's window.
    if (window->pid != pid) {
        *failed = failure(u"The window does not belong to that process."_s);
        return std::nullopt;
    }
    return window;
}

std::optional<QPoint> DesktopTools::screenPoint(const X11Desktop::Window &window, double x, double y) const
{
    // Before any observation the picture is the window's visible part at full size.
    const Picture picture = m_pictures.value(window.id, Picture{window.bounds.intersected(m_desktop->screen()), 1.0});
    // Callers pass -1 for a missing coordinate, so an absent x or y is refused here too.
    if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0)
        return std::nullopt;
    // Undoes the scaling and adds the corner of the captured area. With the area at (100, 50) and
    // scale 0.5, the picture point (301, 20) becomes (602, 40) and then (702, 90) on the screen.
    const QPoint point = picture.area.topLeft() + QPoint(int(std::floor(x / picture.scale)), int(std::floor(y / picture.scale)));
    // The area belongs to the last observation, while the window's bounds are current. Requiring
    // both refuses a point past the picture's edge as well as one the window has since moved away
    // from.
    if (!picture.area.contains(point) || !window.bounds.contains(point))
        return std::nullopt;
    return point;
}

QJsonObject DesktopTools::windowState(const QJsonObject &arguments)
{
    QJsonObject failed;
    const std::optional<X11Desktop::Window> window = target(arguments, &failed);
    if (!window)
        return failed;
    // Only the part of the window on the screen can be seen.
    const QRect area = window->bounds.intersected(m_desktop->screen());
    QImage picture = m_desktop->capture(area);
    if (picture.isNull())
        return failure(u"The window's picture could not be read."_s);
    const int maxDimension = arguments.value(u"max_dimension"_s).toInt(1280);
    double scale = 1.0;
    // Pictures are only ever shrunk, and a maximum of zero or less keeps the full size. A 2560 by
    // 1440 area with a maximum of 1280 becomes 1280 by 720, scale 0.5. The scale is taken from the
    // finished picture, whose sides are rounded to whole pixels.
    if (maxDimension > 0 && std::max(picture.width(), picture.height()) > maxDimension) {
        picture = picture.scaled(maxDimension, maxDimension, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scale = double(picture.width()) / area.width();
    }
    // screenPoint() converts coordinates with this entry. It replaces the window's earlier one, so
    // coordinates are read against the latest screenshot, whatever snapshot the client has in
    // mind.
    m_pictures.insert(window->id, Picture{area, scale});

    const QString snapshotId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QList<AccessibilityTree::Element> found;
    // Without a tree the list stays empty and the screenshot is still returned; the answer then
    // says "unavailable", which tells this apart from a window with no elements.
    if (AccessibilityTree *accessibility = tree())
        found = accessibility->elements(window->pid, window->title, window->bounds,
                                        std::clamp(arguments.value(u"max_elements"_s).toInt(300), 0, 2000));
    QJsonArray elements;
    for (qsizetype index = 0; index < found.size(); ++index) {
        const AccessibilityTree::Element &element = found.at(index);
        // Converts screen bounds to picture pixels, the reverse of screenPoint(), so they use the
        // same coordinates as x and y. With the area at (100, 50) and scale 0.5, an element at
        // (500, 250) sized 200 by 40 is reported at (200, 100) sized 100 by 20. An element
        // reaching beyond the visible area may get negative positions.
        const QRect inPicture(int((element.bounds.x() - area.x()) * scale), int((element.bounds.y() - area.y()) * scale),
                              int(element.bounds.width() * scale), int(element.bounds.height() * scale));
        QJsonObject item{{u"element_index"_s, index},
                         {u"element_token"_s, AccessibilityTree::token(element)},
                         {u"role"_s, element.role},
                         {u"name"_s, element.name},
                         {u"bounds"_s, bounds(inPicture)},
                         {u"states"_s, QJsonArray::fromStringList(element.states)}};
        if (!element.text.isEmpty())
            item.insert(u"text"_s, element.text);
        elements.append(item);
    }
    // The list is stored in the order the indexes were given out, because element() uses
    // element_index as a position in it. The last 16 observations are kept across all windows; an
    // index into an older one no longer resolves, but an element_token still does, since it needs
    // no snapshot.
    m_snapshots.append({snapshotId, found});
    if (m_snapshots.size() > 16)
        m_snapshots.removeFirst();
    m_lastSnapshot.insert(window->id, snapshotId);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    const QJsonObject structured{{u"app_name"_s, window->appName},
                                 {u"window_title"_s, window->title},
                                 {u"window_bounds"_s, bounds(window->bounds)},
                                 {u"screenshot_width"_s, picture.width()},
                                 {u"screenshot_height"_s, picture.height()},
                                 {u"screenshot_scale"_s, scale},
                                 {u"snapshot_id"_s, snapshotId},
                                 {u"elements"_s, elements},
                                 {u"accessibility_tree"_s, tree() ? u"available"_s : u"unavailable"_s}};
    return result(structured, false,
                  QJsonObject{{u"type"_s, u"image"_s}, {u"mimeType"_s, u"image/png"_s},
                              {u"data"_s, QString::fromLatin1(png.toBase64())}});
}

QJsonObject DesktopTools::pointer(const QString &name, const QJsonObject &arguments)
{
    QJsonObject failed;
    const std::optional<X11Desktop::Window> window = target(arguments, &failed);
    if (!window)
        return failed;
    const bool isDrag = name == u"drag"_s;
    std::optional<QPoint> start;
    // An element takes precedence over x and y when both are given. A drag is described by points
    // alone and ignores element arguments.
    if (!isDrag && (arguments.contains(u"element_token"_s) || arguments.contains(u"element_index"_s))) {
        const std::optional<AccessibilityTree::Element> target = element(*window, arguments, &failed);
        if (!target)
            return failed;
        // The element was just read again, so this is its present place rather than the observed
        // one. If its centre lies outside the window, start stays empty and the call ends in the
        // failure below.
        if (window->bounds.contains(target->bounds.center()))
            start = target->bounds.center();
    } else {
        start = screenPoint(*window, arguments.value(isDrag ? u"from_x"_s : u"x"_s).toDouble(-1),
                            arguments.value(isDrag ? u"from_y"_s : u"y"_s).toDouble(-1));
    }
    // For everything but a drag the end is the start, so the single check below covers both cases.
    const std::optional<QPoint> end = isDrag ? screenPoint(*window, arguments.value(u"to_x"_s).toDouble(-1),
                                                           arguments.value(u"to_y"_s).toDouble(-1))
                                             : start;
    if (!start || !end)
        return failure(u"The point lies outside the window's screenshot."_s);
    // X11 has no wheel events in its core protocol: a wheel step is a press and release of button
    // 4, 5, 6 or 7. An unknown or missing direction maps to 0, which is refused for scroll and
    // ignored by the other tools.
    static const QHash<QString, int> wheel{{u"up"_s, 4}, {u"down"_s, 5}, {u"left"_s, 6}, {u"right"_s, 7}};
    const int scrollButton = wheel.value(arguments.value(u"direction"_s).toString(), 0);
    const int amount = arguments.value(u"amount"_s).toInt(3);
    if (name == u"scroll"_s && (scrollButton == 0 || amount < 1 || amount > 100))
        return failure(u"Scroll up, down, left or right by 1 to 100 steps."_s);

    // The press goes to whatever window lies on top at the point, which was never judged: the
    // target is raised first, as for keys, and nothing is pressed unless it is the one hit.
    // A drag's end is checked too, since its drop lands on the window there.
    const QString covered = u"Another window lies over that point of the target window, so nothing was pressed. "
                            u"Observe the window again."_s;
    m_desktop->activate(window->id);
    // The end is tried first because reaches() leaves the pointer where it looked: the start comes
    // last, so the pointer is already there when the drag begins.
    if ((isDrag && !reaches(window->id, *end)) || !reaches(window->id, *start))
        return failure(covered);
    // From the last look to the press the server serves this driver alone: a window mapped in
    // between would take the press. It is held for the few requests below and nothing else.
    m_desktop->grabServer();
    // The server learns which window lies under a pointer that did not move only when input
    // next arrives: the pointer is moved onto the point once more, so that what the look below
    // names is what the press will reach.
    m_desktop->moveTo(*start + QPoint(start->x() > window->bounds.left() ? -1 : 1, 0));
    // The move above goes one pixel to the left, or to the right at the window's left edge, so it
    // differs from the start and does not cross that edge. From the grab on, every way out has to
    // release the server first, or other clients would stay frozen.
    if (!m_desktop->settleAt(*start)) {
        m_desktop->ungrabServer();
        return failure(covered);
    }
    if (!m_desktop->windowsUnderPointer().contains(window->id)) {
        m_desktop->ungrabServer();
        return failure(covered);
    }
    if (name == u"scroll"_s) {
        for (int step = 0; step < amount; ++step) {
            m_desktop->button(scrollButton, true);
            m_desktop->button(scrollButton, false);
        }
    } else if (isDrag) {
        m_desktop->button(1, true);
        constexpr int steps = 10;
        // Moves in ten steps so that the target sees motion and not a single jump, which many
        // programs do not take for a drag. From (100, 100) to (200, 150), step 1 is (110, 105) and
        // step 5 is (150, 125). Multiplying before dividing makes step 10 land exactly on the end.
        for (int step = 1; step <= steps; ++step)
            m_desktop->moveTo(*start + (*end - *start) * step / steps);
        m_desktop->button(1, false);
    } else {
        // Button 3 is the right button and 1 the left in X11's numbering. A double click is two
        // pairs sent without a pause, which keeps them within the interval a program allows
        // between clicks.
        const int button = name == u"right_click"_s ? 3 : 1;
        const int clicks = name == u"double_click"_s ? 2 : 1;
        for (int click = 0; click < clicks; ++click) {
            m_desktop->button(button, true);
            m_desktop->button(button, false);
        }
    }
    // The presses are only queued so far: the server is released once it has handed them to
    // the window under the pointer, or one mapped at once after would take them. Presses that
    // a window manager's grab holds back go out when it lets them go, after the release.
    m_desktop->settleInput();
    m_desktop->ungrabServer();
    return result(QJsonObject{{u"done"_s, true}});
}

// Moves the real pointer to the point and leaves it there, then looks every 20 milliseconds for up
// to a second. The look comes before the deadline test, so a window already on top is accepted
// without waiting.
bool DesktopTools::reaches(quint32 window, QPoint point)
{
    m_desktop->moveTo(point);
    m_desktop->sync();
    // A window manager raises on its own time; a target that is still covered after this
    // stays covered (kept above, or a panel outside the window manager's stacking).
    QDeadlineTimer deadline(1000);
    for (;;) {
        if (m_desktop->windowsUnderPointer().contains(window))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

// Only waits and looks; it does not request the focus, so activate() must have been called first.
bool DesktopTools::focused(quint32 window)
{
    // The window manager hands the focus over on its own time, as it raises.
    QDeadlineTimer deadline(1000);
    for (;;) {
        if (m_desktop->hasFocusIn(window))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

QJsonObject DesktopTools::keyboard(const QString &name, const QJsonObject &arguments)
{
    QJsonObject failed;
    const std::optional<X11Desktop::Window> window = target(arguments, &failed);
    if (!window)
        return failed;
    m_desktop->activate(window->id);
    // Keys go to the window with the focus, which was never judged unless it is the target.
    if (!focused(window->id))
        return failure(u"The keyboard focus is not in the target window, so nothing was typed. Observe the window "
                       u"again."_s);
    bool done = false;
    // The default reason, used as it stands when the hotkey list is empty or cannot be decoded,
    // because chord() is then not called. The desktop gets the address of this string and can put
    // a more exact reason in it.
    QString why = u"A key could not be found on this keyboard."_s;
    if (name == u"press_key"_s) {
        done = m_desktop->chord({arguments.value(u"key"_s).toString()}, window->id, &why);
    } else if (name == u"hotkey"_s) {
        // A list with anything but key names in it presses nothing.
        const QStringList keys = Json::decode<QStringList>(arguments.value(u"keys"_s)).valueOr({});
        done = !keys.isEmpty() && m_desktop->chord(keys, window->id, &why);
    } else {
        // Both type_text and type_text_chars end up here and behave alike.
        done = m_desktop->type(arguments.value(u"text"_s).toString(), window->id, &why);
    }
    if (!done)
        return failure(why);
    return result(QJsonObject{{u"done"_s, true}});
}

QJsonObject DesktopTools::launch(const QJsonObject &arguments)
{
    const QString id = arguments.value(u"bundle_id"_s).toString();
    // The identifier becomes part of a file name. A slash or a leading dot could make the lookup
    // leave the applications directories or find a hidden file.
    if (id.isEmpty() || id.contains(u'/') || id.startsWith(u'.'))
        return failure(u"Name an application by its desktop entry identifier."_s);
    const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id + u".desktop"_s);
    if (file.isEmpty())
        return failure(u"No application has the identifier "_s + id + u'.');
    const QStringList command = execArguments(execLine(file));
    qint64 pid = 0;
    // The program is started directly with its argument list, without a shell, and detached, so it
    // outlives this driver. The pid is that of the started command; if it hands over to another
    // process, the windows appear under a different pid, which list_windows shows.
    if (command.isEmpty() || !QProcess::startDetached(command.constFirst(), command.mid(1), QDir::homePath(), &pid))
        return failure(u"The application could not be started."_s);
    return result(QJsonObject{{u"launched"_s, true}, {u"pid"_s, pid}});
}

AccessibilityTree *DesktopTools::tree()
{
    // The flag is set before opening and is separate from the pointer, so a failed attempt is
    // remembered too. Otherwise each call on a desktop without an accessibility bus would repeat
    // the blocking connection attempt.
    if (!m_treeOpened) {
        m_treeOpened = true;
        m_tree = AccessibilityTree::open();
    }
    return m_tree.get();
}

// Resolves an element argument to a fresh reading of the element. Like target(), it fills *failed
// whenever it returns nothing.
std::optional<AccessibilityTree::Element> DesktopTools::element(const X11Desktop::Window &window,
                                                                const QJsonObject &arguments, QJsonObject *failed)
{
    AccessibilityTree *accessibility = tree();
    if (!accessibility) {
        *failed = failure(u"The accessibility tree is not available on this desktop: use x and y."_s);
        return std::nullopt;
    }
    // A token is used as given and wins over an index. An index needs a snapshot: the one named,
    // or else the window's latest. An unknown snapshot or an index out of range leaves the token
    // empty, which is reported the same way as an element that has disappeared.
    QString token = arguments.value(u"element_token"_s).toString();
    if (token.isEmpty()) {
        const QString snapshotId = arguments.value(u"snapshot_id"_s).toString(m_lastSnapshot.value(window.id));
        const qint64 index = arguments.value(u"element_index"_s).toInteger(-1);
        for (const auto &[id, elements] : std::as_const(m_snapshots))
            if (id == snapshotId && index >= 0 && index < elements.size())
                token = AccessibilityTree::token(elements.at(index));
    }
    std::optional<AccessibilityTree::Element> found = token.isEmpty() ? std::nullopt : accessibility->element(token);
    if (!found)
        *failed = failure(u"The element is gone. Observe the window again."_s);
    return found;
}

QJsonObject DesktopTools::setValue(const QJsonObject &arguments)
{
    QJsonObject failed;
    const std::optional<X11Desktop::Window> window = target(arguments, &failed);
    if (!window)
        return failed;
    const std::optional<AccessibilityTree::Element> found = element(*window, arguments, &failed);
    if (!found)
        return failed;
    // tree() cannot be null here, since element() gives nothing without one. The states just read
    // decide whether the value replaces text or must parse as a number.
    if (!tree()->setValue(*found, arguments.value(u"value"_s).toString()))
        return failure(u"The element takes no value of that kind."_s);
    return result(QJsonObject{{u"done"_s, true}});
}
