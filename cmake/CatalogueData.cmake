# Turns the catalogue file (data/perfis.csv) into a C++ table compiled into
# the core, which has no resource system. Run at build time:
#   cmake -DINPUT=data/perfis.csv -DOUTPUT=CatalogueData.cpp -P CatalogueData.cmake
# Lines starting with '#' are comments; the first other line is the header.
# A row that does not read as a shape stops the build and names its line.
file(STRINGS "${INPUT}" lines ENCODING UTF-8)
set(rows "")
set(count 0)
set(header_seen FALSE)
set(number "[0-9]+(\\.[0-9]+)?")
set(line_no 0)
foreach(line IN LISTS lines)
    math(EXPR line_no "${line_no} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(NOT header_seen)
        if(NOT line STREQUAL "serie,designacao,d,bf,tw,tf,R")
            message(FATAL_ERROR "${INPUT}:${line_no}: expected the header serie,designacao,d,bf,tw,tf,R")
        endif()
        set(header_seen TRUE)
        continue()
    endif()
    if(NOT line MATCHES "^(W|HP|I|U|L|TC|TR),\"([A-Z]+ [0-9][0-9, x]*[0-9])\",([0-9.]+),([0-9.]+),([0-9.]*),([0-9.]+),([0-9.]+)$")
        message(FATAL_ERROR "${INPUT}:${line_no}: not a shape: ${line}")
    endif()
    set(series "${CMAKE_MATCH_1}")
    set(designation "${CMAKE_MATCH_2}")
    set(d "${CMAKE_MATCH_3}")
    set(bf "${CMAKE_MATCH_4}")
    set(tw "${CMAKE_MATCH_5}")
    set(tf "${CMAKE_MATCH_6}")
    set(R "${CMAKE_MATCH_7}")
    if(tw STREQUAL "")
        if(NOT series MATCHES "^(L|TC|TR)$")
            message(FATAL_ERROR "${INPUT}:${line_no}: tw missing")
        endif()
        set(tw "0")
    endif()
    foreach(v IN ITEMS "${d}" "${bf}" "${tw}" "${tf}" "${R}")
        if(NOT v MATCHES "^${number}$")
            message(FATAL_ERROR "${INPUT}:${line_no}: not a number: ${v}")
        endif()
    endforeach()
    if(NOT designation MATCHES "^${series} ")
        message(FATAL_ERROR "${INPUT}:${line_no}: the designation does not start with its series ${series}")
    endif()
    string(APPEND rows "    {Series::${series}, \"${designation}\", ${d}, ${bf}, ${tw}, ${tf}, ${R}},\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${INPUT}: no shapes")
endif()
file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from data/perfis.csv by cmake/CatalogueData.cmake.\n"
"#include \"core/catalogue/CatalogueData.h\"\n"
"\n"
"const CatalogueRow kCatalogueRows[] = {\n"
"${rows}"
"};\n"
"const int kCatalogueRowCount = ${count};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
