# Fails when a program without a window needs a library of drawing, fonts or the network:
#   cmake -DREADELF=<readelf> -DPROGRAMS=<program;...> [-DFORBIDDEN=<regex>] -P CheckHeadless.cmake
# A headless tool starts in a few milliseconds only while the dynamic linker has nothing of SDL, FreeType,
# fontconfig, libcurl, libpq or SQLite to load; this reads each program's NEEDED entries. FORBIDDEN names
# other libraries to refuse (the game may load a window, but no PostgreSQL client).
if(NOT READELF OR NOT PROGRAMS)
  message(FATAL_ERROR "READELF and PROGRAMS must be set")
endif()
if(FORBIDDEN)
  set(forbidden "${FORBIDDEN}")
else()
  set(forbidden "libSDL2[^ ]*|libfreetype[^ ]*|libfontconfig[^ ]*|libcurl[^ ]*|libpq[^ ]*|libsqlite[^ ]*")
endif()

set(failures "")
foreach(program ${PROGRAMS})
  execute_process(COMMAND "${READELF}" -d "${program}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} could not read ${program}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" needed "${dynamic}")
  foreach(entry ${needed})
    string(REGEX REPLACE ".*\\[([^]]+)\\].*" "\\1" library "${entry}")
    if(library MATCHES "^(${forbidden})$")
      get_filename_component(name "${program}" NAME)
      list(APPEND failures "${name} needs ${library}")
    endif()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "programs need libraries they must not load:\n  ${text}")
endif()
