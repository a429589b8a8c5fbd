# The keyboard lock grabs the X11 keyboard through xcb.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KEYBOARD_LOCK_XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(CorvaneServices PRIVATE PkgConfig::KEYBOARD_LOCK_XCB)
