# The installation is one folder: the programs look for the system's files beside themselves.
set(KELVORA_INSTALL_DIR lib/kelvora)
file(MAKE_DIRECTORY ${KELVORA_BIN_DIR})
add_custom_target(installation)

# kelvora_library(FOLDER [USES folder...])
# Makes the library kelvora_FOLDER of every source in the current folder except the *main.cpp.
function(kelvora_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND kelvora_)
    add_library(kelvora_${folder} STATIC ${sources})
    target_include_directories(kelvora_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kelvora_${folder} PUBLIC ${arg_USES})
endfunction()

# kelvora_program(NAME MAIN source FOLDER folder [ALIAS name])
# Adds a program to the installation. ALIAS is the name under which other programs start it.
function(kelvora_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAIN;FOLDER;ALIAS" "")
    add_executable(${name} ${arg_MAIN})
    target_link_libraries(${name} PRIVATE kelvora_${arg_FOLDER})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELVORA_BIN_DIR})
    add_dependencies(installation ${name})
    install(TARGETS ${name} DESTINATION ${KELVORA_INSTALL_DIR})
    if(arg_ALIAS)
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E create_symlink ${name} ${KELVORA_BIN_DIR}/${arg_ALIAS})
        install(FILES ${KELVORA_BIN_DIR}/${arg_ALIAS} DESTINATION ${KELVORA_INSTALL_DIR})
    endif()

    set(link ${PROJECT_BINARY_DIR}/links/${name})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
    file(CREATE_LINK ../${KELVORA_INSTALL_DIR}/${name} ${link} SYMBOLIC)
    install(FILES ${link} DESTINATION bin)
endfunction()

# kelvora_file(NAME [COMMAND ... DEPENDS ...])
# Adds a file to the installation: made by the given command, or else copied from assets/.
function(kelvora_file name)
    set(output ${KELVORA_BIN_DIR}/${name})
    set(recipe ${ARGN})
    if(NOT recipe)
        set(asset ${PROJECT_SOURCE_DIR}/assets/${name})
        set(recipe COMMAND ${CMAKE_COMMAND} -E copy ${asset} ${output} DEPENDS ${asset})
    endif()
    add_custom_command(OUTPUT ${output} ${recipe} VERBATIM)
    add_custom_target(file_${name} ALL DEPENDS ${output})
    add_dependencies(installation file_${name})
    install(DIRECTORY ${KELVORA_BIN_DIR}/ DESTINATION ${KELVORA_INSTALL_DIR}
        USE_SOURCE_PERMISSIONS FILES_MATCHING PATTERN ${name})
endfunction()

# kelvora_embed(FOLDER NAME)
# Lets the sources of a folder have the text of assets/NAME as a string literal, by including
# "assets/NAME.inc".
function(kelvora_embed folder name)
    set(asset ${PROJECT_SOURCE_DIR}/assets/${name})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${asset})
    file(READ ${asset} text)
    file(CONFIGURE OUTPUT assets/${name}.inc CONTENT "R\"asset(@text@)asset\"\n" @ONLY)
    target_include_directories(kelvora_${folder} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
