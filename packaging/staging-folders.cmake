# Run by cpack once it has installed the package's files into its staging folder and before it builds the
# package (CPACK_PRE_BUILD_SCRIPTS): every folder in the package is 0755. The install makes folders under the
# umask it runs with (0700 under umask 077), and CMake's default folder permissions do not override the umask.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
