# What every Linux cross build with Debian's cross compilers shares. A toolchain file per target
# sets three things and includes this one:
#   linux_cross_triplet    the cross compiler's prefix, and the folder of the target's C library
#                          that the cross packages install (/usr/<triplet>)
#   linux_cross_multiarch  Debian's name for the target's library folders (/usr/lib/<multiarch>)
#   linux_cross_qemu       the qemu-user program that runs the target's code on the build machine
# and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${linux_cross_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${linux_cross_triplet}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${linux_cross_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reports the build machine's libraries unless it is pointed at the target's: those
# Debian installs for the target's architecture, and those that belong to no architecture.
set(ENV{PKG_CONFIG_LIBDIR}
    "/usr/lib/${linux_cross_multiarch}/pkgconfig:/usr/${linux_cross_triplet}/lib/pkgconfig:/usr/share/pkgconfig")

# The target's programs run on the build machine under qemu-user (Debian: qemu-user), which finds
# the target's shared libraries under its root; tests and CTest start them this way.
set(CMAKE_CROSSCOMPILING_EMULATOR ${linux_cross_qemu} -L /usr/${linux_cross_triplet})
