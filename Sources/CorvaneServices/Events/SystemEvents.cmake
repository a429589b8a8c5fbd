# System events: D-Bus peers (BlueZ, UPower, logind, timedated, media players), audio through
# libpulse and backlight change events through udev.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBPULSE REQUIRED IMPORTED_TARGET libpulse)
pkg_check_modules(LIBUDEV REQUIRED IMPORTED_TARGET libudev)
target_link_libraries(CorvaneServices PUBLIC Qt6::DBus PRIVATE PkgConfig::LIBPULSE PkgConfig::LIBUDEV)
