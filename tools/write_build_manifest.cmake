# Writes the build manifest the game reads at start: the build number (a setting of the build,
# NINECELL_BUILD_NUMBER) and the source revision (from git, read on every build so that it does
# not go stale). Run with cmake -P; the output file is rewritten only when its text changes, so
# an unchanged revision rebuilds nothing.
#   -DSOURCE_DIR=<checkout> -DOUTPUT=<file.cpp> -DBUILD_NUMBER=<text>
execute_process(COMMAND git rev-parse --short=12 HEAD
  WORKING_DIRECTORY "${SOURCE_DIR}"
  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE git_result ERROR_QUIET)
if(NOT git_result EQUAL 0 OR NOT revision MATCHES "^[0-9a-f]+$")
  set(revision "unknown")
endif()
if(NOT BUILD_NUMBER MATCHES "^[A-Za-z0-9._-]+$")
  message(FATAL_ERROR "NINECELL_BUILD_NUMBER must be letters, digits, '.', '_' or '-': '${BUILD_NUMBER}'")
endif()
set(content "// Written by tools/write_build_manifest.cmake; do not edit.
#include \"app/BuildManifestResource.h\"

namespace game
{

const char* BuildManifestResource()
{
    return R\"manifest({\"buildNumber\": \"${BUILD_NUMBER}\", \"scmCommitId\": \"${revision}\"})manifest\";
}

} // namespace game
")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
