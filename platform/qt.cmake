# Qt for the window layer, found once for the whole tree: the folders above
# the layer ship their pictures through velmora_add_pictures and never look
# for Qt themselves, yet their resource objects carry Qt's targets in their
# link rules, and Qt's resource commands read variables that its package sets.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

# velmora_add_pictures(<target> PREFIX <prefix> FILES <files...>)
# Ships pictures inside the program under :<prefix>/<file name>, read back with
# the layer's picture loading. The files are named relative to the calling
# folder's pictures/ subfolder.
function(velmora_add_pictures target)
  cmake_parse_arguments(ARG "" "PREFIX" "FILES" ${ARGN})
  list(TRANSFORM ARG_FILES PREPEND pictures/ OUTPUT_VARIABLE files)
  qt_add_resources(${target} ${target}_pictures
    PREFIX ${ARG_PREFIX}
    BASE pictures
    FILES ${files})
endfunction()
