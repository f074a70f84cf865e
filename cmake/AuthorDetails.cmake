# Reads the author's name, mail address and home page from app/AuthorDetails.h, the one
# place they are kept, into SONVARA_AUTHOR_NAME, SONVARA_AUTHOR_EMAIL and SONVARA_HOME_PAGE.
# A change there configures the build again, so that the package, the AppStream file and
# the manual page follow it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/app/AuthorDetails.h")
function(read_author_detail variable constant)
  file(STRINGS "${PROJECT_SOURCE_DIR}/app/AuthorDetails.h" line
       REGEX "constexpr const char\\* ${constant} = \"[^\"]*\";")
  if(NOT line MATCHES "= \"([^\"]*)\"")
    message(FATAL_ERROR "app/AuthorDetails.h has no ${constant}")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

read_author_detail(SONVARA_AUTHOR_NAME kName)
read_author_detail(SONVARA_AUTHOR_EMAIL kEmail)
read_author_detail(SONVARA_HOME_PAGE kHomePage)
