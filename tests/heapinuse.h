// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The bytes the program has allocated and not yet freed, for the repeated-loads test and its
// benchmark. AddressSanitizer hands out all memory itself (glibc's figures are empty then) and
// counts what it holds for the program, its quarantine of freed blocks left out.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define HEAP_IN_USE_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_IN_USE_FROM_SANITIZER 1
#endif
#endif

#ifdef HEAP_IN_USE_FROM_SANITIZER
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

inline std::size_t HeapInUse()
{
#ifdef HEAP_IN_USE_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}
