# Tests on a busy or a small machine. A test may take HV_TEST_TIMEOUT_SECONDS in all (its CTest
# time-out). It waits on one child process (a browser, its driver, php, a local server) or on an
# answer only a child gives at most HV_CHILD_GUARD_SECONDS (tests/common/ChildGuard.h): that guard
# only ends a hung child, minutes above what a loaded machine needs and well inside the time-out,
# so a guard that fires names the child.
set(HV_TEST_TIMEOUT_SECONDS 1500)
set(HV_CHILD_GUARD_SECONDS 300)

# Tests that start a browser or local servers take a share of the machine through CTest resource
# locks, so that `ctest --parallel N` never runs more of them at once than the machine holds,
# whatever N (a plain ctest honours locks; resource groups would need a file of resources named on every call).
# A test is known by its name, "Suite.Test", matched against these regular expressions:
#  - browsers: headless Chromium, alone or with chromium-driver (5 to 12 s of processor time
#    each). A suite whose name holds "InBrowser" is one; other tests are listed here.
#  - servers: python's FTP, SMTP and HTTP servers, php -S, tinyproxy, vsftpd, a second copy of
#    the program, and the HTML engine of the application's own windows (about a second of
#    processor time each).
# A new test that starts one of these gets a suite name with "InBrowser", or a line here.
set(HV_BROWSER_TESTS
  "InBrowser"
  "^WebEntryFormInPoolWindowTest\\.AnAdvancedPHPWalk"
  "^HostileTeamListFormsTest\\.")
set(HV_SERVER_TESTS
  "^(ResultsUploadTest|DataServerInPoolWindowTest|FtpAutoUpdateTest|WebEntryMailInPoolWindowTest)\\."
  "^(LocalServer|LocalTransfers|Vsftpd|FtpListTest|FtpPageTest|FtpSheetsTest|FtpUploadTest)\\."
  "^(DataServerCommandsTest|DataServerTest|OnlineDatabasePaneTest|SmtpTransportTest|SendingTest)\\."
  "^(TwoCopiesTest|StandingsWithoutReportsPageTest|SendMailScriptTest)\\."
  "^(WebSiteBuilderTest\\.TheCopyABuildKilledInTheMiddleOfAPageLeft|SaveTest\\.SaveAsOntoLinksThatLoop)"
  "^BracketPaneTest\\.UploadResults"
  "^ConnectionSettingsTest\\.TheResultsUpload"
  "^WebFormTest\\.(TheLinkValues|EveryPhpFile|ASharedPage|TheSendMailScript|AVeryLongName|EachForgingPost)"
  "^(HTMLView|wBrowser|wViewer|ReportsPageKeepsUpTest|ReportsWindowsPlacementTest|ccReportsLayoutTest)\\."
  "^ReportsPaneTest\\.(ThePreviewShows|AfterAPageHasLoaded|OptionsOpens|TheEditorsAndThePreview|APoolFileOpens)")
execute_process(COMMAND nproc OUTPUT_VARIABLE HV_CORES OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT HV_CORES MATCHES "^[0-9]+$")
  cmake_host_system_information(RESULT HV_CORES QUERY NUMBER_OF_LOGICAL_CORES)
endif()
# Browsers at once: a quarter of the cores; servers: one per core. Each kind's tests are spread
# over that many locks by a hash of their names, so two tests of one lock never run together.
math(EXPR HV_BROWSER_SLOTS "${HV_CORES} / 4")
if(HV_BROWSER_SLOTS LESS 1)
  set(HV_BROWSER_SLOTS 1)
endif()
set(HV_SERVER_SLOTS ${HV_CORES})
if(HV_SERVER_SLOTS LESS 2)
  set(HV_SERVER_SLOTS 2)
endif()

# The test executable's tests, as discovered, with their time-out and their share of the machine.
# Listing the tests starts the executable during the build: on a loaded machine that may take
# long, and only a hung one meets the guard.
function(hv_discover_tests target)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_TIMEOUT ${HV_CHILD_GUARD_SECONDS}
    PROPERTIES TIMEOUT ${HV_TEST_TIMEOUT_SECONDS})
  # Read after the discovered tests' own file, which lists them in ${target}_TESTS.
  list(JOIN HV_BROWSER_TESTS "|" browsers)
  list(JOIN HV_SERVER_TESTS "|" servers)
  # An empty list names no test (an empty expression would match every name).
  foreach(pattern browsers servers)
    if("${${pattern}}" STREQUAL "")
      set(${pattern} "^$")
    endif()
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_shares.cmake)
  file(CONFIGURE OUTPUT ${script} CONTENT [=[
foreach(test IN LISTS @target@_TESTS)
  if(test MATCHES [==[@browsers@]==])
    set(kind browser)
    set(slots @HV_BROWSER_SLOTS@)
  elseif(test MATCHES [==[@servers@]==])
    set(kind server)
    set(slots @HV_SERVER_SLOTS@)
  else()
    continue()
  endif()
  string(MD5 hash "${test}")
  string(SUBSTRING "${hash}" 0 6 hash)
  math(EXPR slot "0x${hash} % ${slots}")
  set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK "hv-${kind}-${slot}")
endforeach()
]=] @ONLY)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# A test file's own code is compiled without optimisation: optimising its GoogleTest and Qt Test
# templates costs a quarter to two fifths of its processor time and speeds up nothing that is
# measured. The code under test, in the libraries, keeps the build type's optimisation; speed is
# measured in bench/.
function(hv_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# One subsystem folder: its logic library hv_<name> from src/<folder>/*.cpp, its widget library
# hv_<name>_ui from src/<folder>/ui/*.cpp, and one test executable for each that exists under
# tests/<folder>/ and tests/<folder>/ui/.
#
#   hv_subsystem(<folder> [NEEDS hv_model ...] [UI_NEEDS hv_controls_ui ...] [LIBS ...] [UI_LIBS ...])
function(hv_subsystem folder)
  cmake_parse_arguments(HV "" "" "NEEDS;UI_NEEDS;LIBS;UI_LIBS" ${ARGN})
  string(REPLACE "/" "_" name "${folder}")
  set(src_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  set(test_dir ${PROJECT_SOURCE_DIR}/tests/${folder})

  file(GLOB logic_sources CONFIGURE_DEPENDS ${src_dir}/*.cpp)
  file(GLOB logic_headers CONFIGURE_DEPENDS ${src_dir}/*.h)
  if(logic_sources)
    add_library(hv_${name} STATIC ${logic_sources} ${logic_headers})
    target_include_directories(hv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(hv_${name} PUBLIC ${HV_NEEDS} Qt6::Core Qt6::Gui Qt6::Network ${HV_LIBS})
  else()
    # A subsystem that is all widgets so far: its logic target only carries the links.
    add_library(hv_${name} INTERFACE)
    target_include_directories(hv_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(hv_${name} INTERFACE ${HV_NEEDS} Qt6::Core Qt6::Gui Qt6::Network ${HV_LIBS})
  endif()

  file(GLOB ui_sources CONFIGURE_DEPENDS ${src_dir}/ui/*.cpp ${src_dir}/ui/*.h)
  if(ui_sources AND NOT HV_LOGIC_ONLY)
    add_library(hv_${name}_ui STATIC ${ui_sources})
    target_link_libraries(hv_${name}_ui PUBLIC hv_${name} ${HV_UI_NEEDS} Qt6::Widgets ${HV_UI_LIBS})
  endif()

  if(NOT HV_TESTS)
    return()
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS ${test_dir}/*.cpp ${test_dir}/*.h)
  if(test_sources)
    add_executable(hv_${name}_tests ${test_sources})
    target_link_libraries(hv_${name}_tests PRIVATE hv_${name} hv_testsupport)
    add_dependencies(hv_${name}_tests hv_resources)
    hv_test_code(hv_${name}_tests)
    hv_discover_tests(hv_${name}_tests)
  endif()

  file(GLOB ui_test_sources CONFIGURE_DEPENDS ${test_dir}/ui/*.cpp ${test_dir}/ui/*.h)
  if(ui_test_sources AND TARGET hv_${name}_ui)
    add_executable(hv_${name}_ui_tests ${ui_test_sources})
    target_link_libraries(hv_${name}_ui_tests PRIVATE hv_${name}_ui hv_testsupport_ui)
    add_dependencies(hv_${name}_ui_tests hv_resources)
    hv_test_code(hv_${name}_ui_tests)
    hv_discover_tests(hv_${name}_ui_tests)
  endif()
endfunction()
