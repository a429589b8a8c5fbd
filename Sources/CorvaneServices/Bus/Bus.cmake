# The typed asynchronous D-Bus helper.
target_link_libraries(CorvaneServices PUBLIC Qt6::DBus PRIVATE QCoro6::DBus)
