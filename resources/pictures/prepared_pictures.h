// Trovella: the pictures drawn at build time at the sizes the windows show them (generated source).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// One picture at one size: square, premultiplied ARGB words row after row, at `Side` and at twice it.
struct TPreparedPicture {
    const char* Name;
    int Side;
    const std::uint32_t* Pixels;      // Side × Side
    const std::uint32_t* DensePixels; // 2·Side × 2·Side
};

extern const TPreparedPicture kPreparedPictures[];
extern const std::size_t kPreparedPictureCount;
