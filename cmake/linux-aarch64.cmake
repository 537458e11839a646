# Cross-builds arm64 Linux programs (Debian: g++-aarch64-linux-gnu), run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(linux_cross_triplet aarch64-linux-gnu)
set(linux_cross_multiarch aarch64-linux-gnu)
set(linux_cross_qemu qemu-aarch64)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
