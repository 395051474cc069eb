# A screen of device pixel ratio 2.
set_tests_properties(${test_name} PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;QT_SCALE_FACTOR=2")
