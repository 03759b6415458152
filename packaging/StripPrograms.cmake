# Run by CPack in the staging tree before the package is built: every installed program
# loses its symbols and the .comment and .note sections, as dh_strip leaves them: the two in
# bin, norq-camctl's serve helper in libexec and its archive module.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/libexec/norq-control/*"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/norq-control/*.so"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/*/norq-control/*.so")
if(NOT programs)
  message(FATAL_ERROR "StripPrograms: no programs under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                          --strip-unneeded ${program}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "StripPrograms: strip failed on ${program}")
  endif()
endforeach()
