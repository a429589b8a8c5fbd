# The calendar reader parses iCalendar with libical, off the GUI thread.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
target_link_libraries(CorvaneServices PRIVATE PkgConfig::LIBICAL Qt6::Concurrent)
