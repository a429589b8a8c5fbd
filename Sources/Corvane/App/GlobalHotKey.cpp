#include "GlobalHotKey.h"

#include "X11KeyTable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGlobalKeys)

quint32 GlobalHotKey::s_nextID = 1;

GlobalHotKey::GlobalHotKey(quint32 keyCode, quint32 modifiers, Action action, GlobalKeyLayer *layer)
    : m_keyCode(keyCode)
    , m_modifiers(modifiers)
    , m_action(std::move(action))
    , m_id(s_nextID++)
    , m_layer(layer)
{
    if (!layer)
        return;
    m_handler = QObject::connect(layer, &GlobalKeyLayer::keyEvent, layer,
                                 [this](const GlobalKeyEvent &event) { handle(event); });
    const std::optional<quint8> keycode = X11KeyTable::keycode(keyCode);
    if (!keycode) {
        qCInfo(lcGlobalKeys, "shortcut %u: key %u has no place on the keyboard", m_id, keyCode);
        return;
    }
    const quint16 bits = X11KeyTable::modifiers(modifiers);
    if (layer->grab(*keycode, bits, m_id))
        m_grabbed = Grabbed{*keycode, bits};
    else
        qCInfo(lcGlobalKeys, "shortcut %u could not be registered", m_id);
}

GlobalHotKey::~GlobalHotKey()
{
    if (m_layer && m_grabbed)
        m_layer->ungrab(m_grabbed->keycode, m_grabbed->modifiers);
    QObject::disconnect(m_handler);
}

bool GlobalHotKey::handle(const GlobalKeyEvent &event)
{
    if (!event.press || event.autoRepeat || event.grabId != m_id || !m_grabbed)
        return false;
    // The action runs after the key event has been handled, from the event loop; the posted
    // call keeps its own copy of the action.
    QObject *context = m_layer ? static_cast<QObject *>(m_layer.data()) : QCoreApplication::instance();
    QMetaObject::invokeMethod(context, [action = m_action] {
        if (action)
            action();
    }, Qt::QueuedConnection);
    return true;
}
