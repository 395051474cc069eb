# The test PostgreSQL server is one for the whole run, and some cases stop it
# and clear its tables: its tests take turns.
set_property(TEST ${test_name} PROPERTY RESOURCE_LOCK postgres)
