// An array indexed by numbers that are handed out in order and never again, kept in chunks. A chunk of which every
// element has been given up is freed, so that a long run of numbers that went out of use costs no memory.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

template <class T, int kChunkBits = 12>
class ChunkedArray {
public:
    // Null where no element was ever used, or its chunk has been freed.
    T* find(std::size_t index) const {
        const std::size_t chunk = index >> kChunkBits;
        return chunk < chunks_.size() && chunks_[chunk] ? &chunks_[chunk]->elements[index & kMask] : nullptr;
    }

    // Makes the chunk if need be. The element counts as used until it is given up; using it again counts once more.
    T& use(std::size_t index) {
        const std::size_t chunk = index >> kChunkBits;
        if (chunk >= chunks_.size()) chunks_.resize(chunk + 1);
        if (!chunks_[chunk]) chunks_[chunk] = std::make_unique<Chunk>();
        ++chunks_[chunk]->used;
        return chunks_[chunk]->elements[index & kMask];
    }

    // Puts a used element back to its first value; the last one given up takes its chunk with it.
    void giveUp(std::size_t index) {
        const std::size_t chunk = index >> kChunkBits;
        if (chunk >= chunks_.size() || !chunks_[chunk]) return;
        chunks_[chunk]->elements[index & kMask] = T();
        if (--chunks_[chunk]->used == 0) chunks_[chunk].reset();
    }

    // Each element that has a chunk, in the order of the indices.
    template <class Visit>
    void forEach(const Visit& visit) const {
        for (std::size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
            if (!chunks_[chunk]) continue;
            for (std::size_t offset = 0; offset <= kMask; ++offset)
                visit(chunk << kChunkBits | offset, chunks_[chunk]->elements[offset]);
        }
    }

private:
    static constexpr std::size_t kMask = (std::size_t{1} << kChunkBits) - 1;

    struct Chunk {
        std::array<T, kMask + 1> elements{};
        std::uint32_t used = 0;
    };

    std::vector<std::unique_ptr<Chunk>> chunks_;
};
