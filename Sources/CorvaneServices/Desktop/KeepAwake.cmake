# Keep awake asks the desktop's screen saver over D-Bus, awaiting its answers with QCoro.
find_package(QCoro6 REQUIRED COMPONENTS DBus)
target_link_libraries(CorvaneServices PUBLIC Qt6::DBus PRIVATE QCoro6::DBus)
