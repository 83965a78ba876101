# Fails when a source includes a layer above its own: cmake -DSOURCE_DIR=<repository> -P CheckLayers.cmake
# Inside game/, Model and Utils are the floor, Components and UI sit on them, Layouts on top. engine/ includes
# no other layer of ours, protocol/ only itself, server/ only protocol/.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(failures "")
# check(folder pattern): every #include line under folder matching the forbidden pattern is a failure.
function(check folder pattern)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(file ${files})
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"${pattern}")
    foreach(line ${lines})
      file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
      string(STRIP "${line}" line)
      list(APPEND failures "${relative}: ${line}")
    endforeach()
  endforeach()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

check(game/Model "game/(Components|UI|Layouts)/")
check(game/Utils "game/(Components|UI|Layouts)/")
check(game/Components "game/Layouts/")
check(game/UI "game/Layouts/")
check(engine "(game|app|server|protocol|tools)/")
check(protocol "(engine|game|app|server|tools)/")
check(server "(engine|game|app|tools)/")

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "includes that point up a layer:\n  ${text}")
endif()
message(STATUS "every include points down its layers")
