# Our own targets get strict warnings; third-party headers are included as SYSTEM.
function(facility_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers)
endfunction()
