# No session bus: the credential store cannot answer.
set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT
  "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/lf-no-bus")

# Again on a private X server (the test starts Xvfb itself).
add_test(NAME ${test_name}_x11 COMMAND ${test_target})
set_tests_properties(${test_name}_x11 PROPERTIES
  ENVIRONMENT "LF_TEST_ON_X11=1;QT_LOGGING_RULES=qt.qpa.*=false;DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/lf-no-bus"
  TIMEOUT 600)
