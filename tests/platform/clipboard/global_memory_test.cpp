// Global memory blocks: sizes, lock counts, and handles that must be refused.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/clipboard/clipboard.h"
#include "platform/clipboard/global_memory.h"

using namespace platform;

// The size reported is the size asked for, without rounding, and contents written under one lock
// are still there under the next.
TEST(GlobalMemory, BlockIsZeroFilledAndKeepsItsSize) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 7);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 7u);
  auto* bytes = static_cast<BYTE*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(bytes[i], 0) << i;
  // Six letters and the terminator fill the 7 bytes exactly.
  std::memcpy(bytes, "abcdef", 7);
  GlobalUnlock(block);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(block)), "abcdef");
  GlobalUnlock(block);
  EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(GlobalMemory, UnlockReportsWhetherLocksRemain) {
  HGLOBAL block = GlobalAlloc(GHND, 4);
  GlobalLock(block);
  GlobalLock(block);
  // The count goes from 2 to 1, so a lock remains; the next call brings it to 0, where it stays.
  EXPECT_EQ(GlobalUnlock(block), TRUE);
  EXPECT_EQ(GlobalUnlock(block), FALSE);
  EXPECT_EQ(GlobalUnlock(block), FALSE);  // not locked at all
  GlobalFree(block);
}

TEST(GlobalMemory, FreedAndForeignHandlesAreRefused) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
  ASSERT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(GlobalLock(block), nullptr);
  EXPECT_EQ(GlobalSize(block), 0u);
  // Failure is reported by returning the handle itself, success by null.
  EXPECT_EQ(GlobalFree(block), block);
  // An address that GlobalAlloc never returned; it must be refused.
  HGLOBAL foreign = reinterpret_cast<HGLOBAL>(&block);
  EXPECT_EQ(GlobalLock(foreign), nullptr);
  EXPECT_EQ(GlobalFree(foreign), foreign);
}

TEST(GlobalMemory, OversizedAndEmptyBlocks) {
  // 2 to the 40th bytes is one tebibyte.
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, std::size_t{1} << 40), nullptr);
  HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(empty, nullptr);
  // An empty block is a real handle that can be freed, but it has no bytes to point to.
  EXPECT_EQ(GlobalLock(empty), nullptr);
  EXPECT_EQ(GlobalFree(empty), nullptr);
}

TEST(GlobalMemory, BlockGivenToTheClipboardCannotBeFreedByTheProgram) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 2);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  ASSERT_EQ(static_cast<HGLOBAL>(SetClipboardData(CF_TEXT, block)), block);
  // Ownership passed with SetClipboardData, so the free is refused and the block stays intact for
  // the clipboard.
  EXPECT_EQ(GlobalFree(block), block);
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(GlobalSize(block), 0u);  // freed by the clipboard
}
