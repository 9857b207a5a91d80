// Reads the chunks of the file, keeps the first video stream's format and decodes its frames in order, each onto
// the one before, since a run-length frame may skip the pixels that do not change. Every read is checked against
// the end of its chunk, and the sizes are bounded, so a damaged file ends the reading instead of going astray.
#include "Platform/Windows/Graphics/AviClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kMaxSide = 4096;
// The largest side allowed gives 16,777,216 pixels a frame, so four such frames just fit; at 320
// by 240 the bound is 873 frames.
constexpr std::size_t kMaxPixels = 64u << 20;  // in all frames together
// Frames past this number are dropped; the clip is still made from the earlier ones.
constexpr int kMaxFrames = 10000;

// A window on the bytes of a chunk; every read outside it gives 0 and marks the reader failed.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}

    std::size_t Size() const { return data_.size(); }
    std::uint32_t U32(std::size_t at) const {
        return Byte(at) | Byte(at + 1) << 8 | Byte(at + 2) << 16 | Byte(at + 3) << 24;
    }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Byte(at) | Byte(at + 1) << 8); }
    std::uint32_t Byte(std::size_t at) const { return at < data_.size() ? static_cast<std::uint8_t>(data_[at]) : 0; }
    std::string_view Tag(std::size_t at) const {
        return at + 4 <= data_.size() ? data_.substr(at, 4) : std::string_view();
    }
    std::string_view Part(std::size_t at, std::size_t length) const {
        return at <= data_.size() ? data_.substr(at, length) : std::string_view();
    }

private:
    std::string_view data_;
};

struct VideoFormat {
    int width = 0;
    int height = 0;  // negative for rows from the top
    int bitCount = 0;
    unsigned compression = 0;
    std::vector<COLORREF> palette;
};

// What the reader has found so far.
struct Reading {
    int stream = -1;       // the number of the stream being described
    int videoStream = -1;  // the first video stream
    bool inVideoHeader = false;
    int microseconds = 0;  // from the main header
    int streamMicroseconds = 0;
    std::optional<VideoFormat> format;
    // These are views into the caller's file data, which must outlive this structure.
    std::vector<std::string_view> frames;  // their data, empty for a frame that repeats the one before
};

constexpr COLORREF Bgr(std::uint32_t blue, std::uint32_t green, std::uint32_t red) {
    return RGB(red, green, blue);
}

VideoFormat ReadFormat(const Bytes& header) {
    VideoFormat format;
    const std::uint32_t headerSize = header.U32(0);
    format.width = static_cast<int>(header.U32(4));
    format.height = static_cast<int>(header.U32(8));
    format.bitCount = header.U16(14);
    format.compression = header.U32(16);
    if (format.bitCount <= 8) {
        const std::uint32_t used = header.U32(32);
        // A count of 0 means the full palette for the depth, 16 entries at 4 bits; a count above
        // 256 is treated the same way.
        const std::uint32_t count = used != 0 && used <= 256u ? used : 1u << format.bitCount;
        for (std::uint32_t entry = 0; entry < count; ++entry) {
            const std::size_t at = headerSize + entry * 4;
            // A palette cut short keeps the entries it has; ToBitmap shows indices beyond them as
            // black.
            if (at + 4 > header.Size()) break;
            format.palette.push_back(Bgr(header.Byte(at), header.Byte(at + 1), header.Byte(at + 2)));
        }
    }
    return format;
}

void ReadChunks(const Bytes& list, std::size_t from, Reading& reading, int depth);

void ReadChunk(std::string_view id, const Bytes& chunk, Reading& reading, int depth) {
    if (id == "LIST") {
        if (chunk.Tag(0) == "strl") {
            // Each stream list takes the next number, counted from 0, before its header is read,
            // because frame chunks name their stream by that number.
            ++reading.stream;
            reading.inVideoHeader = false;
        }
        // The first four bytes of a list are its type, so its chunks start at 4.
        return ReadChunks(chunk, 4, reading, depth + 1);
    }
    if (id == "avih") {
        reading.microseconds = static_cast<int>(chunk.U32(0));
    } else if (id == "strh") {
        // Stays set until the next stream header or stream list, so that only a format following
        // the first video header is taken.
        reading.inVideoHeader = chunk.Tag(0) == "vids" && reading.videoStream < 0;
        if (reading.inVideoHeader) {
            reading.videoStream = reading.stream;
            const std::uint32_t scale = chunk.U32(20);
            const std::uint32_t rate = chunk.U32(24);
            // Multiplying in 64 bits before dividing keeps the precision: scale 1 and rate 15 give
            // 66666 microseconds.
            if (rate != 0) reading.streamMicroseconds = static_cast<int>(1000000ull * scale / rate);
        }
    } else if (id == "strf" && reading.inVideoHeader && !reading.format) {
        reading.format = ReadFormat(chunk);
    } else if (id.size() == 4 && reading.videoStream >= 0 && (id.substr(2) == "db" || id.substr(2) == "dc")) {
        // The id starts with two decimal digits: 01dc is a frame of stream 1. An empty chunk is
        // kept too, since a repeated picture must hold its place in time.
        const int stream = (id[0] - '0') * 10 + (id[1] - '0');
        if (stream == reading.videoStream && reading.frames.size() < kMaxFrames) {
            reading.frames.push_back(chunk.Part(0, chunk.Size()));
        }
    }
}

void ReadChunks(const Bytes& list, std::size_t from, Reading& reading, int depth) {
    // Lists can nest deeply in a damaged file; this bounds the recursion.
    if (depth > 8) return;
    for (std::size_t at = from; at + 8 <= list.Size();) {
        const std::string_view id = list.Tag(at);
        const std::size_t size = list.U32(at + 4);
        // The loop condition guarantees that at + 8 fits, so the subtraction cannot wrap. A chunk
        // that claims more than its list holds ends this list and is itself ignored, while what
        // was read earlier stays.
        if (size > list.Size() - at - 8) return;
        ReadChunk(id, Bytes(list.Part(at + 8, size)), reading, depth);
        // Chunks start at even offsets: a size of 5 advances by 14, header and padding byte
        // included.
        at += 8 + size + (size & 1);
    }
}

// The pixels of a frame as palette indices, or as colours for the deeper formats; row 0 is the bottom one.
struct Canvas {
    int width;
    int height;
    std::vector<std::uint32_t> values;

    void Set(int x, int y, std::uint32_t value) {
        // Runs and jumps may lead past an edge, and such pixels are dropped here instead of
        // wrapping into the next row.
        if (x >= 0 && x < width && y >= 0 && y < height) values[static_cast<std::size_t>(y) * width + x] = value;
    }
};

void DecodeUncompressed(const Bytes& data, const VideoFormat& format, Canvas& canvas) {
    // Rows are padded to four bytes: 10 pixels at 24 bits take 30 bytes and occupy 32.
    const std::size_t stride = (static_cast<std::size_t>(canvas.width) * format.bitCount + 31) / 32 * 4;
    for (int y = 0; y < canvas.height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < canvas.width; ++x) {
            const std::size_t bit = static_cast<std::size_t>(x) * format.bitCount;
            std::uint32_t value = 0;
            switch (format.bitCount) {
                case 1:
                case 4:
                case 8: {
                    const std::uint32_t byte = data.Byte(row + bit / 8);
                    // The leftmost pixel sits in the highest bits: at 4 bits, pixel 0 shifts by 4
                    // and pixel 1 by 0.
                    const auto shift = static_cast<unsigned>(8 - format.bitCount - bit % 8);
                    value = byte >> shift & ((1u << format.bitCount) - 1);
                    break;
                }
                case 16: {
                    const std::uint32_t word = data.U16(row + bit / 8);
                    // Repeating the top bits at the bottom reaches the full range: 31 becomes 255
                    // and 16 becomes 132.
                    const auto scale = [](std::uint32_t five) { return five << 3 | five >> 2; };
                    value = Bgr(scale(word & 31), scale(word >> 5 & 31), scale(word >> 10 & 31));
                    break;
                }
                default: {
                    const std::size_t at = row + bit / 8;
                    value = Bgr(data.Byte(at), data.Byte(at + 1), data.Byte(at + 2));
                    break;
                }
            }
            canvas.Set(x, y, value);
        }
    }
}

// Runs of one value, absolute runs, line ends and jumps; 4-bit runs alternate two values.
void DecodeRunLength(const Bytes& data, bool fourBits, Canvas& canvas) {
    int x = 0;
    int y = 0;
    // Each round takes at least two bytes, so the loop ends on any input; a single byte left over
    // is ignored.
    for (std::size_t at = 0; at + 1 < data.Size();) {
        const std::uint32_t count = data.Byte(at);
        const std::uint32_t value = data.Byte(at + 1);
        at += 2;
        if (count > 0) {
            for (std::uint32_t n = 0; n < count; ++n, ++x) {
                canvas.Set(x, y, fourBits ? (n % 2 == 0 ? value >> 4 : value & 15) : value);
            }
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            x += static_cast<int>(data.Byte(at));
            y += static_cast<int>(data.Byte(at + 1));
            at += 2;
        } else {
            // Absolute data is padded to an even length: five 4-bit pixels take three bytes and
            // one of padding.
            const std::size_t bytes = fourBits ? (value + 1) / 2 : value;
            for (std::uint32_t n = 0; n < value; ++n, ++x) {
                const std::uint32_t byte = data.Byte(at + (fourBits ? n / 2 : n));
                canvas.Set(x, y, fourBits ? (n % 2 == 0 ? byte >> 4 : byte & 15) : byte);
            }
            at += bytes + (bytes & 1);
        }
        if (y >= canvas.height) return;
    }
}

CBitmap ToBitmap(const Canvas& canvas, const VideoFormat& format, bool fromTop) {
    CBitmap bitmap({canvas.width, canvas.height});
    std::span<CBitmap::Pixel> pixels = bitmap.MutablePixels();
    for (int y = 0; y < canvas.height; ++y) {
        // Bottom-up rows are flipped for the bitmap, whose first row is the top: with height 3,
        // row 0 goes to row 2.
        const int shownRow = fromTop ? y : canvas.height - 1 - y;
        for (int x = 0; x < canvas.width; ++x) {
            std::uint32_t value = canvas.values[static_cast<std::size_t>(y) * canvas.width + x];
            if (format.bitCount <= 8) value = value < format.palette.size() ? format.palette[value] : 0;
            pixels[static_cast<std::size_t>(shownRow) * canvas.width + x] = CBitmap::ToPixel(value);
        }
    }
    return bitmap;
}

bool IsSupported(const VideoFormat& format) {
    const int height = std::abs(format.height);
    if (format.width <= 0 || height <= 0 || format.width > kMaxSide || height > kMaxSide) return false;
    switch (format.compression) {
        case kAviUncompressed: return std::ranges::count(std::vector{1, 4, 8, 16, 24, 32}, format.bitCount) == 1;
        // Run-length frames are accepted with bottom-up rows only.
        case kAviRle8: return format.bitCount == 8 && format.height > 0;
        case kAviRle4: return format.bitCount == 4 && format.height > 0;
        default: return false;
    }
}

}  // namespace

// Collects views of the frames first and decodes them once the format and the total size are
// accepted, so no pixel memory is reserved for a file that is refused.
std::optional<AviClip> ReadAviClip(std::string_view file) {
    const Bytes riff(file);
    if (riff.Tag(0) != "RIFF" || riff.Tag(8) != "AVI ") return std::nullopt;
    Reading reading;
    const std::size_t declared = riff.U32(4);
    // The declared size leaves out the RIFF tag and the size field itself, hence the 8; a file
    // shorter than declared is read to its real end. The chunks start at 12, after the "AVI " tag.
    ReadChunks(Bytes(riff.Part(0, std::min<std::size_t>(declared + 8, riff.Size()))), 12, reading, 0);
    if (!reading.format || !IsSupported(*reading.format) || reading.frames.empty()) return std::nullopt;

    const VideoFormat& format = *reading.format;
    Canvas canvas{format.width, std::abs(format.height), {}};
    const std::size_t framePixels = static_cast<std::size_t>(canvas.width) * canvas.height;
    if (framePixels * reading.frames.size() > kMaxPixels) return std::nullopt;
    canvas.values.assign(framePixels, 0);

    AviClip clip;
    clip.size = {canvas.width, canvas.height};
    clip.frameMicroseconds = reading.streamMicroseconds > 0 ? reading.streamMicroseconds : reading.microseconds;
    // One canvas serves all frames, so what a run-length frame leaves untouched shows the picture
    // before it. A frame without data skips the decoding and adds the same picture again.
    for (const std::string_view frame : reading.frames) {
        if (!frame.empty()) {
            if (format.compression == kAviUncompressed) {
                DecodeUncompressed(Bytes(frame), format, canvas);
            } else {
                DecodeRunLength(Bytes(frame), format.compression == kAviRle4, canvas);
            }
        }
        clip.frames.push_back(ToBitmap(canvas, format, format.height < 0));
    }
    return clip;
}
