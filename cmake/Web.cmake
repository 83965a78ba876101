# The browser build. The libraries scripts/web/build-libs.sh built into ORVELLE_WEB_PREFIX stand in for the
# system's packages under the target names the desktop build finds; web/compat holds the few parts of the
# C++ library and of the desktop that the browser's compiler does not have.
set(ORVELLE_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "The web libraries' prefix")
if(NOT EXISTS "${ORVELLE_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "the web libraries are not built: run scripts/web/build-libs.sh")
endif()

# Exceptions at compile and link time; tail calls for the routines' hand-over from one coroutine to the next;
# the C++ library's gaps filled from web/compat.
add_compile_options(-fexceptions -mtail-call -Wno-unknown-warning-option -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")

set(_web_lib "${ORVELLE_WEB_PREFIX}/lib")
set(_web_include "${ORVELLE_WEB_PREFIX}/include")

function(_orvelle_web_target name)
  cmake_parse_arguments(T "" "" "INCLUDES;LIBS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(T_INCLUDES)
    set_property(TARGET ${name} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${T_INCLUDES})
  endif()
  if(T_LIBS)
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES ${T_LIBS})
  endif()
endfunction()

# GoogleTest's own package files, for the tests under node.
list(APPEND CMAKE_FIND_ROOT_PATH "${ORVELLE_WEB_PREFIX}")
set(GTest_DIR "${ORVELLE_WEB_PREFIX}/lib/cmake/GTest" CACHE PATH "GoogleTest built for the browser")

# The searches of the desktop build find the targets defined here: a package named below is taken as found,
# any other is searched for as usual; a pkg-config module must be one of the PkgConfig:: targets below.
set(_orvelle_web_packages PkgConfig Threads nlohmann_json box2d OpenSSL simdjson)
macro(find_package name)
  if("${name}" IN_LIST _orvelle_web_packages)
    set(${name}_FOUND TRUE)
  else()
    _find_package(${ARGV})
  endif()
endmacro()
macro(pkg_check_modules prefix)
  if(NOT TARGET PkgConfig::${prefix})
    message(FATAL_ERROR "the browser build has no ${prefix} (${ARGN}): cmake/Web.cmake defines its libraries")
  endif()
  set(${prefix}_FOUND TRUE)
endmacro()

_orvelle_web_target(nlohmann_json::nlohmann_json INCLUDES "${_web_include}")
_orvelle_web_target(Threads::Threads)
# The archives go by path: a -lSDL2_mixer would be taken for one of the compiler's own ports.
_orvelle_web_target(PkgConfig::SDL2 INCLUDES "${_web_include}/SDL2" "${_web_include}"
                    LIBS "${_web_lib}/libSDL2_image.a" "${_web_lib}/libSDL2_ttf.a" "${_web_lib}/libSDL2_mixer.a"
                         "${_web_lib}/libfreetype.a" "${_web_lib}/libSDL2.a")
# The browser has the page's fetch, no font configuration and the page's notifications (engine/web, web/compat).
_orvelle_web_target(PkgConfig::CURL)
_orvelle_web_target(PkgConfig::DESKTOP)
_orvelle_web_target(PkgConfig::FONTS)
_orvelle_web_target(PkgConfig::NOTIFY)
_orvelle_web_target(box2d::box2d INCLUDES "${_web_include}" LIBS "${_web_lib}/libbox2d.a")
_orvelle_web_target(OpenSSL::Crypto INCLUDES "${_web_include}" LIBS "${_web_lib}/libcrypto.a")
# The game's own server in the page: its core's libraries.
_orvelle_web_target(PkgConfig::ORVELLE_SERVER_CORE_DEPS INCLUDES "${_web_include}" LIBS "${_web_lib}/libsqlite3.a")
_orvelle_web_target(simdjson::simdjson INCLUDES "${_web_include}" LIBS "${_web_lib}/libsimdjson.a")

# orvelle_web_swap(target old new): the browser variant `new` of a source replaces the desktop's `old`
# (both paths from the top of the tree).
function(orvelle_web_swap target old new)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  file(RELATIVE_PATH inFolder "${folder}" "${CMAKE_SOURCE_DIR}/${old}")
  list(REMOVE_ITEM sources "${CMAKE_SOURCE_DIR}/${old}" "${inFolder}")
  list(APPEND sources "${CMAKE_SOURCE_DIR}/${new}")
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()

# Once every layer is in: the engine's browser variants (engine/web) take the place of the desktop's HTTP
# client (libcurl) and notifications (libnotify).
function(orvelle_web_variants)
  orvelle_web_swap(orvelle_engine_net engine/net/HttpClient.cpp engine/web/HttpClientWeb.cpp)
  target_link_options(orvelle_engine_net INTERFACE -sFETCH=1)
  orvelle_web_swap(orvelle_engine_services engine/services/LibnotifySink.cpp engine/web/LibnotifySinkWeb.cpp)
endfunction()

# orvelle_web_program(target): links a program for the page: WebGL, the browser's fetch, IndexedDB for the
# player's files, the game's data and fonts preloaded, and the page's own start-up script.
function(orvelle_web_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  set(web "${CMAKE_SOURCE_DIR}/web")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=[ccall,cwrap,FS,IDBFS]
    # SDL's sound needs these two of the runtime's functions (their names start with a $, hence the file).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json"
    -sENVIRONMENT=web
    "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
    "SHELL:--exclude-file *.md" "SHELL:--exclude-file *.py"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/pre.js")
endfunction()

# orvelle_web_test(target): a test program that runs under node, on the machine's own files.
function(orvelle_web_test target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
                      -sTOTAL_STACK=4194304)
endfunction()
