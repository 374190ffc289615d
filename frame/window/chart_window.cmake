# The chart window the programs' charts share, built once whichever chart
# folders are configured: Qt Charts draws, Qt SVG exports.
if(NOT TARGET calc_chart_window)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Charts Svg GLOBAL)  # the programs link it from their parent folders
  add_library(calc_chart_window STATIC ${CMAKE_CURRENT_LIST_DIR}/chart_window.cpp ${CMAKE_CURRENT_LIST_DIR}/chart_window.h)
  target_link_libraries(calc_chart_window PUBLIC calc_frame Qt6::Charts Qt6::Svg)
  set_target_properties(calc_chart_window PROPERTIES AUTOMOC ON)
endif()
