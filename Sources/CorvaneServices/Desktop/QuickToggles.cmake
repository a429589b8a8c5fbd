# Quick toggles: the colour scheme through GSettings (gio, shared with the wallpaper), the
# microphone through libpulse, power profiles over D-Bus.
find_package(PkgConfig REQUIRED)
find_package(QCoro6 REQUIRED COMPONENTS DBus)
pkg_check_modules(TOGGLES_GIO REQUIRED IMPORTED_TARGET gio-2.0)
pkg_check_modules(TOGGLES_PULSE REQUIRED IMPORTED_TARGET libpulse)
target_link_libraries(CorvaneServices PUBLIC Qt6::DBus PRIVATE QCoro6::DBus PkgConfig::TOGGLES_GIO PkgConfig::TOGGLES_PULSE)
