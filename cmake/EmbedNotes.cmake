# Writes OUTPUT, a C++ table of every text file under FOLDER by its name.
file(GLOB_RECURSE files RELATIVE ${FOLDER} ${FOLDER}/*.txt)
set(entries "")
foreach(file IN LISTS files)
    file(READ ${FOLDER}/${file} text)
    string(REGEX REPLACE "\\.txt$" "" name ${file})
    string(APPEND entries "{\"${name}\", R\"notes(${text})notes\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"notes/sources.h\"
const std::map<std::string_view, std::string_view>& tickmark::notesTexts() {
static const std::map<std::string_view, std::string_view> texts{\n${entries}};
return texts;
}\n")
