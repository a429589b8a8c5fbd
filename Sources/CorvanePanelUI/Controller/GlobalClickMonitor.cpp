/*
 * Chooses the click source at run time: XInput on xcb if it opens, otherwise the plain base
 * object, so the caller gets a non-null monitor either way.
 */
#include "GlobalClickMonitor.h"

#include "XInputClickMonitor.h"

#include <QtGui/QGuiApplication>

using namespace Qt::StringLiterals;

GlobalClickMonitor::~GlobalClickMonitor() = default;

std::unique_ptr<GlobalClickMonitor> GlobalClickMonitor::forPlatform()
{
    if (QGuiApplication::platformName() == "xcb"_L1) {
        if (auto monitor = XInputClickMonitor::open())
            return monitor;
        qWarning("Clicks in other windows will not collapse the panel: the X server has no XInput 2.");
    }
    return std::make_unique<GlobalClickMonitor>();
}

#include "moc_GlobalClickMonitor.cpp"
