# Every dependency comes from a Debian package; scripts/install-deps.sh installs them.

find_package(SQLite3 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
find_package(fmt REQUIRED)
# Picture files: PNG through libpng, JPEG through libjpeg-turbo, GIF through giflib; case
# mapping, case folding and UTF-16 through ICU.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(GIF 5 REQUIRED)
find_package(ICU 60 REQUIRED COMPONENTS uc)

# wxWidgets is wrapped in an interface target instead of include(${wxWidgets_USE_FILE}),
# which would put the wx include path on every target: the core must not see it.
find_package(wxWidgets 3.2 REQUIRED COMPONENTS core base)
add_library(veltrane_wx INTERFACE)
target_include_directories(veltrane_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(veltrane_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(veltrane_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(veltrane_wx INTERFACE ${wxWidgets_LIBRARIES})
# On GTK the windows inside the main window are notebook tabs; their close buttons are GTK's.
if("${wxWidgets_DEFINITIONS};${wxWidgets_CXX_FLAGS}" MATCHES "__WXGTK__")
  pkg_check_modules(GTK3 REQUIRED gtk+-3.0)
  target_include_directories(veltrane_wx SYSTEM INTERFACE ${GTK3_INCLUDE_DIRS})
  target_link_libraries(veltrane_wx INTERFACE ${GTK3_LINK_LIBRARIES})
endif()

if(VELTRANE_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VELTRANE_BENCH)
  find_package(benchmark REQUIRED)
endif()
