# Location fixes come from QtPositioning (GeoClue 2 on the desktop, NMEA files in tests); the
# presence of the GeoClue service is looked up on the system bus.
find_package(Qt6 REQUIRED COMPONENTS Positioning DBus)
target_link_libraries(CorvaneServices PUBLIC Qt6::DBus PRIVATE Qt6::Positioning)
