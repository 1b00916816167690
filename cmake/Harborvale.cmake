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
    gtest_discover_tests(hv_${name}_tests
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      DISCOVERY_TIMEOUT 60)
  endif()

  file(GLOB ui_test_sources CONFIGURE_DEPENDS ${test_dir}/ui/*.cpp ${test_dir}/ui/*.h)
  if(ui_test_sources AND TARGET hv_${name}_ui)
    add_executable(hv_${name}_ui_tests ${ui_test_sources})
    target_link_libraries(hv_${name}_ui_tests PRIVATE hv_${name}_ui hv_testsupport_ui)
    add_dependencies(hv_${name}_ui_tests hv_resources)
    gtest_discover_tests(hv_${name}_ui_tests
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
