# Real X11 windows on a private Xvfb that the test starts itself; the service
# binary must be built.
set_property(TEST ${test_name} PROPERTY ENVIRONMENT "QT_LOGGING_RULES=qt.qpa.*=false")
set_property(TEST ${test_name} PROPERTY TIMEOUT 900)
if(TARGET lf-portrait-service)
  add_dependencies(${test_target} lf-portrait-service)
endif()
