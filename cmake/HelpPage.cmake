# Makes a page of the help from its source: cmake -DSOURCE=page.htm -DOUTPUT=page.htm -P HelpPage.cmake
#
# A source is the body of its page after a first line "<!-- TITLE | SECTION -->" (or "<!-- TITLE -->" for a page
# outside the menu's sections); every page gets the same head and the same way back to the contents from here.
file(READ "${SOURCE}" text)
string(FIND "${text}" "\n" end)
string(SUBSTRING "${text}" 0 ${end} first)
math(EXPR start "${end} + 1")
string(SUBSTRING "${text}" ${start} -1 body)
if(NOT first MATCHES "^<!-- ([^|]*[^| ]) *(\\| (.*[^ ]))? -->$")
    message(FATAL_ERROR "${SOURCE}: the first line must be <!-- TITLE | SECTION -->")
endif()
set(title "${CMAKE_MATCH_1}")
set(nav "<a href=\"../index.htm\">Содержание</a>")
if(CMAKE_MATCH_3)
    string(APPEND nav " › ${CMAKE_MATCH_3}")
endif()
file(WRITE "${OUTPUT}" "<!DOCTYPE html>
<html lang=\"ru\">
<head>
<meta charset=\"utf-8\">
<title>${title}</title>
<link rel=\"stylesheet\" href=\"../quorin.css\">
</head>
<body>
<p class=\"nav\">${nav}</p>
${body}</body>
</html>
")
