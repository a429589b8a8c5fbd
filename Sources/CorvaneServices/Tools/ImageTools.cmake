# Image conversion: decoding and encoding run on worker threads (Qt Concurrent), HEIC through
# libheif.
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBHEIF REQUIRED IMPORTED_TARGET libheif)
target_link_libraries(CorvaneServices PRIVATE Qt6::Concurrent PkgConfig::LIBHEIF)
