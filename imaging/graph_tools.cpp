/*
 * Each tool runs a point picker on the window's slot and passes the picked coordinates to a graph
 * maker, which runs only after kPicked.
 */
#include "imaging/graph_tools.h"

#include "imagewindow/image_slots.h"
#include "imaging/inspection_graphs.h"
#include "imaging/point_pickers.h"

void RunLineGraphTool(platform::HWND window, int command) {
  int x, y;
  if (PickRow(FindImageByWindow(window), &x, &y) != kPicked) return;
  MakeLineGraph(command, y);
}

void RunAreaGraphTool(platform::HWND window) {
  int x1, y1, x2, y2;
  if (PickRectangle(FindImageByWindow(window), &x1, &y1, &x2, &y2) != kPicked) return;
  MakeAreaGraph(x1, y1, x2, y2);
}
