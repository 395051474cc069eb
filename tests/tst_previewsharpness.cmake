# Once more on a screen of device pixel ratio 2.
add_test(NAME ${test_name}_2x COMMAND ${test_target})
set_tests_properties(${test_name}_2x PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;QT_SCALE_FACTOR=2"
  TIMEOUT 600)
