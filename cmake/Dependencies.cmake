# Every dependency is used as headers alone, so one installation serves 32-bit and 64-bit builds.
# Their own CMake packages are tied to one word size and are therefore not consulted.
find_path(RIX_BOOST_INCLUDE_DIR boost/unordered/unordered_flat_map.hpp REQUIRED)
find_path(RIX_FMT_INCLUDE_DIR fmt/format.h REQUIRED)
find_path(RIX_RAPIDJSON_INCLUDE_DIR rapidjson/writer.h REQUIRED)
find_package(Threads REQUIRED)
