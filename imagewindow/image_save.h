// Saving the current image, with what went wrong when it fails: the Image Window's "Save as"
// and a program's own save command tell the user, where GUV_SaveImage gives only its code.
#pragma once

#include <string>

struct ImageSaveResult {
  int code = 0;     // GUV_SaveImage's code: 0 saved, 1 encoder or file system, 2 size, 3 slot
  std::string why;  // empty when saved; else the reason in plain ASCII words
};

// GUV_SaveImage with its reason. The file is replaced whole or not at all: on any failure an
// older file of that name is left as it was.
ImageSaveResult SaveCurrentImage(int width, int height, int format, const char* path);
