# Qt for the window layer, found once for the whole tree: the folders above
# the layer ship their pictures through velmora_add_pictures and never look
# for Qt themselves; the resource compiler reads variables that Qt's package
# sets, so the package is found before any folder adds its pictures.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

# velmora_add_pictures(<target> PREFIX <prefix> FILES <files...>)
# Ships pictures inside the program under :<prefix>/<file name>, read back with
# the layer's picture loading. The files are named relative to the calling
# folder's pictures/ subfolder.
#
# The compiled resources are an object library of their own that links Qt
# privately, and only their object files join the target. Handing the
# resources to the target itself would hand Qt Core's include paths and
# definitions to every target that links it, and a Qt header would compile
# above the window layer.
function(velmora_add_pictures target)
  cmake_parse_arguments(ARG "" "PREFIX" "FILES" ${ARGN})
  list(TRANSFORM ARG_FILES PREPEND pictures/ OUTPUT_VARIABLE files)
  set(pictures ${target}_pictures)
  add_library(${pictures} OBJECT)
  target_link_libraries(${pictures} PRIVATE Qt6::Core)
  qt_add_resources(${pictures} ${pictures}
    PREFIX ${ARG_PREFIX}
    BASE pictures
    FILES ${files})
  # The objects register the pictures from a static initializer that nothing
  # calls by name: in the target's archive the linker would leave them out,
  # so they go on the link line of everything that links the target.
  target_link_libraries(${target} INTERFACE "$<TARGET_OBJECTS:${pictures}>")
endfunction()
