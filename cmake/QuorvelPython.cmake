# Finds what the Python package needs: an interpreter with PyQt6 and its SIP files, SIP's
# sip-build, qmake (which PyQt's build tools ask about the Qt installation) and Python's headers.
# Sets QUORVEL_PYTHON_FOUND and, for python/CMakeLists.txt, the paths it records.

# Debian's own interpreter: the PyQt6 packages install there, and another python3 may come
# first on a PATH.
set(QUORVEL_PYTHON_EXECUTABLE /usr/bin/python3 CACHE FILEPATH
    "The Python interpreter the package is built for and tested with")
find_program(QUORVEL_SIP_BUILD sip-build)
get_target_property(QUORVEL_QMAKE Qt6::qmake IMPORTED_LOCATION)

set(QUORVEL_PYTHON_FOUND OFF)
if(EXISTS ${QUORVEL_PYTHON_EXECUTABLE} AND QUORVEL_SIP_BUILD AND QUORVEL_QMAKE)
    execute_process(
        COMMAND ${QUORVEL_PYTHON_EXECUTABLE} -c
            "import os, sys, sysconfig, PyQt6\nprint(os.path.join(os.path.dirname(PyQt6.__file__), 'bindings'))\nprint(sysconfig.get_paths()['include'])\nprint('lib/python%d.%d/dist-packages' % sys.version_info[:2])"
        OUTPUT_VARIABLE python_paths ERROR_QUIET RESULT_VARIABLE python_result
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(python_result EQUAL 0)
        string(REPLACE "\n" ";" python_paths "${python_paths}")
        list(GET python_paths 0 QUORVEL_PYQT_SIP_DIR)
        list(GET python_paths 1 QUORVEL_PYTHON_INCLUDE_DIR)
        list(GET python_paths 2 QUORVEL_PYTHON_SITE_DIR)
        set(core_toml ${QUORVEL_PYQT_SIP_DIR}/QtCore/QtCore.toml)
        if(EXISTS ${core_toml} AND EXISTS ${QUORVEL_PYTHON_INCLUDE_DIR}/Python.h)
            # The bindings must use the SIP ABI PyQt6 was built with.
            file(STRINGS ${core_toml} abi_line REGEX "^sip-abi-version")
            string(REGEX MATCH "[0-9]+\\.[0-9]+" QUORVEL_SIP_ABI "${abi_line}")
            set(QUORVEL_PYTHON_FOUND ON)
        endif()
    endif()
endif()
if(NOT QUORVEL_PYTHON_FOUND)
    message(STATUS "PyQt6, its SIP files, sip-build or Python's headers not found: "
                   "no Python package (scripts/setup installs them)")
endif()
