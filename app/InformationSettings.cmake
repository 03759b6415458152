# The texts of the information dialog and the maker's two web pages, fixed at build time.
# Whoever ships the program for a school sets them to that maker's own; the defaults use the
# reserved ".example" domain so that no build ever sends users to somebody else's site.
set(NORQ_MAKER_DESCRIPTION
    "Norq. Control de cámara es una aplicación de Norq Sistemas Audiovisuales para la teledocencia y la interacción con los sistemas multimedia del aula."
    CACHE STRING "One Spanish sentence naming the maker: the information dialog's message")
set(NORQ_SUPPORT_ADDRESS "soporte@norq.example" CACHE STRING
    "The maker's support e-mail address, shown in the information dialog")
set(NORQ_REMOTE_TEACHING_PAGE "https://www.norq.example/teledocencia/" CACHE STRING
    "The maker's web page on remote teaching (Ayuda menu), an absolute http(s) address")
set(NORQ_BLENDED_LEARNING_PAGE "https://www.norq.example/formacion-multimodal/" CACHE STRING
    "The maker's web page on blended learning (Ayuda menu), an absolute http(s) address")

foreach(setting NORQ_MAKER_DESCRIPTION NORQ_SUPPORT_ADDRESS NORQ_REMOTE_TEACHING_PAGE
                NORQ_BLENDED_LEARNING_PAGE)
  if("${${setting}}" STREQUAL "" OR "${${setting}}" MATCHES "[\r\n\t]")
    message(FATAL_ERROR "${setting} must be one line of text, not empty")
  endif()
endforeach()
foreach(page NORQ_REMOTE_TEACHING_PAGE NORQ_BLENDED_LEARNING_PAGE)
  if(NOT "${${page}}" MATCHES "^https?://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?(/[^ \"<>\\\\]*)?$")
    message(FATAL_ERROR "${page} must be an absolute http:// or https:// address with a host "
                        "name and no spaces, e.g. https://www.example.org/page; it is "
                        "\"${${page}}\"")
  endif()
endforeach()
if(NOT NORQ_SUPPORT_ADDRESS MATCHES "^[^@ ]+@[A-Za-z0-9.-]+$")
  message(FATAL_ERROR "NORQ_SUPPORT_ADDRESS must be an e-mail address such as "
                      "soporte@example.org; it is \"${NORQ_SUPPORT_ADDRESS}\"")
endif()

# As C++ string literals: a quote or backslash in a description must not end the literal.
foreach(setting NORQ_MAKER_DESCRIPTION NORQ_SUPPORT_ADDRESS NORQ_REMOTE_TEACHING_PAGE
                NORQ_BLENDED_LEARNING_PAGE)
  string(REPLACE "\\" "\\\\" literal "${${setting}}")
  string(REPLACE "\"" "\\\"" literal "${literal}")
  set(${setting}_LITERAL "\"${literal}\"")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/InformationSettings.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/app/InformationSettings.h @ONLY)
