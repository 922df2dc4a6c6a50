// The request channel: the UI thread's posting functions and the worker's side. Only the UI
// thread posts; the worker carries requests out in its idle loop through the subsystem that
// carries the code.
#pragma once

#include "core/request_channel_record.h"
#include "platform/types.h"

// What a waiting posting function returns when the worker can no longer carry the request
// out (Exit was chosen meanwhile).
constexpr int kRequestAbandoned = -1;

extern RequestChannelRecord RequestChannel;

// Posting functions, UI thread only.
int AskCreateImage(int slot, const char* title, int width, int height, int bits);
// The create request for a picture file (`path`, the file system's bytes): the worker decodes
// it, then creates a 32-bit image of its size and draws it at the top-left corner; a file that
// cannot be read answers kCreateUnreadablePicture and leaves no image. Otherwise the answers of
// AskCreateImage.
int AskCreatePictureImage(int slot, const char* title, const char* path);
// Shows the image and makes the image current again that was current before the create
// request that opened it: the UI thread opens a window with create (which makes the new image
// current), fill and show, and only the worker may change the current image.
void AskShowImage(int slot);
// `path` is the file system's bytes (UTF-8), never the ANSI code page, which may not hold it.
int AskLoadImage(int slot, const char* path);
void AskPasteBitmap(platform::HBITMAP bitmap);
void AskOpenTextWindow(int index);
void AskOpenInputBox(int itemCount);
void AskOpenButtonBox(int columns, int rows);

// On the worker: carries out the pending request, then done = 1 and, last, code = 0.
void ExecuteRequest();
