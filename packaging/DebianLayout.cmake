# Run by CPack on the staged files of a Debian package, before they are packed, to lay them out as
# Debian's policy has them: a game's program in /usr/games (the game still finds its data from
# there), and man pages and changelogs compressed, with no time stamp in the gzip header so that
# the same build packs the same bytes.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
file(GLOB programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*)
file(MAKE_DIRECTORY ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games)
foreach(program ${programs})
  get_filename_component(name ${program} NAME)
  file(RENAME ${program} ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/${name})
endforeach()
file(REMOVE_RECURSE ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin)

file(GLOB_RECURSE documents ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.6
     ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/changelog)
foreach(document ${documents})
  execute_process(COMMAND gzip -9nf ${document} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot compress ${document}")
  endif()
endforeach()
