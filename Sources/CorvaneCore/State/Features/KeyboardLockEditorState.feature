@doc The keyboard lock's section of the module editor: how long a lock lasts, whether the
@doc keyboard is locked and for how much longer, why the last lock failed, and locking or
@doc unlocking at once.

keyboardLockDuration
isKeyboardLocked
keyboardLockRemaining
keyboardLockMessage

@action toggleKeyboardLock()
