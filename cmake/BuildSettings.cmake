set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Applies the project's warnings and code generation settings to one of its own targets.
function(rix_build_settings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wnon-virtual-dtor -Woverloaded-virtual -Werror
    # Records are built with designated initialisers that name only what matters.
    -Wno-missing-field-initializers
    -Wno-sign-conversion
    -fno-semantic-interposition
    # Traces and assertions name their source relative to the project.
    -fmacro-prefix-map=${RixCliSupport_SOURCE_DIR}/=)
  # GCC 12 reports overlaps and overruns that cannot happen in inlined library code.
  target_compile_options(${target} PRIVATE
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overread -Wno-maybe-uninitialized>)
  target_compile_definitions(${target} PRIVATE _FILE_OFFSET_BITS=64)
endfunction()
