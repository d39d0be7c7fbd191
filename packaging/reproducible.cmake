# Read by cpack before it builds the package (CPACK_PROJECT_CONFIG_FILE): every file and folder in the package
# takes the time SOURCE_DATE_EPOCH gives, as Debian's reproducible builds expect. When it is not set, it is the
# time of the last commit, or without a git checkout the date of the changelog's latest entry, so that a build
# of the same sources gives the same package at any hour.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(epoch "")
  find_program(git_program git)
  if(git_program)
    execute_process(COMMAND ${git_program} -C "${CPACK_SKYVORN_SOURCE_DIR}" log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_failed)
    if(git_failed)
      set(epoch "")
    endif()
  endif()
  if(epoch STREQUAL "")
    execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_SKYVORN_SOURCE_DIR}/packaging/changelog" -S Timestamp
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
