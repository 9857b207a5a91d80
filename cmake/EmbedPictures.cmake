# Writes the source file OUTPUT, which holds the picture FILES as resources numbered by the start of their names.

set(source "#include \"Platform/Windows/PictureResources.h\"\n\nusing namespace std::string_view_literals;\n\n")
foreach(file IN LISTS FILES)
    get_filename_component(name ${file} NAME)
    if(NOT name MATCHES "^([1-9][0-9]*)-")
        message(FATAL_ERROR "${file}: a picture's name starts with its number, as in 274-RowIcons.svg")
    endif()
    set(id ${CMAKE_MATCH_1})
    if(DEFINED file_${id})
        message(FATAL_ERROR "${file} and ${file_${id}} have the same number")
    endif()
    set(file_${id} ${file})

    file(READ ${file} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(APPEND source "static const PictureResource kPicture${id}{${id}, \"${bytes}\"sv};\n")
endforeach()
file(WRITE ${OUTPUT} "${source}")
