# The frontmost application is read from the X server over its own xcb connection.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(CorvaneServices PRIVATE PkgConfig::XCB)
