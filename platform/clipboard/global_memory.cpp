// Global memory blocks: a registry of live blocks so that every handle is checked.
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <vector>

#include "platform/clipboard/global_block.h"
#include "platform/clipboard/global_memory.h"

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

BlockRegistry& Registry() {
  static BlockRegistry registry;
  return registry;
}

HGLOBAL NewBlock(std::vector<BYTE> bytes, bool ownedByClipboard) {
  auto block = std::make_unique<GlobalBlock>();
  block->bytes = std::move(bytes);
  block->ownedByClipboard = ownedByClipboard;
  auto handle = reinterpret_cast<HGLOBAL>(block.get());
  BlockRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  registry.blocks.emplace(handle, std::move(block));
  return handle;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
  (void)flags;
  if (bytes > kLargestBlock) return nullptr;
  try {
    return NewBlock(std::vector<BYTE>(bytes), false);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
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
  if (bytes.size() > kLargestBlock) return nullptr;
  try {
    return NewBlock(bytes, true);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

bool CopyBlockBytes(HGLOBAL handle, std::vector<BYTE>* bytes) {
  BlockRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  GlobalBlock* block = registry.Find(handle);
  if (!block) return false;
  *bytes = block->bytes;
  return true;
}

}  // namespace clipboard
}  // namespace platform
