@doc The Bluetooth card: the paired devices and the actions the card calls (the quick-launch,
@doc screen-time and camera cards read their features).

bluetoothDevices

@action openBluetoothSettings()
@action refreshSystem()
