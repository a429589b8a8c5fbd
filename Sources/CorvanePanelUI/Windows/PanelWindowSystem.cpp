/*
 * Picks the window system for the running platform and implements the plain one, whose window
 * calls do nothing but record the keyboard's state.
 */
#include "PanelWindowSystem.h"
#include "X11PanelWindowSystem.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

using namespace Qt::StringLiterals;

PanelWindowSystem::~PanelWindowSystem() = default;

std::unique_ptr<PanelWindowSystem> PanelWindowSystem::forPlatform()
{
    if (QGuiApplication::platformName() == "xcb"_L1) {
        // A null result falls through to the plain system, so callers get an object even then.
        if (auto x11 = X11PanelWindowSystem::create())
            return x11;
    }
    return std::make_unique<PlainPanelWindowSystem>();
}

PlainPanelWindowSystem::PlainPanelWindowSystem(bool compositor, QObject *parent)
    : PanelWindowSystem(parent)
    , m_compositor(compositor)
{
}

void PlainPanelWindowSystem::prepare(QWindow &, PanelWindowRole) {}

void PlainPanelWindowSystem::setInputRegion(QWindow &, std::optional<QRect>) {}

void PlainPanelWindowSystem::stackBelow(QWindow &, QWindow &) {}

void PlainPanelWindowSystem::raise(QWindow &) {}

void PlainPanelWindowSystem::takeKeyboardFocus(QWindow &)
{
    // A flag, not a count: one release clears it after two takes, whichever window is passed.
    m_holdsKeyboard = true;
}

void PlainPanelWindowSystem::releaseKeyboardFocus(QWindow &)
{
    m_holdsKeyboard = false;
}

#include "moc_PanelWindowSystem.cpp"
