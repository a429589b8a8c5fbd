/*
 * Builds device lists and an event in C++ and passes each whole to the holder's typed setter, so
 * one fixture call makes one property write.
 */
#include "StateFixture.h"

using namespace Qt::StringLiterals;

void StateFixture::setDevices(SampleState *state, int count)
{
    QList<BluetoothDevice> devices;
    for (int i = 0; i < count; ++i)
        devices.append(BluetoothDevice{.address = u"00:00:00:00:00:0"_s + QString::number(i), .name = u"D"_s + QString::number(i)});
    state->setDevices(devices);
}

void StateFixture::setSystemEvent(SampleState *state)
{
    SystemEvent event;
    event.title = u"Connected"_s;
    event.detail = u"AirPods"_s;
    state->setEvent(event);
}
