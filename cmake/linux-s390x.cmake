# Cross-builds big-endian s390x Linux programs (Debian: g++-s390x-linux-gnu), run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(linux_cross_triplet s390x-linux-gnu)
set(linux_cross_multiarch s390x-linux-gnu)
set(linux_cross_qemu qemu-s390x)
include("${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake")
