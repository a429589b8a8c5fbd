# Every outside library the project uses, found once here and used by target name elsewhere
# (Qt6::*, QCoro6::*, PkgConfig::<NAME>), so no folder looks a package up again under a name
# of its own. A new dependency gets one line here and a package in scripts/install-deps.sh or
# scripts/packages/.

find_package(Qt6 6.4 REQUIRED COMPONENTS
    Core Gui Network Qml Quick Widgets DBus Concurrent Multimedia Positioning Test QuickTest WebSockets)
find_package(QCoro6 REQUIRED COMPONENTS Core Network DBus)
# Deck refresh buttons: a model's coroutine handed to QML as a task it can wait for.
find_package(QCoro6 REQUIRED COMPONENTS Qml)
find_package(OpenSSL 3 REQUIRED)
find_package(Qt6Keychain REQUIRED)
find_package(ZLIB REQUIRED)
# Calendars other than the Gregorian one (the Umm al-Qura month of the glances).
find_package(ICU 72 REQUIRED COMPONENTS i18n uc)
# Text recognition keeps tesseract on one thread through the OpenMP runtime tesseract itself
# runs on, GCC's: limits set on the compiler's own runtime never reach it. Only the runtime is
# linked; the compile flags stay off so every target can share one precompiled header.
find_library(TESSERACT_OPENMP_RUNTIME NAMES libgomp.so.1 gomp REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
pkg_check_modules(LIBHEIF REQUIRED IMPORTED_TARGET libheif)
pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
pkg_check_modules(LIBPULSE REQUIRED IMPORTED_TARGET libpulse)
pkg_check_modules(LIBUDEV REQUIRED IMPORTED_TARGET libudev)
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
pkg_check_modules(XCB_SHAPE REQUIRED IMPORTED_TARGET xcb-shape)
pkg_check_modules(XCB_XFIXES REQUIRED IMPORTED_TARGET xcb-xfixes)
# Offline place lookup for prayer times: the weather library's city database and GeoNames' towns.
pkg_check_modules(GWEATHER REQUIRED IMPORTED_TARGET gweather4)
pkg_check_modules(GEONAMES REQUIRED IMPORTED_TARGET geonames)

# The Quran typeface (fonts-hosny-amiri, OFL) and its licence, copied into the Quran area's
# resources at build time. Without the package the reader draws with the system font.
find_file(CORVANE_QURAN_FONT AmiriQuran.ttf PATHS /usr/share/fonts/opentype/fonts-hosny-amiri NO_DEFAULT_PATH)
find_file(CORVANE_QURAN_FONT_LICENSE copyright PATHS /usr/share/doc/fonts-hosny-amiri NO_DEFAULT_PATH)
if(NOT CORVANE_QURAN_FONT OR NOT CORVANE_QURAN_FONT_LICENSE)
    message(WARNING "fonts-hosny-amiri is not installed: the Quran font is left out")
    set(CORVANE_QURAN_FONT "")
    set(CORVANE_QURAN_FONT_LICENSE "")
endif()

# Live transcription: pocketsphinx with its US English model, whose folder pkg-config names.
# Debian's pocketsphinx.pc also names /usr/include/sphinxbase, which no package installs, so the
# target keeps only the folders that exist.
pkg_check_modules(POCKETSPHINX REQUIRED pocketsphinx)
pkg_get_variable(CORVANE_POCKETSPHINX_MODELDIR pocketsphinx modeldir)
set(pocketsphinx_include_dirs "")
foreach(folder IN LISTS POCKETSPHINX_INCLUDE_DIRS)
    if(IS_DIRECTORY "${folder}")
        list(APPEND pocketsphinx_include_dirs "${folder}")
    endif()
endforeach()
add_library(PocketSphinx::PocketSphinx INTERFACE IMPORTED)
target_include_directories(PocketSphinx::PocketSphinx SYSTEM INTERFACE ${pocketsphinx_include_dirs})
target_link_libraries(PocketSphinx::PocketSphinx INTERFACE ${POCKETSPHINX_LINK_LIBRARIES})
