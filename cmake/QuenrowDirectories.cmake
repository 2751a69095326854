# Walks over the configured folders, for the modules that look at every
# test or target of the build once it is all known.
include_guard(GLOBAL)

# The values of a directory's property (TESTS, BUILDSYSTEM_TARGETS) in it
# and in every directory below it, into out.
function(quenrow_directory_property_below directory property out)
  get_property(values DIRECTORY ${directory} PROPERTY ${property})
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    quenrow_directory_property_below(${subdirectory} ${property} below)
    list(APPEND values ${below})
  endforeach()
  set(${out} ${values} PARENT_SCOPE)
endfunction()
