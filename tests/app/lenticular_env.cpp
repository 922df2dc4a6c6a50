/*
 * Fills image slots pixel by pixel for the tests and copies finished slots back out of the slot
 * table. SetUp gives App fresh initial values before a test, and Apply then overwrites six fields
 * of it.
 */
#include "lenticular_env.h"

#include <gtest/gtest.h>

#include "app/app_state.h"
#include "app/image_access.h"

void MakeImage(int slot, int width, int height, const std::function<int(int, int)>& value) {
  // A failed assertion leaves this helper only; the calling test goes on.
  ASSERT_EQ(GUV_CreateImageFL(slot, "test", 0, 0, width, height, 100), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) GUV_SetPixel(x, y, value(x, y));
  }
}

void Apply(const RenderSettings& settings) {
  App.width = settings.width;
  App.height = settings.height;
  App.pitch = settings.pitch;
  App.aa = settings.aa;
  App.loop = settings.loop;
  App.view_pos = settings.view_pos;
}

std::vector<std::vector<int>> PixelRows(int slot) {
  const ImageSlot& image = ImageSlotTable[slot];
  std::vector<std::vector<int>> rows(image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) rows[y].push_back(ReadPixelOf(slot, x, y));
  }
  return rows;
}

void Lenticular::SetUp() {
  ImageWindows::SetUp();
  App = AppState{};
}
