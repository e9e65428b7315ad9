// DOS memory blocks in conventional memory: a chain of blocks, each behind a one-paragraph
// control block, allocated first fit as DOS does. Segments given out are the blocks' own
// (the paragraph after the control block).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pc {

class MemoryArena {
 public:
  static constexpr uint16_t kNotEnoughMemory = 8;
  static constexpr uint16_t kBadBlock = 9;

  // Success: ok, value = segment (allocate) or the new size. Failure: error code and, for
  // kNotEnoughMemory, value = the largest size that could be had.
  struct Result {
    bool ok;
    uint16_t value;
    uint16_t error;
  };

  // The arena spans paragraphs [first, end).
  MemoryArena(uint16_t first, uint16_t end);

  Result allocate(uint16_t paragraphs);
  Result resize(uint16_t segment, uint16_t paragraphs);
  Result release(uint16_t segment);
  uint16_t largest_free() const;

 private:
  struct Block {
    uint16_t mcb;  // control block paragraph; the block starts at mcb + 1
    uint32_t size;
    bool used;
  };
  void merge_free();
  int find(uint16_t segment) const;
  void split(size_t i, uint32_t paragraphs);

  std::vector<Block> blocks_;
};

}  // namespace pc
