/*
 * Reads and changes the accessible elements of other programs through blocking D-Bus calls. open()
 * finds the accessibility bus through the session bus and hands out an instance holding that
 * connection, the object's one piece of state. elements() goes from a process id to its
 * application, picks one window, and lets collect() descend from there, with children() listing
 * objects and read() turning each into an Element. No element is cached: token() flattens one to a
 * string, and element() reads it again from that string. setValue() picks its method by the states
 * in the Element it gets, so hand it a freshly read one.
 */
#include "AccessibilityTree.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusVariant>

using namespace Qt::StringLiterals;

namespace {

const QString accessibleInterface = u"org.a11y.atspi.Accessible"_s;
const QString componentInterface = u"org.a11y.atspi.Component"_s;
const QString textInterface = u"org.a11y.atspi.Text"_s;
const QString editableTextInterface = u"org.a11y.atspi.EditableText"_s;
const QString valueInterface = u"org.a11y.atspi.Value"_s;
const QString propertiesInterface = u"org.freedesktop.DBus.Properties"_s;
constexpr int callTimeout = 2000; // milliseconds
// Ends the descent when an application reports a tree that leads back into itself, which would
// otherwise recurse without end.
constexpr int maxDepth = 64;

// Bits of an AT-SPI state set.
constexpr int stateEditable = 7;
constexpr int stateEnabled = 8;
constexpr int stateChecked = 4;
constexpr int stateFocused = 12;
constexpr int stateSelected = 23;
constexpr int stateShowing = 25;

QDBusMessage callOn(const QDBusConnection &bus, const QString &service, const QString &path, const QString &interface,
                    const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, callTimeout);
}

// Error replies, timeouts and replies without arguments all become an invalid QVariant. Callers
// need no error path of their own: it converts to an empty string or zero, and not to a
// QDBusArgument.
QVariant firstValue(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst();
}

// The set arrives as 32-bit words, lowest bits first. Bit 25 is word 0, mask 1 << 25; bit 33 would
// be word 1, mask 1 << 1. A set too short to hold the bit counts as not having it.
bool hasState(const QList<uint> &states, int bit)
{
    const int word = bit / 32;
    return word < states.size() && (states.at(word) & (1u << (bit % 32))) != 0;
}

} // namespace

AccessibilityTree::AccessibilityTree(QDBusConnection bus) : m_bus(std::move(bus)) { }

AccessibilityTree::~AccessibilityTree()
{
    // Qt keeps a named connection in a global table until it is disconnected by name. Without
    // this, a later open() would get the old connection back under the same name instead of a new
    // one.
    QDBusConnection::disconnectFromBus(m_bus.name());
}

std::unique_ptr<AccessibilityTree> AccessibilityTree::open()
{
    // Without a session there is no tree to read, and asking for the session bus could start
    // a stray one of its own.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return nullptr;
    const QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected())
        return nullptr;
    const QString address = firstValue(callOn(session, u"org.a11y.Bus"_s, u"/org/a11y/bus"_s, u"org.a11y.Bus"_s,
                                              u"GetAddress"_s)).toString();
    if (address.isEmpty())
        return nullptr;
    QDBusConnection bus = QDBusConnection::connectToBus(address, u"corvane-agent-driver-a11y"_s);
    if (!bus.isConnected())
        return nullptr;
    return std::unique_ptr<AccessibilityTree>(new AccessibilityTree(bus));
}

QList<std::pair<QString, QString>> AccessibilityTree::children(const QString &service, const QString &path)
{
    QList<std::pair<QString, QString>> result;
    const QVariant value = firstValue(callOn(m_bus, service, path, accessibleInterface, u"GetChildren"_s));
    // An array of structures has no registered C++ type here, so Qt delivers it as a QDBusArgument
    // to be unpacked by hand. A failed call does not convert and gives an empty list, the same as
    // an element without children.
    if (!value.canConvert<QDBusArgument>())
        return result;
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString childService;
        QDBusObjectPath childPath;
        argument.beginStructure();
        argument >> childService >> childPath;
        argument.endStructure();
        result.append({childService, childPath.path()});
    }
    argument.endArray();
    return result;
}

std::optional<AccessibilityTree::Element> AccessibilityTree::read(const QString &service, const QString &path)
{
    Element element{service, path, {}, {}, {}, {}, {}};
    const QDBusMessage stateReply = callOn(m_bus, service, path, accessibleInterface, u"GetState"_s);
    const QVariant stateValue = firstValue(stateReply);
    if (!stateValue.canConvert<QDBusArgument>())
        return std::nullopt;
    const QList<uint> states = qdbus_cast<QList<uint>>(stateValue.value<QDBusArgument>());
    // Checked before the remaining calls, since each is a round trip to the application and a
    // hidden element needs none of them.
    if (!hasState(states, stateShowing))
        return std::nullopt;
    if (hasState(states, stateFocused))
        element.states.append(u"focused"_s);
    if (hasState(states, stateEditable))
        element.states.append(u"editable"_s);
    if (hasState(states, stateChecked))
        element.states.append(u"checked"_s);
    if (hasState(states, stateSelected))
        element.states.append(u"selected"_s);
    if (!hasState(states, stateEnabled))
        element.states.append(u"disabled"_s);

    element.role = firstValue(callOn(m_bus, service, path, accessibleInterface, u"GetRoleName"_s)).toString();
    // Properties.Get wraps its answer in a D-Bus variant, hence the second unwrapping below. When
    // the call failed, the wrapper is empty and the name becomes an empty string.
    const QVariant name = firstValue(callOn(m_bus, service, path, propertiesInterface, u"Get"_s, {accessibleInterface, u"Name"_s}));
    element.name = name.value<QDBusVariant>().variant().toString();

    const QVariant extents = firstValue(callOn(m_bus, service, path, componentInterface, u"GetExtents"_s, {uint(0)}));
    // An element without the Component interface answers with an error and keeps its empty bounds,
    // which makes collect() leave it out of the list.
    if (extents.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = extents.value<QDBusArgument>();
        int x = 0, y = 0, width = 0, height = 0;
        argument.beginStructure();
        argument >> x >> y >> width >> height;
        argument.endStructure();
        element.bounds = QRect(x, y, width, height);
    }
    if (hasState(states, stateEditable)) {
        const QVariant count = firstValue(callOn(m_bus, service, path, propertiesInterface, u"Get"_s,
                                                 {textInterface, u"CharacterCount"_s}));
        const int characters = count.value<QDBusVariant>().variant().toInt();
        // Caps the text sent back: with 10000 characters, offsets 0 to 4096 are asked for. A count
        // that could not be read is 0 and skips the call.
        if (characters > 0)
            element.text = firstValue(callOn(m_bus, service, path, textInterface, u"GetText"_s,
                                             {0, std::min(characters, 4096)})).toString();
    }
    return element;
}

// Walks depth first, each parent ahead of its children, and leaves out the starting window itself.
// The limit is tested before each read, so the list never grows past it and a full list costs no
// further reads. An element with empty bounds is not listed, but its children are still visited.
void AccessibilityTree::collect(const QString &service, const QString &path, int depth, int limit, QList<Element> &found)
{
    if (depth > maxDepth)
        return;
    for (const auto &[childService, childPath] : children(service, path)) {
        if (found.size() >= limit)
            return;
        const std::optional<Element> element = read(childService, childPath);
        if (!element)
            continue; // what is not showing has nothing showing inside
        if (!element->bounds.isEmpty())
            found.append(*element);
        collect(childService, childPath, depth + 1, limit, found);
    }
}

QList<AccessibilityTree::Element> AccessibilityTree::elements(qint64 pid, const QString &title, const QRect &bounds,
                                                              int limit)
{
    QList<Element> found;
    const QString registry = u"org.a11y.atspi.Registry"_s;
    for (const auto &[service, path] : children(registry, u"/org/a11y/atspi/accessible/root"_s)) {
        const QVariant owner = firstValue(callOn(m_bus, u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                 u"org.freedesktop.DBus"_s, u"GetConnectionUnixProcessID"_s, {service}));
        if (owner.toLongLong() != pid)
            continue;
        // The application's top-level children are its windows: the one with the title, else
        // the one in the window's place.
        std::optional<std::pair<QString, QString>> window;
        // A title match ends the search at once. A bounds match is only remembered, the first one
        // winning, because a later child may still carry the title.
        for (const auto &child : children(service, path)) {
            const std::optional<Element> candidate = read(child.first, child.second);
            if (!candidate)
                continue;
            if (candidate->name == title) {
                window = child;
                break;
            }
            if (!window && candidate->bounds == bounds)
                window = child;
        }
        if (window)
            collect(window->first, window->second, 0, limit, found);
        return found;
    }
    return found;
}

QString AccessibilityTree::token(const Element &element)
{
    return element.service + u'|' + element.path;
}

std::optional<AccessibilityTree::Element> AccessibilityTree::element(const QString &token)
{
    // Neither D-Bus names nor object paths may contain a bar, so the first one is the separator:
    // ":1.42|/a/b" gives service ":1.42" and path "/a/b". A missing bar, an empty service or a
    // path without its leading slash is refused before any call.
    const qsizetype bar = token.indexOf(u'|');
    if (bar <= 0 || !token.mid(bar + 1).startsWith(u'/'))
        return std::nullopt;
    return read(token.left(bar), token.mid(bar + 1));
}

bool AccessibilityTree::setValue(const Element &element, const QString &value)
{
    if (element.states.contains(u"editable"_s)) {
        const QDBusMessage reply = callOn(m_bus, element.service, element.path, editableTextInterface,
                                          u"SetTextContents"_s, {value});
        return firstValue(reply).toBool();
    }
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber)
        return false;
    const QDBusMessage reply = callOn(m_bus, element.service, element.path, propertiesInterface, u"Set"_s,
                                      {valueInterface, u"CurrentValue"_s, QVariant::fromValue(QDBusVariant(number))});
    return reply.type() == QDBusMessage::ReplyMessage;
}
