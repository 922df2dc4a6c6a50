// Global memory blocks: a registry of live blocks so that every handle is checked.
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include "platform/clipboard/global_block.h"
#include "platform/clipboard/global_memory.h"
#include "platform/clipboard/keeping.h"

namespace platform {
namespace {

constexpr std::size_t kLargestBlock = std::size_t{1} << 30;

struct GlobalBlock {
  std::vector<BYTE> bytes;
  int locks = 0;
  bool ownedByClipboard = false;
};

struct BlockRegistry {
  std::mutex lock;
  std::unordered_map<HGLOBAL, std::unique_ptr<GlobalBlock>> blocks;

  GlobalBlock* Find(HGLOBAL handle) {
    auto it = blocks.find(handle);
    return it == blocks.end() ? nullptr : it->second.get();
  }
};

// Never destroyed: a display backend's thread may read the clipboard's blocks for another
// program until the process has ended.
BlockRegistry& Registry() {
  static BlockRegistry& registry = *new BlockRegistry;
  return registry;
}

// A registered block of `size` bytes, copied from `source` or zero-filled when there is none;
// null when it is larger than the layer allows or the memory cannot be had (the vector, the
// record or the registry's entry).
HGLOBAL NewBlock(std::size_t size, const BYTE* source, bool ownedByClipboard) {
  if (size > kLargestBlock) return nullptr;
  try {
    auto block = std::make_unique<GlobalBlock>();
    if (source)
      block->bytes.assign(source, source + size);
    else
      block->bytes.resize(size);
    block->ownedByClipboard = ownedByClipboard;
    auto handle = reinterpret_cast<HGLOBAL>(block.get());
    BlockRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    registry.blocks.emplace(handle, std::move(block));
    return handle;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
  (void)flags;
  return NewBlock(bytes, nullptr, false);
}

void* GlobalLock(HGLOBAL handle) {
  BlockRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  GlobalBlock* block = registry.Find(handle);
  if (!block || block->bytes.empty()) return nullptr;
  ++block->locks;
  return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL handle) {
  BlockRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  GlobalBlock* block = registry.Find(handle);
  if (!block || block->locks == 0) return FALSE;
  --block->locks;
  return block->locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL handle) {
  BlockRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  GlobalBlock* block = registry.Find(handle);
  return block ? block->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle) {
  BlockRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  GlobalBlock* block = registry.Find(handle);
  if (!block || block->ownedByClipboard) return handle;
  registry.blocks.erase(handle);
  return nullptr;
}

namespace clipboard {

bool AdoptBlock(HGLOBAL handle) {
  BlockRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  GlobalBlock* block = registry.Find(handle);
  if (!block || block->ownedByClipboard) return false;
  block->ownedByClipboard = true;
  return true;
}

void ReleaseBlock(HGLOBAL handle) {
  BlockRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  registry.blocks.erase(handle);
}

HGLOBAL NewClipboardBlock(const std::vector<BYTE>& bytes) {
  return NewBlock(bytes.size(), bytes.data(), true);
}

bool CopyBlockBytes(HGLOBAL handle, std::vector<BYTE>* bytes) {
  BlockRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  GlobalBlock* block = registry.Find(handle);
  if (!block) return false;
  *bytes = block->bytes;
  return true;
}

const Keeping& BlockKeeping() {
  static const Keeping keeping = {
      [](ClipboardHandle data) {
        const HGLOBAL block = data;
        return block && AdoptBlock(block);
      },
      [](ClipboardHandle data) { ReleaseBlock(data); },
      [](ClipboardHandle data, std::vector<BYTE>* bytes) { return CopyBlockBytes(data, bytes); },
      [](const std::vector<BYTE>& bytes) { return ClipboardHandle(NewClipboardBlock(bytes)); },
  };
  return keeping;
}

}  // namespace clipboard
}  // namespace platform
