#pragma once

#include "NetworkSource.h"

class FirstFrameGate;

/// The network's state from Qt's network information. Given a gate, its backend loads once the
/// gate opens: the notch's first frame does not wait for the plugins and their first answer.
class QtNetworkSource : public NetworkSource
{
    Q_OBJECT

public:
    using NetworkSource::NetworkSource;
    explicit QtNetworkSource(FirstFrameGate &firstFrame, QObject *parent = nullptr);

    void start() override;

private:
    void follow();

    FirstFrameGate *m_firstFrame = nullptr;
};
