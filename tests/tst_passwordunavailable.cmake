# No session bus: the credential store cannot answer.
set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT
  "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/lf-no-bus")
