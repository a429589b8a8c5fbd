@doc The screen time, Bluetooth and camera mirror cards: today's screen time, the paired
@doc devices, the camera's state, and the actions the cards call (the quick-launch card reads
@doc the quick-launch feature).

screenTime
bluetoothDevices
camera

@action openBluetoothSettings()
@action refreshSystem()
@action requestCameraAccess()
