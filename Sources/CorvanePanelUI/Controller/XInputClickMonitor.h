#pragma once

#include "GlobalClickMonitor.h"

#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

/// Left clicks anywhere on the X display, from XInput 2 raw button presses on the root window,
/// read on a connection of its own so that Qt's event handling is left alone.
class XInputClickMonitor final : public GlobalClickMonitor
{
public:
    /// None when the display cannot be reached or lacks XInput 2.
    [[nodiscard]] static std::unique_ptr<XInputClickMonitor> open();
    ~XInputClickMonitor() override;

private:
    XInputClickMonitor(xcb_connection_t *connection, quint8 opcode);
    void readEvents();

    xcb_connection_t *m_connection;
    quint8 m_opcode;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
