# The commands that the learner's commands name to install gdb, a compiler
# and make, on each Linux that /etc/os-release names: a made-up os-release
# stands over the machine's own in a mount namespace of its own (unshare
# -rm), and exercise_install_command (exercises/messages.cmake) must give the
# row's three commands, or none where the system is not known.
#   cmake -DWORK_DIR=<dir> -P tests/messages/install-commands.cmake
cmake_minimum_required(VERSION 3.25)

get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
execute_process(COMMAND unshare -rm true RESULT_VARIABLE shared OUTPUT_QUIET ERROR_QUIET)
if(NOT shared EQUAL 0)
    message(FATAL_ERROR "skipped: unshare -rm is not allowed here")
endif()

# os-release, then the commands for gdb, the compiler and make.
set(rows
    "ID=debian" "sudo apt install gdb" "sudo apt install g++" "sudo apt install make"
    "ID=ubuntu\nID_LIKE=debian" "sudo apt install gdb" "sudo apt install g++" "sudo apt install make"
    "ID=linuxmint\nID_LIKE=\"ubuntu debian\"" "sudo apt install gdb" "sudo apt install g++" "sudo apt install make"
    "ID=fedora" "sudo dnf install gdb" "sudo dnf install gcc-c++" "sudo dnf install make"
    "ID=\"rocky\"\nID_LIKE=\"rhel centos fedora\"" "sudo dnf install gdb" "sudo dnf install gcc-c++" "sudo dnf install make"
    "ID=arch" "sudo pacman -S gdb" "sudo pacman -S gcc" "sudo pacman -S make"
    "ID=\"opensuse-tumbleweed\"\nID_LIKE=\"opensuse suse\"" "sudo zypper install gdb" "sudo zypper install gcc-c++" "sudo zypper install make"
    "ID=gentoo" "" "" "")

file(MAKE_DIRECTORY "${WORK_DIR}")
set(probe "${WORK_DIR}/probe.cmake")
file(WRITE "${probe}" "cmake_minimum_required(VERSION 3.25)
include(\"${root}/exercises/messages.cmake\")
foreach(tool IN ITEMS gdb compiler make)
    exercise_install_command(command \${tool})
    message(\"\${tool}: \${command}\")
endforeach()
")
set(faults "")
list(LENGTH rows count)
math(EXPR last "${count} - 1")
foreach(index RANGE 0 ${last} 4)
    list(GET rows ${index} os_release)
    math(EXPR gdb "${index} + 1")
    math(EXPR compiler "${index} + 2")
    math(EXPR make "${index} + 3")
    list(GET rows ${gdb} gdb)
    list(GET rows ${compiler} compiler)
    list(GET rows ${make} make)
    file(WRITE "${WORK_DIR}/os-release" "${os_release}\n")
    execute_process(
        COMMAND unshare -rm sh -c "mount --bind \"$0\" /etc/os-release && exec \"$@\""
                "${WORK_DIR}/os-release" "${CMAKE_COMMAND}" -P "${probe}"
        RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said TIMEOUT 20)
    set(expected "gdb: ${gdb}\ncompiler: ${compiler}\nmake: ${make}\n")
    if(NOT status EQUAL 0 OR NOT said STREQUAL expected)
        string(APPEND faults "with the os-release\n${os_release}\nit said (${status}):\n${said}"
                             "where it should say:\n${expected}\n")
    endif()
endforeach()
if(NOT faults STREQUAL "")
    message(FATAL_ERROR "${faults}")
endif()
