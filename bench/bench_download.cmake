# The benchmark runs Debian's nginx (installed by scripts/bench) and curl.
find_package(Qt6 REQUIRED COMPONENTS Network)
target_link_libraries(${bench_target} PRIVATE Qt6::Network)
