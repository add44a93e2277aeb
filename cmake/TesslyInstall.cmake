# SPDX-License-Identifier: GPL-3.0-or-later
include(GNUInstallDirs)
find_program(TESSLY_GZIP gzip REQUIRED)

# tessly_install_program(TARGET): the program in bin/. A stripped install (--strip, or CPack's)
# also drops the compiler's identification, as Debian's own stripping does.
function(tessly_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${target}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endfunction()

# tessly_compressed_doc(PLAIN DESTINATION): PLAIN (a file in the build tree) installed as PLAIN.gz,
# compressed as Debian keeps documentation: gzip -9n, no name or time stamp inside, so the same
# sources give the same files.
function(tessly_compressed_doc plain destination)
    get_filename_component(name ${plain} NAME)
    add_custom_command(OUTPUT ${plain}.gz COMMAND ${TESSLY_GZIP} -9nkf ${plain} DEPENDS ${plain}
        VERBATIM)
    add_custom_target(tessly_doc_${name} ALL DEPENDS ${plain}.gz)
    install(FILES ${plain}.gz DESTINATION ${destination})
endfunction()

# tessly_install_man_page(PAGE): PAGE.in beside the calling CMakeLists.txt, with the version filled
# in, as a section 1 manual page.
function(tessly_install_man_page page)
    configure_file(${page}.in ${page} @ONLY)
    tessly_compressed_doc(${CMAKE_CURRENT_BINARY_DIR}/${page} ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
