# Text recognition: tesseract with the English, Malay and Indonesian models, run on worker
# threads (Qt Concurrent). OpenMP's runtime is linked to keep tesseract on one thread.
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
find_package(PkgConfig REQUIRED)
find_package(OpenMP REQUIRED COMPONENTS CXX)
pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
target_link_libraries(CorvaneServices PRIVATE Qt6::Concurrent PkgConfig::TESSERACT ${OpenMP_CXX_LIBRARIES})
