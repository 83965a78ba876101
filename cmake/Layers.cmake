# Each layer's public include folder holds that layer alone: build/include/<layer>/<layer> is a link to the
# source folder, so a target sees "engine/..." only through the engine's targets and "game/..." only through
# the game's. An include of game/ from engine/ therefore fails to compile.
# orvelle_layer_include(target layer) makes the folder once and adds it as the target's public include folder.
function(orvelle_layer_include target layer)
  set(root "${CMAKE_BINARY_DIR}/include/${layer}")
  if(NOT EXISTS "${root}/${layer}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${layer}" "${root}/${layer}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
