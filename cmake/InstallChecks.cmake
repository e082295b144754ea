# The checks behind the desktop integration tests, run as
#   cmake -DCHECK=<check> -DAPP_ID=... -DSOURCE_DIR=... -DBUILD_DIR=... -DVERSION=...
#         [-DWORK_DIR=<scratch folder>] -P InstallChecks.cmake
# where <check> is one of
#   desktop-entry   desktop-file-validate has nothing to say about the menu entry
#   metainfo        appstreamcli accepts the software centre's description
#   install-layout  an install puts every file in its standard place and no
#                   other, and the files agree on the application id
#   deb-package     the Debian package holds the same files, under /usr, says
#                   what it needs by this system's package names and who made
#                   it, apt can install it here, and lintian finds no error
#                   and no warning in it

cmake_minimum_required(VERSION 3.21)

foreach(required CHECK APP_ID SOURCE_DIR BUILD_DIR VERSION)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "InstallChecks.cmake needs -D${required}=...")
  endif()
endforeach()

set(desktop_file ${SOURCE_DIR}/resources/${APP_ID}.desktop)
set(metainfo_file ${SOURCE_DIR}/resources/${APP_ID}.metainfo.xml)
# Every size a desktop asks for in menus, docks and task switchers.
set(icon_sizes 16 22 24 32 48 64 128 256)

function(require_tool variable tool package)
  find_program(${variable} ${tool})
  if(NOT ${variable})
    message(FATAL_ERROR "${tool} is missing: install the Debian package ${package}")
  endif()
endfunction()

# The files an install puts under its prefix, relative to it.
function(expected_files out)
  set(files bin/kinlume
            share/applications/${APP_ID}.desktop
            share/metainfo/${APP_ID}.metainfo.xml
            share/icons/hicolor/scalable/apps/${APP_ID}.svg
            share/doc/kinlume/copyright
            share/doc/kinlume/changelog.gz
            share/man/man1/kinlume.1.gz)
  foreach(size IN LISTS icon_sizes)
    list(APPEND files share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(compare_file_lists what expected actual)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${actual})
  set(extra ${actual})
  list(REMOVE_ITEM extra ${expected})
  if(missing OR extra)
    list(JOIN missing "\n  " missing)
    list(JOIN extra "\n  " extra)
    message(FATAL_ERROR "${what}\nmissing:\n  ${missing}\nnot expected:\n  ${extra}")
  endif()
endfunction()

# The value of the first "key=" line of a desktop entry.
function(desktop_key file key out)
  file(STRINGS ${file} lines REGEX "^${key}=")
  list(GET lines 0 line)
  string(REGEX REPLACE "^${key}=" "" value "${line}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(xml_element text regex out)
  string(REGEX MATCH "${regex}" match "${text}")
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

function(expect_equal what expected actual)
  if(NOT "${expected}" STREQUAL "${actual}")
    message(FATAL_ERROR "${what}: expected '${expected}', found '${actual}'")
  endif()
endfunction()

# Width and height of a PNG, from its header.
function(png_size file out)
  file(READ ${file} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${file} is not a PNG picture")
  endif()
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(${out} "${width}x${height}" PARENT_SCOPE)
endfunction()

if(CHECK STREQUAL "desktop-entry")
  require_tool(validator desktop-file-validate desktop-file-utils)
  execute_process(COMMAND ${validator} ${desktop_file}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${desktop_file} (exit ${result}):\n${output}")
  endif()

elseif(CHECK STREQUAL "metainfo")
  require_tool(appstreamcli appstreamcli appstream)
  execute_process(COMMAND ${appstreamcli} validate --no-net ${metainfo_file}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate --no-net ${metainfo_file} failed (exit ${result})")
  endif()

elseif(CHECK STREQUAL "install-layout")
  set(root ${WORK_DIR}/root)
  file(REMOVE_RECURSE ${WORK_DIR})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root}
                          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${output}")
  endif()

  expected_files(expected)
  list(TRANSFORM expected PREPEND usr/)
  file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(SORT installed)
  compare_file_lists("The install does not put the files in their standard places." "${expected}" "${installed}")

  # The program itself, runnable by everyone.
  file(READ ${root}/usr/bin/kinlume magic LIMIT 4 HEX)
  expect_equal("usr/bin/kinlume starts with" "7f454c46" "${magic}")
  execute_process(COMMAND test -x ${root}/usr/bin/kinlume RESULT_VARIABLE result)
  expect_equal("usr/bin/kinlume can be run (test -x)" 0 "${result}")

  # Compressed as Debian wants: the highest level, no file name and no time
  # in the header (gzip -9n).
  foreach(doc share/man/man1/kinlume.1.gz share/doc/kinlume/changelog.gz)
    file(READ ${root}/usr/${doc} header LIMIT 10 HEX)
    expect_equal("The gzip header of usr/${doc}" "1f8b0800000000000203" "${header}")
  endforeach()

  # Each picture has the size of the folder it sits in.
  foreach(size IN LISTS icon_sizes)
    png_size(${root}/usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png actual)
    expect_equal("The icon in hicolor/${size}x${size}" "${size}x${size}" "${actual}")
  endforeach()
  file(READ ${root}/usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg svg)
  if(NOT svg MATCHES "<svg")
    message(FATAL_ERROR "The scalable icon is not an SVG drawing")
  endif()

  # One id ties the menu entry, the description, the icon and the running
  # windows together; the desktop shows a plain window and no icon when they
  # disagree.
  set(desktop ${root}/usr/share/applications/${APP_ID}.desktop)
  file(READ ${root}/usr/share/metainfo/${APP_ID}.metainfo.xml metainfo)
  xml_element("${metainfo}" "<id>([^<]*)</id>" id)
  expect_equal("The description's <id>" "${APP_ID}" "${id}")
  xml_element("${metainfo}" "<launchable type=\"desktop-id\">([^<]*)</launchable>" launchable)
  expect_equal("The description's desktop-id launchable" "${APP_ID}.desktop" "${launchable}")
  desktop_key(${desktop} Icon icon)
  expect_equal("The menu entry's Icon" "${APP_ID}" "${icon}")
  xml_element("${metainfo}" "<binary>([^<]*)</binary>" binary)
  desktop_key(${desktop} Exec exec)
  string(REGEX REPLACE " .*" "" exec "${exec}")
  expect_equal("The menu entry's Exec" "${binary}" "${exec}")
  expect_equal("The program the description provides" "kinlume" "${binary}")
  file(READ ${SOURCE_DIR}/app/main.cpp main)
  if(NOT main MATCHES "setDesktopFileName\\(QStringLiteral\\(\"${APP_ID}\"\\)\\)")
    message(FATAL_ERROR "app/main.cpp does not give its windows the desktop file name ${APP_ID}")
  endif()

elseif(CHECK STREQUAL "deb-package")
  require_tool(dpkg_deb dpkg-deb dpkg)
  require_tool(dpkg dpkg dpkg)
  require_tool(shlibdeps dpkg-shlibdeps dpkg-dev)
  require_tool(file_tool file file)
  get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
  find_program(cpack cpack HINTS ${cmake_bin} NO_DEFAULT_PATH)
  if(NOT cpack)
    find_program(cpack cpack REQUIRED)
  endif()

  file(REMOVE_RECURSE ${WORK_DIR})
  execute_process(COMMAND ${cpack} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack -G DEB failed:\n${output}")
  endif()
  execute_process(COMMAND ${dpkg} --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(deb ${WORK_DIR}/kinlume_${VERSION}_${arch}.deb)
  if(NOT EXISTS ${deb})
    file(GLOB made ${WORK_DIR}/*.deb)
    message(FATAL_ERROR "cpack did not make ${deb}; it made: ${made}")
  endif()

  function(control_field name out)
    execute_process(COMMAND ${dpkg_deb} --field ${deb} ${name} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${out} "${value}" PARENT_SCOPE)
  endfunction()
  control_field(Package package)
  expect_equal("Package" "kinlume" "${package}")
  control_field(Version version)
  expect_equal("Version" "${VERSION}" "${version}")
  control_field(Architecture architecture)
  expect_equal("Architecture" "${arch}" "${architecture}")
  control_field(Section section)
  expect_equal("Section" "misc" "${section}")
  control_field(Maintainer maintainer)
  if(NOT maintainer MATCHES "^[^<]+ <[^@>]+@[^>]+>$")
    message(FATAL_ERROR "Maintainer is not a name and an address: '${maintainer}'")
  endif()
  control_field(Description description)
  if(NOT description MATCHES "^[^\n]+\n [^\n]+")
    message(FATAL_ERROR "Description lacks a summary line and a longer text:\n${description}")
  endif()

  # What the program needs to run, found by dpkg-shlibdeps from its libraries:
  # for each library the packaged program loads, the package that holds it
  # on the system that built it. Their names differ between releases
  # (Debian 13's Qt packages end in "t64"), so they are asked of dpkg here.
  control_field(Depends depends)
  string(REGEX REPLACE " *\\([^)]*\\)" "" depends_names "${depends}")
  string(REPLACE ", " ";" depends_names "${depends_names}")
  set(unpacked ${WORK_DIR}/unpacked)
  execute_process(COMMAND ${dpkg_deb} --extract ${deb} ${unpacked} RESULT_VARIABLE result)
  expect_equal("dpkg-deb --extract" 0 "${result}")
  require_tool(ldd ldd libc-bin)
  execute_process(COMMAND ${ldd} ${unpacked}/usr/bin/kinlume OUTPUT_VARIABLE loaded RESULT_VARIABLE result)
  expect_equal("ldd usr/bin/kinlume" 0 "${result}")
  require_tool(dpkg_query dpkg-query dpkg)
  foreach(library libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6)
    string(REPLACE "." "\\." pattern "${library}")
    string(REPLACE "+" "\\+" pattern "${pattern}")
    if(NOT loaded MATCHES "${pattern} => ([^ ]+)")
      message(FATAL_ERROR "usr/bin/kinlume does not load ${library}:\n${loaded}")
    endif()
    # dpkg knows a library by the path it installed, which may lie behind a
    # link to /lib.
    file(REAL_PATH "${CMAKE_MATCH_1}" path)
    execute_process(COMMAND ${dpkg_query} --search "${path}" "${CMAKE_MATCH_1}"
                    OUTPUT_VARIABLE owners ERROR_QUIET)
    if(NOT owners MATCHES "^([^:,]+)(:[^:]+)?: ")
      message(FATAL_ERROR "No installed package holds ${path}")
    endif()
    set(owner ${CMAKE_MATCH_1})
    if(NOT owner IN_LIST depends_names)
      message(FATAL_ERROR "Depends lacks ${owner}, which holds ${library}: ${depends}")
    endif()
  endforeach()

  # Native windows on Wayland desktops come with the package unless the user
  # declines recommended packages.
  control_field(Recommends recommends)
  if(NOT recommends MATCHES "(^|, )qt6-wayland(,|$)")
    message(FATAL_ERROR "Recommends lacks qt6-wayland: ${recommends}")
  endif()

  # The same files as an install, under /usr and owned by root.
  execute_process(COMMAND ${dpkg_deb} --contents ${deb} OUTPUT_VARIABLE contents RESULT_VARIABLE result)
  expect_equal("dpkg-deb --contents" 0 "${result}")
  string(REPLACE "\n" ";" lines "${contents}")
  set(packaged)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(-[rwx-]+) +([^ ]+) +[0-9]+ +[^ ]+ +[^ ]+ +\\./(.*)$")
      set(path ${CMAKE_MATCH_3})
      list(APPEND packaged ${path})
      expect_equal("Owner of ${path}" "root/root" "${CMAKE_MATCH_2}")
      if(path STREQUAL "usr/bin/kinlume")
        expect_equal("Mode of ${path}" "-rwxr-xr-x" "${CMAKE_MATCH_1}")
      else()
        expect_equal("Mode of ${path}" "-rw-r--r--" "${CMAKE_MATCH_1}")
      endif()
    endif()
  endforeach()
  list(SORT packaged)
  expected_files(expected)
  list(TRANSFORM expected PREPEND usr/)
  compare_file_lists("The package does not hold the installed files." "${expected}" "${packaged}")

  # The package installs here: apt finds every package it depends on
  # (asked without installing it, so that the test needs no root).
  require_tool(apt_get apt-get apt)
  execute_process(COMMAND ${apt_get} install --simulate --no-install-recommends ${deb}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output MATCHES "\nInst kinlume ")
    message(FATAL_ERROR "apt-get cannot install ${deb} here (exit ${result}):\n${output}")
  endif()

  # Debian's own judgement of the package: every error and warning fails,
  # what lintian only mentions as information is shown.
  require_tool(lintian lintian lintian)
  execute_process(COMMAND ${lintian} --display-info --fail-on error,warning ${deb}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message("${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian ${deb} found errors or warnings (exit ${result})")
  endif()

else()
  message(FATAL_ERROR "Unknown check '${CHECK}'")
endif()
