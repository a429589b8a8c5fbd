/*
 * Chooses the key layer for the running platform and gives the base class its keyless behaviour.
 */
#include "GlobalKeyLayer.h"

#include "X11GlobalKeyLayer.h"

#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

GlobalKeyLayer::~GlobalKeyLayer() = default;

std::unique_ptr<GlobalKeyLayer> GlobalKeyLayer::forPlatform()
{
    if (QGuiApplication::platformName() == "xcb"_L1) {
        if (auto layer = X11GlobalKeyLayer::open())
            return layer;
        // A null from open() is only logged: control falls through to the keyless layer, so
        // callers get an object to work with either way.
        qWarning("Global shortcuts are off: the X display cannot be reached.");
    }
    return std::make_unique<GlobalKeyLayer>();
}

bool GlobalKeyLayer::grab(quint8 keycode, quint16 modifiers, quint32 id)
{
    Q_UNUSED(keycode);
    Q_UNUSED(modifiers);
    Q_UNUSED(id);
    return true;
}

void GlobalKeyLayer::ungrab(quint8 keycode, quint16 modifiers)
{
    Q_UNUSED(keycode);
    Q_UNUSED(modifiers);
}

void GlobalKeyLayer::replay(const QList<GlobalKeyEvent> &events)
{
    Q_UNUSED(events);
}

#include "moc_GlobalKeyLayer.cpp"
