# Quick toggles: the colour scheme through GSettings (gio), the microphone through libpulse.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TOGGLES_GIO REQUIRED IMPORTED_TARGET gio-2.0)
pkg_check_modules(TOGGLES_PULSE REQUIRED IMPORTED_TARGET libpulse)
target_link_libraries(CorvaneServices PUBLIC Qt6::DBus PRIVATE PkgConfig::TOGGLES_GIO PkgConfig::TOGGLES_PULSE)
