# Cross-builds 32-bit x86 Linux programs (Debian: g++-i686-linux-gnu), run under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(linux_cross_triplet i686-linux-gnu)
set(linux_cross_multiarch i386-linux-gnu)
set(linux_cross_qemu qemu-i386)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")

# Linked statically: a dynamically linked 32-bit program, under qemu-i386, takes the C and C++
# libraries the build machine's loader cache lists for 32-bit x86 (/usr/lib32 on a 64-bit Debian
# with libc6-i386), beside the cross packages' own loader, rather than those it was built against.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
