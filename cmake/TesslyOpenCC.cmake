# SPDX-License-Identifier: GPL-3.0-or-later
# OpenCC's data, compiled into tries at build time (tools/ runs the generator, converter/ compiles its
# output, the converter's tests rerun it): what the generator reads and writes, in one place.
find_path(DARTS_INCLUDE_DIR darts.h)
find_program(OPENCC_DICT opencc_dict)
if(NOT DARTS_INCLUDE_DIR OR NOT OPENCC_DICT)
    message(FATAL_ERROR "TESSLY_WITH_OPENCC needs darts.h (darts) and opencc_dict (opencc)")
endif()
pkg_get_variable(OPENCC_PREFIX opencc prefix)
set(TESSLY_OPENCC_DATA_DIR ${OPENCC_PREFIX}/share/opencc)
# Debian's package names the data's release; OpenCC 1.1.6 itself still says 1.1.5.
execute_process(COMMAND dpkg-query -W -f=\${Version} libopencc-data
    OUTPUT_VARIABLE opencc_data_version RESULT_VARIABLE no_package ERROR_QUIET)
if(no_package OR NOT opencc_data_version)
    set(TESSLY_OPENCC_SOURCE "OpenCC ${OPENCC_VERSION}")
else()
    set(TESSLY_OPENCC_SOURCE "libopencc-data ${opencc_data_version}")
endif()
set(TESSLY_PHRASE_CONFIGURATIONS kToTraditional=s2tw.json kToSimplified=tw2s.json)
set(TESSLY_PHRASE_TABLES ${PROJECT_BINARY_DIR}/tools/phrase_tables.cpp)
