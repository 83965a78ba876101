# Warnings for our own targets: call orvelle_warnings(target).
function(orvelle_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                         -Wno-unused-parameter -Wno-missing-field-initializers)
  if(ORVELLE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
