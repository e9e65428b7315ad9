/*
 * Keeps the DOS memory chain as a vector of blocks in address order, each holding its control
 * paragraph, its size in paragraphs and whether it is in use. Allocation takes the first free
 * block big enough and splits off what it does not need; resize may take in the free block after
 * it; release marks a block free. Free neighbours are merged after each split and release, so two
 * free blocks never stay side by side.
 */
#include "platform/dos_memory.h"

#include <algorithm>

namespace pc {

MemoryArena::MemoryArena(uint16_t first, uint16_t end) {
  // One free block over the whole span, less its own control paragraph: first 100h and end 200h
  // give size FFh.
  blocks_.push_back({first, uint32_t(end - first - 1), false});
}

void MemoryArena::merge_free() {
  for (size_t i = 0; i + 1 < blocks_.size();) {
    if (!blocks_[i].used && !blocks_[i + 1].used) {
      // The 1 is the absorbed block's control paragraph; i is not advanced, so a third free block
      // in a row is merged in as well.
      blocks_[i].size += 1 + blocks_[i + 1].size;
      blocks_.erase(blocks_.begin() + long(i) + 1);
    } else {
      ++i;
    }
  }
}

int MemoryArena::find(uint16_t segment) const {
  // Only used blocks match, and by the segment handed out (mcb + 1), so a free or unknown segment
  // gives -1.
  for (size_t i = 0; i < blocks_.size(); ++i)
    if (blocks_[i].used && blocks_[i].mcb + 1u == segment) return int(i);
  return -1;
}

// Block i keeps `paragraphs`; what is left over beyond one control block becomes a free block.
void MemoryArena::split(size_t i, uint32_t paragraphs) {
  Block& b = blocks_[i];
  if (b.size <= paragraphs) return;
  // Block of 100 kept to 30: the rest's control block is mcb + 31 and it holds 100 - 30 - 1 = 69.
  const Block rest{uint16_t(b.mcb + 1 + paragraphs), b.size - paragraphs - 1, false};
  b.size = paragraphs;
  blocks_.insert(blocks_.begin() + long(i) + 1, rest);
  // The leftover may border a free block after it.
  merge_free();
}

uint16_t MemoryArena::largest_free() const {
  uint32_t largest = 0;
  for (const Block& b : blocks_)
    if (!b.used) largest = std::max(largest, b.size);
  // The result field is 16 bits.
  return uint16_t(std::min<uint32_t>(largest, 0xFFFF));
}

MemoryArena::Result MemoryArena::allocate(uint16_t paragraphs) {
  for (size_t i = 0; i < blocks_.size(); ++i) {
    if (blocks_[i].used || blocks_[i].size < paragraphs) continue;
    blocks_[i].used = true;
    split(i, paragraphs);
    // split only inserts after i, so blocks_[i] is still the block just taken.
    return {true, uint16_t(blocks_[i].mcb + 1), 0};
  }
  return {false, largest_free(), kNotEnoughMemory};
}

MemoryArena::Result MemoryArena::resize(uint16_t segment, uint16_t paragraphs) {
  const int i = find(segment);
  if (i < 0) return {false, 0, kBadBlock};
  const size_t n = size_t(i);
  uint32_t available = blocks_[n].size;
  // The free block after it counts together with its control paragraph.
  if (n + 1 < blocks_.size() && !blocks_[n + 1].used) available += 1 + blocks_[n + 1].size;
  if (paragraphs > available)
    return {false, uint16_t(std::min<uint32_t>(available, 0xFFFF)), kNotEnoughMemory};
  // A shrink leaves the neighbour alone; split then merges the freed tail into it.
  if (paragraphs > blocks_[n].size) {  // take the following free block in
    blocks_[n].size = available;
    blocks_.erase(blocks_.begin() + long(n) + 1);
  }
  split(n, paragraphs);
  return {true, paragraphs, 0};
}

MemoryArena::Result MemoryArena::release(uint16_t segment) {
  const int i = find(segment);
  if (i < 0) return {false, 0, kBadBlock};
  blocks_[size_t(i)].used = false;
  merge_free();
  return {true, 0, 0};
}

}  // namespace pc
