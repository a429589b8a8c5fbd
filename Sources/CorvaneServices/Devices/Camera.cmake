# The camera status lists the video inputs through QtMultimedia.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
target_link_libraries(CorvaneServices PRIVATE Qt6::Multimedia)
