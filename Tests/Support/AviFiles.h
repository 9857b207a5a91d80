// Small AVI files made in memory, for the reader and the controls that play clips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Windows/Types.h"

namespace avi {

// Least significant byte first, as RIFF requires, whatever the byte order of the machine.
inline std::string U32(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}
inline std::string U16(std::uint16_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}
// The size field leaves out the padding byte: data of 3 bytes is stored with size 3 and takes 4
// bytes.
inline std::string Chunk(const std::string& id, const std::string& data) {
    return id + U32(static_cast<std::uint32_t>(data.size())) + data + (data.size() % 2 ? std::string(1, '\0') : "");
}
// The type counts as data of the list, so the size is 4 more than that of the contents.
inline std::string List(const std::string& type, const std::string& data) {
    return Chunk("LIST", type + data);
}

// Frames are stored as they are given, so the caller lays out the rows, including the padding to
// four bytes that bitmaps need.
struct Clip {
    int width = 2;
    int height = 2;  // negative for rows from the top
    int bitCount = 8;
    std::uint32_t compression = 0;
    std::vector<COLORREF> palette;
    std::vector<std::string> frames;
    int microseconds = 100000;
};

// A RIFF file with one video stream of those frames.
inline std::string File(const Clip& clip) {
    const auto frames = static_cast<std::uint32_t>(clip.frames.size());
    std::string mainHeader = U32(clip.microseconds) + U32(0) + U32(0) + U32(0) + U32(frames) + U32(0) + U32(1) +
                             U32(0) + U32(clip.width) + U32(static_cast<std::uint32_t>(std::abs(clip.height)));
    mainHeader += std::string(16, '\0');
    // The rate is 1000 divided by whole milliseconds: 100000 microseconds give 1000 / 100, ten
    // frames a second.
    std::string streamHeader = "vids" + U32(0) + U32(0) + U16(0) + U16(0) + U32(0) + U32(clip.microseconds / 1000) +
                               U32(1000) + U32(0) + U32(frames) + U32(0) + U32(0) + U32(0) + std::string(8, '\0');
    // Here the height keeps its sign, which tells the row order; the main header holds only the
    // magnitude.
    std::string format = U32(40) + U32(clip.width) + U32(static_cast<std::uint32_t>(clip.height)) + U16(1) +
                         U16(static_cast<std::uint16_t>(clip.bitCount)) + U32(clip.compression) + U32(0) + U32(0) +
                         U32(0) + U32(static_cast<std::uint32_t>(clip.palette.size())) + U32(0);
    for (const COLORREF color : clip.palette) {
        // A COLORREF has red in its lowest byte, while palette entries begin with blue, so the
        // order is reversed.
        format += {static_cast<char>(color >> 16), static_cast<char>(color >> 8), static_cast<char>(color), '\0'};
    }
    std::string movie;
    // Stream 0, with dc marking compressed frames and db uncompressed ones.
    for (const std::string& frame : clip.frames) movie += Chunk(clip.compression ? "00dc" : "00db", frame);
    const std::string body =
        "AVI " +
        List("hdrl", Chunk("avih", mainHeader) + List("strl", Chunk("strh", streamHeader) + Chunk("strf", format))) +
        List("movi", movie);
    // The size covers what follows it, not the first eight bytes.
    return "RIFF" + U32(static_cast<std::uint32_t>(body.size())) + body;
}

// Values up to 255 can be written as they are; each is cut to one byte.
inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += static_cast<char>(value);
    return bytes;
}

}  // namespace avi
